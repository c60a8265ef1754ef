// The own character record as a whole: closing the bag's gaps with the item bar
// following its entries, clearing, restoring and the figure's status display.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "world/Role.h"

namespace {

// Exercises the role record on its own, with a world fixture behind it for the tests that need an
// own character. The item-bar pages live in the fixture and reach the role through FPagesAnswer,
// which is built from FWorld, FPages and FShownPage and so has to be declared after them.
// FShownPage counts from 1 while FPages is indexed from 0, so page 1 is FPages[0]. Compaction
// tests fill a section by hand, including Used, then compare the positions in the pages and on the
// bar.
class RoleTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
  }
  void TearDown() override {
    WorldFixture::TearDown();
  }
  static TRoleBagEntry Entry(uint16_t item, uint8_t state = 0) { return TRoleBagEntry{item, 3, 9, 1, state, 0}; }

  Twb_Role FRole;
  TItemBarPages FPages{};
  int FShownPage = 1;
  TModuleSession FWorld;
  TItemBarPagesAnswer FPagesAnswer{FWorld.Modules, &FPages, FShownPage};
};

TEST_F(RoleTest, CompactingMovesEntriesDownAndTheBoundBarSlotFollows) {
  TRoleBagSection& bag = FRole.Bag(3);
  bag.Entries[0] = Entry(101);
  bag.Entries[3] = Entry(103);
  bag.Entries[7] = Entry(107, 20);  // reserved by an item-bar slot
  bag.Used = 8;
  bag.Count = 3;
  // Position 7 and item 107 tie this slot to the reserved entry. Closing the gaps moves the
  // entries at 0, 3 and 7 to 0, 1 and 2, so the position has to become 2.
  const TRoleItemBarSlot bound{107, 3, 9, 1, 7, 1, 1};
  FPages[0][2] = bound;   // the page on show
  FPages[4][0] = bound;   // another page standing for the same entry
  FRole.FItemBar[2] = bound;
  FRole.CompactBag();
  EXPECT_EQ(bag.Used, 3);
  EXPECT_EQ(bag.Entries[0].Item, 101);
  EXPECT_EQ(bag.Entries[1].Item, 103);
  EXPECT_EQ(bag.Entries[2].Item, 107);
  for (int i = 3; i < 8; ++i) EXPECT_EQ(bag.Entries[i].Item, 0) << i;
  EXPECT_EQ(FPages[0][2].BagPos, 2);
  EXPECT_EQ(FPages[4][0].BagPos, 2);
  // The last page that matched is page 5, not the one on show: the bar keeps its slot.
  EXPECT_EQ(FRole.FItemBar[2].BagPos, 7);
}

TEST_F(RoleTest, TheBarOnShowFollowsWhenItsPageWasTheLastToMatch) {
  TRoleBagSection& bag = FRole.Bag(1);
  bag.Entries[2] = Entry(55, 20);
  bag.Used = 3;
  const TRoleItemBarSlot bound{55, 3, 9, 1, 2, 1, 2};
  FPages[1][6] = bound;
  // FPages[1] is page 2, so the only page that matches is also the one on show, and the bar's copy
  // moves from 2 to 0 with it.
  FShownPage = 2;
  FRole.FItemBar[6] = bound;
  FRole.CompactBag();
  EXPECT_EQ(bag.Used, 1);
  EXPECT_EQ(FPages[1][6].BagPos, 0);
  EXPECT_EQ(FRole.FItemBar[6].BagPos, 0);
}

TEST_F(RoleTest, OnlyReservedEntriesOfSectionsOneAndThreeMoveTheBar) {
  TRoleBagSection& bag = FRole.Bag(2);
  bag.Entries[4] = Entry(66, 20);
  bag.Used = 5;
  FPages[0][0] = TRoleItemBarSlot{66, 3, 9, 1, 4, 1, 1};
  FRole.CompactBag();
  EXPECT_EQ(bag.Entries[0].Item, 66);
  // The entry itself moved from 4 to 0, but the slot keeps 4 because section 2 does not update the
  // bar, even for state 20.
  EXPECT_EQ(FPages[0][0].BagPos, 4);
}

TEST_F(RoleTest, ClearingTheBagKeepsThePouch) {
  FRole.Bag(5).Entries[0] = Entry(9);
  FRole.Bag(5).Used = FRole.Bag(5).Count = 1;
  FRole.FBagCount = 1;
  FRole.FEquip[5].Item = 11;
  FRole.FItemBar[0].Item = 12;
  FRole.FPouch[3].Item = 13;
  FRole.ClearBag();
  EXPECT_EQ(FRole.Bag(5).Entries[0].Item, 0);
  EXPECT_EQ(FRole.Bag(5).Used, 0);
  EXPECT_EQ(FRole.FBagCount, 0);
  EXPECT_EQ(FRole.FEquip[5].Item, 0);
  EXPECT_EQ(FRole.FItemBar[0].Item, 0);
  EXPECT_EQ(FRole.FPouch[3].Item, 13);
}

TEST_F(RoleTest, RestoringKeepsEffect17) {
  FRole.FEssenceMax = 80;
  FRole.FVitalityMax = 900;
  FRole.FInnerForceMax = 50;
  FRole.FSpiritMax = 70;
  FRole.FStatus.fill(5);
  FRole.RestoreAll();
  EXPECT_EQ(FRole.FEssence, 80);
  EXPECT_EQ(FRole.FVitality, 900);
  EXPECT_EQ(FRole.FInnerForce, 50);
  EXPECT_EQ(FRole.FSpirit, 70);
  // Every effect starts at 5, so a 0 shows it was cleared; only index 17 keeps its 5.
  for (int e = 0; e < Twb_Role::kStatusCount; ++e) EXPECT_EQ(FRole.FStatus[e], e == 17 ? 5 : 0) << e;
}

TEST_F(RoleTest, TheStatusDisplayOfTheOwnCharacter) {
  Twb_Man* own = AddOwn(1);
  // Starting with all bits and all shown flags set reveals what the sync clears: the low six bits
  // of FStateByte2 survive (0x3F), and shown flags without an active status drop to 0.
  own->FStateByte2 = 0xFF;
  own->FStatusShown.fill(1);
  FRole.FStatus[3] = 1;
  FRole.FStatus[9] = 1;
  FRole.FStatus[22] = 4;
  FRole.SyncStatusDisplay();
  EXPECT_EQ(own->FStateByte1, 0x02);
  EXPECT_EQ(own->FStateByte2, 0x3F);
  EXPECT_EQ(own->FStatusShown[21], 0);
  EXPECT_EQ(own->FStatusShown[22], 1);
  EXPECT_EQ(own->FStatusShown[15], 0);

  FRole.FStatus = {};
  FRole.FStatus[15] = 1;  // not among the poisons of bit 7
  FRole.FStatus[2] = 1;
  FRole.FGuardianSmoke = 1;
  FRole.SyncStatusDisplay();
  // FStateByte1 is built anew on each sync: the earlier 0x02 is gone with its statuses, and status
  // 15 has not set bit 7.
  EXPECT_EQ(own->FStateByte1, 0x40);
  EXPECT_EQ(own->FStateByte2, 0x7F);
  FRole.FStatus[12] = 1;
  FRole.SyncStatusDisplay();
  // Status 12 does set bit 7, on top of what was there: 0x40 + 0x80 = 0xC0.
  EXPECT_EQ(own->FStateByte1, 0xC0);
}

TEST_F(RoleTest, ArtRecordsCloseUpInTheirOrder) {
  FRole.FArts[1].ArtNo = 11;
  FRole.FArts[4].ArtNo = 14;
  // The highest index used here has to move as well, and its old place must be emptied, or the art
  // would be listed twice.
  FRole.FArts[49].ArtNo = 49;
  FRole.CompactArtRecords();
  EXPECT_EQ(FRole.FArts[0].ArtNo, 11);
  EXPECT_EQ(FRole.FArts[1].ArtNo, 14);
  EXPECT_EQ(FRole.FArts[2].ArtNo, 49);
  EXPECT_EQ(FRole.FArts[3].ArtNo, 0);
  EXPECT_EQ(FRole.FArts[49].ArtNo, 0);
}

TEST_F(RoleTest, TheRoleReadsItsNameAndIdsFromTheOwnCharacter) {
  // Without an own character the getters answer with an empty name and 0; the setters further down
  // write through to that character's player record, so it has to be added first.
  EXPECT_EQ(FRole.GetName(), "");
  EXPECT_EQ(FRole.GetSectId(), 0);
  Twb_Man* own = AddOwn(1);
  own->SetName("Me");
  FRole.SetSectId(12);
  FRole.SetOrgId(7);
  FRole.SetPartyId(3);
  EXPECT_EQ(FRole.GetName(), "Me");
  EXPECT_EQ(own->FPlayer->FSectId, 12);
  EXPECT_EQ(FRole.GetOrgId(), 7);
  EXPECT_EQ(FRole.GetPartyId(), 3);
}

TEST(RoleClamps, AddsStopAtZeroAndTheWordRefusesItsTop) {
  int32_t i = 5;
  Twb_Role::AddClampedInt(&i, -9);
  EXPECT_EQ(i, 0);
  i = 2'147'483'000;
  Twb_Role::AddClampedInt(&i, 1'000);
  EXPECT_EQ(i, 2'147'483'647);
  uint16_t w = 65'000;
  // The word does not saturate: 65,600 would pass 65,535, so the whole addition is dropped, while
  // 535 lands exactly on the top and is accepted. Below zero it stops at 0, like the int.
  Twb_Role::AddClampedWord(&w, 600);
  EXPECT_EQ(w, 65'000);
  Twb_Role::AddClampedWord(&w, 535);
  EXPECT_EQ(w, 65'535);
  Twb_Role::AddClampedWord(&w, -70'000);
  EXPECT_EQ(w, 0);
}

}  // namespace
