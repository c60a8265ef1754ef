/*
 * Runs one four-seat card table: it keeps the round's state from the game hall's messages, draws
 * it each frame and sends the own player's choices back. OnSeats has to come first, because later
 * messages name players by id and SeatOfId turns an id into a seat, with the own player at seat 1.
 * A round then goes from washing (OnPhase 1) through OnOwnCards, the cut card and the dealing,
 * both timed in Update, to playing (OnPhase 2) and OnResult, which opens the score form. Choosing
 * cards only sends a request; the hand and the set to beat change when the play comes back through
 * OnPlayed. Paint also calls Update, so drawing moves the round's steps along.
 */
#include "features/minigames/Tol_Poker.h"

#include <algorithm>
#include <cstdio>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/SkillGameKit.h"
#include "net/requests/GameHallRequests.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"
#include "world/WorldState.h"


namespace {

// Sub-codes of the game hall message: each is passed as Sub to SendBytes and tells how the data
// bytes after it are read.
constexpr uint8_t kPokerShown = 0xBD, kPokerAction = 0xBE, kPokerRoundEnd = 0xBF, kPokerEmoteReq = 0xC0,
                  kPokerExitReq = 0x16;
constexpr uint8_t kPokerWashShown = 1, kPokerDealShown = 2;
// The second data byte of a kPokerAction message, after the table number. kPokerSeen and
// kPokerEmptied answer a play that was received; the first three are the own player's choices.
constexpr uint8_t kPokerPlay = 1, kPokerPass = 2, kPokerLeave = 3, kPokerSeen = 4, kPokerEmptied = 5;
constexpr uint8_t kPokerAgain = 2, kPokerFinish = 1;
constexpr uint8_t kPokerPassEmote = 9;
// A hand's cards lie 15 pixels apart, so a covered card answers presses only on a strip of
// kPokerCardW, while the uncovered last one answers on kPokerLastCardW.
constexpr int32_t kPokerFaceW = 68, kPokerFaceH = 90, kPokerCardW = 16, kPokerLastCardW = 66, kPokerRaise = 10;
constexpr int32_t kPokerScoreCountdown = 15;

// Where each seat's played set lies from the table's origin, seats 1 to 4. X is the middle of the
// set, not its left edge; see DrawPlayedSets.
constexpr int32_t kPokerSetPlaces[4][2] = {{267, 254}, {391, 196}, {267, 108}, {144, 196}};

TPoint PokerAbs(int32_t x, int32_t y) { return TPoint{TTol_Poker::kOriginX + x, TTol_Poker::kOriginY + y}; }

// Suit rows of the faces: diamonds on top, then hearts, clubs and spades.
int32_t PokerSuitRow(uint8_t Suit) {
  // Indexed by suit 1..4, in steps of the 90-pixel face height; index 0 and suits above 4 fall
  // back to the top row. BigFaceRect doubles these values.
  static constexpr int32_t kRows[5] = {0, 180, 0, 90, 270};
  return Suit <= 4 ? kRows[Suit] : 0;
}

// The codes of a message: those outside 1..52 and those beyond Most are dropped with a
// log line.
std::vector<uint8_t> PokerCheckedCodes(const std::string& Bytes, size_t Most, const char* Where) {
  // Most is also a memory guard: OnPlayed copies the result into a fixed array without another
  // check. Dropped invalid codes do not count towards it.
  std::vector<uint8_t> out;
  for (char ch : Bytes) {
    // The cast comes before the check, because a plain char may be signed and a byte from 128 up
    // would turn negative.
    const auto c = static_cast<uint8_t>(ch);
    if (!poker::ValidCard(c)) {
      WriteErrorLog(std::string("card game: card code ") + std::to_string(c) + " dropped in " + Where);
      continue;
    }
    if (out.size() >= Most) {
      WriteErrorLog(std::string("card game: cards beyond ") + std::to_string(Most) + " dropped in " + Where);
      break;
    }
    out.push_back(c);
  }
  return out;
}

// Sign and amount right-aligned in 12 characters, so the score form's amounts end in one column:
// '+' and 250 give eight blanks and "+250". The largest uint32_t takes 11 characters with its
// sign, so nothing is cut.
std::string PokerAmount(char Sign, uint32_t Amount) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%12s", (std::string(1, Sign) + std::to_string(Amount)).c_str());
  return buf;
}

TTol_StrList PokerLine(std::string Text, int32_t Colour) {
  TTol_StrList l;
  l.Text = std::move(Text);
  l.Colour = Colour;
  return l;
}

}  // namespace

// ---- TTol_PScoreForm ----

TTol_PScoreForm::TTol_PScoreForm() : TTol_TableScoreForm(TTol_Poker::kOriginX, TTol_Poker::kOriginY) {
  Twb_MrgFile archive(kTolArchive);
  Picture = LoadArchivePicture(archive, "F_desk");
  MarkPicture = LoadArchivePicture(archive, "F_X2");
}

TTol_PScoreForm::~TTol_PScoreForm() = default;

// One mark for each doubling, rounded down: 8 goes 4, 2, 1 and gives 3 marks, while 1 gives none.
int32_t TTol_PScoreForm::MarksOf(uint8_t Multiplier) {
  // 0 never halves down to 1: it shows no mark.
  int32_t n = 0;
  for (uint32_t m = Multiplier; m > 1; m /= 2) ++n;
  return n;
}

// Fills row 0 with the winner and rows 1 to kLosers with the losers. Row r owns Lines[2r] (name),
// Lines[2r + 1] (note), Texts[r] (amount) and Marks[r].
void TTol_PScoreForm::ShowScore(uint32_t Winner, uint32_t Won, const std::vector<TLoser>& Losers) {
  // The form is shown and its countdown started before the names are looked up, so an unknown
  // player still leaves a form that can be answered and runs out by itself.
  Visible = 1;
  Countdown->Start(kPokerScoreCountdown);
  Lines.assign(8, TTol_StrList{});
  Texts.assign(kLosers + 1, TTol_StrList{});
  Marks = {};
  const Twb_Player* w = KnownPlayer(static_cast<int32_t>(Winner));
  // An unknown winner leaves the rows empty; an unknown loser further down ends the filling there
  // and keeps the rows already made.
  if (!w) return;
  Lines[0] = PokerLine(w->GetName(), 0x07FF);
  Lines[1] = PokerLine("获胜", 0xF800);
  Texts[0] = PokerLine(PokerAmount('+', Won), 0xF800);
  for (size_t r = 1; r <= Losers.size() && r <= kLosers; ++r) {
    const TLoser& l = Losers[r - 1];
    const Twb_Player* p = KnownPlayer(static_cast<int32_t>(l.Id));
    if (!p) return;
    Lines[2 * r] = PokerLine(p->GetName(), 0x07FF);
    Lines[2 * r + 1] = PokerLine("剩余" + std::to_string(l.CardsLeft) + "张", 0xF800);
    Texts[r] = PokerLine(PokerAmount('-', l.Lost), 0xF800);
    Marks[r] = MarksOf(l.Multiplier);
  }
}

// Lines are 27 pixels apart and a row has two, hence the step of 54. Amounts and marks start at
// 37, which is 10 + 27, level with the row's second line.
void TTol_PScoreForm::Paint() {
  TTol_MsgForm::Paint();
  const int32_t x = Left, y = Top;
  for (size_t i = 0; i < Lines.size() && i < 8; ++i)
    if (!Lines[i].Text.empty())
      skillgame::DrawLargeText(x + 10, y + 10 + 27 * static_cast<int32_t>(i), Lines[i].Text, 48, 160,
                               static_cast<uint16_t>(Lines[i].Colour));
  for (size_t r = 0; r < Texts.size() && r <= kLosers; ++r)
    if (!Texts[r].Text.empty())
      skillgame::DrawLargeText(x + 210, y + 37 + 54 * static_cast<int32_t>(r), Texts[r].Text, 48, 160, 0xF800);
  for (int32_t r = 1; r <= kLosers; ++r)
    for (int32_t m = 0; m < Marks[r]; ++m) TolDrawWhole(MarkPicture, TPoint{x + 120 + 26 * m, y + 37 + 54 * r});
}

// ---- The table ----

TTol_Poker::TTol_Poker() {
  Twb_MrgFile archive(kTolArchive);
  const bool simplified = IsSimplifiedChinese(false);
  // Chooses between the entry names of the simplified and the traditional pictures; entries loaded
  // without it serve both.
  const auto pick = [simplified](const char* s, const char* t) { return simplified ? s : t; };
  FBack = LoadArchivePicture(archive, "F_back");
  FDesk = LoadArchivePicture(archive, "F_Desk");
  FSeatFrame = LoadArchivePicture(archive, "F_Head");
  FCards = LoadArchivePicture(archive, "F_poker");
  FBigCards = LoadArchivePicture(archive, "F_Bpoker");
  FBackUp = LoadArchivePicture(archive, "F_porkU");
  FBackLeft = LoadArchivePicture(archive, "F_porkL");
  FBackRight = LoadArchivePicture(archive, "F_porkR");
  for (int32_t n = 1; n <= 18; ++n) FPortraits[n - 1] = LoadArchivePicture(archive, TolPortraitName(n));

  // Builds one button of the bottom row, which differ only in picture, x and the method they call.
  // The click captures this, so the button must not outlive the table; the table owns it.
  const auto button = [&](const std::string& name, int32_t x, void (TTol_Poker::*click)()) {
    auto b = std::make_unique<TB_SGameBtn>(&archive, name);
    const TPoint p = PokerAbs(x, 438);
    b->SetBounds(static_cast<uint16_t>(p.X), static_cast<uint16_t>(p.Y), 55, 34);
    b->Kind = 2;
    b->OnClick = [this, click] { (this->*click)(); };
    return b;
  };
  FPlayBtn = button(pick("Btn_porks", "Btn_pork"), 164, &TTol_Poker::OnPlayClick);
  FPassBtn = button("Btn_pass", 224, &TTol_Poker::Pass);
  FResetBtn = button(pick("Btn_Recs", "Btn_Rec"), 284, &TTol_Poker::ClearSelection);
  FLeaveBtn = button(pick("Btn_bleaves", "Btn_bleave"), 344, &TTol_Poker::OnLeaveClick);

  FWash = std::make_unique<TTol_Ani>(archive, "A_PWash", 12, 1);
  FWash->EndMode = 2;
  FWash->OnFinished = [this] { OnWashDone(); };
  for (int32_t s = 1; s <= 4; ++s) FArrows[s - 1] = std::make_unique<TTol_Ani>(archive, "A_Arr" + std::to_string(s), 8, 1);
  FWin = std::make_unique<TTol_Ani>(archive, pick("A_wins", "A_win"), 4, 1);
  FFourShort = std::make_unique<TTol_Ani>(archive, pick("A_fours", "A_four"), 8, 1);
  FFourLong = std::make_unique<TTol_Ani>(archive, pick("A_four2s", "A_four2"), 53, 1);
  FFlushShort = std::make_unique<TTol_Ani>(archive, pick("A_sames", "A_same"), 8, 1);
  FFlushLong = std::make_unique<TTol_Ani>(archive, pick("A_same2s", "A_same2"), 53, 1);
  for (TTol_Ani* a : {FFourShort.get(), FFourLong.get(), FFlushShort.get(), FFlushLong.get()}) a->EndMode = 4;

  // The seats are placed and the cards laid out once here. Reset clears codes and selections but
  // leaves these rectangles alone.
  for (int32_t s = 1; s <= 4; ++s) Seat(s).Place(SeatOrigin(s));
  LayoutCards();

  FLeaveBox = MakeTolLeaveBox([this] { OnLeaveConfirmed(); }, [this] { OnLeaveCancelled(); });
  FScoreForm = std::make_unique<TTol_PScoreForm>();
  FScoreForm->CreateButtons([this] { OnAgainClick(); }, [this] { OnOverClick(); });
  FFeeling = std::make_unique<TTol_Feeling>(1);
  FFeeling->OnEmote = [this](int32_t e) { OnEmoteChosen(e); };
  FCountdown = std::make_unique<TTol_Num>(0);
  PlaceTolTableControls(*FFeeling, *FCountdown, kOriginX, kOriginY);
  FCountdown->OnEnd = [this] { OnCountdownEnd(); };
  // Reset stops the win animation and may stop an arrow, so it has to run after those have been
  // created.
  Reset();
  // Registered last, so the session's slot never points to a half-built table. The destructor
  // gives the slot up again.
  SessionSlotRef(&TMinigamesState::wb_Poker) = this;
}

TTol_Poker::~TTol_Poker() {
  ForgetSessionSlot(&TMinigamesState::wb_Poker, this);
}

// S must be 1..4; it indexes the places unchecked. SeatOfId's 0 for an unknown id has to be sorted
// out before calling.
TPoint TTol_Poker::SeatOrigin(int32_t S) { return PokerAbs(kTolSeatPlaces[S - 1][0], kTolSeatPlaces[S - 1][1]); }

// J counts from 1. Seats 1 and 4 grow to the right and down, seats 2 and 3 up and to the left, so
// a higher J is drawn over the card before it.
TPoint TTol_Poker::CardPlace(int32_t S, int32_t J) {
  switch (S) {
    case 1: return PokerAbs(143 + 15 * J, 350);
    case 2: return PokerAbs(439, 264 - 12 * J);
    case 3: return PokerAbs(310 - 15 * J, 14);
    default: return PokerAbs(9, 127 + 12 * J);
  }
}

TPoint TTol_Poker::SetPlace(int32_t S) {
  if (S < 1 || S > 4) S = 1;
  return PokerAbs(kPokerSetPlaces[S - 1][0], kPokerSetPlaces[S - 1][1]);
}

// The column comes from the rank, the row from the suit: rank 3 in the row at 180 gives x 136 to
// 204 and y 180 to 270.
TRect TTol_Poker::SmallFaceRect(uint8_t Code) {
  const int32_t r = poker::RankOf(Code), row = PokerSuitRow(poker::SuitOf(Code));
  return TRect{kPokerFaceW * (r - 1), row, kPokerFaceW * r, row + kPokerFaceH};
}

TRect TTol_Poker::BigFaceRect(uint8_t Code) {
  const int32_t r = poker::RankOf(Code), row = 2 * PokerSuitRow(poker::SuitOf(Code));
  return TRect{136 * (r - 1), row, 136 * r, row + 180};
}

void TTol_Poker::LayoutCards() {
  for (int32_t s = 1; s <= 4; ++s)
    for (int32_t j = 1; j <= kHandCards; ++j) {
      const TPoint p = CardPlace(s, j);
      Seat(s).Cards[j - 1] = TCard{0, TRect{p.X, p.Y, p.X + kPokerCardW, p.Y + kPokerFaceH}, 0};
    }
}

// Prepares a new round. FDealStart is kept on purpose, since the next cut counts on from it, and
// the seats keep their players and chips.
void TTol_Poker::Reset() {
  FDeckCount = poker::kCards;
  FState = kIdle;
  FDealNotShown = 1;
  FTableKind = FTableRank = FTableSuit = 0;
  FLastPlayer = 0;
  FMyTurn = 0;
  // StopArrow finds the running arrow through FTurnSeat, so it has to come before FTurnSeat is
  // cleared below.
  StopArrow();
  FWin->Playing = false;
  FTurnSeat = 0;
  for (TSeat& s : FSeats) {
    for (TCard& c : s.Cards) c.Code = c.Selected = 0;
    s.Played = {};
    s.PlayedCount = 0;
    s.CardCount = kHandCards;
  }
}

void TTol_Poker::StopArrow() {
  if (FTurnSeat >= 1 && FTurnSeat <= 4) FArrows[FTurnSeat - 1]->Playing = false;
}

// Returns 0 when no seat holds the id; callers test for it before they use the result as a seat.
int32_t TTol_Poker::SeatOfId(uint32_t Id) const {
  for (int32_t s = 1; s <= 4; ++s)
    if (Seat(s).Id == Id) return s;
  return 0;
}

// The codes still in the own hand, in hand order and without empty slots.
std::vector<uint8_t> TTol_Poker::OwnHand() const {
  std::vector<uint8_t> out;
  const TSeat& own = Seat(1);
  for (int32_t j = 0; j < own.CardCount && j < kHandCards; ++j)
    if (own.Cards[j].Code != 0) out.push_back(own.Cards[j].Code);
  return out;
}

// ---- Incoming ----

bool TTol_Poker::OnSeats(const std::array<uint32_t, 4>& Ids, int32_t TurnSeconds, uint8_t Currency, int32_t Stake,
                         uint8_t Table) {
  // Nothing else is stored when the own player is not among the ids, so a refused message leaves
  // the table as it was.
  if (!SeatTolPlayers(TolSeats(FSeats), Ids)) return false;
  FTurnSeconds = TurnSeconds;
  FCurrencyKind = Currency;
  FStake = Stake;
  FTableNo = Table;
  return true;
}

void TTol_Poker::LookUpSeatPlayers() { LookUpTolSeatPlayers(TolSeats(FSeats)); }

// Phase 1 starts a round with the washing, phase 2 opens the play. Other values change nothing.
void TTol_Poker::OnPhase(uint8_t Phase) {
  if (Phase == 1) {
    Reset();
    FState = kWashing;
    FWash->Play(kOriginX + 82, kOriginY + 108, 150, 0);
  } else if (Phase == 2) {
    FState = kPlaying;
  }
}

bool TTol_Poker::OnChips(uint32_t Id, uint32_t Chips) {
  const int32_t s = SeatOfId(Id);
  if (s == 0) return false;
  Seat(s).ChipsText = std::to_string(Chips);
  return true;
}

void TTol_Poker::OnOwnCards(uint8_t Cut, const std::string& Codes) {
  FWash->Playing = false;
  if (poker::ValidCard(Cut)) {
    FCutCard = Cut;
    // Counts the cut card's rank round the table with the old start seat as one. With cut 7 and
    // start 3, 6 % 13 % 4 is 2, and (2 + 3 - 1) % 4 + 1 gives seat 1.
    FDealStart = ((Cut - 1) % 13 % 4 + FDealStart - 1) % 4 + 1;
  } else {
    // A code 0 would send the deal to seat 0: the deal starts where it did.
    WriteErrorLog("card game: cut card " + std::to_string(Cut) + " dropped");
    FCutCard = 0;
  }
  std::vector<uint8_t> hand = PokerCheckedCodes(Codes, kHandCards, "the own hand");
  poker::SortCards(hand);
  TSeat& own = Seat(1);
  for (int32_t j = 0; j < kHandCards; ++j) {
    // Slots past the end of a short hand get code 0, which drawing, toggling and OwnHand all pass
    // over.
    own.Cards[j].Code = j < static_cast<int32_t>(hand.size()) ? hand[j] : 0;
    own.Cards[j].Selected = 0;
  }
  own.CardCount = kHandCards;
  FState = kCutShown;
  // Starts the wait of kCutTime after which Update goes on to the dealing.
  FStepTime = wb_NowTime;
}

void TTol_Poker::OnTurn(uint32_t Id) {
  // Must run before FTurnSeat changes, or the previous seat's arrow would keep playing.
  StopArrow();
  const int32_t s = SeatOfId(Id);
  FTurnSeat = s;
  if (s > 0) {
    const TPoint o = SeatOrigin(s);
    FArrows[s - 1]->Play(o.X + kTolArrowShift[s - 1][0], o.Y + kTolArrowShift[s - 1][1], 100, 0);
  }
  FMyTurn = 0;
  if (s != 1) return;
  FMyTurn = 1;
  // The turn came back with the own set still the last one played, so nobody beat it and the own
  // player leads freely. FLastPlayer is 0 until the round's first play, which leaves FTableKind as
  // Reset set it.
  if (FLastPlayer != 0 && FLastPlayer == static_cast<uint32_t>(OwnRoleId())) FTableKind = poker::kFreeLead;
  // A repeated turn message must not give the player fresh time, so a running countdown goes on.
  if (!FCountdown->Running) FCountdown->Start(FTurnSeconds);
}

void TTol_Poker::OnResult(uint32_t Winner, uint32_t Won, const std::vector<TTol_PScoreForm::TLoser>& Losers) {
  const int32_t s = SeatOfId(Winner);
  if (s > 0) {
    // The winner's seat becomes the point from which the next round's cut is counted.
    FDealStart = s;
    const TPoint o = SeatOrigin(s);
    FWin->Play(o.X + kTolEffectShift[s - 1][0], o.Y + kTolEffectShift[s - 1][1], 200, 0);
  }
  FState = kRoundOver;
  std::vector<TTol_PScoreForm::TLoser> shown = Losers;
  if (shown.size() > TTol_PScoreForm::kLosers) {
    WriteErrorLog("card game: result records beyond the third loser dropped");
    shown.resize(TTol_PScoreForm::kLosers);
  }
  FScoreForm->ShowScore(Winner, Won, shown);
  FMyTurn = 0;
  FCountdown->Running = 0;
}

// Applies a play or pass of any seat, the own one included, and answers it. Returns false without
// an answer when no seat holds the id.
bool TTol_Poker::OnPlayed(uint32_t Id, uint8_t Kind, uint8_t Selector, uint8_t Value, uint8_t Suit,
                          const std::string& Codes) {
  const int32_t s = SeatOfId(Id);
  if (s == 0) return false;
  FLastPlaySeat = s;
  if (s == 1) FCountdown->Running = 0;
  TSeat& seat = Seat(s);
  // A pass clears only the seat's own played cards. FLastPlayer and the table's kind, rank and
  // suit stay, because the set lying there is still the one to beat.
  if (Kind == poker::kPassKind) {
    seat.Played = {};
    seat.PlayedCount = 0;
    Send(kPokerAction, {FTableNo, kPokerSeen});
    FFeeling->Show(s, kPokerPassEmote);
    return true;
  }
  FLastPlayer = Id;
  FTableKind = Kind;
  if (Kind == poker::kFourOfAKind || Kind == poker::kStraightFlush) PlayEffect(Kind, Selector);
  FTableRank = Value;
  FTableSuit = Suit;
  const std::vector<uint8_t> played = PokerCheckedCodes(Codes, kMaxPlayed, "a play");
  seat.Played = {};
  // Stays inside Played because PokerCheckedCodes returned at most kMaxPlayed codes.
  std::copy(played.begin(), played.end(), seat.Played.begin());
  seat.PlayedCount = static_cast<uint8_t>(played.size());
  if (s == 1) {
    auto& cards = seat.Cards;
    // Takes each played card out of the own hand and moves the later ones down a slot with their
    // selection, so the hand stays without gaps. From A B C D, playing B leaves A C D and a zero
    // at the end. The rectangles belong to the slots and do not move.
    for (uint8_t code : played)
      for (int32_t j = 0; j < kHandCards; ++j) {
        if (cards[j].Code != code) continue;
        for (int32_t k = j; k + 1 < kHandCards; ++k) {
          cards[k].Code = cards[k + 1].Code;
          cards[k].Selected = cards[k + 1].Selected;
        }
        cards[kHandCards - 1].Code = cards[kHandCards - 1].Selected = 0;
        break;
      }
  }
  // Other seats' cards are unknown, so this count alone tells how many backs they show. It stops
  // at 0 rather than wrapping round in the uint8_t.
  seat.CardCount = static_cast<uint8_t>(seat.CardCount > seat.PlayedCount ? seat.CardCount - seat.PlayedCount : 0);
  FShowLastPlay = 1;
  FStepTime = wb_NowTime;
  // Has to follow the count's update: the own seat reports kPokerEmptied once its last card is
  // gone.
  Send(kPokerAction, {FTableNo, s == 1 && seat.CardCount == 0 ? kPokerEmptied : kPokerSeen});
  return true;
}

// Selector 0 plays the long animation (53 pictures), any other value the short one (8), for four
// of a kind or a straight flush.
void TTol_Poker::PlayEffect(uint8_t Kind, uint8_t Selector) {
  const bool four = Kind == poker::kFourOfAKind;
  TTol_Ani& a = Selector != 0 ? *(four ? FFourShort : FFlushShort) : *(four ? FFourLong : FFlushLong);
  if (Selector != 0) {
    a.SlideLimit = kOriginX + 59;
    a.Play(kOriginX + 329, 132, 100, 0);
  } else {
    a.SlideLimit = kOriginX - 31;
    a.Play(kOriginX + 269, 120, 20, 0);
  }
}

bool TTol_Poker::OnEmote(uint32_t Id, uint8_t Emote) {
  const int32_t s = SeatOfId(Id);
  // Turns away both an unknown id (0) and the own seat (1), whose emote OnEmoteChosen has already
  // shown.
  if (s <= 1) return false;
  FFeeling->Show(s, Emote);
  return true;
}

void TTol_Poker::OnPlayerGone(uint32_t Id, uint8_t Reason) {
  // Asks for the open table instead of using its own members, so the notice is also given when
  // there is none; the name then comes from the player directory.
  const TTol_Poker* table = PokerGame();
  const int32_t s = table ? table->SeatOfId(Id) : 0;
  NoticeTolPlayerGone(s > 0 ? &table->Seat(s) : nullptr, Id, Reason);
}

// ---- The own actions ----

void TTol_Poker::SendBytes(uint8_t Sub, const std::string& Data) {
  GameContext().Send(SendGameHallMsg, Sub, Data);
}

void TTol_Poker::Send(uint8_t Sub, std::initializer_list<uint8_t> Data) {
  // Built from a range, so zero bytes stay in the data; SendExit's second byte is one.
  SendBytes(Sub, std::string(Data.begin(), Data.end()));
}

void TTol_Poker::SendExit() { Send(kPokerExitReq, {5, 0}); }

// The game ends through the scene, which frees it once the call that asked is over.
void TTol_Poker::EndGame() {
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void TTol_Poker::ClearSelection() {
  for (TCard& c : Seat(1).Cards) c.Selected = 0;
}

// Card counts from 1, as in CardPlace. Empty slots cannot be selected.
void TTol_Poker::ToggleCard(int32_t Card) {
  if (Card < 1 || Card > kHandCards) return;
  TCard& c = Seat(1).Cards[Card - 1];
  if (c.Code != 0) c.Selected = c.Selected ? 0 : 1;
}

// Checks the selection before it is sent. A broken rule gives a notice and clears the selection,
// while a set that PlayCards turns down stays selected for the player to change.
void TTol_Poker::OnPlayClick() {
  if (!FMyTurn) return;
  const TSeat& own = Seat(1);
  bool clubThree = false, clubThreeChosen = false;
  std::vector<uint8_t> chosen;
  for (int32_t j = 0; j < own.CardCount && j < kHandCards; ++j) {
    const TCard& c = own.Cards[j];
    // Looked for before unselected cards are skipped, since the rule below depends on the whole
    // hand: while it holds the three of clubs, a play must include it.
    if (c.Code == poker::kClubThree) clubThree = true;
    if (!c.Selected || c.Code == 0) continue;
    if (chosen.size() == kMaxPlayed) {
      AddNotice("错误牌组", 0);
      return ClearSelection();
    }
    chosen.push_back(c.Code);
    if (c.Code == poker::kClubThree) clubThreeChosen = true;
  }
  if (chosen.empty()) return;
  if (clubThree && !clubThreeChosen) {
    AddNotice("要先出梅花3", 0);
    return ClearSelection();
  }
  // No set has three or four cards, so only sizes 1, 2 and 5 upwards reach PlayCards.
  if (chosen.size() == 3 || chosen.size() == 4) {
    AddNotice("错误牌组", 0);
    return ClearSelection();
  }
  if (PlayCards(chosen)) ClearSelection();
}

// Sends the set only if it is a known kind and beats the table's. The data is table number,
// kPokerPlay, kind, then the codes. The hand is not touched here; OnPlayed takes the cards out.
bool TTol_Poker::PlayCards(const std::vector<uint8_t>& Codes) {
  const std::optional<poker::TPokerSet> set = poker::ClassifySet(Codes);
  if (!set || !poker::BeatsTable(*set, FTableKind, FTableRank, FTableSuit)) return false;
  std::string data{static_cast<char>(FTableNo), static_cast<char>(kPokerPlay), static_cast<char>(set->Kind)};
  for (uint8_t c : Codes) data += static_cast<char>(c);
  SendBytes(kPokerAction, data);
  return true;
}

void TTol_Poker::Pass() { Send(kPokerAction, {FTableNo, kPokerPass}); }

// Acts for a player whose time ran out. If another player's set lies on the table, that is a pass.
// A player who has to lead cannot pass, so the lowest card goes out as a single.
void TTol_Poker::OnCountdownEnd() {
  if (!FMyTurn) return;
  if (FLastPlayer != 0 && FLastPlayer != static_cast<uint32_t>(OwnRoleId())) return Pass();
  const uint8_t lowest = poker::LowestCard(OwnHand());
  if (lowest != 0) Send(kPokerAction, {FTableNo, kPokerPlay, poker::kSingle, lowest});
}

void TTol_Poker::OnLeaveClick() {
  FLeaveBox->Show();
  // Widened to 64 bits so that a large stake cannot overflow the product; a stake of 100 reads
  // 1300.
  AddNotice("现在离开会损失" + std::to_string(13 * static_cast<int64_t>(FStake)) + "两", 0);
}

void TTol_Poker::OnLeaveConfirmed() {
  Send(kPokerAction, {FTableNo, kPokerLeave});
  // Both messages go out before EndGame, which starts the end of this table.
  SendExit();
  EndGame();
}

void TTol_Poker::OnLeaveCancelled() { FLeaveBox->Visible = 0; }

void TTol_Poker::OnEmoteChosen(int32_t Emote) {
  Send(kPokerEmoteReq, {FTableNo, static_cast<uint8_t>(Emote)});
  FFeeling->Show(1, Emote);
}

void TTol_Poker::OnWashDone() { Send(kPokerShown, {FTableNo, kPokerWashShown}); }

void TTol_Poker::OnDealShown() {
  Send(kPokerShown, {FTableNo, kPokerDealShown});
  // Update asks again on each call while dealing, so this flag keeps the report to one a round.
  FDealNotShown = 0;
}

void TTol_Poker::OnAgainClick() {
  Send(kPokerRoundEnd, {FTableNo, kPokerAgain});
  FScoreForm->Visible = 0;
  FScoreForm->Countdown->Running = 0;
}

void TTol_Poker::OnOverClick() {
  Send(kPokerRoundEnd, {FTableNo, kPokerFinish});
  SendExit();
  FScoreForm->Visible = 0;
  FScoreForm->Countdown->Running = 0;
  EndGame();
}

// ---- The frame ----

void TTol_Poker::Update() {
  switch (FState) {
    case kWashing:
      if (FWash->Playing) FWash->Update();
      break;
    case kDealing:
      // One card leaves the deck per call. Once it is empty the deal is reported, and the state
      // then waits for OnPhase 2.
      if (FDeckCount > 0) --FDeckCount;
      else if (FDealNotShown) OnDealShown();
      break;
    case kPlaying: FCountdown->Update(); break;
    case kRoundOver: FScoreForm->Update(); break;
    case kCutShown:
      if (wb_NowTime - FStepTime > kCutTime) FState = kDealing;
      break;
    default: break;
  }
}

void TTol_Poker::Tick(int32_t, int32_t) { Update(); }

void TTol_Poker::Draw() { Paint(); }

// Later drawing covers earlier, so the score form lies over the table and the leave box over
// everything; PressWidget asks in the opposite order. Buttons, picker and boxes need the menu
// handler and are left out without one.
void TTol_Poker::Paint() {
  Update();
  DrawTable();
  FWash->Draw();
  Twb_MenuHandler* h = wb_MenuHandler;
  if (h)
    for (TB_SGameBtn* b : {FPlayBtn.get(), FPassBtn.get(), FResetBtn.get(), FLeaveBtn.get()}) b->Draw(*h);
  for (auto& a : FArrows) a->Draw();
  FCountdown->Draw();
  for (TTol_Ani* a : {FWin.get(), FFourShort.get(), FFourLong.get(), FFlushShort.get(), FFlushLong.get()}) a->Draw();
  if (h) FFeeling->Draw(*h);
  if (h) FScoreForm->Draw(*h);
  if (h) FLeaveBox->Draw(*h);
  UpdateHover();
}

void TTol_Poker::UpdateHover() { UpdateTolSeatHover(TolSeats(FSeats)); }

void TTol_Poker::DrawTable() {
  TolDrawWhole(FBack, PokerAbs(0, 0));
  TolDrawWhole(FDesk, PokerAbs(82, 108));
  for (int32_t s = 1; s <= 4; ++s) DrawTolSeat(Seat(s), SeatOrigin(s), FSeatFrame, FPortraits);
  const TPoint deck = PokerAbs(233, 198);
  switch (FState) {
    case kWashing:
      for (int32_t i = 1; i <= 4; ++i) TolDrawWhole(FBackUp, TPoint{deck.X, deck.Y - i});
      break;
    case kDealing: DrawDealing(); break;
    case kPlaying:
      DrawHiddenHands();
      DrawPlayedSets();
      DrawOwnHand();
      if (FShowLastPlay) DrawLastPlay();
      break;
    case kRoundOver:
      DrawHiddenHands();
      DrawOwnHand();
      break;
    case kCutShown:
      // Three backs, each a pixel higher, with the cut card's face as the fourth on top. A dropped
      // cut card has code 0 and shows only the backs.
      for (int32_t i = 1; i <= 3; ++i) TolDrawWhole(FBackUp, TPoint{deck.X, deck.Y - i});
      if (poker::ValidCard(static_cast<uint8_t>(FCutCard)))
        TolDrawPart(FCards, deck.X, deck.Y - 4, SmallFaceRect(static_cast<uint8_t>(FCutCard)));
      break;
    default: break;
  }
  DrawTips();
  DrawMasterTexts();
}

void TTol_Poker::DrawOwnHand() {
  const TSeat& own = Seat(1);
  for (int32_t j = 0; j < own.CardCount && j < kHandCards; ++j) {
    const TCard& c = own.Cards[j];
    if (c.Code == 0) continue;
    TolDrawPart(FCards, c.Rect.Left, c.Rect.Top - (c.Selected ? kPokerRaise : 0), SmallFaceRect(c.Code));
  }
}

// Count is capped at the hand's slots. The places are those of LayoutCards, so the backs close up
// towards the first slot as the count falls.
void TTol_Poker::DrawBacks(int32_t S, int32_t Count) {
  const std::unique_ptr<Twb_Mem8bit>& back = S == 2 ? FBackRight : S == 4 ? FBackLeft : FBackUp;
  for (int32_t j = 0; j < Count && j < kHandCards; ++j) {
    const TRect& r = Seat(S).Cards[j].Rect;
    TolDrawWhole(back, TPoint{r.Left, r.Top});
  }
}

void TTol_Poker::DrawHiddenHands() {
  for (int32_t s = 2; s <= 4; ++s) DrawBacks(s, Seat(s).CardCount);
}

void TTol_Poker::DrawDealing() {
  const TPoint deck = PokerAbs(233, 198);
  // The stack rises one pixel for every 13 cards, so a full deck of 52 looks four layers thick.
  for (int32_t n = 0; n < FDeckCount; ++n) TolDrawWhole(FBackUp, TPoint{deck.X, deck.Y - n / 13});
  // The dealt cards went one at a time to the seats in turn from the deal's start.
  const int32_t dealt = poker::kCards - FDeckCount;
  for (int32_t s = 1; s <= 4; ++s) {
    const int32_t from = (s - FDealStart + 4) % 4;  // the first dealt card of seat s
    // Rounds up, as a seat gets a card at from, from + 4 and so on. With start 3 and 6 cards
    // dealt, seats 3 and 4 have 2, seats 1 and 2 have 1.
    DrawBacks(s, dealt > from ? (dealt - from + 3) / 4 : 0);
  }
}

void TTol_Poker::DrawPlayedSets() {
  for (int32_t s = 1; s <= 4; ++s) {
    // This set is being shown large by DrawLastPlay and would otherwise appear twice.
    if (FShowLastPlay && s == FLastPlaySeat) continue;
    const TSeat& seat = Seat(s);
    // c is half the set's width, which centres it on the place: 68 / 2 is 34, (68 + 14) / 2 is 41,
    // and five cards give (68 + 4 * 14) / 2, or 62.
    const int32_t n = seat.PlayedCount, c = n == 1 ? 34 : n == 2 ? 41 : 62;
    const TPoint p = SetPlace(s);
    for (int32_t k = 1; k <= n && k <= kMaxPlayed; ++k)
      TolDrawPart(FCards, p.X - c - 14 + 14 * k, p.Y, SmallFaceRect(seat.Played[k - 1]));
  }
}

void TTol_Poker::DrawLastPlay() {
  if (FLastPlaySeat >= 1 && FLastPlaySeat <= 4) {
    const TSeat& seat = Seat(FLastPlaySeat);
    // The same centring for faces twice as large: 136 wide and 28 apart, so half of 136, 164 and
    // 248.
    const int32_t n = seat.PlayedCount, b = n == 1 ? -68 : n == 2 ? -82 : -124;
    const TPoint p = SetPlace(FLastPlaySeat);
    for (int32_t k = 1; k <= n && k <= kMaxPlayed; ++k)
      TolDrawPart(FBigCards, p.X + b - 28 + 28 * k, p.Y - 50, BigFaceRect(seat.Played[k - 1]));
  }
  // When the time is up the flag drops, and from the next frame DrawPlayedSets shows the set
  // small.
  if (wb_NowTime - FStepTime > kBigPlayTime) FShowLastPlay = 0;
}

void TTol_Poker::DrawTips() { DrawTolSeatTips(TolSeats(FSeats), FCurrencyKind, kTipRest); }

// A game master sees the set on the table: its kind, key value and key suit.
void TTol_Poker::DrawMasterTexts() {
  if (!SessionValue(&TWorldState::wb_GMFlag)) return;
  const std::string texts[3] = {poker::SetKindName(FTableKind), std::to_string(FTableRank), poker::SuitName(FTableSuit)};
  for (int i = 0; i < 3; ++i) ScreenDrawText(20, 180 + 20 * i, texts[i], 20, 120, 0xFFE0, 0x0841, 0);
}

bool TTol_Poker::PressWidget(int32_t X, int32_t Y) {
  // The topmost first: the leave box lies over everything.
  if (FLeaveBox->MouseDown(X, Y)) return true;
  if (FScoreForm->MouseDown(X, Y)) return true;
  // Seat 2's pass bubble lies over the picker: a press there is not an emote.
  if (!FFeeling->Playing(2, kPokerPassEmote) && FFeeling->MouseDown(X, Y)) return true;
  return PressTolButtons({FPlayBtn.get(), FPassBtn.get(), FResetBtn.get(), FLeaveBtn.get()}, X, Y);
}

void TTol_Poker::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  // Only button 0 counts. Widgets come before the cards, and cards can be chosen only while
  // playing, on the own turn or not.
  if (Button != 0) return;
  if (PressWidget(X, Y)) return;
  if (FState != kPlaying) return;
  TSeat& own = Seat(1);
  const int32_t last = std::min<int32_t>(own.CardCount, kHandCards);
  // Goes from the last card back, since a later card covers the one before. Strips are 16 wide but
  // 15 apart, so the shared pixel column goes to the upper card.
  for (int32_t j = last; j >= 1; --j) {
    const TCard& c = own.Cards[j - 1];
    if (c.Code == 0) continue;
    TRect r = c.Rect;
    // Nothing covers the last card, so nearly its whole face answers. It is found by the current
    // count, so this moves to a lower slot as cards are played.
    if (j == last) r.Right = r.Left + kPokerLastCardW;
    if (TolInRect(r, X, Y)) return ToggleCard(j);
  }
}
