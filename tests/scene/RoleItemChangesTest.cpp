// Counts, wear and value words the server changes; using and dropping a bag entry;
// the request rate limit on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagItems.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

// Runs the role's item changes against a private connection, sender, notice sink and clock value,
// so that a test can read back what was sent or shown. SetUp saves each global before replacing
// it, and TearDown puts them back while the fixture's members still exist. Requests end up in the
// queues of FCommute, notices in FNotices. Questions the role puts to other modules go through
// FWorld, where a test can register its own answers.
class RoleItemChanges : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    FSavedNow = wb_NowTime;
    FSavedCommute = wb_Commute;
    wb_Commute = &FCommute;
    FSavedSender = wb_MsgSender;
    wb_MsgSender = FSender.get();
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    Define(kPill, kKind3, 1, 50);
    Define(kSword, kKind1, 3, 80);
  }
  void TearDown() override {
    // The sink's lambda holds this fixture's pointer, and the two globals below point into its
    // members; left installed, they would dangle once the fixture is destroyed.
    SetNoticeSink(FSavedSink);
    wb_MsgSender = FSavedSender;
    wb_Commute = FSavedCommute;
    wb_NowTime = FSavedNow;
    BagItems::TearDown();
  }
  // Both queues are added up, so a test need not know which one a request was put in.
  size_t SentCount() const { return FCommute.FNormalQueue.size() + FCommute.FPriorityQueue.size(); }
  static constexpr uint16_t kPill = 630, kSword = 631;
  uint32_t FSavedNow = 0;
  Twb_Commute FCommute;
  Twb_Commute* FSavedCommute = nullptr;
  TOwnSender FSender;
  Twb_MsgSender* FSavedSender = nullptr;
  TNoticeSink FSavedSink;
  TModuleSession FWorld;  // the stage and the items answer through the tests
  std::vector<std::string> FNotices;
};

TEST_F(RoleItemChanges, TakingPiecesGoesByStateAndEmptiesTheBarSlot) {
  Put(3, 0, kPill, 5, 21);
  Put(3, 1, kPill, 5, 0);
  Put(3, 2, kPill, 6, 20);
  Put(3, 3, kPill, 5, 0);
  // The fifth field is the bag position, 2: the slot stands for the entry in state 20 and has to
  // empty when that piece is taken.
  role.FItemBar[1] = TRoleItemBarSlot{kPill, 3, 6, 1, 2, 1, 1};
  role.ChangeItemCount(kPill, -3, 0);
  EXPECT_EQ(role.Bag(3).Entries[0].Item, kPill);  // the auctioned piece stays
  EXPECT_EQ(role.Bag(3).Entries[1].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[2].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[3].Item, 0);
  EXPECT_EQ(role.FItemBar[1].Item, 0);
  EXPECT_EQ(role.Bag(3).Count, 1);
  EXPECT_EQ(role.FBagCount, 1);
  role.ChangeItemCount(kPill, -2, 0);  // the auctioned one, then nothing more
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  EXPECT_EQ(role.FBagCount, 0);
  role.ChangeItemCount(kPill, -2, 0);
  EXPECT_EQ(role.FBagCount, 0);
}

TEST_F(RoleItemChanges, AddingPiecesStopsAtTheFirstRefusal) {
  role.ChangeItemCount(kSword, 2, 7);
  EXPECT_EQ(role.Bag(1).Count, 2);
  EXPECT_EQ(role.Bag(1).Entries[1].Wear, 80);  // the full wear
  role.ChangeItemCount(kSword, 0x7FFFFFFF, 7);  // stops when the bag is full
  // The total includes the two swords added first, so the huge request added 513 more before the
  // bag refused.
  EXPECT_EQ(role.FBagCount, 515);
}

TEST_F(RoleItemChanges, WearValueAndBarUses) {
  Put(3, 0, kPill, 9, 0);
  Put(3, 1, kPill, 9, 0x80 | 4);
  role.FWorkTool = kPill;
  role.FWorkToolValue = 3;
  role.FWorkToolWear = 9;
  // The arguments after the item are its value, the new wear and the old wear. Both entries match
  // 9, and the one whose state contains 4 wins; it loses the 4 but keeps 0x80.
  role.ChangeItemWear(kPill, 3, 8, 9);
  EXPECT_EQ(role.FWorkToolWear, 8);
  EXPECT_EQ(role.Bag(3).Entries[1].Wear, 8);  // the work tool first
  EXPECT_EQ(role.Bag(3).Entries[1].State, 0x80);
  // Entry 1 is at 8 by now, so the old wear 9 matches only entry 0.
  role.ChangeItemWear(kPill, 3, 7, 9);
  EXPECT_EQ(role.Bag(3).Entries[0].Wear, 7);
  role.FEquip[5] = TRoleEquipSlot{kSword, 1, 4, 0};
  role.SetItemValue(kSword, 1, 2, 4);
  EXPECT_EQ(role.FEquip[5].Value, 2);
  // Value 3 becomes 5 on the piece with wear 7, which is entry 0 after the change above; entry 1
  // has wear 8 and is left alone.
  role.SetItemValue(kPill, 3, 5, 7);
  EXPECT_EQ(role.Bag(3).Entries[0].Value, 5);
  role.FItemBar[0] = TRoleItemBarSlot{kPill, 3, 2, 1, 0, 1, 1};
  role.FItemBar[1] = TRoleItemBarSlot{kPill, 3, 0, 1, 0, 1, 1};
  // The slot is found by item, value and remaining uses, so each call has to name the current
  // count: 2 becomes 1, and 1 empties the slot.
  role.ConsumeItemBarUse(kPill, 3, 2);
  EXPECT_EQ(role.FItemBar[0].Wear, 1);
  role.ConsumeItemBarUse(kPill, 3, 1);
  EXPECT_EQ(role.FItemBar[0].Item, 0);
  role.ConsumeItemBarUse(kPill, 3, 0);  // no wrap to 255
  EXPECT_EQ(role.FItemBar[1].Item, 0);
  // A bound slot without an item, pointing at position 1; binding fills in the item from that
  // entry and sets the entry's state to 20.
  role.FItemBar[2] = TRoleItemBarSlot{0, 0, 0, 0, 1, 1, 1};
  role.BindShortcutItem(2);
  EXPECT_EQ(role.FItemBar[2].Item, kPill);
  EXPECT_EQ(role.Bag(3).Entries[1].State, 20);
  role.FItemBar[3].Bound = 1;
  role.FItemBar[3].BagPos = 515;
  role.BindShortcutItem(3);  // logged, nothing written
  EXPECT_EQ(role.FItemBar[3].Item, 0);
}

TEST_F(RoleItemChanges, UsingWaitsOutAComa) {
  Put(1, 0, kSword, 9, 0);
  // The border lies between 31 and 30: at 31 the use is refused with a notice, at 30 it goes
  // through and the entry turns to state 17.
  role.FStatus[9] = 31;
  role.UseBagItem(1, 0, 0);
  EXPECT_EQ(FNotices, std::vector<std::string>{"昏迷中......"});
  EXPECT_EQ(role.Bag(1).Entries[0].State, 0);
  role.FStatus[9] = 30;
  role.UseBagItem(1, 0, 0);
  EXPECT_EQ(role.Bag(1).Entries[0].State, 17);
  role.UseBagItem(5, 0, 0);
  EXPECT_EQ(role.Bag(1).Entries[0].State, 255);
  role.UseBagItem(1, 515, 0);  // logged
  EXPECT_EQ(FNotices.size(), 1u);
}

TEST_F(RoleItemChanges, DropsAreRefusedWithTheirNotices) {
  AddOwn(1, 100, 100);
  bool contest = true, noDrop = false;
  std::vector<int> checked;  // the tags (the entries' wear) the activation rule was asked about
  // The lambdas capture the flags by reference, so flipping contest or noDrop later changes the
  // answer for the next drop.
  const TEventAnswer<TContestRunningAsked> contests(FWorld.Modules, [&](TContestRunningAsked& e) { e.Running = contest; });
  const TEventAnswer<TCommandsLockedAsked> drops(FWorld.Modules, [&](TCommandsLockedAsked& e) { e.Locked = noDrop; });
  const TEventAnswer<TItemActivatedAsked> activation(FWorld.Modules, [&](TItemActivatedAsked& e) {
    checked.push_back(e.Tag);
    e.Refused = e.Tag == 7;
  });
  Put(1, 0, kSword, 9, 0);
  Put(1, 1, kSword, 9, 20);
  Define(632, kKind1).HandlingClass = 8;
  Put(1, 2, 632, 1, 0);
  role.DropBagEntry(1, 0);
  EXPECT_EQ(FNotices.back(), "比赛中无法丢弃物品");
  contest = false;
  role.DropBagEntry(1, 1);  // on the item bar: nothing
  EXPECT_EQ(role.Bag(1).Entries[1].State, 20);
  role.DropBagEntry(1, 2);
  EXPECT_EQ(FNotices.back(), "此物品无法丢弃");
  EXPECT_EQ(SentCount(), 0u);
  noDrop = true;
  role.DropBagEntry(1, 0);  // the stage forbids it: silently nothing
  EXPECT_EQ(role.Bag(1).Entries[0].State, 0);
  noDrop = false;
  Put(1, 3, kSword, 7, 0);
  role.DropBagEntry(1, 3);  // an activated item stays
  EXPECT_EQ(role.Bag(1).Entries[3].State, 0);
  EXPECT_EQ(SentCount(), 0u);
  role.DropBagEntry(1, 0);
  // A drop that passes leaves the entry in place in state 19 and queues one message.
  EXPECT_EQ(role.Bag(1).Entries[0].State, 19);
  EXPECT_EQ(SentCount(), 1u);
  // The list also proves the order: the drop refused by the lock never reached the activation
  // question, otherwise a 9 would come before the 7.
  EXPECT_EQ(checked, (std::vector<int>{7, 9})) << "only the droppable entries are checked";
  role.DropBagEntry(9, 0);
  EXPECT_EQ(SentCount(), 1u);
}

TEST_F(RoleItemChanges, FiveRequestsPassInAWindow) {
  wb_NowTime = 5000;
  std::vector<bool> answers;
  for (uint32_t t : {5000u, 5100u, 5200u, 5300u, 5400u, 6000u, 6001u, 6002u}) {
    wb_NowTime = t;
    answers.push_back(role.CanSendRequest());
  }
  // At 6000 exactly 1000 ms have passed since 5000 and the sixth request is refused; 6001 opens a
  // new window. That 6002 passes too shows that the count restarts: a sliding window would still
  // hold 5100 to 5400 and 6001, five requests.
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true, false, true, true}));
}

}  // namespace
