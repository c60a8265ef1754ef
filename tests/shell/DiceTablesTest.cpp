// The two dice tables on the manual clock, opened by the server's messages: the single
// table's shaking cup, its stake rules, the bet and repeat requests, the throw's net and
// lines, another round and the leave; the party table's game for its leader and for a
// member, the leave refused while a game runs, and the own turns' countdowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/minigames/DiceTables.h"
#include "platform/Clock.h"
#include "shell/handlers/Pastimes.h"
#include "support/AnswerBoxes.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "scene/SceneStayState.h"

namespace {

using TLines = std::vector<std::string>;

struct DiceTables : OthersFixture {
  TManualClock clock;
  void SetUp() override {
    SetClock(&clock);
    OthersFixture::SetUp();
    wb_SceneCtrl->FSceneKind = 0;
  }
  void TearDown() override {
    ResetDiceTables();
    OthersFixture::TearDown();
    SetClock(nullptr);
  }
  Twb_Role& Role() { return *wb_Role1; }
  TLines TakeNotices() {
    TLines n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
  void Step(uint32_t ms) { clock.Advance(ms); }

  // ---- the single table ----
  TSC_DiceHandle& OpenSingle(uint32_t money) {
    Role().FMoney = money;
    Dispatch(154, U8(1));
    return *SingleDiceTable();
  }
  // The 18 steps of 100 ms the cup shakes for.
  static void Shaken(TSC_DiceHandle& t, DiceTables& f) {
    for (int i = 0; i < 18; ++i) {
      f.Step(100);
      t.Draw();
    }
  }
  TSC_DiceHandle& Betting(uint32_t money) {
    TSC_DiceHandle& t = OpenSingle(money);
    Shaken(t, *this);
    return t;
  }
  static TPoint Centre(const TSC_DiceHandle& t, int area) {
    const TRect r = t.FAreas[static_cast<size_t>(area)].Area;
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // The mouse and the keys as the main form hands them on: through the stage's routes
  // into the window stack, which gives the table what no window takes.
  static TMouseButton ButtonOf(int32_t button) { return button == 1 ? TMouseButton::mbRight : TMouseButton::mbLeft; }
  static void Down(int32_t x, int32_t y, int32_t button = 0) {
    Full().RouteMouseMove(0, x, y);
    Full().RouteMouseDown(ButtonOf(button), 0, x, y);
  }
  static void Up(int32_t x, int32_t y, int32_t button = 0) { Full().RouteMouseUp(ButtonOf(button), 0, x, y); }
  // A press and release (a press that closes the table leaves the release to nobody).
  static void Press(ISmallGame&, int32_t x, int32_t y, int32_t button = 0) {
    Down(x, y, button);
    Up(x, y, button);
  }
  // The text typed into the prompt that has the focus, and Enter.
  static void TypeAndEnter(const std::string& text) {
    for (char c : text) Full().RouteKeyPress(c);
    uint16_t enter = VK_RETURN;
    Full().RouteKeyDown(enter, 0);
    enter = VK_RETURN;
    Full().RouteKeyUp(enter, 0);
  }
  // A left click on the area, the amount typed into the stake prompt and Enter.
  void Stake(TSC_DiceHandle& t, int area, const std::string& amount) {
    const TPoint p = Centre(t, area);
    Press(t, p.X, p.Y);
    ASSERT_TRUE(t.FInputOpen);
    ASSERT_TRUE(wb_TextInputForm->Visible);
    TypeAndEnter(amount);
    EXPECT_FALSE(t.FInputOpen);
  }
  // No table, the map shown again.
  void Fresh() {
    ResetDiceTables();
    wb_SceneCtrl->FSceneKind = 0;
  }
  // Frames until the cup is up, then the result delay.
  void Settled(TSC_DiceHandle& t) {
    for (int i = 0; i < 27; ++i) t.Draw();
    ASSERT_FALSE(t.FCupDown);
    Step(1'999);
    t.Draw();
    ASSERT_EQ(t.FState, TSC_DiceHandle::kThrown);
    Step(1);
    t.Draw();
  }

  // ---- the party table ----
  static constexpr int16_t kPartyId = 77;
  // The own party: its leader and members in party order; the own figure leads it when
  // the own id is the leader.
  void Party(int32_t leader, const std::vector<int32_t>& members) {
    Twb_Party* p = SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(kPartyId));
    p->SetInfo(leader, "骰友");
    for (int32_t m : members) p->AddMember(m);
    Role().SetPartyId(kPartyId);
    Own().FGroupLead = leader == kOwn ? 1 : 0;
  }
  TSC_MultiDiceHandle& OpenParty(uint32_t money) {
    Role().FMoney = money;
    Dispatch(154, U8(3));
    return *PartyDiceTable();
  }
  static constexpr TPoint kStakeButton{150, 410}, kThrowButton{350, 410}, kLeaveButton{550, 410};
};

// ---- the single table ----

TEST_F(DiceTables, TheCupShakesThreeRoundsOfSixStepsBeforeTheBetting) {
  TSC_DiceHandle& t = OpenSingle(1000);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 4);
  Step(99);
  t.Draw();
  EXPECT_EQ(t.FCupFrame, 0);
  for (int step = 1; step < 18; ++step) {
    Step(step == 1 ? 1 : 100);
    t.Draw();
    EXPECT_EQ(t.FState, TSC_DiceHandle::kShaking) << step;
    EXPECT_EQ(t.FCupFrame, step % 6) << step;
  }
  Step(100);
  t.Draw();
  EXPECT_EQ(t.FState, TSC_DiceHandle::kBetting);
  // Hovering shows an area's odds and stake; only during the betting.
  t.MouseMove(0, Centre(t, 7).X, Centre(t, 7).Y);
  EXPECT_TRUE(t.FAreas[7].Hovered);
  EXPECT_FALSE(t.FAreas[6].Hovered);
}

TEST_F(DiceTables, TheAreasHoldTheirLeftAndTopEdgesOnly) {
  TSC_DiceHandle& t = OpenSingle(1000);
  const struct {
    int32_t X, Y;
    int Area;
  } cases[] = {{253, 162, 0}, {316, 197, 0}, {317, 170, -1}, {253, 198, -1}, {191, 155, 22},
               {610, 335, 25}, {611, 300, -1}, {623, 389, 21}, {400, 100, -1}, {230, 300, -1}};
  for (const auto& c : cases) EXPECT_EQ(t.AreaAt(c.X, c.Y), c.Area) << c.X << "," << c.Y;
}

// A stake is measured against the money in hand only, then against the limit; the
// old stake of the area goes back when a new one is taken.
TEST_F(DiceTables, StakesFollowTheMoneyInHandAndTheLimit) {
  const struct {
    uint32_t Money;  // in hand before the first stake
    int32_t Old;     // first stake on the area (0: none)
    std::string Amount;
    int32_t Stake;
    uint32_t MoneyAfter;
    TLines Notices;
  } cases[] = {
      {10'500, 5'000, "6000", 5'000, 5'500, {}},  // 5,500 in hand: refused silently
      {10'500, 5'000, "5500", 5'500, 5'000, {}},
      {20'000, 0, "10000", 10'000, 10'000, {}},
      {20'000, 0, "10001", 0, 20'000, {"每次下注不可超过一万元"}},
      {5'000, 0, "10001", 0, 5'000, {}},  // above the money first: no notice
      {20'000, 0, "0", 0, 20'000, {}},
      {20'000, 0, "", 0, 20'000, {}},
      {500, 0, "500", 500, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Amount + " with " + std::to_string(c.Money));
    Fresh();
    TSC_DiceHandle& t = Betting(c.Money);
    if (c.Old) Stake(t, 3, std::to_string(c.Old));
    const bool placedBefore = t.FBetPlaced;
    Stake(t, 3, c.Amount);
    EXPECT_EQ(t.FAreas[3].Stake, c.Stake);
    EXPECT_EQ(t.FTotalStake, c.Stake);
    EXPECT_EQ(Role().FMoney, c.MoneyAfter);
    EXPECT_EQ(t.FBetPlaced, placedBefore || c.Stake > 0);
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
  // A cancelled prompt changes nothing; the right button takes a stake back.
  TSC_DiceHandle& t = *SingleDiceTable();
  const TPoint p = Centre(t, 3);
  Press(t, p.X, p.Y);
  wb_TextInputForm->Cancel();
  EXPECT_FALSE(t.FInputOpen);
  EXPECT_EQ(t.FAreas[3].Stake, 500);
  Press(t, p.X, p.Y, 1);
  EXPECT_EQ(t.FAreas[3].Stake, 0);
  EXPECT_EQ(t.FTotalStake, 0);
  EXPECT_EQ(Role().FMoney, 500u);
}

TEST_F(DiceTables, TheBetSendsEachStakedAreaAndRepeatPutsTheLastStakesBack) {
  TSC_DiceHandle& t = Betting(20'000);
  Sent();
  Press(t, 130, 410);  // no stake: nothing
  EXPECT_TRUE(Sent().empty());
  Stake(t, 3, "6000");
  Stake(t, 22, "300");
  Down(130, 410);
  EXPECT_TRUE(t.FBetPressed);
  Up(130, 410);
  EXPECT_FALSE(t.FBetPressed);
  const std::string bet = std::string("\x7E\x03\x70\x17\x16\x2C\x01", 7);
  EXPECT_EQ(Sent(), TLines{bet});
  Press(t, 130, 410);  // again before the answer: the same bets again
  EXPECT_EQ(Sent(), TLines{bet});
  EXPECT_EQ(t.FState, TSC_DiceHandle::kBetting);
  // After a typed stake the repeat button does nothing; a right click takes a stake
  // back and leaves the last stakes.
  Press(t, 320, 410);
  EXPECT_EQ(t.FTotalStake, 6'300);
  Press(t, Centre(t, 3).X, Centre(t, 3).Y, 1);
  EXPECT_EQ(t.FLastStakes[3], 6'000);
  EXPECT_EQ(t.FTotalStake, 300);

  // The next round repeats area by area while the money lasts, once.
  Dispatch(155, U8(1) + U8(2) + U8(3) + U32(6'000));
  Settled(t);
  ASSERT_EQ(t.FState, TSC_DiceHandle::kAsking);
  wb_OKCancelForm->OK();
  EXPECT_EQ(t.FState, TSC_DiceHandle::kShaking);
  Shaken(t, *this);
  t.FLastStakes = {};
  t.FLastStakes[0] = 3'000, t.FLastStakes[5] = 4'000, t.FLastStakes[9] = 2'000;
  Press(t, 320, 410);
  EXPECT_EQ(t.FAreas[0].Stake, 3'000);
  EXPECT_EQ(t.FAreas[5].Stake, 0);
  EXPECT_EQ(t.FAreas[9].Stake, 2'000);
  EXPECT_EQ(t.FTotalStake, 5'000);
  EXPECT_EQ(Role().FMoney, 1'000u);
  Role().FMoney += 10'000;
  Press(t, 320, 410);  // once a round
  EXPECT_EQ(t.FTotalStake, 5'000);
  EXPECT_TRUE(Sent().empty());
}

// The net is the new money less the money before the stakes; 0 counts as a win.
TEST_F(DiceTables, TheThrowShowsTheNetAndAsksForAnotherRound) {
  const struct {
    uint32_t InHand;
    int32_t Stake;
    uint32_t After;
    std::string Line;
  } cases[] = {{900, 100, 1'300, "你赢了300元"},
               {900, 100, 1'000, "你赢了0元"},
               {900, 100, 950, "你输了50元"},
               {0, 10'000, 0, "你输了10000元"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // The round before asked for another: the player leaves that table first (the
    // question still waiting would keep the stake prompt in its turn).
    DeclineEveryBox();
    Fresh();
    TSC_DiceHandle& t = Betting(c.InHand + static_cast<uint32_t>(c.Stake));
    Stake(t, 24, std::to_string(c.Stake));
    // Dice no face shows are kept but not drawn.
    Dispatch(155, U8(0) + U8(7) + U8(6) + U32(c.After));
    EXPECT_EQ(t.FNet, static_cast<int32_t>(c.After) - static_cast<int32_t>(c.InHand) - c.Stake);
    EXPECT_EQ(t.ResultLine(), c.Line);
    EXPECT_EQ(Role().FMoney, c.After);
    Settled(t);
    EXPECT_EQ(t.FState, TSC_DiceHandle::kAsking);
    EXPECT_EQ(t.FTotalStake, 0);
    EXPECT_TRUE(wb_OKCancelForm->Visible);
  }
  // Cancel leaves without giving anything back.
  TSC_DiceHandle& t = *SingleDiceTable();
  EXPECT_EQ(t.FCupOffset, -81);
  Sent();
  wb_OKCancelForm->Cancel();
  EXPECT_EQ(SingleDiceTable(), nullptr);
  EXPECT_EQ(Sent(), TLines{std::string("\x7D\x00", 2)});
  EXPECT_EQ(Role().FMoney, 0u);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
}

// The leave button gives the stakes back, unless the server has already thrown them.
TEST_F(DiceTables, LeavingGivesTheStakesBackExceptAfterTheThrow) {
  for (const bool thrown : {false, true}) {
    SCOPED_TRACE(thrown);
    Fresh();
    wb_MenuHandler->ShowQueue.clear();
    TSC_DiceHandle& t = Betting(1'000);
    Stake(t, 24, "400");
    if (thrown) Dispatch(155, U8(1) + U8(1) + U8(1) + U32(600));
    Sent();
    Press(t, 520, 410);
    EXPECT_EQ(SingleDiceTable(), nullptr);
    EXPECT_EQ(SessionSlot(&TSceneStayState::wb_DiceHandle), nullptr);
    EXPECT_EQ(Sent(), TLines{std::string("\x7D\x00", 2)});
    EXPECT_EQ(Role().FMoney, thrown ? 600u : 1'000u);
    EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
    EXPECT_FALSE(wb_MenuHandler->ShowQueue.empty());  // the HUD comes back
  }
}

// ---- the party table ----

TEST_F(DiceTables, ALeaderSetsTheStakeStartsAndWins) {
  Party(kOwn, {501, 502});
  TSC_MultiDiceHandle& t = OpenParty(6'000);
  ASSERT_TRUE(t.FHasParty);
  EXPECT_EQ(t.FState, 0);
  EXPECT_EQ(t.FPlayers[0], static_cast<uint32_t>(kOwn));
  EXPECT_EQ(t.FPlayers[2], 502u);
  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(TakeNotices(), TLines{"请先设定赌注"});
  const auto enter = [&](const std::string& amount) {
    Press(t, kStakeButton.X, kStakeButton.Y);
    ASSERT_TRUE(wb_TextInputForm->Visible);
    TypeAndEnter(amount);
  };
  enter("6001");  // more than the money
  EXPECT_EQ(TakeNotices(), TLines{"设定赌注失败"});
  Sent();
  enter("5000");
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x01\x88\x13\x00\x00", 6)});
  Dispatch(171, U8(4) + U32(5'000));
  EXPECT_EQ(t.FState, 3);
  EXPECT_EQ(t.FPot, 5'000);
  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(TakeNotices(), TLines{"需有队员确认赌注"});
  // In state 3 the stake may grow by the money in hand and the stake set.
  enter("11001");
  EXPECT_EQ(TakeNotices(), TLines{"设定赌注失败"});
  enter("11000");
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x05\xF8\x2A\x00\x00", 6)});
  Dispatch(171, U8(1) + U32(501));
  EXPECT_EQ(t.FPot, 10'000);
  Press(t, kStakeButton.X, kStakeButton.Y);
  EXPECT_EQ(TakeNotices(), TLines{"队员已确认赌注,不可变更赌注"});
  EXPECT_TRUE(Sent().empty());

  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x03", 2)});
  EXPECT_EQ(t.FState, 7);
  Dispatch(171, U8(3) + U32(501) + U8(2) + U8(3));
  Dispatch(171, U8(3) + U32(502) + U8(4) + U8(1));
  EXPECT_EQ(t.FState, 6);
  EXPECT_EQ(t.FPoints[1], 5);
  EXPECT_EQ(t.FPoints[2], 5);
  Dispatch(171, U8(6));
  EXPECT_EQ(t.FState, 5);
  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x03", 2)});
  EXPECT_EQ(t.FState, 7);
  // The throw animation plays until the own points are known, then reports once.
  for (int i = 0; i < 30; ++i) {
    Step(50);
    t.Draw();
  }
  EXPECT_EQ(t.FState, 7);
  EXPECT_TRUE(Sent().empty());
  Dispatch(171, U8(3) + U32(kOwn) + U8(5) + U8(6));
  EXPECT_EQ(t.FPoints[0], 11);
  for (int i = 0; i < 12 && t.FState == 7; ++i) {
    Step(50);
    t.Draw();
  }
  EXPECT_EQ(t.FState, 4);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x04", 2)});
  Dispatch(171, U8(3) + U32(kOwn) + U8(5) + U8(6));  // shown again: no second report
  for (int i = 0; i < 13; ++i) {
    Step(50);
    t.Draw();
  }
  EXPECT_TRUE(Sent().empty());
  Dispatch(171, U8(5) + U32(16'000));
  Dispatch(171, U8(9));
  EXPECT_EQ(t.ResultLine(), "你赢了10000元");
  Step(4'999);
  t.Draw();
  EXPECT_EQ(t.FState, 8);
  Step(1);
  t.Draw();
  EXPECT_EQ(t.FState, 0);  // a new game
  EXPECT_EQ(t.FPoints[0], 0);
  EXPECT_EQ(t.FStake, 0);
  EXPECT_EQ(t.FMoneyAtStart, 16'000);
}

TEST_F(DiceTables, AMemberConfirmsTheStakeAndReadsTheResult) {
  Party(500, {kOwn, 503});
  TSC_MultiDiceHandle& t = OpenParty(200);
  EXPECT_EQ(t.FState, 1);
  Press(t, kStakeButton.X, kStakeButton.Y);
  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(TakeNotices(), (TLines{"等待队长输入赌注", "等待队长输入赌注"}));
  Dispatch(171, U8(4) + U32(300));
  EXPECT_EQ(t.FState, 2);
  Sent();
  Press(t, kStakeButton.X, kStakeButton.Y);
  EXPECT_EQ(TakeNotices(), TLines{"钱不够"});
  Role().FMoney = 1'000;
  Press(t, kStakeButton.X, kStakeButton.Y);
  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x02", 2)});
  EXPECT_EQ(TakeNotices(), TLines{"请先确认赌注"});
  Dispatch(171, U8(1) + U32(kOwn));
  EXPECT_EQ(t.FState, 3);
  EXPECT_TRUE(t.FConfirmed[1]);
  Press(t, kThrowButton.X, kThrowButton.Y);  // the start is the leader's
  EXPECT_TRUE(Sent().empty());
  Dispatch(171, U8(8));
  Press(t, kStakeButton.X, kStakeButton.Y);
  EXPECT_EQ(TakeNotices(), TLines{"赌局已开始"});

  // The result line by the money before and after, for a confirmed player or not.
  const struct {
    int64_t After;
    bool Confirmed;
    std::string Line;
  } cases[] = {{1'600, true, "你赢了600元"}, {700, true, "你输了300元"}, {1'000, true, ""}, {1'600, false, "此赌局结束"}};
  for (const auto& c : cases) {
    t.FMoneyAtStart = 1'000;
    t.FResultMoney = c.After;
    t.FConfirmed[1] = c.Confirmed;
    EXPECT_EQ(t.ResultLine(), c.Line);
  }
  // A member leaves at any time, the party too.
  Dispatch(171, U8(6));
  Press(t, kLeaveButton.X, kLeaveButton.Y);
  EXPECT_EQ(PartyDiceTable(), nullptr);
  EXPECT_EQ(Sent(), (TLines{std::string("\x7D\x00", 2), "\x29"}));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
}

TEST_F(DiceTables, ALeaderLeavesOnlyBeforeTheStartOrAfterTheResult) {
  Party(kOwn, {501});
  for (uint8_t state = 0; state <= 8; ++state) {
    SCOPED_TRACE(int(state));
    TSC_MultiDiceHandle& t = OpenParty(1'000);
    t.FState = state;
    Sent();
    Press(t, kLeaveButton.X, kLeaveButton.Y);
    const bool may = state == 0 || state == 3 || state == 8;
    if (may) {
      EXPECT_EQ(PartyDiceTable(), nullptr);
      EXPECT_EQ(Sent(), TLines{std::string("\x7D\x00", 2)});
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_EQ(PartyDiceTable(), &t);
      EXPECT_TRUE(Sent().empty());
      EXPECT_EQ(TakeNotices(), TLines{"队长于赌局开始后不得离开赌局"});
      Fresh();
    }
  }
}

// Each own turn counts 15 seconds from its own start, also after a turn ended by a
// quick click.
TEST_F(DiceTables, EachOwnTurnThrowsAfterItsOwnFifteenSeconds) {
  Party(kOwn, {501});
  TSC_MultiDiceHandle& t = OpenParty(1'000);
  Dispatch(171, U8(6));
  Sent();
  for (int s = 1; s < 15; ++s) {
    Step(1'000);
    t.Draw();
    EXPECT_EQ(t.SecondsLeft(), 15 - (s + 1)) << s;
  }
  Step(999);
  t.Draw();
  EXPECT_EQ(t.FState, 5);
  EXPECT_TRUE(Sent().empty());
  Step(1);
  t.Draw();
  EXPECT_EQ(t.FState, 7);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x03", 2)});

  // A quick turn: thrown by a click within its first second.
  Dispatch(171, U8(6));
  Step(300);
  Press(t, kThrowButton.X, kThrowButton.Y);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x03", 2)});
  Step(20'000);
  Dispatch(171, U8(6));
  EXPECT_EQ(t.SecondsLeft(), 14);
  Step(100);
  t.Draw();
  EXPECT_EQ(t.FState, 5);
  EXPECT_TRUE(Sent().empty());
  Step(14'900);
  t.Draw();
  EXPECT_EQ(t.FState, 7);
  EXPECT_EQ(Sent(), TLines{std::string("\x87\x03", 2)});
}

// A table opened without a party waits as a member would and shows no player texts;
// a party list longer than six seats its first six.
TEST_F(DiceTables, APartyTableWithoutAPartyOnlyNotes) {
  TSC_MultiDiceHandle& t = OpenParty(1'000);
  EXPECT_FALSE(t.FHasParty);
  EXPECT_EQ(t.FState, 1);
  Press(t, kStakeButton.X, kStakeButton.Y);
  EXPECT_EQ(TakeNotices(), TLines{"等待队长输入赌注"});
  t.Draw();
  Fresh();

  Party(kOwn, {1, 2, 3, 4, 5, 6});
  SessionSlot(&TWorldState::wb_PartyManager)->Find(kPartyId)->FCount = 9;
  TSC_MultiDiceHandle& full = OpenParty(1'000);
  EXPECT_EQ(full.FPlayers[6], 6u);
  full.Draw();
}

}  // namespace
