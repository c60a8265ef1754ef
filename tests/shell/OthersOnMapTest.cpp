// The other characters on the map as the server reports them: state records (2, 48,
// 97), walk lists (6), placements (7), leaving (98), deaths (29) and the small state
// changes (134, 135, 167), with the probes of codes 6 and 7.
#include <gtest/gtest.h>

#include "net/ServerProbes.h"
#include "scene/MapCtrl.h"
#include "world/Car.h"
#include "world/Role.h"
#include "OthersFixture.h"

namespace {

using OthersOnMap = OthersFixture;

// Records are told apart by id: an unknown id adds a character and a known one is overwritten in
// place, position and map included.
TEST_F(OthersOnMap, StateRecordsBringCharactersOntoTheMapAndUpdateKnownOnes) {
  Dispatch(2, StateRecord(20001, 1260, 930, "店小二") + StateRecord(20002, 1100, 980, "铁匠"));
  ASSERT_NE(Man(20001), nullptr);
  ASSERT_NE(Man(20002), nullptr);
  EXPECT_EQ(Man(20001)->GetName(), "店小二");
  EXPECT_EQ(Man(20002)->GetX(), 1100);
  EXPECT_EQ(Man(20002)->GetMapNo(), 1000);
  // Code 48 changes a character already there, and adds one that is not.
  Dispatch(48, StateRecord(20001, 1300, 940, "店小二", 1001) + StateRecord(20003, 5, 6, "客人"));
  // 20001 stood at x 1260 on map 1000; the one record moves him to 1300 and to map 1001.
  EXPECT_EQ(Man(20001)->GetX(), 1300);
  EXPECT_EQ(Man(20001)->GetMapNo(), 1001);
  EXPECT_EQ(Man(20003)->GetY(), 6);
  // The ride map's characters ride the alternate figure (code 2 only).
  Dispatch(2, StateRecord(20004, 1, 1, "骑手", 3345));
  Dispatch(48, StateRecord(20005, 1, 1, "步行", 3345));
  EXPECT_EQ(Man(20004)->FAltFigureCode, 10102);
  EXPECT_EQ(Man(20005)->FAltFigure, 0);
}

// A list carries no record count, so its end is found by length alone. A third record that is not
// complete must add nobody and must not spoil the two before it.
TEST_F(OthersOnMap, AListCutInsideItsLastRecordMakesTheSameModelAsItsWholeRecords) {
  struct TCase {
    uint8_t Code;
    std::string Whole;
    std::string Partial;
  };
  const std::vector<TCase> cases = {
      {2, StateRecord(20001, 10, 20, "甲") + StateRecord(20002, 30, 40, "乙"), StateRecord(20003, 50, 60, "丙")},
      {48, StateRecord(20001, 10, 20, "甲") + StateRecord(20002, 30, 40, "乙"), StateRecord(20003, 50, 60, "丙")},
      {97, ShortRecord(20001, 10, 20) + ShortRecord(20002, 30, 40), ShortRecord(20003, 50, 60)},
  };
  for (const TCase& c : cases) {
    // The cut stays below the record's full size, so the third record is never whole; cut 0 is the
    // list that ends exactly on a record boundary.
    for (size_t cut = 0; cut < c.Partial.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << "code " << int(c.Code) << " cut " << cut);
      // All three go before each round, because the count below only rises by two if the records
      // add their characters anew.
      wb_ManManager->RemoveMan(20001);
      wb_ManManager->RemoveMan(20002);
      wb_ManManager->RemoveMan(20003);
      const int32_t before = wb_ManManager->FLiveCount;
      Dispatch(c.Code, c.Whole + c.Partial.substr(0, cut));
      EXPECT_EQ(wb_ManManager->FLiveCount, before + 2);
      // Has to be fatal, as the next line reads through the pointer.
      ASSERT_NE(Man(20002), nullptr);
      EXPECT_EQ(Man(20002)->GetX(), 30);
      EXPECT_EQ(Man(20003), nullptr);
    }
  }
}

// With no slot free, the unknown character's record must still be read to its end. Otherwise the
// record behind it would be read from the wrong offset and 20001 would not arrive at 77.
TEST_F(OthersOnMap, AFullTableSkipsTheNewCharactersRecordAndReadsOn) {
  OnMap(20001, "甲", 10, 10);
  // The filling ids start at 30000 to stay clear of 20001, which must be known, and 20009, which
  // must not be.
  for (int32_t id = 30000; wb_ManManager->FLiveCount < Twb_ManManager::kSlots; ++id) wb_ManManager->AddMan(id);
  Dispatch(2, StateRecord(20009, 1, 1, "新") + StateRecord(20001, 77, 88, "甲"));
  EXPECT_EQ(Man(20009), nullptr);
  EXPECT_EQ(Man(20001)->GetX(), 77);
  // The same for the short record, which has its own length: 20001 goes on from 77 to 99.
  Dispatch(97, ShortRecord(20009, 1, 1) + ShortRecord(20001, 99, 88));
  EXPECT_EQ(Man(20001)->GetX(), 99);
}

TEST_F(OthersOnMap, AReportedWalkStartsHalfWayFromTheReportedStart) {
  Twb_Man& m = OnMap(20001, "甲", 100, 100);
  Dispatch(6, WalkEntry(20001, 110, 90, 200, 90));
  // The middle between where he stands and the reported start: (100 + 110) / 2 = 105 and (100 +
  // 90) / 2 = 95. The goal is taken as reported.
  EXPECT_EQ(m.GetX(), 105);
  EXPECT_EQ(m.GetY(), 95);
  EXPECT_EQ(m.FGoalX, 200);
  EXPECT_EQ(m.FGoalY, 90);
  EXPECT_EQ(m.FAction, 1);
}

// Each of the first three entries is passed over for a different reason: the own id, the probe's
// coordinates, an id nobody has. The fourth must still be applied.
TEST_F(OthersOnMap, OwnEntriesAndProbesMoveNobodyAndLaterEntriesStillApply) {
  Twb_Man& m = OnMap(20001, "甲", 100, 100);
  const int32_t ownX = Own().GetX();
  Dispatch(6, WalkEntry(kOwn, 10, 10, 20, 20) +
                  WalkEntry(20001, wb_probe::kWalkProbeX, wb_probe::kWalkProbeY, 500, 500) +
                  WalkEntry(20404, 1, 1, 2, 2) + WalkEntry(20001, 100, 100, 300, 100));
  EXPECT_EQ(Own().GetX(), ownX);
  EXPECT_EQ(Own().FAction, 0);
  EXPECT_EQ(m.FGoalX, 300);  // the entry after the probe
  // Sent() hands over what went out since its last call and empties the list, so each check sees
  // only its own messages.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);  // the probe answered once
  EXPECT_EQ(sent[0], wb_probe::ProbeReply(wb_probe::kWalkProbeReply));
}

// The direction byte alone makes the probe here: the position is the same in both messages, but
// the first leaves him at 100 and is answered, while the second moves him to 300 and is not.
TEST_F(OthersOnMap, APlacementPutsACharacterAndAProbeOnlyAnswers) {
  Twb_Man& m = OnMap(20001, "甲", 100, 100);
  Dispatch(7, U32(20001) + U16(300) + U16(310) + U8(wb_probe::kPlaceProbeDirection));
  EXPECT_EQ(m.GetX(), 100);
  EXPECT_EQ(Sent(), std::vector<std::string>{wb_probe::ProbeReply(wb_probe::kPlaceProbeReply)});
  Dispatch(7, U32(20001) + U16(300) + U16(310) + U8(2));
  EXPECT_EQ(m.GetX(), 300);
  EXPECT_EQ(m.GetY(), 310);
  EXPECT_EQ(m.FDir, 2);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OthersOnMap, PlacingTheOwnFigureClearsItsWalkTargetAndMovesTheFollowPoint) {
  // Any target other than -1 would do; it makes the clearing visible.
  wb_ManManager->FWalkTarget = 7;
  Dispatch(7, U32(kOwn) + U16(640) + U16(480) + U8(4));
  EXPECT_EQ(Own().GetX(), 640);
  EXPECT_EQ(wb_ManManager->FWalkTarget, -1);
  // The follow point is kept in fractions, a little past the figure: 640 gives 640.3 and 480 gives
  // 480.6.
  EXPECT_DOUBLE_EQ(wb_MapCtrl->FFollowX, 640.3);
  EXPECT_DOUBLE_EQ(wb_MapCtrl->FFollowY, 480.6);
}

TEST_F(OthersOnMap, ALeavingGroupLeaderTakesHisGroupAlong) {
  Twb_Man& leader = OnMap(20001, "头");
  Twb_Man& member = OnMap(20002, "员");
  Twb_Group* g = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(20001, "队");
  g->AddMember(member);
  Dispatch(98, U32(20001));
  EXPECT_EQ(Man(20001), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001), nullptr);
  // The member outlives the group, so his pointer to it must be cleared when the group goes.
  EXPECT_EQ(member.FGroup, nullptr);
  (void)leader;
  // A member that leaves leaves no dangling place: the group keeps only his id.
  Twb_Man& other = OnMap(20003, "头二");
  Twb_Group* g2 = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(20003, "队二");
  // He can join the second group because the first one's end left him without any.
  g2->AddMember(member);
  Dispatch(98, U32(20002));
  EXPECT_EQ(g2->FMemberIds[0], 20002);
  // With the member gone from the map, the group's speed comes down to the leader's own; the
  // stored id must be looked up and found absent.
  EXPECT_EQ(other.GetGroupSpeed(), other.FSpeed);
}

TEST_F(OthersOnMap, ADeathRemovesAnotherAndStopsTheOwnFigure) {
  OnMap(20001, "甲");
  const std::string relics = U16(0) + U16(0) + U16(0) + U16(0);
  // Behind the four relic words come an empty bag list, 50 bytes of look and the role block.
  const std::string block = U16(0) + std::string(50, '\0') + WriteRoleBlock(TEnterWorldSpec{});
  Dispatch(29, U32(20001) + relics + block);
  EXPECT_EQ(Man(20001), nullptr);
  // The own figure is set walking first, so that the action of 0 afterwards shows that the death
  // stopped it.
  Own().WalkTo(Own().GetX() + 100, Own().GetY());
  Dispatch(29, U32(kOwn) + relics + block);
  EXPECT_EQ(Own().FAction, 0);
  // Another's death removes the character, the own one keeps the figure.
  EXPECT_NE(wb_ManManager->FOwnMan, nullptr);
}

TEST_F(OthersOnMap, TheOwnDeathReloadsTheBagListAndTheRoleBlockWithNothingWorn) {
  // Worn before, and a bag entry the death's list no longer has.
  wb_Role1->FEquip[0] = TRoleEquipSlot{7, 3, 50, 0};
  wb_Role1->FEquip[5] = TRoleEquipSlot{8, 0, 60, 0};
  TRoleBagSection& bag = wb_Role1->Bag(3);
  bag.Entries[0].Item = 9;
  // One entry is counted in three places, the section's Used and Count and the role's total; all
  // must agree, and the message has to bring them down.
  bag.Used = bag.Count = wb_Role1->FBagCount = 1;
  wb_Role1->FMoney = 5;
  // The role block of the message: only essence maximum, money and level set.
  std::string role(kRoleBlockSize, '\0');
  // Fields sit at fixed byte offsets: two bytes at 0, four at 87 and four at 167. Each replacement
  // is as long as what it replaces, so the block keeps its size.
  role.replace(0, 2, U16(100));
  role.replace(87, 4, U32(1234));
  role.replace(167, 4, U32(9));
  // The count of 0 before the look is the bag list, so the entry set above must vanish.
  Dispatch(29, U32(kOwn) + U16(0) + U16(0) + U16(0) + U16(0) + U16(0) + std::string(kRoleLookSize, '\0') + role);
  EXPECT_EQ(wb_Role1->FMoney, 1234u);
  EXPECT_TRUE(wb_Role1->CompareAttribute(21, 2, 100));
  EXPECT_EQ(wb_Role1->FLevel, 9);
  for (const TRoleEquipSlot& slot : wb_Role1->FEquip) {
    EXPECT_EQ(slot.Item, 0);
    EXPECT_EQ(slot.Value, 0);
    EXPECT_EQ(slot.Wear, 0);
  }
  EXPECT_EQ(wb_Role1->FBagCount, 0);
  EXPECT_EQ(wb_Role1->Bag(3).Used, 0);
}

TEST_F(OthersOnMap, StateBytesMarksAndCartsOfKnownCharacters) {
  Twb_Man& m = OnMap(20001, "甲");
  Dispatch(167, U32(20001) + U8(1) + U8(7));
  Dispatch(167, U32(20001) + U8(2) + U8(9));
  Dispatch(167, U32(20001) + U8(3) + U8(11));
  // The byte after the id picks the field: 1 and 2 set these two, and the message with 3 must
  // leave both as they were.
  EXPECT_EQ(m.FStateByte1, 7);
  EXPECT_EQ(m.FStateByte2, 9);
  // A level of 3 first, so that the 0 from the message is seen as a change.
  m.FTrainLevel = 3;
  Dispatch(135, U32(20001) + U8(0));
  EXPECT_EQ(m.FTrainLevel, 0);
  m.FCart = std::make_unique<Twb_Car>();
  Dispatch(134, U32(20001) + U16(0));
  EXPECT_EQ(m.FCart, nullptr);
  // Unknown ids change nothing.
  Dispatch(167, U32(29999) + U8(1) + U8(1));
  EXPECT_EQ(m.FStateByte1, 7);
}

}  // namespace
