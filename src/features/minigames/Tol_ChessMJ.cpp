/*
 * Plays the client side of a four-seat chips mahjong table. The On... handlers turn server
 * messages into seat, wall and discard state, and FState steps from washing through dealing and
 * playing to the shown hands and the wait for another round. Clicks and the countdown send
 * requests; the hand itself changes only when the server's answer arrives. Seat 1 is the own
 * player throughout, and only its pieces are known before the hands are shown. CanWinWith lets the
 * client claim a win by itself. Update advances timers, and Paint draws the table for the current
 * state with the widgets above it.
 */
#include "features/minigames/Tol_ChessMJ.h"

#include <algorithm>
#include <bit>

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
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"

namespace {

constexpr uint8_t kChipsDealShown = 0xB7, kChipsAction = 0xB8, kChipsDiscardReq = 0xB9, kChipsRoundEnd = 0xBA, kChipsEmoteReq = 0xBB,
                  kChipsExitReq = 0x16;
constexpr uint8_t kChipsEat = 1, kChipsGet = 2, kChipsLeave = 3, kChipsWinOnDiscard = 4, kChipsWinFromWall = 5, kChipsPass = 6;
constexpr uint8_t kChipsAgain = 2, kChipsFinish = 1;
constexpr int32_t kChipsPieceW = 43, kChipsSlotW = 45, kChipsSlotH = 47, kChipsRaise = 10;

// The winning sets as masks of kinds (bit k = kind k).
constexpr uint16_t ChipsMask(std::initializer_list<int> kinds) {
  // Sets one bit per kind: {1, 2, 3} gives 2 + 4 + 8 = 14.
  uint16_t m = 0;
  for (int k : kinds) m = static_cast<uint16_t>(m | (1u << k));
  return m;
}
// Entry 0 is empty so that index 0 can mean "no set found" in CanWinWith. Kinds 7 and 14 belong to
// no set and are counted separately there.
constexpr std::array<uint16_t, 5> kChipsWinSets = {0, ChipsMask({1, 2, 3}), ChipsMask({8, 9, 10}), ChipsMask({4, 5, 6}), ChipsMask({11, 12, 13})};

bool ChipsValidPiece(uint8_t p) { return p >= 1 && p <= 14; }

// A piece byte from the server: kinds outside 1..14 are dropped with a log line.
uint8_t ChipsCheckedPiece(uint8_t p, const char* where) {
  // 0 stands for an empty slot and passes without a log line.
  if (p == 0 || ChipsValidPiece(p)) return p;
  WriteErrorLog(std::string("chips mahjong: piece kind ") + std::to_string(p) + " dropped in " + where);
  return 0;
}

TPoint ChipsAbs(int32_t x, int32_t y) { return TPoint{TTol_ChessMJ::kOriginX + x, TTol_ChessMJ::kOriginY + y}; }
TRect ChipsRectAt(TPoint p, int32_t w, int32_t h) { return TRect{p.X, p.Y, p.X + w, p.Y + h}; }

constexpr int32_t kChipsFifthPlaces[4][2] = {{361, 386}, {453, 58}, {112, 38}, {37, 353}};

// Place of slot j (1..4) of a seat. The hands run round the table: seat 1 to the right, seat 2
// upwards, seat 3 to the left and seat 4 downwards. Slot 4 of seat 1 is at x 163 + 45 * 3 = 298,
// before the table origin is added.
TPoint ChipsSlotPlace(int32_t seat, int32_t j) {
  switch (seat) {
    case 1: return ChipsAbs(163 + 45 * (j - 1), 386);
    case 2: return ChipsAbs(453, 264 - 47 * (j - 1));
    case 3: return ChipsAbs(310 - 45 * (j - 1), 38);
    default: return ChipsAbs(37, 147 + 47 * (j - 1));
  }
}

}  // namespace

const char* TTol_ChessMJ::TaiItem(int Bit) {
  static const char* const kItems[7] = {"将帅同国 2台", "清 一 色 1台", "五卒连锁 5台", "五兵连锁 5台",
                                        "海底捞月 1台", "天    胡 2台", "自    摸 1台"};
  return Bit >= 0 && Bit < 7 ? kItems[Bit] : "";
}

// ---- TTol_ScoreForm ----

TTol_ScoreForm::TTol_ScoreForm() : TTol_TableScoreForm(TTol_ChessMJ::kOriginX, TTol_ChessMJ::kOriginY) {
  Twb_MrgFile archive(kTolArchive);
  Picture = LoadArchivePicture(archive, "F_back2");
  WinPicture = LoadArchivePicture(archive, "Btn_fu");
  DiscarderPicture = LoadArchivePicture(archive, "Btn_gun");
  DrawPicture = LoadArchivePicture(archive, "Str_draw");
}

TTol_ScoreForm::~TTol_ScoreForm() = default;

void TTol_ScoreForm::ShowScore(uint8_t K, int32_t Tai, uint8_t Bits) {
  Visible = 1;
  Kind = K;
  Countdown->Start(15);
  // A drawn round has no score, so the old items and total stay in memory; Paint returns before
  // drawing them for kind 3.
  if (K == 3) return;
  Items.clear();
  for (int bit = 0; bit < 7; ++bit) {
    if (!(Bits & (1u << bit))) continue;
    const auto n = static_cast<int32_t>(Items.size());
    TTol_StrList line;
    line.Text = TTol_ChessMJ::TaiItem(bit);
    // The first three items fill the left column and the rest the right one: the fourth (n = 3)
    // starts again at y 89, and a seventh would be at y 167.
    line.X = n < 3 ? 10 : 160;
    line.Y = n < 3 ? 89 + 26 * n : 89 + 26 * (n - 3);
    line.Width = 300;
    line.Height = 26;
    Items.push_back(std::move(line));
  }
  // The amount is the tai count times the rate plus the base: 3 tai at 100 with a base of 500 show
  // 800. Both rates are copied in by OnSeats.
  TotalText = "总计:" + std::to_string(Tai) + "台" + " " + std::to_string(Tai * PerTaiAmount + BaseAmount) + "两";
}

void TTol_ScoreForm::Paint() {
  TTol_MsgForm::Paint();
  const int32_t x = Left, y = Top;
  if (Kind == 1 || Kind == 2) TolDrawWhole(WinPicture, TPoint{x + 10, y + 26});
  if (Kind == 2) TolDrawWhole(DiscarderPicture, TPoint{x + 10, y + 52});
  if (Kind == 3) TolDrawWhole(DrawPicture, TPoint{x + 10, y + 52});
  if (Kind != 1 && Kind != 2) return;
  for (const TTol_StrList& l : Lines) skillgame::DrawLargeText(l.X, l.Y - 5, l.Text, 22, 2 * l.Width, 0xFFFF);
  for (const TTol_StrList& l : Items) ScreenDrawText(x + l.X, y + l.Y, l.Text, 26, 300, 0, 0x07FF, 1);
  skillgame::DrawLargeText(x + 10, y + 193, TotalText, 36, 300, 0xF800);
}

// ---- The table ----

TTol_ChessMJ::TTol_ChessMJ() {
  Twb_MrgFile archive(kTolArchive);
  const bool simplified = IsSimplifiedChinese(false);
  FBack = LoadArchivePicture(archive, "F_back");
  FCentre = LoadArchivePicture(archive, "F_back2");
  FDealerMark = LoadArchivePicture(archive, simplified ? "F_masters" : "F_master");
  FSeatFrame = LoadArchivePicture(archive, "F_Head");
  FPieces = LoadArchivePicture(archive, "F_Chess");
  FBigPieces = LoadArchivePicture(archive, "F_ChessB");
  FPieceBack = LoadArchivePicture(archive, "F_ChessC");
  FBackRight = LoadArchivePicture(archive, "F_ChessR");
  FBackTop = LoadArchivePicture(archive, "F_ChessU");
  FBackLeft = LoadArchivePicture(archive, "F_ChessL");
  for (int32_t n = 1; n <= 18; ++n) FPortraits[n - 1] = LoadArchivePicture(archive, TolPortraitName(n));

  // Makes one of the three action buttons, with the picture for simplified or traditional script.
  // The click handler is passed as a member pointer and called on this table.
  const auto button = [&](const char* s, const char* t, int32_t x, void (TTol_ChessMJ::*click)()) {
    auto b = std::make_unique<TB_SGameBtn>(&archive, simplified ? s : t);
    const TPoint p = ChipsAbs(x, 438);
    b->SetBounds(static_cast<uint16_t>(p.X), static_cast<uint16_t>(p.Y), 70, 34);
    b->Kind = 2;
    b->OnClick = [this, click] { (this->*click)(); };
    return b;
  };
  FEatBtn = button("Btn_Eats", "Btn_Eat", 162, &TTol_ChessMJ::OnEatClick);
  FGetBtn = button("Btn_Gets", "Btn_Get", 247, &TTol_ChessMJ::OnGetClick);
  FLeaveBtn = button("Btn_Leaves", "Btn_Leave", 332, &TTol_ChessMJ::OnLeaveClick);

  FWash = std::make_unique<TTol_Ani>(archive, "A_wash", 6, 1);
  FWash->EndMode = 2;
  // The end of the wash animation starts the dealing through OnWashDone.
  FWash->OnFinished = [this] { OnWashDone(); };
  for (int32_t s = 1; s <= 4; ++s) FArrows[s - 1] = std::make_unique<TTol_Ani>(archive, "A_Arr" + std::to_string(s), 8, 1);
  FWin = std::make_unique<TTol_Ani>(archive, "A_fu", 4, 1);
  FDiscarder = std::make_unique<TTol_Ani>(archive, "A_Gun", 4, 1);

  for (int32_t s = 1; s <= 4; ++s) Seat(s).Place(SeatOrigin(s));
  LayoutSlots();

  FLeaveBox = MakeTolLeaveBox([this] { OnLeaveConfirmed(); }, [this] { OnLeaveCancelled(); });
  FScoreForm = std::make_unique<TTol_ScoreForm>();
  FScoreForm->CreateButtons([this] { OnAgainClick(); }, [this] { OnOverClick(); });
  FFeeling = std::make_unique<TTol_Feeling>(1);
  FFeeling->OnEmote = [this](int32_t e) { OnEmoteChosen(e); };
  FCountdown = std::make_unique<TTol_Num>(0);
  PlaceTolTableControls(*FFeeling, *FCountdown, kOriginX, kOriginY);
  FCountdown->OnEnd = [this] { OnCountdownEnd(); };
  // Reset calls StopArrow, which reads FTurnSeat, so the seat is set first. Reset also touches the
  // win effects and the leave box, so it has to come after they are created.
  FDealer = 0;
  FTurnSeat = 0;
  Reset();
  SessionSlotRef(&TMinigamesState::wb_ChessMJ) = this;
}

TTol_ChessMJ::~TTol_ChessMJ() {
  ForgetSessionSlot(&TMinigamesState::wb_ChessMJ, this);
}

TPoint TTol_ChessMJ::SeatOrigin(int32_t S) { return ChipsAbs(kTolSeatPlaces[S - 1][0], kTolSeatPlaces[S - 1][1]); }

// Wall pieces lie in two rows of eight stacks of two. Odd numbers are the lower piece and even
// ones lie 10 pixels higher: 1 and 2 share column 0 at y 162 and 152, and 17 starts the second row
// at y 273.
TPoint TTol_ChessMJ::WallPlace(int32_t I) {
  const int32_t col = I <= 16 ? (I - 1) / 2 : (I - 17) / 2;
  const int32_t y = (I % 2 == 1 ? 162 : 152) + (I > 16 ? 111 : 0);
  return ChipsAbs(94 + 43 * col, y);
}

// K counts from 0, eight to a row: 7 ends the first row and 8 begins the second at x 94, y 286.
TPoint TTol_ChessMJ::DiscardPlace(int32_t K) { return ChipsAbs(94 + 43 * (K % 8), K < 8 ? 220 : 286); }

TPoint TTol_ChessMJ::BigDiscardPlace(int32_t S) {
  static constexpr int32_t kPlaces[4][2] = {{224, 284}, {366, 196}, {224, 108}, {82, 196}};
  if (S < 1 || S > 4) S = 1;
  return ChipsAbs(kPlaces[S - 1][0], kPlaces[S - 1][1]);
}

// Cuts kind K out of a sheet with two rows of seven: 7 is the last of the top row and 8 the first
// of the bottom one. The bottom row is one pixel lower in height (47 to 93). K must be 1..14, so
// callers test for 0 first.
TRect TTol_ChessMJ::SmallPieceRect(uint8_t K) {
  const int32_t col = K <= 7 ? K - 1 : K - 8, row = K <= 7 ? 0 : 1;
  return TRect{kChipsPieceW * col, 47 * row, kChipsPieceW * (col + 1), row == 0 ? 47 : 93};
}

TRect TTol_ChessMJ::BigPieceRect(uint8_t K) {
  const int32_t col = K <= 7 ? K - 1 : K - 8, row = K <= 7 ? 0 : 1;
  return TRect{86 * col, 94 * row, 86 * (col + 1), row == 0 ? 94 : 187};
}

// Empties all hands as well as placing the slots. Setting the rectangles afresh also takes back
// the shift of a piece that MouseMove had raised.
void TTol_ChessMJ::LayoutSlots() {
  for (int32_t s = 1; s <= 4; ++s) {
    TSeat& seat = Seat(s);
    seat.Slots = {};
    seat.Fifth = 0;
    for (int32_t j = 1; j <= 4; ++j) seat.SlotRects[j - 1] = ChipsRectAt(ChipsSlotPlace(s, j), kChipsSlotW, kChipsSlotH);
    seat.FifthRect = ChipsRectAt(ChipsAbs(kChipsFifthPlaces[s - 1][0], kChipsFifthPlaces[s - 1][1]), kChipsSlotW, kChipsSlotH);
  }
}

void TTol_ChessMJ::Reset() {
  FRaised = FRaisedSlot = 0;
  FSelectedSlot = 0;
  FMyTurn = 0;
  FShowLastDiscard = 0;
  FState = kIdle;
  FWinClaimed = 0;
  FWin->Playing = false;
  FDiscarder->Playing = false;
  // Has to run before FTurnSeat is cleared below, since the seat number tells which arrow to stop.
  StopArrow();
  FDiscards = {};
  FDiscardCount = 0;
  FLastDiscard = 0;
  FWallCount = kDealtWall;
  FTurnSeat = 0;
  LayoutSlots();
  for (TSeat& s : FSeats) s.PortraitHover = s.ChipsHover = 0;
  FLeaveBox->Visible = 0;
}

void TTol_ChessMJ::StopArrow() {
  if (FTurnSeat >= 1 && FTurnSeat <= 4) FArrows[FTurnSeat - 1]->Playing = false;
}

// Returns the seat 1..4, or -1 for an id that is not at the table; the callers test for that
// before indexing a seat.
int32_t TTol_ChessMJ::SeatOfId(uint32_t Id) const {
  for (int32_t s = 1; s <= 4; ++s)
    if (Seat(s).Id == Id) return s;
  return -1;
}

// ---- Incoming ----

bool TTol_ChessMJ::OnSeats(const std::array<uint32_t, 4>& Ids, int32_t TurnSeconds, uint8_t Currency, int32_t Base,
                           int32_t PerTai, uint8_t Table) {
  // If the seats cannot be filled, the stakes and table number keep their former values.
  if (!SeatTolPlayers(TolSeats(FSeats), Ids)) return false;
  FTurnSeconds = TurnSeconds;
  FCurrencyKind = Currency;
  FBaseAmount = Base;
  FPerTaiAmount = PerTai;
  FTableNo = Table;
  FScoreForm->BaseAmount = Base;
  FScoreForm->PerTaiAmount = PerTai;
  return true;
}

void TTol_ChessMJ::LookUpSeatPlayers() { LookUpTolSeatPlayers(TolSeats(FSeats)); }

void TTol_ChessMJ::OnWash() {
  // Reset leaves the state idle, so the washing state is set after it.
  Reset();
  FState = kWashing;
  if (!FWash->Playing) FWash->Play(kOriginX + 82, kOriginY + 108, 150, 0);
}

void TTol_ChessMJ::OnDealer(uint32_t Id) {
  const int32_t s = SeatOfId(Id);
  // 0 matches no seat in DrawTable, so an unknown dealer simply shows no mark.
  FDealer = s < 0 ? 0 : s;
}

bool TTol_ChessMJ::OnChips(uint32_t Id, uint32_t Chips) {
  const int32_t s = SeatOfId(Id);
  if (s < 0) return false;
  Seat(s).ChipsText = std::to_string(Chips);
  return true;
}

void TTol_ChessMJ::OnDeal(const std::string& Pieces) {
  // Goes straight to playing, even if the wash or the dealing is still being shown. Bytes after
  // the fourth are ignored, and a short message leaves the remaining slots as they were.
  FState = kPlaying;
  FWash->Playing = false;
  FWallCount = kDealtWall;
  for (size_t j = 0; j < Pieces.size() && j < 4; ++j)
    Seat(1).Slots[j] = ChipsCheckedPiece(static_cast<uint8_t>(Pieces[j]), "the deal");
  SortHand(1);
}

// Selection sort of the four slots in rising order, with empty slots first: 5, 0, 3, 9 becomes 0,
// 3, 5, 9.
void TTol_ChessMJ::SortHand(int32_t S) {
  auto& slots = Seat(S).Slots;
  for (size_t b = 0; b < 3; ++b) {
    size_t low = b;
    for (size_t j = b + 1; j < 4; ++j)
      if (slots[j] < slots[low]) low = j;
    if (low != b) std::swap(slots[b], slots[low]);
  }
}

bool TTol_ChessMJ::OnTurn(uint32_t Id) {
  const int32_t s = SeatOfId(Id);
  if (s < 0) return false;
  // Stops the arrow of the previous seat, so it must come before FTurnSeat changes.
  StopArrow();
  FTurnSeat = static_cast<uint8_t>(s);
  const TPoint o = SeatOrigin(s);
  FArrows[s - 1]->Play(o.X + kTolArrowShift[s - 1][0], o.Y + kTolArrowShift[s - 1][1], 100, 0);
  FMyTurn = s == 1 ? 1 : 0;
  // A countdown that is already running goes on, so a repeated turn message does not give extra
  // time.
  if (FMyTurn && !FCountdown->Running) StartCountdown();
  return true;
}

void TTol_ChessMJ::StartCountdown() { FCountdown->Start(FTurnSeconds); }

void TTol_ChessMJ::OnResultRecord(uint32_t Winner, uint32_t Discarder) {
  const auto at = [](int32_t s, TTol_Ani& a) {
    if (s < 1) return;
    const TPoint o = SeatOrigin(s);
    a.Play(o.X + kTolEffectShift[s - 1][0], o.Y + kTolEffectShift[s - 1][1], 200, 0);
  };
  // An unknown id becomes 0, which skips its effect and its score line.
  const int32_t w = std::max(0, SeatOfId(Winner)), d = std::max(0, SeatOfId(Discarder));
  at(w, *FWin);
  at(d, *FDiscarder);
  FScoreForm->ClearLines();
  if (w > 0) FScoreForm->AddLine(Seat(w).Name, std::string(), 1);
  if (d > 0) FScoreForm->AddLine(Seat(d).Name, std::string(), 1);
  // Kind 2 is a win with a discarder and 1 a win without one. ShowResult reads the kind back from
  // the form, so this record has to be handled before it.
  FScoreForm->Kind = d > 0 ? 2 : 1;
}

void TTol_ChessMJ::ShowResult(uint8_t Bits, uint8_t Tai) {
  FScoreForm->ShowScore(FScoreForm->Kind, Tai, Bits);
  FMyTurn = 0;
  StopCountdown();
}

// The returned step tells the caller whether to go on with the message, stop, or close the table.
TTol_ChessMJ::TEventStep TTol_ChessMJ::OnEvent(uint32_t Id, uint8_t Event) {
  switch (Event) {
    case 1: {
      const int32_t s = SeatOfId(Id);
      if (s < 0) return TEventStep::Stop;
      // No discard to take: nothing changes (the count would wrap).
      if (FDiscardCount == 0) return TEventStep::GoOn;
      // The newest discard was taken, so it leaves the discard list. For another seat Fifth = 1
      // only marks that a face-down fifth piece is held; the own piece arrives through OnOwnPiece.
      FLastDiscard = 0;
      FDiscards[FDiscardCount - 1] = 0;
      --FDiscardCount;
      FShowLastDiscard = 0;
      if (s >= 2) Seat(s).Fifth = 1;
      return TEventStep::GoOn;
    }
    case 2: {
      const int32_t s = SeatOfId(Id);
      if (s < 0) return TEventStep::Stop;
      if (FWallCount > 0) --FWallCount;
      // OnOwnPiece reads this flag to choose between the two win claims, from the wall or on a
      // discard.
      if (s == 1) FDrewFromWall = 1;
      else Seat(s).Fifth = 1;
      return TEventStep::GoOn;
    }
    case 3:
      FScoreForm->ShowScore(3, 0, 0);
      return TEventStep::Stop;
    case 4: return TEventStep::TableCloses;
    default: return TEventStep::GoOn;
  }
}

void TTol_ChessMJ::OnOwnPiece(uint8_t Piece) {
  if (!ChipsValidPiece(Piece)) {
    ChipsCheckedPiece(Piece, "the own piece");
    return;
  }
  Seat(1).Fifth = Piece;
  // One claim per round is enough; Reset clears the flag.
  if (FWinClaimed) return;
  if (CanWinWith(Piece)) {
    Send(kChipsAction, {FTableNo, FDrewFromWall ? kChipsWinFromWall : kChipsWinOnDiscard});
    FWinClaimed = 1;
    return;
  }
  if (!FCountdown->Running) StartCountdown();
}

// True means the discard was recorded and a pass was sent. False covers a dropped message as well
// as a discard claimed for the win, where no pass may follow.
bool TTol_ChessMJ::OnDiscarded(uint32_t Id, uint8_t Piece) {
  if (!ChipsValidPiece(Piece)) {
    ChipsCheckedPiece(Piece, "a discard");
    return false;
  }
  const int32_t s = SeatOfId(Id);
  if (s < 0) return false;
  // Keeps the write into FDiscards below inside the array.
  if (FDiscardCount >= kMaxDiscards) {
    WriteErrorLog("chips mahjong: a discard beyond the 16th dropped");
    return false;
  }
  FLastDiscard = Piece;
  FLastDiscardSeat = static_cast<uint8_t>(s);
  if (s == 1) {
    TSeat& own = Seat(1);
    // The fifth piece fills the gap left by the thrown one: with 2, 5, 7, 9 in the slots, 3 as the
    // fifth and slot 2 selected, the hand becomes 2, 3, 7, 9. If slot 5 was selected, the slots
    // stay and only the fifth goes.
    if (FSelectedSlot >= 1 && FSelectedSlot <= 4) own.Slots[FSelectedSlot - 1] = own.Fifth;
    own.Fifth = 0;
    SortHand(1);
    StopCountdown();
  }
  FSelectedSlot = 0;
  FShowLastDiscard = 1;
  FDiscards[FDiscardCount++] = Piece;
  // Starts the time for which DrawLastDiscard shows the piece large. The dealing steps use the
  // same field, but in a different state.
  FStepTime = wb_NowTime;
  if (s >= 2) {
    Seat(s).Fifth = 0;
    if (CanWinWith(Piece)) {
      Send(kChipsAction, {FTableNo, kChipsWinOnDiscard});
      FWinClaimed = 1;
      return false;
    }
  }
  // The pass is sent for the own discard too, as that skips the win test above.
  Send(kChipsAction, {FTableNo, kChipsPass});
  return true;
}

bool TTol_ChessMJ::OnShowHands(uint32_t Id, const std::array<uint8_t, 4>& Pieces, uint8_t Fifth) {
  const int32_t s = SeatOfId(Id);
  if (s < 0) return false;
  for (size_t j = 0; j < 4; ++j) Seat(s).Slots[j] = ChipsCheckedPiece(Pieces[j], "a shown hand");
  Seat(s).Fifth = ChipsCheckedPiece(Fifth, "a shown hand");
  // This state turns the other seats' pieces face up and lets Update run the score form.
  FState = kHandsShown;
  return true;
}

bool TTol_ChessMJ::OnEmote(uint32_t Id, uint8_t Emote) {
  const int32_t s = SeatOfId(Id);
  // The own emote was already shown by OnEmoteChosen when it was picked, so the server's copy is
  // ignored.
  if (s < 0 || s == 1) return false;
  if (Emote < 1 || Emote > TTol_Feeling::kEmotes) {
    WriteErrorLog("chips mahjong: emote " + std::to_string(Emote) + " dropped");
    return true;
  }
  FFeeling->Show(s, Emote);
  return true;
}

void TTol_ChessMJ::OnPlayerGone(uint32_t Id, uint8_t Reason) {
  const TTol_ChessMJ* table = ChessMJGame();
  // Looks the table up through the session instead of using a member, so a message without a
  // running table gives seat -1 and a null seat.
  const int32_t s = table ? table->SeatOfId(Id) : -1;
  NoticeTolPlayerGone(s > 0 ? &table->Seat(s) : nullptr, Id, Reason);
}

// ---- The win test ----

bool TTol_ChessMJ::CanWinWith(uint8_t Piece) const {
  // Tests whether the four slots plus Piece make a winning five: a full set of three or three
  // equal soldiers (7 or 14), together with a pair. Kinds are first gathered into a bit mask, and
  // the soldiers are then counted, since the mask cannot show repeats.
  const auto& slots = Seat(1).Slots;
  const std::array<uint8_t, 5> five = {slots[0], slots[1], slots[2], slots[3], Piece};
  uint16_t kinds = 0;
  for (uint8_t p : five)
    if (p <= 14) kinds = static_cast<uint16_t>(kinds | (1u << p));
  int found = 0;
  bool full = false;
  for (int i = 1; i <= 4; ++i) {
    const uint16_t c = kinds & kChipsWinSets[i];
    if (c == 0) continue;
    // A complete set ends the search. Otherwise found only remembers the last set of which two
    // kinds are held, and full stays false.
    if (c == kChipsWinSets[i]) {
      found = i;
      full = true;
      break;
    }
    if (std::popcount(c) == 2) found = i;
  }
  bool pair = false;
  // Two soldiers are a pair, and three count as a full set. Since 7 is counted before 14, a pair
  // of 7 may still wait for three 14s; 7, 7, 14, 14, 14 is settled by the test after the loop.
  // Four equal soldiers leave a single piece and lose, while five win.
  for (uint8_t soldier : {uint8_t{7}, uint8_t{14}}) {
    const auto n = std::count(five.begin(), five.end(), soldier);
    if (n == 2) {
      if (full) return true;
      pair = true;
    } else if (n == 3) {
      full = true;
    } else if (n == 4) {
      return false;
    } else if (n == 5) {
      return true;
    }
  }
  if (pair && full) return true;
  if (!full) return false;
  const auto inFound = [&](uint8_t k) { return found != 0 && (kChipsWinSets[found] & (1u << k)) != 0; };
  // Removes bit 0, which empty slots set, so that it does not count as a kind.
  const uint16_t counted = kinds & static_cast<uint16_t>(~1u);
  // Kinds 1 and 8 together serve as the pair, unless one of them is part of the found set: 4, 5,
  // 6, 1, 8 wins, but 1, 2, 3, 8, 9 does not.
  if ((counted & (1u << 1)) && (counted & (1u << 8))) return !(inFound(1) || inFound(8));
  const int distinct = std::popcount(counted);
  if (distinct == 4) {
    // Four kinds in five pieces mean one kind is doubled, and it must lie outside the set: 1, 2,
    // 3, 9, 9 wins, while 1, 2, 3, 3, 9 does not. The doubled kind is either Piece or a pair
    // already in the slots.
    if (std::find(slots.begin(), slots.end(), Piece) != slots.end()) return found != 0 && !inFound(Piece);
    static constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (const auto& pr : kPairs)
      if (slots[pr[0]] == slots[pr[1]]) return found != 0 && !inFound(slots[pr[0]]);
    return false;
  }
  // What is left is three soldiers and two other pieces; two kinds in all means those two are
  // equal, as in 7, 7, 7, 4, 4.
  return distinct == 2;
}

// ---- The own actions ----

void TTol_ChessMJ::Send(uint8_t Sub, std::initializer_list<uint8_t> Data) {
  Twb_MsgSender* const rq = GameContext().Requests();
  // Without a request sender the message is silently dropped.
  if (!rq) return;
  std::string bytes;
  for (uint8_t b : Data) bytes += static_cast<char>(b);
  SendGameHallMsg(*rq, Sub, bytes);
}

void TTol_ChessMJ::SendExit() { Send(kChipsExitReq, {5, 0}); }

// The game ends through the scene, which frees it once the call that asked is over.
void TTol_ChessMJ::EndGame() {
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void TTol_ChessMJ::Discard(uint8_t Slot) {
  if (!FMyTurn || Slot < 1 || Slot > 5) return;
  // Remembered for OnDiscarded, which removes the piece from the hand when the server confirms it.
  // Nothing is sent while the fifth piece is missing.
  FSelectedSlot = Slot;
  TSeat& own = Seat(1);
  if (own.Fifth == 0) return;
  Send(kChipsDiscardReq, {FTableNo, Slot == 5 ? own.Fifth : own.Slots[Slot - 1]});
  // Cleared at once so that a second click cannot send another discard before the answer comes.
  FMyTurn = 0;
  StopCountdown();
}

void TTol_ChessMJ::OnEatClick() {
  // Taking a piece is possible only while no fifth one is held, which is the opposite of Discard.
  if (!FMyTurn || Seat(1).Fifth != 0) return;
  Send(kChipsAction, {FTableNo, kChipsEat});
  StopCountdown();
}

void TTol_ChessMJ::OnGetClick() {
  if (!FMyTurn || Seat(1).Fifth != 0) return;
  Send(kChipsAction, {FTableNo, kChipsGet});
  StopCountdown();
}

void TTol_ChessMJ::OnLeaveClick() {
  FLeaveBox->Show();
  AddNotice("现在离开会损失一底筹码，选择离开则扣除一底筹码", 0);
}

void TTol_ChessMJ::OnLeaveConfirmed() {
  Send(kChipsAction, {FTableNo, kChipsLeave});
  SendExit();
  EndGame();
}

void TTol_ChessMJ::OnLeaveCancelled() { FLeaveBox->Visible = 0; }

void TTol_ChessMJ::OnEmoteChosen(int32_t Emote) {
  Send(kChipsEmoteReq, {FTableNo, static_cast<uint8_t>(Emote)});
  FFeeling->Show(1, Emote);
}

void TTol_ChessMJ::OnCountdownEnd() {
  if (!FMyTurn) return;
  // When time runs out the game moves for the player: it throws the fifth piece if there is one,
  // otherwise it takes a piece.
  if (Seat(1).Fifth != 0) Discard(5);
  else OnGetClick();
}

void TTol_ChessMJ::OnWashDone() {
  FState = kDealing;
  // The wall starts full and Update lowers it step by step to kDealtWall.
  FWallCount = kWallPieces;
  FStepTime = wb_NowTime;
}

void TTol_ChessMJ::OnAgainClick() {
  Send(kChipsRoundEnd, {FTableNo, kChipsAgain});
  FScoreForm->Visible = 0;
  // The hands stay on the table until the next wash message resets it.
  FState = kWaiting;
}

void TTol_ChessMJ::OnOverClick() {
  Send(kChipsRoundEnd, {FTableNo, kChipsFinish});
  SendExit();
  FScoreForm->Visible = 0;
  FScoreForm->Countdown->Running = 0;
  EndGame();
}

// ---- The frame ----

void TTol_ChessMJ::Update() {
  switch (FState) {
    case kDealing:
      // Each step removes one piece from the wall. At kDealtWall the server is told that the
      // dealing was shown, and play begins; a deal message that comes earlier ends the steps by
      // changing the state.
      if (wb_NowTime - FStepTime > kDealStep) {
        FStepTime = wb_NowTime;
        if (FWallCount == kDealtWall) {
          Send(kChipsDealShown, {FTableNo});
          FState = kPlaying;
        } else {
          --FWallCount;
        }
      }
      break;
    case kPlaying: FCountdown->Update(); break;
    case kHandsShown: FScoreForm->Update(); break;
    default: break;
  }
}

void TTol_ChessMJ::Tick(int32_t, int32_t) { Update(); }

void TTol_ChessMJ::Draw() { Paint(); }

void TTol_ChessMJ::Paint() {
  // Update runs from here as well as from Tick, so its steps have to go by the clock and not by
  // the number of calls.
  Update();
  DrawTable();
  FWash->Draw();
  Twb_MenuHandler* h = wb_MenuHandler;
  // Widgets that need the menu handler are skipped without one. The order from here on is from
  // bottom to top, and PressWidget asks the same widgets in reverse.
  if (h)
    for (TB_SGameBtn* b : {FEatBtn.get(), FGetBtn.get(), FLeaveBtn.get()}) b->Draw(*h);
  for (auto& a : FArrows) a->Draw();
  FCountdown->Draw();
  if (h) FScoreForm->Draw(*h);
  FWin->Draw();
  FDiscarder->Draw();
  if (h) FFeeling->Draw(*h);
  if (h) FLeaveBox->Draw(*h);
  UpdateHover();
}

void TTol_ChessMJ::UpdateHover() { UpdateTolSeatHover(TolSeats(FSeats)); }

void TTol_ChessMJ::DrawTable() {
  TolDrawWhole(FBack, ChipsAbs(0, 0));
  TolDrawWhole(FCentre, ChipsAbs(82, 108));
  for (int32_t s = 1; s <= 4; ++s) {
    const TPoint o = SeatOrigin(s);
    DrawTolSeat(Seat(s), o, FSeatFrame, FPortraits);
    if (FDealer == s) TolDrawWhole(FDealerMark, TPoint{o.X + 42, o.Y - 2});
  }
  switch (FState) {
    case kDealing: DrawDealing(); break;
    case kPlaying:
      DrawHands();
      DrawWall(FWallCount);
      DrawDiscards();
      if (FShowLastDiscard) DrawLastDiscard();
      break;
    // While waiting, DrawHands shows the other seats face down again, because it turns them up
    // only in the hands-shown state.
    case kHandsShown:
    case kWaiting:
      DrawHands();
      DrawWall(FWallCount);
      DrawDiscards();
      break;
    default: break;
  }
  DrawTips();
}

void TTol_ChessMJ::DrawHands() {
  const TSeat& own = Seat(1);
  for (size_t j = 0; j < 4; ++j) {
    const TRect& r = own.SlotRects[j];
    if (own.Slots[j] != 0) TolDrawPart(FPieces, r.Left, r.Top, SmallPieceRect(own.Slots[j]));
    else TolDrawWhole(FPieceBack, TPoint{r.Left, r.Top});
  }
  if (own.Fifth != 0) TolDrawPart(FPieces, own.FifthRect.Left, own.FifthRect.Top, SmallPieceRect(own.Fifth));
  // Indexed by seat - 2, as seat 1 has its own drawing above.
  const std::unique_ptr<Twb_Mem8bit>* backs[3] = {&FBackRight, &FBackTop, &FBackLeft};
  for (int32_t s = 2; s <= 4; ++s) {
    const TSeat& seat = Seat(s);
    if (FState == kHandsShown) {
      for (size_t j = 0; j < 4; ++j)
        if (seat.Slots[j] != 0)
          TolDrawPart(FPieces, seat.SlotRects[j].Left, seat.SlotRects[j].Top, SmallPieceRect(seat.Slots[j]));
      if (seat.Fifth != 0) TolDrawPart(FPieces, seat.FifthRect.Left, seat.FifthRect.Top, SmallPieceRect(seat.Fifth));
      continue;
    }
    for (const TRect& r : seat.SlotRects) TolDrawWhole(*backs[s - 2], TPoint{r.Left, r.Top});
    if (seat.Fifth != 0) TolDrawWhole(*backs[s - 2], TPoint{seat.FifthRect.Left, seat.FifthRect.Top});
  }
}

void TTol_ChessMJ::DrawWall(uint8_t Count) {
  for (int32_t i = 1; i <= Count && i <= kWallPieces; ++i) TolDrawWhole(FPieceBack, WallPlace(i));
}

void TTol_ChessMJ::DrawDiscards() {
  // The newest discard is left out of the rows while it is shown large, so it does not appear
  // twice: with five discards, four are drawn here.
  const int32_t shown = FDiscardCount - (FShowLastDiscard && FDiscardCount > 0 ? 1 : 0);
  for (int32_t k = 0; k < shown; ++k) {
    const auto piece = static_cast<uint8_t>(FDiscards[k]);
    if (!ChipsValidPiece(piece)) continue;
    const TPoint p = DiscardPlace(k);
    TolDrawPart(FPieces, p.X, p.Y, SmallPieceRect(piece));
  }
}

void TTol_ChessMJ::DrawLastDiscard() {
  if (FDiscardCount <= kMaxDiscards && ChipsValidPiece(static_cast<uint8_t>(FLastDiscard))) {
    const TPoint p = BigDiscardPlace(FLastDiscardSeat);
    TolDrawPart(FBigPieces, p.X, p.Y, BigPieceRect(static_cast<uint8_t>(FLastDiscard)));
  }
  // Once the time is over, the next frame draws the piece in its place among the discards.
  if (wb_NowTime - FStepTime > kBigDiscardTime) FShowLastDiscard = 0;
}

void TTol_ChessMJ::DrawDealing() {
  DrawWall(FWallCount);
  // Every four pieces that left the wall give one seat its four face-down pieces, the
  // seats in turn from the own one.
  const int32_t dealt = kWallPieces - FWallCount;
  for (int32_t s = 1; s <= 4; ++s) {
    // With 6 pieces dealt, seat 1 has 4, seat 2 has 2, and the clamp keeps seats 3 and 4 at 0.
    const int32_t pieces = std::clamp(dealt - 4 * (s - 1), 0, 4);
    const auto& back = s == 1 ? FPieceBack : s == 2 ? FBackRight : s == 3 ? FBackTop : FBackLeft;
    for (int32_t j = 0; j < pieces; ++j) {
      const TRect& r = Seat(s).SlotRects[j];
      TolDrawWhole(back, TPoint{r.Left, r.Top});
    }
  }
}

void TTol_ChessMJ::DrawTips() { DrawTolSeatTips(TolSeats(FSeats), FCurrencyKind, kTipRest); }

bool TTol_ChessMJ::PressWidget(int32_t X, int32_t Y) {
  // The topmost first: the leave box lies over everything.
  if (FLeaveBox->MouseDown(X, Y)) return true;
  if (FFeeling->MouseDown(X, Y)) return true;
  if (FScoreForm->MouseDown(X, Y)) return true;
  return PressTolButtons({FEatBtn.get(), FGetBtn.get(), FLeaveBtn.get()}, X, Y);
}

void TTol_ChessMJ::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  // A press taken by a widget stops here, so it cannot also discard a piece lying underneath.
  if (PressWidget(X, Y)) return;
  if (!FMyTurn) return;
  TSeat& own = Seat(1);
  for (uint8_t j = 1; j <= 4; ++j)
    if (TolInRect(own.SlotRects[j - 1], X, Y)) return Discard(j);
  if (TolInRect(own.FifthRect, X, Y)) Discard(5);
}

// Valid only while FRaisedSlot is 1..5; with 0 the index would be -1.
TRect& TTol_ChessMJ::RaisedRect() {
  TSeat& own = Seat(1);
  return FRaisedSlot == 5 ? own.FifthRect : own.SlotRects[FRaisedSlot - 1];
}

void TTol_ChessMJ::MouseMove(int32_t, int32_t X, int32_t Y) {
  // At most one piece is raised. Leaving it only lowers it, and the piece now under the mouse
  // rises with the next move. The rectangle itself is shifted, so drawing and hit tests follow the
  // raised piece.
  if (FRaised) {
    TRect& r = RaisedRect();
    if (TolInRect(r, X, Y)) return;
    r.Top += kChipsRaise;
    FRaised = FRaisedSlot = 0;
    return;
  }
  TSeat& own = Seat(1);
  uint8_t slot = 0;
  for (uint8_t j = 1; j <= 4 && slot == 0; ++j)
    if (TolInRect(own.SlotRects[j - 1], X, Y)) slot = j;
  if (slot == 0 && TolInRect(own.FifthRect, X, Y)) slot = 5;
  if (slot == 0) return;
  FRaised = 1;
  // Set before RaisedRect is called, because that picks its rectangle by this slot.
  FRaisedSlot = slot;
  TRect& r = RaisedRect();
  r.Top -= kChipsRaise;
}
