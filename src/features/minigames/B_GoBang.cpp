// Five-in-a-row at a game-hall table: the player's stones are placed at once and
// tested for five, the server relays the opponent's, and one clock per seat counts
// down the move time.
#include <string>
#include <utility>

#include "engine/util/FrameClock.h"
#include "features/minigames/B_GoGame.h"
#include "net/requests/GameHallRequests.h"
#include "text/ChineseType.h"
#include "world/PlayerManager.h"
#include "world/session/SessionContext.h"
#include "world/session/SessionSlots.h"

namespace {

struct TGoBangPanelPlace {
  int32_t NameY, LabelY, ScoreY, MovesY, ClockY, PortraitY;
};
// Index 0 is the lower panel, index 1 the upper one. PlayerLeft takes panel 0 as the player's own.
constexpr TGoBangPanelPlace kGoBangSides[2] = {{382, 403, 381, 325, 345, 409}, {11, 43, 17, 125, 145, 37}};

std::string GoBangButtonKey(const char* key) { return std::string(key) + (IsSimplifiedChinese(false) ? "s" : ""); }

}  // namespace

// Each clock carries its seat as Tag, which comes back through OnExpire. MoveTime is in seconds
// and the clocks count hundredths, hence the factor 100.
TB_GoBang::TB_GoBang(const TStoneTable& Table) : TB_StoneGame(Table, "BWBG2") {
  SessionSlotRef(&TMinigamesState::wb_GoBangGame) = this;
  FLabel.SetBounds(719, 235, 86, 16);
  FResign = MakeButton(GoBangButtonKey("chess3"), 705, 186, [this] { OnResignClick(); });
  FDrawBtn = MakeButton(GoBangButtonKey("chess2"), 705, 250, [this] { OnDrawClick(); });
  for (uint8_t s = 0; s < 2; ++s) {
    TB_Timer& c = FClocks[s];
    c.Tag = s;
    c.OnExpire = [this](int32_t seat) { OnClockExpired(seat); };
    ResetClock(c, FTable.MoveTime * 100u);
  }
}

TB_GoBang::~TB_GoBang() {
  ForgetSessionSlot(&TMinigamesState::wb_GoBangGame, this);
}

std::vector<TB_SGameBtn*> TB_GoBang::Buttons() const { return {FResign.get(), FDrawBtn.get()}; }

void TB_GoBang::ResetClock(TB_Timer& Clock, uint32_t Hundredths) {
  Clock.SetReset(Hundredths);
  Clock.SetRemaining(Hundredths);
}

// Turning the game off also stops both clocks. Since MouseDown accepts a stone only while the own
// clock runs, this blocks further moves as well. Turning it on starts no clock; PassTurn does
// that.
void TB_GoBang::SetActive(bool Flag) {
  FActive = Flag;
  if (Flag) return;
  FLabel.SetShown(false);
  for (TB_Timer& c : FClocks) c.SetRunning(false);
}

// Seats are 0 and 1 here but 1 and 2 in the messages.
void TB_GoBang::SendStatus(uint8_t Action, uint8_t Answer) {
  GameContext().Send(SendGoBangMsg6F, FTable.Table, FOwnSeat + 1, Action, Answer);
}

void TB_GoBang::SetMovesText(uint8_t Seat) {
  FPanels[SideOf(Seat)].Items[TB_PlayerPanel::kMoves].Text = "第" + std::to_string(FMoves[Seat]) + "手";
}

// Mode 1 lets seat 0 begin and mode 2 seat 1, and the beginner has colour 1: in mode 2 a player on
// seat 1 gets colour 1 and the first turn. With another mode neither clock starts and the colour
// stays as it was.
void TB_GoBang::StartGame(uint8_t Mode, uint32_t Score0, uint32_t Score1) {
  SetActive(true);
  FEndPending = false;
  FDrawOffers = 0;
  // Seat 1 is also the result when the player list is empty.
  FOwnSeat = !FTable.Players.empty() && FTable.Players[0] == FTable.Own ? 0 : 1;
  FMoves = {0, 0};
  FStates = {0, 0};
  FBlinks.clear();
  FLabel.SetShown(false);
  FMarker->Shown = false;
  FOwner.fill(0);
  FVisible.fill(1);
  for (TB_Timer& c : FClocks) {
    ResetClock(c, FTable.MoveTime * 100u);
    c.SetRunning(false);
  }
  for (uint8_t side = 0; side < 2; ++side) {
    const TGoBangPanelPlace& at = kGoBangSides[side];
    TB_PlayerPanel& p = FPanels[side];
    p.Items[TB_PlayerPanel::kName] = {"", 709, at.NameY, 80, 16};
    p.Items[TB_PlayerPanel::kLabel] = {"目前积分", 712, at.LabelY, 80, 16};
    p.Items[TB_PlayerPanel::kScore] = {"", 711, at.ScoreY, 75, 20};
    p.Items[TB_PlayerPanel::kMoves] = {"第0手", 712, at.MovesY, 80, 16};
    p.Items[TB_PlayerPanel::kClock] = {"", 712, at.ClockY, 100, 16};
    p.Items[TB_PlayerPanel::kCaptures] = {};
    p.Portrait = MakeBounds(718, at.PortraitY, 65, 64);
    p.ScoreArea = MakeBounds(711, at.ScoreY, 75, 20);
  }
  if (Mode == 1) {
    FOwnColour = FOwnSeat == 0 ? 1 : 2;
    PassTurn(0);
  } else if (Mode == 2) {
    FOwnColour = FOwnSeat == 1 ? 1 : 2;
    PassTurn(1);
  }
  // Written after the layout loop, which replaces the panel items and would blank the scores.
  FPanels[SideOf(0)].Items[TB_PlayerPanel::kScore].Text = std::to_string(Score0);
  FPanels[SideOf(1)].Items[TB_PlayerPanel::kScore].Text = std::to_string(Score1);
  LoadPlayers();
}

// Both clocks are refilled, then only the given seat's runs. The label is shown for the own turn
// but not hidden for the other; MouseDown hides it when the stone is placed.
void TB_GoBang::PassTurn(uint8_t Seat) {
  if (Seat == FOwnSeat) FLabel.SetShown(true);
  for (TB_Timer& c : FClocks) ResetClock(c, FTable.MoveTime * 100u);
  FClocks[Seat].SetRunning(true);
  FClocks[Other(Seat)].SetRunning(false);
}

void TB_GoBang::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  if (PressControl(Buttons())) return;
  // The running own clock is what marks the player's turn. An open question form blocks the board
  // too.
  if (!FClocks[FOwnSeat].Running || FForm->Shown) return;
  uint8_t x = 0, y = 0;
  if (!PointAt(X, Y, x, y) || FOwner[Index(x, y)] != 0) return;
  // The stone is placed without waiting for the server. When the server sends it back, ApplyMove
  // finds the point taken and leaves the move count and the turn alone.
  FOwner[Index(x, y)] = FOwnColour;
  FClocks[FOwnSeat].SetRunning(false);
  FLabel.SetShown(false);
  ++FMoves[FOwnSeat];
  SetMovesText(FOwnSeat);
  GameContext().Send(SendGoBangMsg6E, FTable.Table, FOwnSeat + 1, FOwnColour, x, y);
  const int8_t direction = FindFive(x, y, FOwnColour);
  // The own clock is already stopped and PassTurn is skipped, so neither side's clock runs while
  // the end is awaited.
  if (direction >= 0) {
    // The server ends the game; the turn stays.
    GameContext().Send(SendGoBangMsg71, FTable.Table, FOwnSeat + 1, FOwnColour, x, y, direction);
    return;
  }
  PassTurn(Other(FOwnSeat));
}

void TB_GoBang::ApplyMove(uint8_t Seat, uint8_t X, uint8_t Y, uint8_t Colour) {
  // The player's own stone comes back onto its point: nothing to do.
  if (FOwner[Index(X, Y)] != 0) return;
  MoveMarkerTo(X, Y);
  FOwner[Index(X, Y)] = Colour;
  ++FMoves[Seat];
  SetMovesText(Seat);
  PassTurn(Other(Seat));
  // Must come after PassTurn, which has just started the next clock; a five stops it again.
  if (FindFive(X, Y, Colour) >= 0) SetActive(false);
}

// Seconds is the time already used: with a move time of 30, a value of 12 leaves 1800 hundredths.
// The comparison comes first because the unsigned subtraction would wrap for a value above the
// move time.
void TB_GoBang::SetMoverClock(uint8_t Seat, uint16_t Seconds) {
  const uint32_t full = FTable.MoveTime;
  FClocks[Seat].SetRemaining(Seconds > full ? 0 : (full - Seconds) * 100u);
}

// Returns the direction of the first five through the given stone and makes its stones blink; -1
// means none. The direction, 0 vertical, 1 and 3 diagonal, 2 horizontal, is sent to the server, so
// the order of the tables matters.
int8_t TB_GoBang::FindFive(uint8_t X, uint8_t Y, uint8_t Colour) {
  static constexpr int kDx[4] = {0, -1, 1, 1}, kDy[4] = {1, 1, 0, 1};
  for (int8_t d = 0; d < 4; ++d) {
    // The nine points of the line centred on the stone; off the board holds nothing.
    std::array<bool, 9> held{};
    for (int k = -4; k <= 4; ++k) {
      const int x = X + kDx[d] * k, y = Y + kDy[d] * k;
      held[static_cast<size_t>(k + 4)] =
          x >= 0 && y >= 0 && x < kSize && y < kSize && FOwner[Index(static_cast<uint8_t>(x), static_cast<uint8_t>(y))] == Colour;
    }
    // The stone sits at index 4, so each of the five windows contains it. Stones at x 3 to 7 with
    // the last one placed at 5 fill held[2] to held[6] and are found at start 2. Six in a row
    // count too, but only the first five blink.
    for (int start = 0; start <= 4; ++start) {
      bool five = true;
      for (int i = start; i < start + 5; ++i) five = five && held[static_cast<size_t>(i)];
      if (!five) continue;
      for (int i = start; i < start + 5; ++i) {
        const int k = i - 4;
        StartBlink(static_cast<uint8_t>(X + kDx[d] * k), static_cast<uint8_t>(Y + kDy[d] * k));
      }
      return d;
    }
  }
  return -1;
}

void TB_GoBang::StartBlink(uint8_t X, uint8_t Y) {
  // Packs the point into one number, 712 for X 7 and Y 12, which TickBlinks takes apart again. It
  // also shows whether the point already blinks, in which case its timer goes on unchanged.
  const int32_t tag = X * 100 + Y;
  for (const auto& t : FBlinks)
    if (t && t->Tag == tag) return;
  auto t = std::make_unique<TB_Timer>();
  t->Tag = tag;
  ResetClock(*t, kBlinkLength);
  t->SetRunning(true);
  // Slots emptied by TickBlinks are used again before the list grows.
  for (auto& slot : FBlinks)
    if (!slot) {
      slot = std::move(t);
      return;
    }
  FBlinks.push_back(std::move(t));
}

void TB_GoBang::TickBlinks() {
  for (auto& slot : FBlinks) {
    if (!slot) continue;
    TB_Timer& t = *slot;
    bool ran_out = false;
    // The handler refers to a local variable, so it must not outlive this pass: it is cleared
    // below, or goes with the timer. It only sets a flag, because dropping the slot inside it
    // would destroy the timer during its own Tick.
    t.OnExpire = [&ran_out](int32_t) { ran_out = true; };
    t.Tick();
    const size_t point = Index(static_cast<uint8_t>(t.Tag / 100), static_cast<uint8_t>(t.Tag % 100));
    if (ran_out) {
      // The stone must end visible, whichever half of the blink it was in.
      FVisible[point] = 1;
      slot.reset();
      continue;
    }
    t.OnExpire = nullptr;
    // Visible in the upper half of each 100 units: 170 left shows the stone, 130 hides it.
    FVisible[point] = t.Remaining % 100 >= 50 ? 1 : 0;
  }
}

// Only the player's own timeout is reported from here; the opponent's arrives as status 3.
void TB_GoBang::OnClockExpired(int32_t Seat) {
  if (Seat != FOwnSeat) return;
  SendStatus(3, 0);
  Ask("时间到！是否再玩一局？", 1, 3);
  FClocks[FOwnSeat].SetRunning(false);
  SetActive(false);
}

void TB_GoBang::OnResignClick() {
  if (!FActive) return;
  FStates = {0, 0};
  Ask("确定要认输？", 1, 1);
}

void TB_GoBang::OnDrawClick() {
  if (!FActive) return;
  // An offer counts only once it is confirmed in AnswerForm, so cancelling the question uses none
  // up.
  if (FDrawOffers >= kMaxDrawOffers) return Ask("求和的次数已超过三次，无法再使用", 0, 0);
  FStates = {0, 0};
  Ask("确定要求和？", 1, 2);
}

void TB_GoBang::HandleStatus(uint8_t Seat, uint8_t Action, uint8_t Answer) {
  switch (Action) {
    case 1:
      FStates[Seat] = 1;
      return SetActive(false);
    case 2:
      if (Seat == FOwnSeat) return;
      // A draw message has two meanings. If the player has an offer of his own standing (state 2),
      // it is the reply, 1 for yes and 2 for no; otherwise it is the opponent's offer, answered
      // under tag 12.
      if (FStates[FOwnSeat] != 2) {
        FStates = {0, 0};
        FStates[Seat] = 2;
        return Ask("要求和局...，同意吗？", 1, 12);
      }
      if (Answer == 1) SetActive(false);
      else if (Answer == 2) Ask("对方不答应，游戏继续。", 2, 0);
      return;
    case 3:
      FStates = {0, 0};
      // The states have their own numbering: action 3, a timeout, is kept as state 4, which
      // ShowResult reads.
      FStates[Seat] = 4;
      return SetActive(false);
    case 4: return LeaveTable();
    case 5:
      SetActive(false);
      return Ask("对方已离开此局", 2, 4);
    default: return;
  }
}

// The question to the player is not asked here but in Draw after kEndDelay, and until then the
// winning stones can go on blinking.
void TB_GoBang::GameOver(uint8_t Winner) {
  SetActive(false);
  FStates = {0, 0};
  FEndPending = true;
  FEndStart = wb_NowTime;
  FWinner = Winner;
}

void TB_GoBang::ShowResult() {
  SetActive(false);
  const char* text = nullptr;
  switch (FStates[FOwnSeat]) {
    case 1: text = "你输了！是否再玩一局？"; break;
    case 2: text = "对方愿意和局 是否愿意继续下一局"; break;
    case 4: text = "时间到！你输了！是否再玩一局？"; break;
    default: break;
  }
  // Read second, so the opponent's state wins when both have a text. If neither has one, no
  // question is asked.
  switch (FStates[Other(FOwnSeat)]) {
    case 1: text = "对方认输了 是否愿意继续下一局"; break;
    case 2: text = "是否再玩一局？"; break;
    case 4: text = "对方时间到！你赢了！是否再玩一局？"; break;
    default: break;
  }
  if (text) Ask(text, 1, 3);
}

// Tag tells which question was answered: 1 resigning, 2 offering a draw, 3 another game, 4 the
// opponent having left, 12 the opponent's draw offer. Answering no to 1 or 2 simply lets the game
// go on.
void TB_GoBang::AnswerForm(uint8_t Answer, int32_t Tag) {
  const bool yes = Answer == 1;
  switch (Tag) {
    case 3:
      if (yes) {
        GameContext().Send(SendGoBangMsg70, FTable.Table, 1);
        FStates[FOwnSeat] = 3;
        return SetActive(false);
      }
      GameContext().Send(SendGoBangMsg70, FTable.Table, 2);
      return LeaveTable();
    case 1:
      if (!yes) return;
      FStates[FOwnSeat] = 1;
      SetActive(false);
      return SendStatus(1, 0);
    case 2:
      if (!yes) return;
      FStates[FOwnSeat] = 2;
      ++FDrawOffers;
      return SendStatus(2, 0);
    case 4: return LeaveTable([this] { SendStatus(0, 0); });
    case 12: return SendStatus(2, yes ? 1 : 2);
    default: return;
  }
}

void TB_GoBang::PlayerLeft(const std::string& Payload) {
  int32_t id = 0;
  uint8_t reason = 0;
  if (!ReadPlayerGone(Payload, id, reason)) return;
  TB_GoBang* game = GoBangGame();
  std::string name;
  // The name is copied out before LeaveTable is called. Without a game, or with an empty panel
  // name, it is looked up by the player's id.
  if (game) name = game->FPanels[id == game->FTable.Own ? 0 : 1].Items[TB_PlayerPanel::kName].Text;
  if (name.empty()) name = KnownPlayerName(id);
  NotePlayerGone(name, reason);
  if (game) game->LeaveTable();
}

void TB_GoBang::Draw() {
  // The clocks and blinks are ticked by drawing, so an expiry is noticed here and OnClockExpired
  // may run before the board is painted.
  for (TB_Timer& c : FClocks) c.Tick();
  TickBlinks();
  if (FEndPending && wb_NowTime - FEndStart > kEndDelay) {
    // Cleared before asking, so the question comes once and not with each frame.
    FEndPending = false;
    Ask(FWinner == FOwnSeat ? "你赢了！是否再玩一局？" : "你输了！是否再玩一局？", 1, 3);
  }
  // The panels are laid out by the first start of a game.
  if (!FPanels[0].Items[TB_PlayerPanel::kLabel].Text.empty())
    for (uint8_t s = 0; s < 2; ++s)
      FPanels[SideOf(s)].Items[TB_PlayerPanel::kClock].Text = "剩余" + std::to_string(FClocks[s].Seconds) + "秒";
  DrawBoard();
  DrawPanels();
  DrawHints();
  DrawControls(Buttons());
  TrackHover();
}
