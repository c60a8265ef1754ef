// The dice tables and the word lottery as the stage receives their messages: the
// table's seats, states and money, the draw's lines and the tickets it takes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/minigames/DiceTables.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/Pastimes.h"
#include "support/LentItemRecords.h"
#include "world/Role.h"
#include "scene/SceneStayState.h"

namespace {

constexpr uint16_t kPastimeTicket = 40322, kOtherTicket = 40323;

struct PastimeMessages : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;
  Twb_Role& Role() { return *wb_Role1; }
  void SetUp() override {
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kPastimeTicket, 20);
    records->Define(kOtherTicket, 20);
    Role().ClearBag();
  }
  void TearDown() override {
    ResetDiceTables();
    records.reset();
    OthersFixture::TearDown();
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
  TSC_MultiDiceHandle& Party() { return *static_cast<TSC_MultiDiceHandle*>(SessionSlot(&TSceneStayState::wb_MultiDiceHandle)); }
  int BagCount(uint16_t item) {
    int n = 0;
    for (const TRoleBagEntry& e : Role().FBag3.Entries) n += e.Item == item;
    return n;
  }
};

// The draw names the win against the money carried and takes back every ticket,
// whatever it paid.
TEST_F(PastimeMessages, TheDrawShowsTheWinAndTakesBackEveryTicket) {
  struct TCase {
    uint32_t Before, After;
    std::string Notice;
  };
  const TCase cases[] = {
      {500, 500, "您未中奖"},
      {500, 200, "您未中奖"},
      {500, 1700, "本期字花开奖您共赢得1200元"},
      {0, 0x7FFFFFFF, "本期字花开奖您共赢得2147483647元"},
  };
  for (const TCase& c : cases) {
    Role().ClearBag();
    Role().FMoney = 500;
    Dispatch(164, U16(kPastimeTicket) + U16(3) + U8(1) + U32(c.Before) + U32(77));
    Dispatch(164, U16(kPastimeTicket) + U16(4) + U8(1) + U32(c.Before) + U32(78));
    ASSERT_TRUE(Role().AddBagItem(kOtherTicket, 0, 0, 1));
    EXPECT_EQ(BagCount(kPastimeTicket), 2);
    EXPECT_EQ(Role().FMoney, c.Before);
    EXPECT_EQ(Role().FWordLotteryValue, 78u);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>(2, "您已经成功购得字花"));
    Dispatch(165, U32(c.After));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.Notice});
    EXPECT_EQ(Role().FMoney, c.After);
    EXPECT_EQ(BagCount(kPastimeTicket), 0);
    EXPECT_EQ(BagCount(kOtherTicket), 1);
  }
  // A money with the top bit set ends the message before anything changes.
  Dispatch(165, U32(0x80000000u));
  EXPECT_TRUE(TakeNotices().empty());
}

// The word-lottery channel shows only while its switch is on.
TEST_F(PastimeMessages, TheLotteryChatFollowsItsSwitch) {
  settings.FOptions[25] = 0;
  Dispatch(166, "開獎了");
  EXPECT_TRUE(Chat().empty());
  settings.FOptions[25] = 1;
  Dispatch(166, "abc");
  EXPECT_EQ(Chat(), std::vector<std::string>{"<字花>: abc"});
}

// The party table: players leave and the ones behind move up; stakes, confirmations,
// dice and the two ends.
TEST_F(PastimeMessages, ThePartyTableKeepsItsPlayersStatesAndMoney) {
  Dispatch(171, U8(4) + U32(100));  // no table yet: ignored
  EXPECT_EQ(SessionSlot(&TSceneStayState::wb_MultiDiceHandle), nullptr);
  wb_SceneCtrl->FSceneKind = 0;
  Dispatch(154, U8(3));
  ASSERT_NE(SessionSlot(&TSceneStayState::wb_MultiDiceHandle), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 4);
  EXPECT_EQ(wb_SceneCtrl->FDiceKind, 1);
  TSC_MultiDiceHandle& t = Party();
  Dispatch(154, U8(3));  // a second start changes nothing
  EXPECT_EQ(&Party(), &t);
  const uint32_t ids[] = {500, 501, kOwn, 503, 504};
  for (size_t i = 0; i < 5; ++i) t.FPlayers[i] = ids[i];
  t.FPoints[3] = 9;
  t.FConfirmed[4] = true;

  Dispatch(171, U8(2) + U32(kOwn));  // the third of five leaves
  EXPECT_EQ(t.FPlayers[2], 503u);
  EXPECT_EQ(t.FPoints[2], 9);
  EXPECT_EQ(t.FPlayers[3], 504u);
  EXPECT_TRUE(t.FConfirmed[3]);
  EXPECT_EQ(t.FPlayers[4], 0u);
  EXPECT_FALSE(t.FConfirmed[4]);
  EXPECT_EQ(t.FPlayers[6], 0u);

  t.FState = 1;
  Dispatch(171, U8(4) + U32(300));
  EXPECT_EQ(t.FState, 2);
  EXPECT_EQ(t.FPot, 300);
  EXPECT_TRUE(t.FConfirmed[0]);
  Dispatch(171, U8(1) + U32(503));
  EXPECT_TRUE(t.FConfirmed[2]);
  EXPECT_EQ(t.FPot, 600);
  EXPECT_EQ(t.FState, 2);  // not the own id

  Dispatch(171, U8(10) + U8(0) + U32(900));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已有人确认赌注不可变更赌注"});
  EXPECT_EQ(t.FStake, 300);
  EXPECT_EQ(t.FPot, 600);
  Dispatch(171, U8(10) + U8(1) + U32(900));
  EXPECT_EQ(t.FStake, 900);
  EXPECT_EQ(t.FPot, 900);

  Dispatch(171, U8(3) + U32(504) + U8(3) + U8(5));
  EXPECT_EQ(t.FState, 6);
  EXPECT_EQ(t.FPoints[3], 8);
  Dispatch(171, U8(5) + U32(4321));
  EXPECT_EQ(Role().FMoney, 4321u);
  EXPECT_EQ(t.FResultMoney, 4321);
  const std::pair<uint8_t, uint8_t> phases[] = {{6, 5}, {8, 4}, {9, 8}};
  for (auto [sub, state] : phases) {
    Dispatch(171, U8(sub));
    EXPECT_EQ(t.FState, state);
  }
  Dispatch(171, U8(2) + U32(500));  // the leader ends the table
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"队长结束赌局"});
  EXPECT_EQ(SessionSlot(&TSceneStayState::wb_MultiDiceHandle), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);

  Dispatch(154, U8(3));
  Dispatch(171, U8(7));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"赌局取消"});
  EXPECT_EQ(SessionSlot(&TSceneStayState::wb_MultiDiceHandle), nullptr);
}

// The single table's throw: the net is the new money less the money before the
// stakes went down (the money in hand and the stake).
TEST_F(PastimeMessages, TheSingleTableStoresTheDiceAndTheNet) {
  Dispatch(155, U8(1) + U8(2) + U8(3) + U32(900));  // no table: ignored
  EXPECT_NE(Role().FMoney, 900u);
  Role().FMoney = 900;
  Dispatch(154, U8(1));
  auto* t = static_cast<TSC_DiceHandle*>(SessionSlot(&TSceneStayState::wb_DiceHandle));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FDiceKind, 0);
  t->FAreas[24].Stake = 100;
  t->FTotalStake = 100;
  Dispatch(155, U8(6) + U8(5) + U8(4) + U32(1300));
  EXPECT_EQ(t->FState, 2);
  EXPECT_EQ(t->FDice[0], 6);
  EXPECT_EQ(t->FDice[2], 4);
  EXPECT_EQ(t->FNet, 300);
  EXPECT_EQ(Role().FMoney, 1300u);
}

// Every message of the tables and the lottery cut at every length, with the tables
// open and closed, leaves the stage running.
TEST_F(PastimeMessages, EveryPayloadCutAtEveryLength) {
  const std::pair<uint8_t, std::string> samples[] = {
      {154, U8(1)},
      {154, U8(3)},
      {154, U8(4) + U8(2) + U8(2) + "ab" + U8(1) + "c" + U32(77) + U8(2) + U32(9)},
      {155, U8(1) + U8(2) + U8(3) + U32(900)},
      {171, U8(1) + U32(kOwn)},
      {171, U8(3) + U32(kOwn) + U8(1) + U8(2)},
      {171, U8(4) + U32(100)},
      {171, U8(5) + U32(100)},
      {171, U8(10) + U8(1) + U32(100)},
      {164, U16(kPastimeTicket) + U16(3) + U8(1) + U32(10) + U32(5)},
      {165, U32(10)},
      {166, "abc"},
      {171, U8(2) + U32(0)},
  };
  for (const auto& [code, payload] : samples)
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << int(code) << " cut at " << n);
      EXPECT_NO_THROW(Dispatch(code, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

}  // namespace
