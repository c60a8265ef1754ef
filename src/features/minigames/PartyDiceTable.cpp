// The party dice table: the leader sets the stake, the members confirm it, then each
// player throws two dice in turn (the own turn counts down 15 seconds) and the server
// settles the pot.
#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/DiceTableKit.h"
#include "features/minigames/DiceTables.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/PartyRequests.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PartyManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

constexpr TRect kStakeButtonBox{140, 400, 278, 443}, kThrowButtonBox{340, 400, 478, 443},
    kPartyLeaveBox{540, 400, 678, 443};
// Sub-commands to the server: 1 and 5 carry an amount and go out with SendMultiDiceBet, the others
// through SendTableCommand.
constexpr uint8_t kSetStake = 1, kConfirmStake = 2, kThrowDice = 3, kThrowShown = 4, kChangeStake = 5;

bool InBox(const TRect& r, int32_t X, int32_t Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

int64_t PartyOwnMoney() { return GameContext().Role() ? GameContext().Role()->FMoney : 0; }
uint32_t PartyOwnId() { return static_cast<uint32_t>(OwnFigureOrRoleId()); }

// The own party as the party table holds it; null without one.
const Twb_Party* PartyOfOwn() {
  const uint16_t id = GameContext().Role() ? GameContext().Role()->GetPartyId() : 0;
  return id != 0 && SessionSlot(&TWorldState::wb_PartyManager) ? SessionSlot(&TWorldState::wb_PartyManager)->Find(static_cast<int16_t>(id)) : nullptr;
}

// The leader flag of the own figure.
bool OwnLeadsParty() {
  const Twb_Man* own = OwnMan();
  return own && own->FGroupLead != 0;
}

void PartyNotice(const char* Text) { AddNotice(Text, 0); }

void SendTableCommand(uint8_t Sub) {
  GameContext().Send(SendMultiDiceCommand, Sub);
}

struct THint {
  const char* Text;
  int X, Width;
};
// Indexed by FState, so the order is fixed: 0 the leader has yet to set the stake, 1 a member
// waits for it, 2 a member has to confirm it, 3 the start is awaited, 4 others throw, 5 the own
// turn. States 6 and 7 (another's and the own throw animation) and 8 (the result) have no entry.
constexpr THint kHints[6] = {{"确认赌注后请掷骰子", 295, 350}, {"等待队长输入赌注", 300, 300}, {"请先确认赌注", 330, 300},
                             {"等待赌局开始", 330, 300},       {"等待他人掷骰子", 325, 300},   {"请 掷 骰 子", 330, 200}};

}  // namespace

TSC_MultiDiceHandle::TSC_MultiDiceHandle(uint8_t SavedSceneKind) : FSavedSceneKind(SavedSceneKind) {
  NewGame();
  dicekit::LoadBackground("pic\\GambleB2.mrg", "BG2", FBackground);
  Twb_MrgFile archive("pic\\Gamble2.mrg");
  dicekit::Load(archive, dicekit::ByCharset("Con1s", "Con1"), FStakeUp);
  dicekit::Load(archive, dicekit::ByCharset("Con2s", "Con2"), FStakeDown);
  dicekit::Load(archive, dicekit::ByCharset("Throw1s", "Throw1"), FThrowUp);
  dicekit::Load(archive, dicekit::ByCharset("Throw2s", "Throw2"), FThrowDown);
  dicekit::Load(archive, dicekit::ByCharset("Bets", "Bet"), FStakeLabel);
  dicekit::Load(archive, dicekit::ByCharset("Totals", "Total"), FPotLabel);
  dicekit::Load(archive, dicekit::ByCharset("Moneys", "Money"), FMoneyLabel);
  dicekit::Load(archive, "Space", FValueBox);
  for (int i = 0; i < 6; ++i) dicekit::Load(archive, std::to_string(i + 1), FFaces[static_cast<size_t>(i)]);
  for (int i = 0; i < kAnimationFrames; ++i)
    dicekit::Load(archive, std::to_string(100 + i), FThrowFrames[static_cast<size_t>(i)]);
  Twb_MrgFile buttons("pic\\Gamble1.mrg");
  dicekit::Load(buttons, dicekit::ByCharset("Leaveas", "Leavea"), FLeaveUp);
  dicekit::Load(buttons, dicekit::ByCharset("Leavebs", "Leaveb"), FLeaveDown);
  FBlink.Start = dicekit::NowMs();
  // NewGame has to run before this, because IsLeader reads the seats it fills.
  FState = IsLeader() ? 0 : 1;
}

// Clears the round and seats the party anew, the leader in seat 0 and member i in seat i + 1.
// FState is left to the caller, which can ask IsLeader only once the seats are filled. Without a
// party all seats stay 0 and IsLeader is false.
void TSC_MultiDiceHandle::NewGame() {
  FMoneyAtStart = PartyOwnMoney();
  FThrowReported = false;
  FAnimationFrame = 1;
  FCountdownStep = 1;
  FConfirmed.fill(false);
  FPoints.fill(0);
  FResultMoney = 0;
  FDice = {1, 1};
  FPot = 0;
  FStake = 0;
  FPlayers.fill(0);
  const Twb_Party* party = PartyOfOwn();
  FHasParty = party != nullptr;
  if (!party) return;
  FPlayers[0] = static_cast<uint32_t>(party->FLeaderId);
  // More than six members never fit the table: the first six sit down.
  const int32_t members = std::clamp(party->FCount, 0, kMembers);
  for (int32_t i = 0; i < members; ++i) FPlayers[static_cast<size_t>(i) + 1] = static_cast<uint32_t>(party->FMembers[static_cast<size_t>(i)]);
}

// The test for 0 keeps an empty seat from matching an own id of 0.
bool TSC_MultiDiceHandle::IsLeader() const { return FPlayers[0] != 0 && PartyOwnId() == FPlayers[0]; }

// Seat 0 is skipped because StakeSet marks the leader as confirmed along with the stake.
bool TSC_MultiDiceHandle::NoMemberConfirmed() const {
  return std::none_of(FConfirmed.begin() + 1, FConfirmed.end(), [](bool c) { return c; });
}

int TSC_MultiDiceHandle::PlayerOf(int32_t Id) const {
  // Id 0 marks an empty seat and must not be found as a player.
  if (Id == 0) return -1;
  for (int i = 0; i < kPlayers; ++i)
    if (FPlayers[static_cast<size_t>(i)] == static_cast<uint32_t>(Id)) return i;
  return -1;
}

// A win shows the gain, a loss the stake: from 1000, a result of 1400 reads as 400 won, while 900
// with a stake of 100 reads as 100 lost. Equal money gives an empty line. FResultMoney is 0 from
// NewGame until ResultMoney is called, so that call has to come before the result is shown.
std::string TSC_MultiDiceHandle::ResultLine() const {
  const int own = PlayerOf(static_cast<int32_t>(PartyOwnId()));
  if (own < 0 || !FConfirmed[static_cast<size_t>(own)]) return "此赌局结束";
  if (FResultMoney > FMoneyAtStart) return "你赢了" + std::to_string(FResultMoney - FMoneyAtStart) + "元";
  if (FResultMoney < FMoneyAtStart) return "你输了" + std::to_string(FStake) + "元";
  return {};
}

// ---- the server's steps ----

void TSC_MultiDiceHandle::PlayerConfirmed(int32_t Id) {
  if (static_cast<uint32_t>(Id) == PartyOwnId() && FState == 2) FState = 3;
  if (const int i = PlayerOf(Id); i >= 0) FConfirmed[static_cast<size_t>(i)] = true;
  // The leader's stake is already in the pot: with a stake of 100 and two confirming members it
  // goes 100, 200, 300.
  FPot += FStake;
}

// True means that the leader left. For a member the later seats move down one, and ids,
// confirmations and points move together so that an index still means the same player in all
// three. Seats L, A, B become L, B when A goes; the pot keeps its amount.
bool TSC_MultiDiceHandle::PlayerLeft(int32_t Id) {
  const int i = PlayerOf(Id);
  if (i == 0) return true;
  if (i < 0) return false;
  for (size_t k = static_cast<size_t>(i); k + 1 < kPlayers; ++k) {
    FPlayers[k] = FPlayers[k + 1];
    FConfirmed[k] = FConfirmed[k + 1];
    FPoints[k] = FPoints[k + 1];
  }
  FPlayers[kPlayers - 1] = 0;
  FConfirmed[kPlayers - 1] = false;
  FPoints[kPlayers - 1] = 0;
  return false;
}

void TSC_MultiDiceHandle::Thrown(int32_t Id, uint8_t Die1, uint8_t Die2) {
  EnterAnimation(static_cast<uint32_t>(Id) == PartyOwnId() ? 7 : 6);
  const int i = PlayerOf(Id);
  if (i < 0) return;
  if (!dicekit::FaceShown(Die1) || !dicekit::FaceShown(Die2))
    WriteLog("party dice table: a throw of " + std::to_string(Die1) + " and " + std::to_string(Die2) +
             " has a die without a face, which is not drawn");
  FDice = {Die1, Die2};
  // The sum doubles as the sign that a player's dice have arrived: Animate waits for the own one
  // to rise above 0.
  FPoints[static_cast<size_t>(i)] = Die1 + Die2;
}

// Moves a member from state 1 to 2, to confirm, and the leader from 0 to 3, to wait for
// confirmations.
void TSC_MultiDiceHandle::StakeSet(int32_t Stake) {
  FStake = Stake;
  if (FState == 1)
    FState = 2;
  else if (FState == 0)
    FState = 3;
  FPot = Stake;
  FConfirmed[0] = true;
}

void TSC_MultiDiceHandle::ResultMoney(uint32_t Money) {
  FResultMoney = Money;
  if (GameContext().Role()) GameContext().Role()->FMoney = Money;
}

void TSC_MultiDiceHandle::OwnTurn() {
  FState = 5;
  // Every turn counts its own 15 seconds from its start, however the last one ended.
  FCountdownStart = dicekit::NowMs();
  FCountdownStep = 1;
}

void TSC_MultiDiceHandle::ShowResult() {
  FState = 8;
  FResultStart = dicekit::NowMs();
}

void TSC_MultiDiceHandle::StakeChanged(bool Ok, int32_t Stake) {
  if (!Ok) {
    PartyNotice("已有人确认赌注不可变更赌注");
    return;
  }
  FStake = Stake;
  // Back to the leader's stake alone: StakeButton offers a change only while no member has
  // confirmed.
  FPot = Stake;
  FConfirmed[0] = true;
}

// ---- the frame ----

void TSC_MultiDiceHandle::EnterAnimation(uint8_t State) {
  // SendThrow starts the own animation before the server answers, and Thrown then enters it again;
  // keeping the stamp lets the running frames go on undisturbed.
  if (FState != 6 && FState != 7) FAnimationStamp = dicekit::NowMs();
  FState = State;
}

void TSC_MultiDiceHandle::SendThrow() {
  FThrowPressed = true;
  SendTableCommand(kThrowDice);
  EnterAnimation(7);
}

// The step climbs from 1 to 15, at most one a frame: by 3,200 ms it has reached 4. When the time
// is up the throw is sent for the player, and SendThrow's change to state 7 keeps the countdown
// from sending it again.
void TSC_MultiDiceHandle::Countdown(uint32_t Now) {
  const uint32_t elapsed = Now - FCountdownStart;
  if (FCountdownStep < 15 && elapsed >= static_cast<uint32_t>(FCountdownStep) * 1'000) ++FCountdownStep;
  if (elapsed >= kTurnMs) SendThrow();
}

// Steps through the frames up to 11, then wraps to 0. Another player's throw ends after one pass;
// the own one repeats until its points are in.
void TSC_MultiDiceHandle::Animate(uint32_t Now) {
  dicekit::Draw(FThrowFrames[static_cast<size_t>(FAnimationFrame)], 265, 0);
  if (Now - FAnimationStamp < kAnimationStepMs) return;
  FAnimationStamp = Now;
  if (++FAnimationFrame <= 11) return;
  FAnimationFrame = 0;
  if (FState == 6) {
    FState = 4;
    return;
  }
  const int own = PlayerOf(static_cast<int32_t>(PartyOwnId()));
  if (own < 0 || FPoints[static_cast<size_t>(own)] <= 0) return;  // the own dice are not known yet
  FState = 4;
  // One report a round; NewGame clears the flag.
  if (!FThrowReported) {
    FThrowReported = true;
    SendTableCommand(kThrowShown);
  }
}

void TSC_MultiDiceHandle::DrawFaces() const {
  // The face test must come before the index, since a die of 0 would become a huge unsigned
  // number; a 6 picks FFaces[5].
  if (dicekit::FaceShown(FDice[0])) dicekit::Draw(FFaces[FDice[0] - 1u], 332, 207);
  if (dicekit::FaceShown(FDice[1])) dicekit::Draw(FFaces[FDice[1] - 1u], 394, 221);
}

void TSC_MultiDiceHandle::DrawTexts(uint32_t Now) const {
  dicekit::SmallText(655, 90, std::to_string(FStake), 200, dicekit::kYellow);
  dicekit::SmallText(655, 190, std::to_string(FPot), 200, dicekit::kYellow);
  dicekit::SmallText(655, 290, std::to_string(PartyOwnMoney()), 200, dicekit::kYellow);
  const auto points = [&](int Player, int X) {
    const size_t p = static_cast<size_t>(Player);
    dicekit::SmallText(X, 40, std::to_string(FPoints[p]) + "点", 200, FConfirmed[p] ? dicekit::kYellow : dicekit::kRed);
  };
  points(0, 8);
  // The members' places follow the party's list; their points are found by id.
  if (const Twb_Party* party = PartyOfOwn()) {
    const int32_t members = std::clamp(party->FCount, 0, kMembers);
    for (int32_t i = 0; i < members; ++i)
      if (const int p = PlayerOf(party->FMembers[static_cast<size_t>(i)]); p >= 0) points(p, 46 + 38 * i);
  }
  DrawHint(Now);
}

void TSC_MultiDiceHandle::DrawHint(uint32_t Now) const {
  if (FState < 6 && FBlink.Shown(Now)) {
    const THint& h = kHints[FState];
    dicekit::LargeText(h.X, 90, h.Text, h.Width, dicekit::kYellow);
  }
  if (FState == 5) dicekit::LargeText(330, 130, "剩余时间: " + std::to_string(SecondsLeft()), 200, dicekit::kYellow);
  if (FState == 8) dicekit::LargeText(330, 90, ResultLine(), 200, dicekit::kYellow);
}

// Draw also drives the round: the countdown, the throw animation and the end of the result run
// from here, so they advance only while the table is drawn. The texts come last and show the state
// as the switch left it.
void TSC_MultiDiceHandle::Draw() {
  const uint32_t now = dicekit::NowMs();
  dicekit::DrawBackground(FBackground);
  dicekit::Draw(FStakePressed ? FStakeDown : FStakeUp, kStakeButtonBox.Left, kStakeButtonBox.Top);
  dicekit::Draw(FThrowPressed ? FThrowDown : FThrowUp, kThrowButtonBox.Left, kThrowButtonBox.Top);
  dicekit::Draw(FLeavePressed ? FLeaveDown : FLeaveUp, kPartyLeaveBox.Left, kPartyLeaveBox.Top);
  dicekit::Draw(FStakeLabel, 640, 50);
  dicekit::Draw(FPotLabel, 640, 150);
  dicekit::Draw(FMoneyLabel, 640, 250);
  for (int y : {80, 180, 280}) dicekit::Draw(FValueBox, 640, y);
  switch (FState) {
    case 4: DrawFaces(); break;
    case 5:
      DrawFaces();
      Countdown(now);
      break;
    case 6:
    case 7: Animate(now); break;
    case 8:
      DrawFaces();
      if (now - FResultStart >= kResultMs) {
        NewGame();
        FState = IsLeader() ? 0 : 1;
      }
      break;
    default: break;
  }
  if (FHasParty) DrawTexts(now);
}

// ---- the mouse ----

void TSC_MultiDiceHandle::MouseDown(int32_t, int32_t, int32_t X, int32_t Y) {
  if (InBox(kPartyLeaveBox, X, Y)) {
    Leave();
    return;  // the table may be gone
  }
  if (InBox(kStakeButtonBox, X, Y)) StakeButton();
  else if (InBox(kThrowButtonBox, X, Y)) ThrowButton();
}

void TSC_MultiDiceHandle::MouseUp(int32_t, int32_t, int32_t, int32_t) {
  FStakePressed = false;
  FThrowPressed = false;
  FLeavePressed = false;
}

// The leader may go only in states 0, 3 and 8; a member may go at any time, and leaves the party
// with it. The messages are sent before CloseDiceTable, after which the table's fields must not be
// touched.
void TSC_MultiDiceHandle::Leave() {
  const bool leader = OwnLeadsParty();
  if (leader && FState != 0 && FState != 3 && FState != 8) {
    PartyNotice("队长于赌局开始后不得离开赌局");
    return;
  }
  FLeavePressed = true;
  if (Twb_MsgSender* rq = GameContext().Requests()) {
    SendDiceCommand(*rq, 0);
    if (!leader) SendLeaveParty(*rq);
  }
  CloseDiceTable(1);
}

void TSC_MultiDiceHandle::StakeButton() {
  switch (FState) {
    case 0:
    case 3: {
      FStakePressed = true;
      if (!IsLeader()) return;
      if (!NoMemberConfirmed()) return PartyNotice("队员已确认赌注,不可变更赌注");
      if (!wb_TextInputForm) return;
      // The answer may come after this table has closed, so the callback holds no pointer to it:
      // it looks the table up again and compares serials, which drops an answer meant for another
      // one.
      const uint32_t serial = FSerial;
      wb_TextInputForm->AskNumber("请输入下注金额", 0, [serial](bool ok, int32_t amount) {
        if (TSC_MultiDiceHandle* table = PartyDiceTable(); table && table->FSerial == serial)
          table->OnStakeEntered(ok, amount);
      });
      return;
    }
    case 1: return PartyNotice("等待队长输入赌注");
    case 2:
      FStakePressed = true;
      // The state stays 2 until the server's answer reaches PlayerConfirmed.
      if (PartyOwnMoney() < FStake) return PartyNotice("钱不够");
      return SendTableCommand(kConfirmStake);
    case 4:
    case 6:
      FStakePressed = true;
      return PartyNotice("赌局已开始");
    default: return;
  }
}

void TSC_MultiDiceHandle::ThrowButton() {
  switch (FState) {
    case 0: return PartyNotice("请先设定赌注");
    case 1: return PartyNotice("等待队长输入赌注");
    case 2: return PartyNotice("请先确认赌注");
    // The leader's own throw opens the game, and one confirmed member is enough; a member's press
    // does nothing here.
    case 3:
      if (!IsLeader()) return;
      if (NoMemberConfirmed()) return PartyNotice("需有队员确认赌注");
      return SendThrow();
    case 5: return SendThrow();
    default: return;
  }
}

// State and money are tested here again, since both may have changed while the input was open.
void TSC_MultiDiceHandle::OnStakeEntered(bool Ok, int32_t Amount) {
  if (!Ok) return;
  if (FState == 0 && Amount > 0 && Amount <= PartyOwnMoney()) {
    GameContext().Send(SendMultiDiceBet, kSetStake, Amount);
    return;
  }
  // The old stake counts towards the limit because the new one replaces it: with 500 in hand and
  // 200 staked, up to 700 is accepted.
  if (FState == 3 && Amount > 0 && Amount <= PartyOwnMoney() + FStake) {
    GameContext().Send(SendMultiDiceBet, kChangeStake, Amount);
    return;
  }
  PartyNotice("设定赌注失败");
}
