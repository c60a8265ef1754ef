/*
 * Runs the client side of a table's Go game, along with the board, panel, hint and message-form
 * code that the stone games inherit. Clicks change local state and send messages. What the server
 * reports comes in through the public handlers and changes the same arrays, which the next paint
 * shows. Turn, clock and capture arrays are indexed by seat but the panels by side, so panel texts
 * go through SideOf. StartRound must come before play, since it sets the own seat, the stone
 * colour and the panel layout. A paint also records the widget under the mouse, and the next press
 * relies on that record.
 */
#include "features/minigames/B_GoGame.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/CasinoRequests.h"
#include "net/requests/GameHallRequests.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"

// ---- The player panel ----

std::string PortraitKeyForLook(uint8_t Look) {
  const auto key = [](const char* stem, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%.2d", n);
    return std::string(stem) + digits;
  };
  // The ranges are shifted to count from 1: look 12 gives "bman02" and 142 gives "bwoman05". Codes
  // in the gaps between ranges fall through to the empty key.
  if (Look >= 1 && Look <= 4) return key("man", Look);
  if (Look >= 11 && Look <= 14) return key("bman", Look - 10);
  if (Look >= 128 && Look <= 132) return key("woman", Look - 127);
  if (Look >= 138 && Look <= 142) return key("bwoman", Look - 137);
  return std::string();
}

// An empty key skips the archive and yields null, which DrawWhole accepts by drawing nothing.
std::unique_ptr<Twb_Mem8bit> PortraitForLook(uint8_t Look) {
  const std::string key = PortraitKeyForLook(Look);
  return key.empty() ? nullptr : LoadMrgPicture("pic\\TolGame.mrg", key);
}

std::string CoinKindName(uint8_t Coin) { return Coin == 2 ? "娱乐币" : "岚霄币"; }

// Width comes from bytes, not characters. Twelve bytes at Left 718 give a width of 100; 818 passes
// the right edge, so the box moves to 700 and the text to 702.
THintPlace PlaceHint(int32_t Left, size_t Bytes) {
  THintPlace p;
  p.Width = 8 * static_cast<int32_t>(Bytes) + 4;
  int32_t x = Left;
  if (x + p.Width > 800) x = 800 - p.Width;
  p.TextX = x + 2;
  return p;
}

// Byte 0 is skipped, bytes 1 to 4 are the id with the low byte first, and byte 5 is the reason.
// Bytes 10 27 00 00 (hex) read as 10000. On false neither output has been written.
bool ReadPlayerGone(const std::string& Payload, int32_t& Id, uint8_t& Reason) {
  if (Payload.size() < 6) return false;
  uint32_t v = 0;
  for (int i = 4; i >= 1; --i) v = v << 8 | static_cast<uint8_t>(Payload[static_cast<size_t>(i)]);
  Id = static_cast<int32_t>(v);
  Reason = static_cast<uint8_t>(Payload[5]);
  return true;
}

// Any other reason adds no notice.
void NotePlayerGone(const std::string& Name, uint8_t Reason) {
  if (Reason == 1) AddNotice(Name + "筹码不足，无法进行游戏...", 0);
  else if (Reason == 2) AddNotice(Name + "离开游戏", 0);
}

void SendLeaveHallTable(uint8_t Table) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  SendGameHallMsg(*rq, 190, std::string{static_cast<char>(Table), 3});
  SendHallPage(*rq, 5, 0);
}

// Without a menu handler there is no mouse time to compare, so no hint appears.
bool PanelHintsRested() {
  const Twb_MenuHandler* h = wb_MenuHandler;
  return h && wb_NowTime - h->LastMoveTime > TB_StoneGame::kHintRest;
}

void DrawPanelHint(const std::string& Text, int32_t Left, int32_t Top) {
  constexpr uint16_t kHintInk = 2113, kHintBack = 0xFFE0;
  constexpr int32_t kHintLine = 19;
  const THintPlace at = PlaceHint(Left, Text.size());
  ScreenDrawText(at.TextX, Top + 2, Text, kHintLine, at.Width, kHintBack, kHintInk, 0);
}

// ---- What the stone games share ----

namespace {

// In pixels: 19 points of 21 make 399, so the click area covers x 285 to 683 and y 45 to 443.
constexpr int32_t kBoardLeft = 285, kBoardTop = 45, kStep = 21;
constexpr uint16_t kGoPanelWhite = 0xFFFF;

// The left and top edges count as inside, the right and bottom edges do not.
bool Inside(const TSGameBounds& b, int32_t x, int32_t y) {
  return x >= b.Left && x < b.Left + b.Width && y >= b.Top && y < b.Top + b.Height;
}

// A picture drawn centred on a point's click area, rounded (halves to even).
void CentreOn(uint8_t px, uint8_t py, int32_t w, int32_t h, int32_t& x, int32_t& y) {
  const double left = kBoardLeft + kStep * px, top = kBoardTop + kStep * py;
  // For column 3 and a 24-pixel picture, left is 348 and (348 + 348 + 21 - 24) / 2 is 346.5, which
  // rounds to the even 346.
  x = static_cast<int32_t>(std::nearbyint((left + left + kStep - w) / 2.0));
  y = static_cast<int32_t>(std::nearbyint((top + top + kStep - h) / 2.0));
}

void DrawWhole(const Twb_Mem8bit* pic, int32_t x, int32_t y) {
  if (pic) ScreenDrawRect(*pic, x, y, TRect{0, 0, pic->Width, pic->Height});
}

}  // namespace

TB_StoneGame::TB_StoneGame(const TStoneTable& Table, const char* BoardKey)
    : FTable(Table), FForm(std::make_unique<TB_SGameMsgForm>()) {
  // DrawBoard skips points whose flag is 0, so the zero-filled array has to be set before any
  // stone can show.
  FVisible.fill(1);
  FArchive = std::make_unique<Twb_MrgFile>("pic\\OzmGame4.mrg");
  FBoardPic = LoadArchivePicture(*FArchive, BoardKey);
  FStonePic = LoadArchivePicture(*FArchive, "BWChess");
  FSelPic = LoadArchivePicture(*FArchive, "BWSel");
  // The marker takes a raw pointer to the archive, so FArchive has to be created first.
  FMarker = std::make_unique<TB_SGameImage>(FArchive.get(), "BWSel");
  FMarker->SetBounds(0, 0, 24, 24);
  FMarker->Shown = false;
  FLabel.Text = "该你啦";
  FLabel.TextColor = 0x07FF;
  FLabel.SetShown(false);
  FLabel.SetBlinking(true);
}

TB_StoneGame::~TB_StoneGame() = default;

bool TB_StoneGame::PointAt(int32_t X, int32_t Y, uint8_t& PX, uint8_t& PY) {
  // This test must precede the division, which truncates towards zero: X 270 would give -15 / 21 =
  // 0 and pass for column 0. Inside the board, X 350 gives 65 / 21 = 3.
  if (X < kBoardLeft || Y < kBoardTop) return false;
  const int32_t cx = (X - kBoardLeft) / kStep, cy = (Y - kBoardTop) / kStep;
  if (cx >= kSize || cy >= kSize) return false;
  PX = static_cast<uint8_t>(cx);
  PY = static_cast<uint8_t>(cy);
  return true;
}

// The form returns the tag with the answer, and the virtual AnswerForm of the derived game uses it
// to tell which question was answered.
void TB_StoneGame::Ask(const std::string& Text, uint8_t Mode, int32_t Tag) {
  // Mode 2 of the form is the single OK button.
  FForm->Show(Text, Mode, [this](uint8_t answer, int32_t tag) { AnswerForm(answer, tag); }, Tag);
}

void TB_StoneGame::LeaveTable(const std::function<void()>& Then) {
  SendLeaveHallTable(FTable.Table);
  if (Then) Then();
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) scene->EndSmallGame();
}

// Call it after the panels are laid out, because the names replace placeholder texts that the
// layout writes. An opponent who is not a known player keeps the placeholder name and whatever
// portrait the panel already had.
void TB_StoneGame::LoadPlayers() {
  FStatusPic = LoadMrgPicture("pic\\TolGame.mrg", "F_status");
  if (const Twb_Role* role = GameContext().Role()) FPanels[0].Items[TB_PlayerPanel::kName].Text = role->GetName();
  const Twb_Player* own = KnownPlayer(FTable.Own);
  FPanels[0].Face = own ? PortraitForLook(own->FFigure) : nullptr;
  for (int32_t id : FTable.Players) {
    if (id == FTable.Own) continue;
    const Twb_Player* p = KnownPlayer(id);
    if (!p) continue;
    FPanels[1].Items[TB_PlayerPanel::kName].Text = p->GetName();
    FPanels[1].Face = PortraitForLook(p->FFigure);
  }
}

void TB_StoneGame::MoveMarkerTo(uint8_t X, uint8_t Y) {
  int32_t x = 0, y = 0;
  CentreOn(X, Y, FMarker->Width, FMarker->Height, x, y);
  FMarker->X = static_cast<uint16_t>(x);
  FMarker->Y = static_cast<uint16_t>(y);
  FMarker->Shown = true;
}

// Paints from back to front: board, stones, the square under the mouse, the last-move marker, then
// the turn label.
void TB_StoneGame::DrawBoard() {
  DrawWhole(FBoardPic.get(), 263, 0);
  if (FStonePic) {
    const int32_t w = FStonePic->Width, h = FStonePic->Height;
    for (uint8_t x = 0; x < kSize; ++x)
      for (uint8_t y = 0; y < kSize; ++y) {
        const uint8_t c = FOwner[Index(x, y)];
        if ((c != 1 && c != 2) || !FVisible[Index(x, y)]) continue;
        const double left = kBoardLeft + kStep * x, top = kBoardTop + kStep * y;
        // The sheet holds two stones side by side, so one stone is w / 2 wide and centring
        // subtracts w / 4. With w 40, column 0 gives 295.5 - 10 = 285.5, cut to 285.
        const auto sx = static_cast<int32_t>((left + left + kStep) / 2 - w / 4.0);
        const auto sy = static_cast<int32_t>((top + top + kStep) / 2 - h / 2.0);
        const int32_t half = w / 2;
        // Value 1 takes the left half of the sheet, value 2 the right half.
        ScreenDrawRect(*FStonePic, sx, sy, TRect{c == 1 ? 0 : half, 0, c == 1 ? half : w, h});
      }
  }
  uint8_t px = 0, py = 0;
  const Twb_MenuHandler* mh = wb_MenuHandler;
  // The selection follows the mouse over any point, occupied or not and whoever is on turn;
  // MouseDown decides whether a stone may go there.
  if (FSelPic && mh && PointAt(mh->MouseX, mh->MouseY, px, py)) {
    int32_t x = 0, y = 0;
    CentreOn(px, py, FSelPic->Width, FSelPic->Height, x, y);
    DrawWhole(FSelPic.get(), x, y);
  }
  FMarker->Draw();
  FLabel.Draw();
}

void TB_StoneGame::DrawPanels() {
  for (const TB_PlayerPanel& p : FPanels)
    for (const TB_PanelText& t : p.Items)
      if (!t.Text.empty()) ScreenDrawText(t.X, t.Y, t.Text, t.Height, t.Width, 0, kGoPanelWhite, 0);
  for (const TB_PlayerPanel& p : FPanels) {
    const TB_PanelText& name = p.Items[TB_PlayerPanel::kName];
    DrawWhole(FStatusPic.get(), name.X, name.Y);
    DrawWhole(p.Face.get(), p.Portrait.Left, p.Portrait.Top);
  }
}

// Reads the hover flags that TrackHover sets. TB_GoGame::Draw calls that last, so the flags here
// date from the previous paint. For coin kind 2 and a score of 150 the score hint reads "娱乐币:150".
void TB_StoneGame::DrawHints() {
  if (!PanelHintsRested()) return;
  const auto hint = [](const std::string& text, const TSGameBounds& area) { DrawPanelHint(text, area.Left, area.Top); };
  for (const TB_PlayerPanel& p : FPanels) {
    if (p.OverPortrait) hint(p.Items[TB_PlayerPanel::kName].Text, p.Portrait);
    if (p.OverScore) hint(CoinKindName(FTable.Coin) + ":" + p.Items[TB_PlayerPanel::kScore].Text, p.ScoreArea);
  }
}

void TB_StoneGame::TrackHover() {
  const Twb_MenuHandler* h = wb_MenuHandler;
  for (TB_PlayerPanel& p : FPanels) {
    p.OverPortrait = h && Inside(p.Portrait, h->MouseX, h->MouseY);
    p.OverScore = h && Inside(p.ScoreArea, h->MouseX, h->MouseY);
  }
}

// Later hits override earlier ones, matching what is on top: table buttons first, then the form's
// area, then the form's own buttons. FUnder is cleared first, so a widget the mouse has left is
// not pressed.
void TB_StoneGame::DrawControls(const std::vector<TB_SGameBtn*>& Buttons) {
  FUnder = nullptr;
  Twb_MenuHandler* h = wb_MenuHandler;
  if (!h) return;
  for (TB_SGameBtn* b : Buttons) {
    b->Draw(*h);
    if (b->UnderMouse) FUnder = b;
  }
  TB_SGameMsgForm& f = *FForm;
  if (!f.Shown) return;
  f.Draw(*h);
  const bool overForm = h->MouseX >= f.Left && h->MouseX < f.Left + TB_SGameMsgForm::kWidth &&
                        h->MouseY >= f.Top && h->MouseY < f.Top + TB_SGameMsgForm::kHeight;
  if (overForm) FUnder = &f;
  for (TB_SGameBtn* b : {f.YesButton.get(), f.NoButton.get()})
    if (b->Shown && b->UnderMouse) FUnder = b;
}

// Works from FUnder, not from the click's coordinates, so a press goes to what the last paint
// found under the mouse. False lets the caller treat the click as one on the board.
bool TB_StoneGame::PressControl(const std::vector<TB_SGameBtn*>& Buttons) {
  if (!FUnder) return false;
  TB_SGameMsgForm& f = *FForm;
  // A press on the form's area counts as taken even if the form was hidden since the last paint,
  // which keeps it from placing a stone.
  if (FUnder == &f) {
    if (f.Shown) f.Press();
    return true;
  }
  std::vector<TB_SGameBtn*> all = Buttons;
  if (f.Shown) all.insert(all.end(), {f.YesButton.get(), f.NoButton.get()});
  for (TB_SGameBtn* b : all)
    if (FUnder == b) {
      // The button's handler may leave the table and end the game, so no member is touched after
      // this call.
      b->Press();
      return true;
    }
  return false;
}

std::unique_ptr<TB_SGameBtn> TB_StoneGame::MakeButton(const std::string& Key, uint16_t X, uint16_t Y,
                                                      std::function<void()> Action) {
  auto b = std::make_unique<TB_SGameBtn>(FArchive.get(), Key);
  b->Kind = 2;  // hover kind: highlighted, normal and pressed frames
  b->SetBounds(X, Y, 86, 48);
  b->OnClick = std::move(Action);
  return b;
}

// ---- Go ----

namespace {

// Clock values are in milliseconds.
constexpr uint32_t kMinute = 60'000;

// The simplified display takes the picture keys ending in "s".
std::string GoButtonKey(const char* key) { return std::string(key) + (IsSimplifiedChinese(false) ? "s" : ""); }

struct TGoPanelPlace {
  int32_t NameY, ScoreY, PortraitY, LabelY, TurnY, CapturesY;
};
// Row 0 places the own side at the bottom, row 1 the opponent's at the top.
constexpr TGoPanelPlace kGoSides[2] = {{362, 361, 389, 403, 345, 457}, {11, 17, 37, 43, 125, 109}};

}  // namespace

TB_GoGame::TB_GoGame(const TStoneTable& Table) : TB_StoneGame(Table, "BWBG1") {
  // The slot lets static code such as PlayerCannotGoOn reach the running game; the destructor
  // gives it up again.
  SessionSlotRef(&TMinigamesState::wb_GoGame) = this;
  FActive = true;
  FLabel.SetBounds(458, 450, 86, 48);
  FResign = MakeButton(GoButtonKey("chess3"), 705, 147, [this] { ResignClick(); });
  FDrawBtn = MakeButton(GoButtonKey("chess2"), 705, 195, [this] { DrawClick(); });
  FPass = MakeButton(GoButtonKey("BWHand"), 705, 243, [this] { PassClick(); });
  FStop = MakeButton(GoButtonKey("BWStop"), 705, 291, [this] { StopClick(); });
  // AnswerForm has no case for tag 0, so questions with this tag are plain notices.
  Ask("胜利条件\r1.食子数大于对手\r或\r2.已方总棋子数>180", 2, 0);
}

TB_GoGame::~TB_GoGame() {
  ForgetSessionSlot(&TMinigamesState::wb_GoGame, this);
}

std::vector<TB_SGameBtn*> TB_GoGame::Buttons() const { return {FResign.get(), FDrawBtn.get(), FPass.get(), FStop.get()}; }

// Needs FOwnSeat, and resets all the panel texts, so scores, clocks and names have to be written
// after it.
void TB_GoGame::LayOutPanels() {
  for (uint8_t side = 0; side < 2; ++side) {
    const TGoPanelPlace& at = kGoSides[side];
    TB_PlayerPanel& p = FPanels[side];
    const uint8_t seat = side == 0 ? FOwnSeat : Other(FOwnSeat);
    p.Items[TB_PlayerPanel::kName] = {side == 0 ? "我方" : "对方", 709, at.NameY, 80, 16};
    p.Items[TB_PlayerPanel::kScore] = {"", 711, at.ScoreY, 75, 20};
    // The label's x tells the seats apart: 712 for the player of seat 0, 713 for seat 1.
    p.Items[TB_PlayerPanel::kLabel] = {"目前积分", seat == 0 ? 712 : 713, at.LabelY, 80, 16};
    p.Items[TB_PlayerPanel::kMoves] = {std::to_string(kBlock) + "手", 705, at.TurnY, 80, 16};
    p.Items[TB_PlayerPanel::kClock] = {"", 742, at.TurnY, 80, 16};
    p.Items[TB_PlayerPanel::kCaptures] = {"食子:0", 712, at.CapturesY, 80, 16};
    p.Portrait = MakeBounds(718, at.PortraitY, 65, 64);
    p.ScoreArea = MakeBounds(711, at.ScoreY, 75, 20);
  }
}

// Resets everything that belongs to one round, so it also serves for a replay at the same table.
// The order matters: the own seat first, then the layout that depends on it, then the texts that
// the layout would blank.
void TB_GoGame::StartRound(uint8_t FirstMover, uint32_t ScoreA, uint32_t ScoreB) {
  FActive = true;
  FLabel.SetShown(false);
  FMarker->Shown = false;
  FDrawProposals = FStopProposals = 0;
  FKo = false;
  FKoX = FKoY = 0;
  FOwnSeat = 0;
  // Seat order is the order of the player list. If the own id is in neither of the first two
  // places, the seat stays 0.
  for (size_t i = 0; i < FTable.Players.size() && i < 2; ++i)
    if (FTable.Players[i] == FTable.Own) FOwnSeat = static_cast<uint8_t>(i);
  const uint32_t now = wb_NowTime;
  for (uint8_t s = 0; s < 2; ++s) {
    FTurn[s] = false;
    FMovesLeft[s] = kBlock;
    FCaptures[s] = 0;
    FLastTick[s] = now;
    // A move time of 10 gives 600,000 ms, shown as "10:00".
    FTimeLeft[s] = FTable.MoveTime * kMinute;
    FEndReason[s] = 0;
  }
  LayOutPanels();
  // The side that starts gets stone value 1. With FirstMover 2, seat 1 starts, so a player in seat
  // 0 gets value 2. Any other FirstMover leaves the colour as it was and nobody on turn.
  if (FirstMover == 1) {
    FOwnColour = FOwnSeat == 0 ? 1 : 2;
    SetTurn(0);
  } else if (FirstMover == 2) {
    FOwnColour = FOwnSeat == 0 ? 2 : 1;
    SetTurn(1);
  }
  FOwner.fill(0);
  for (uint8_t s = 0; s < 2; ++s) SetClockText(s);
  FPanels[SideOf(0)].Items[TB_PlayerPanel::kScore].Text = std::to_string(ScoreA);
  FPanels[SideOf(1)].Items[TB_PlayerPanel::kScore].Text = std::to_string(ScoreB);
  LoadPlayers();
}

// Restarts the seat's tick base, so that the time spent waiting for the other player is not
// charged to it. The label is only switched on here; MouseDown and a confirmed pass switch it off.
void TB_GoGame::SetTurn(uint8_t Seat) {
  FTurn[Seat] = true;
  FTurn[Other(Seat)] = false;
  FLastTick[Seat] = wb_NowTime;
  if (Seat == FOwnSeat) FLabel.SetShown(true);
}

void TB_GoGame::SetClockText(uint8_t Seat) {
  const uint32_t t = FTimeLeft[Seat];
  char text[16];
  // 125,500 ms prints as "2:05": 2 whole minutes, then 5,500 / 1000 cut to 5.
  std::snprintf(text, sizeof text, "%u:%02u", t / kMinute, t % kMinute / 1000);
  FPanels[SideOf(Seat)].Items[TB_PlayerPanel::kClock].Text = text;
}

void TB_GoGame::SendStatus(uint8_t Kind, uint8_t Answer) {
  // Seats are sent counting from 1.
  GameContext().Send(SendGoMsg52, FTable.Table, FOwnSeat + 1, Kind, Answer);
}

// Charges the time since the last tick to the seat on turn. Only the own expiry is reported and
// stops the game. The opponent's clock just rests at 0:00 until their timeout arrives as kind 4 in
// HandleRequest.
void TB_GoGame::TickClocks() {
  if (!FActive) return;
  const uint32_t now = wb_NowTime;
  for (uint8_t s = 0; s < 2; ++s) {
    // The times are unsigned, so a tick base later than now would make the difference wrap to a
    // huge value.
    if (!FTurn[s] || FLastTick[s] > now) continue;
    const uint32_t elapsed = now - FLastTick[s];
    // Compared before subtracting for the same reason. Time that exactly equals the elapsed span
    // leaves 0 and expires on a later tick.
    if (FTimeLeft[s] < elapsed) {
      FTimeLeft[s] = 0;
      if (s == FOwnSeat) {
        FEndReason = {0, 0};
        FEndReason[s] = 6;
        SendStatus(4, 0);
        FActive = false;
        FTurn[s] = false;
      }
    } else {
      FTimeLeft[s] -= elapsed;
    }
    SetClockText(s);
    FLastTick[s] = now;
  }
}

void TB_GoGame::Draw() {
  // The clocks go first so that the panels show the current time. The controls come after the
  // board and hints, so an open form covers them.
  TickClocks();
  DrawBoard();
  DrawPanels();
  DrawHints();
  DrawControls(Buttons());
  TrackHover();
}

void TB_GoGame::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  if (PressControl(Buttons())) return;
  // The own turn flag, an open question and a finished game each block the board, though buttons
  // were already served above.
  if (!FTurn[FOwnSeat] || FForm->Shown || !FActive) return;
  uint8_t x = 0, y = 0;
  if (!PointAt(X, Y, x, y) || FOwner[Index(x, y)] != 0) return;
  // The ban covers just the named point and lasts until a move or pass clears FKo.
  if (FKo && x == FKoX && y == FKoY) {
    AddNotice("此点为打劫点，下一手才能下", 0);
    return;
  }
  // The stone shows at once, without waiting for the server. Ending the own turn below keeps a
  // second click from placing another stone meanwhile.
  FOwner[Index(x, y)] = FOwnColour;
  GameContext().Send(SendGoMsg50, FTable.Table, FOwnSeat + 1, FOwnColour, x, y);
  FKo = false;
  FTurn[FOwnSeat] = false;
  FLabel.SetShown(false);
}

// Seat must be 0 or 1 and X and Y below kSize, since they index the arrays directly. It clears the
// ko point, so a ko that results from this move has to be set after it.
void TB_GoGame::ApplyMove(uint8_t Seat, uint8_t StoneValue, uint8_t X, uint8_t Y, uint16_t SecondsUsed) {
  FKo = false;
  MoveMarkerTo(X, Y);
  FOwner[Index(X, Y)] = StoneValue;
  // The count runs from 25 down to 1; the move that would make it 0 starts a new block at 25.
  if (--FMovesLeft[Seat] == 0) FMovesLeft[Seat] = kBlock;
  FPanels[SideOf(Seat)].Items[TB_PlayerPanel::kMoves].Text = std::to_string(FMovesLeft[Seat]) + "手";
  SetTurn(Other(Seat));
  // The server's count replaces the locally ticked time. With a move time of 10 and 45 seconds
  // used, 600,000 - 45,000 leaves 555,000 ms, shown as "9:15".
  const uint32_t block = FTable.MoveTime * kMinute, used = SecondsUsed * 1000u;
  // More seconds used than the block holds leave no time rather than a wrapped count.
  FTimeLeft[Seat] = used < block ? block - used : 0;
  SetClockText(Seat);
}

// Takes x, y byte pairs off the board. A point listed twice counts once, because it is already
// empty the second time.
void TB_GoGame::RemoveCaptured(const std::string& Pairs) {
  if (Pairs.size() % 2 != 0) EngineLogError("Go: the odd last byte of a capture list dropped");
  for (size_t i = 0; i + 1 < Pairs.size(); i += 2) {
    const auto x = static_cast<uint8_t>(Pairs[i]), y = static_cast<uint8_t>(Pairs[i + 1]);
    if (x >= kSize || y >= kSize) {
      EngineLogError("Go: a captured point off the board dropped");
      continue;
    }
    uint8_t& point = FOwner[Index(x, y)];
    // An empty point took no stone: it counts for nobody.
    if (point == 0) continue;
    // The stone's colour decides who gets the capture: an own stone counts for the opponent, any
    // other for the own seat. It must be read before the point is cleared.
    ++FCaptures[point == FOwnColour ? Other(FOwnSeat) : FOwnSeat];
    point = 0;
  }
  for (uint8_t s = 0; s < 2; ++s)
    FPanels[SideOf(s)].Items[TB_PlayerPanel::kCaptures].Text = "食子:" + std::to_string(FCaptures[s]);
}

void TB_GoGame::PassReceived(uint8_t SeatPlus1) {
  FKo = false;
  if (SeatPlus1 != FOwnSeat + 1) Ask("对方放弃这一手", 2, 0);
  // A pass by seat 0 arrives as 1 and gives seat 1 the turn; any other value gives it to seat 0.
  SetTurn(SeatPlus1 == 1 ? 1 : 0);
}

// Records why the game stops in FEndReason, by seat, for ShowGameOver to word later. Most endings
// only stop play here and ask nothing yet.
void TB_GoGame::HandleRequest(uint8_t Seat, uint8_t Kind, uint8_t Answer) {
  const uint8_t own = FOwnSeat;
  switch (Kind) {
    case 1:
      FEndReason[Seat] = 1;
      FActive = false;
      return;
    case 2:
    case 3: {
      if (Seat == own) return;
      // Kind 3 becomes reason 4 because AnswerForm uses reason 3 for a pass.
      const uint8_t reason = Kind == 2 ? 2 : 4;
      // A matching own reason means this is the reply to the player's own proposal. Otherwise the
      // opponent is proposing, and the form asks under tag 12 or 14.
      if (FEndReason[own] == reason) {
        if (Answer == 1) FActive = false;
        else if (Answer == 2) Ask("对方不答应，游戏继续。", 2, 0);
        return;
      }
      FEndReason = {0, 0};
      FEndReason[Seat] = reason;
      if (Kind == 2) Ask("要求和局...，同意吗？", 1, 12);
      else Ask("对方要求中止，同意吗？", 1, 14);
      return;
    }
    case 4:
      // Both reasons are cleared so that an older proposal cannot add its text to the result.
      FEndReason = {0, 0};
      FEndReason[Seat] = 6;
      FActive = false;
      return;
    case 5: return LeaveTable();
    case 6:
      FActive = false;
      Ask("对方已离开此局", 2, 6);
      SendLeaveHallTable(FTable.Table);
      return;
    case 7:
      FEndReason = {0, 0};
      FEndReason[Seat] = 7;
      FActive = false;
      return;
    default: return;
  }
}

// The second switch overrides the first, so the opponent's reason wins if both have a text. With
// own reason 0 and opponent reason 6 the player reads that the opponent ran out of time. If
// neither reason has a text, no question appears.
void TB_GoGame::ShowGameOver() {
  FActive = false;
  const char* text = nullptr;
  switch (FEndReason[FOwnSeat]) {
    case 1: text = "你输了！是否再玩一局？"; break;
    case 2: text = "对方愿意和局 是否愿意继续下一局"; break;
    case 4: text = "对方答应中止。是否再玩一局？"; break;
    case 6: text = "时间到！你输了！是否再玩一局？"; break;
    case 7: text = "你的子已到181颗，你赢了！是否再玩一局？"; break;
    default: break;
  }
  switch (FEndReason[Other(FOwnSeat)]) {
    case 1: text = "对方认输了 是否愿意继续下一局"; break;
    case 2:
    case 4: text = "是否再玩一局？"; break;
    case 6: text = "对方时间到！你赢了！是否再玩一局？"; break;
    case 7: text = "对方的子已到181颗，你输了！是否再玩一局？"; break;
    default: break;
  }
  if (text) Ask(text, 1, 5);
}

// A payload that is too short or off the board leaves the earlier ko state unchanged.
void TB_GoGame::SetKoPoint(const std::string& Payload) {
  if (Payload.size() < 2) return;
  const auto x = static_cast<uint8_t>(Payload[0]), y = static_cast<uint8_t>(Payload[1]);
  if (x >= kSize || y >= kSize) {
    EngineLogError("Go: a ko point off the board dropped");
    return;
  }
  FKo = true;
  FKoX = x;
  FKoY = y;
}

// Nothing is sent yet: the four button handlers only ask, and AnswerForm acts on a yes. Clearing
// the reasons drops any earlier proposal.
void TB_GoGame::ResignClick() {
  if (!FActive) return;
  FEndReason = {0, 0};
  Ask("确定要认输？", 1, 1);
}

void TB_GoGame::DrawClick() {
  if (!FActive) return;
  // The count rises in AnswerForm on a confirmed yes, so cancelled questions do not use up a
  // proposal.
  if (FDrawProposals >= kMaxProposals) return Ask("求和的次数已超过三次，无法再使用", 0, 0);
  FEndReason = {0, 0};
  Ask("确定要求和？", 1, 2);
}

void TB_GoGame::PassClick() {
  if (!FActive || !FTurn[FOwnSeat]) return;
  FEndReason = {0, 0};
  Ask("确定要放弃这一手？", 1, 3);
}

void TB_GoGame::StopClick() {
  if (!FActive) return;
  if (FStopProposals >= kMaxProposals) return Ask("中断的次数已超过三次，无法再使用", 0, 0);
  FEndReason = {0, 0};
  Ask("确定要中止？", 1, 4);
}

// Tags 1 to 4 confirm the player's own buttons, 12 and 14 answer the opponent's proposals, 5 is
// the offer of another game and 6 the opponent's departure. A no to tags 1 to 4 changes nothing.
void TB_GoGame::AnswerForm(uint8_t Answer, int32_t Tag) {
  const bool yes = Answer == 1;
  uint8_t& own = FEndReason[FOwnSeat];
  switch (Tag) {
    case 1:
      if (!yes) return;
      own = 1;
      FActive = false;
      return SendStatus(1, 0);
    case 2:
      if (!yes) return;
      own = 2;
      ++FDrawProposals;
      return SendStatus(2, 0);
    case 3:
      if (!yes) return;
      // The turn itself does not change here but in PassReceived.
      own = 3;
      FKo = false;
      GameContext().Send(SendGoMsg51, FTable.Table, FOwnSeat + 1);
      FLabel.SetShown(false);
      return;
    case 4:
      if (!yes) return;
      own = 4;
      ++FStopProposals;
      return SendStatus(3, 0);
    case 6: return LeaveTable();
    case 12:
    case 14:
      // The reply uses 1 for yes and 2 for no, the same values HandleRequest reads in Answer.
      SendStatus(Tag == 12 ? 2 : 3, yes ? 1 : 2);
      if (yes) Ask("是否再玩一局？", 1, 5);
      return;
    case 5:
      if (yes) {
        GameContext().Send(SendGoMsg53, FTable.Table, 1);
        own = 5;
        FActive = false;
        return;
      }
      // The refusal goes out before LeaveTable, which may free the game and so has to be the last
      // step.
      GameContext().Send(SendGoMsg53, FTable.Table, 2);
      return LeaveTable();
    default: return;
  }
}

void TB_GoGame::PlayerCannotGoOn(const std::string& Payload) {
  int32_t id = 0;
  uint8_t reason = 0;
  if (!ReadPlayerGone(Payload, id, reason)) return;
  TB_GoGame* game = GoGame();
  // The name is copied into a local string before the game goes away. Without a game the player is
  // looked up by id and only the notice appears.
  const std::string name =
      game ? game->FPanels[id == game->FTable.Own ? 0 : 1].Items[TB_PlayerPanel::kName].Text : KnownPlayerName(id);
  NotePlayerGone(name, reason);
  if (game) game->LeaveTable();
}
