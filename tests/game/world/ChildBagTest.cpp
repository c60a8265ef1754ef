// The own child's bag and equipment: sections, removal rules, counts, equipping and
// the restoring items the child uses for its parent in battle.
#include <gtest/gtest.h>

#include "net/requests/RequestBytes.h"
#include "scene/ChildWorld.h"
#include "world/RequestCapture.h"
#include "battle/DZ_Fight.h"
#include "support/LentItemRecords.h"

namespace {

// Starts each test with the own child present and its bag empty. Items exist only once Define has
// lent them a record.
class ChildBag : public ChildWorld {
 protected:
  static constexpr uint8_t kKind1 = 5, kKind3 = 20;
  void SetUp() override {
    ChildWorld::SetUp();
    AddOwn(kOwnId);
    FChildren->AddChild(kOwnChild);
  }
  void TearDown() override {
    // The lent item records are given back before the base class takes its world down.
    FRecords.reset();
    ChildWorld::TearDown();
  }
  // The tag argument becomes the record's FullValue, the tag that granted items receive. The
  // reference returned lets a caller fill in further fields, as Restorer does with the effects.
  ItemRecord& Define(uint16_t item, uint8_t kind, uint8_t weight = 0, uint8_t tag = 100) {
    ItemRecord& r = FRecords->Define(item, kind);
    r.Weight = weight;
    r.FullValue = tag;
    return r;
  }
  // Sections count from 1 as in the manager's calls, storage from 0: section 3 is FStorage[2].
  const TChildStorageSlot& At(int section, size_t i) const { return FChildren->FStorage[section - 1][i]; }
  // Five bytes an entry: item, value, tag. Bag records, removal lists and use requests share this
  // order.
  static std::string Entry(uint16_t item, uint16_t value, uint8_t tag) {
    return wb_req::U16(item) + wb_req::U16(value) + wb_req::U8(tag);
  }

 private:
  std::unique_ptr<TLentItemRecords> FRecords = std::make_unique<TLentItemRecords>(100);
};

TEST_F(ChildBag, ItemsGoToTheSectionOfTheirKindAndUnknownOrSectionlessItemsAreIgnored) {
  Define(1001, kKind1);
  Define(2001, 12);
  Define(3001, kKind3);
  Define(4001, 34);
  Define(5001, 41);  // the player's fifth section: the child has none
  // AddItem takes the value before the tag, whereas RemoveItem and CountEntries take the tag
  // first. Of these six items, 5001 has no section and 7777 no record, which leaves four.
  for (uint16_t item : {1001, 2001, 3001, 4001, 5001, 7777}) FChildren->AddItem(item, 3, 1);
  EXPECT_EQ(At(1, 0).ItemNo, 1001);
  EXPECT_EQ(At(2, 0).ItemNo, 2001);
  EXPECT_EQ(At(3, 0).ItemNo, 3001);
  EXPECT_EQ(At(4, 0).ItemNo, 4001);
  EXPECT_EQ(FChildren->CountItems(), 4);
}

TEST_F(ChildBag, AFullSectionTakesNoFurtherItem) {
  Define(1001, kKind1);
  // One more than the section holds; the surplus item is dropped and no stored entry is
  // overwritten.
  for (int i = 0; i < TOzm_ChildManager::kStorageSlots + 1; ++i) FChildren->AddItem(1001, 0, 0);
  EXPECT_EQ(FChildren->CountEntries(1, 1001, 0, 0), TOzm_ChildManager::kStorageSlots);
}

TEST_F(ChildBag, ToolsLeaveByTheirLowestTagWhateverTheKindAndValues) {
  Define(45014, kKind3);
  FChildren->AddItem(45014, 7, 3);
  FChildren->AddItem(45014, 7, 1);
  // Tag 3 and value 99 are both ignored: the entry with tag 1 goes, being the lowest. Its slot
  // stays empty, since removal does not compact.
  FChildren->RemoveItem(2, 45014, 3, 99);
  EXPECT_EQ(At(3, 0).Tag, 3);
  EXPECT_EQ(At(3, 1).ItemNo, 0);
  // Tags 9 and 10 sort as "009" and "010".
  Define(45026, kKind3);
  FChildren->AddItem(45026, 0, 10);
  FChildren->AddItem(45026, 0, 9);
  // The hole at index 1 took tag 10, so tag 9 sits at index 2. Without the padding, "10" would
  // sort before "9" and the answer would be 1.
  EXPECT_EQ(FChildren->IndexOfLowestTag(3, 45026), 2);
  EXPECT_EQ(FChildren->IndexOfLowestTag(3, 45010), -1);
  FChildren->RemoveItem(1, 45010, 0, 0);  // none there: nothing moves
  EXPECT_EQ(FChildren->CountItems(), 3);
}

// Kind 1 matches tag and value, kind 2 only mark 16, kind 3 mark 18 together with tag and value.
// In the last case the marked entry has value 5 and the one with value 6 is unmarked, so none
// goes.
TEST_F(ChildBag, OtherItemsLeaveByTheFirstEntryThatTheKindMatches) {
  Define(3001, kKind3);
  FChildren->AddItem(3001, 5, 2);
  FChildren->AddItem(3001, 5, 2);
  FChildren->AddItem(3001, 6, 2);
  struct {
    int Kind;
    uint16_t Value;
    uint8_t Tag;
    int MarkAt;  // entry marked beforehand, -1 none
    uint8_t Mark;
    int Removed;  // -1 none
  } cases[] = {
      {1, 5, 2, -1, 0, 0},   {1, 6, 2, -1, 0, 2},  {1, 5, 3, -1, 0, -1}, {2, 0, 0, -1, 0, -1}, {2, 0, 0, 1, 16, 1},
      {3, 5, 2, -1, 0, -1},  {3, 5, 2, 1, 18, 1},  {3, 6, 2, 1, 18, -1},
  };
  for (const auto& c : cases) {
    // Each case starts again from three unmarked entries with values 5, 5 and 6, so a removal or
    // mark from the case before cannot leak in.
    for (size_t i = 0; i < 3; ++i) FChildren->FStorage[2][i] = {3001, static_cast<uint16_t>(i == 2 ? 6 : 5), 2, 0};
    if (c.MarkAt >= 0) FChildren->FStorage[2][static_cast<size_t>(c.MarkAt)].Mark = c.Mark;
    FChildren->RemoveItem(c.Kind, 3001, c.Tag, c.Value);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(At(3, static_cast<size_t>(i)).ItemNo == 0, i == c.Removed) << "kind " << c.Kind << " entry " << i;
  }
}

TEST_F(ChildBag, CountsWeightMarksTagsAndCompaction) {
  Define(1001, kKind1, 4);
  Define(3001, kKind3, 7);
  FChildren->AddItem(1001, 1, 1);
  FChildren->AddItem(3001, 1, 1);
  FChildren->AddItem(3001, 2, 1);
  FChildren->AddItem(3001, 1, 1);
  for (auto& s : FChildren->FOwn.Equipment) s.Item = 1001;
  EXPECT_EQ(FChildren->CountItems(), 4 + 8);  // the ninth slot is not counted
  // Worn pieces weigh nothing here: one item of 4 and three of 7 give 25, although the equipment
  // holds 1001 as well.
  EXPECT_EQ(FChildren->GetBagWeight(), 4 + 3 * 7);
  EXPECT_EQ(FChildren->CountEntries(1, 3001, 0, 0), 3);
  EXPECT_EQ(FChildren->CountEntries(2, 3001, 1, 1), 2);
  FChildren->MarkItem(3001, 1, 16, 1);
  // The first call marked entry 0. This one passes over it as already marked, and over entry 1 for
  // its value 2, and so marks entry 2.
  FChildren->MarkItem(3001, 1, 18, 1);
  EXPECT_EQ(At(3, 0).Mark, 16);
  EXPECT_EQ(At(3, 2).Mark, 18);
  FChildren->ChangeItemTag(3001, 2, 9, 1);
  EXPECT_EQ(At(3, 1).Tag, 9);
  EXPECT_EQ(FChildren->CountItem(3001, 1), 2);
  FChildren->FStorage[2][0] = {};
  // Later entries move up in order and keep their marks: entry 1 becomes 0, and entry 2 becomes 1
  // with its mark 18.
  FChildren->CompactBag();
  EXPECT_EQ(At(3, 0).Value, 2);
  EXPECT_EQ(At(3, 1).Mark, 18);
  EXPECT_EQ(At(3, 2).ItemNo, 0);
}

TEST_F(ChildBag, GrantedCountsTakeTheItemsOwnTagAndRemovalListsTakeMarkedEntries) {
  Define(3001, kKind3, 0, 55);
  // Pairs of item and count. Item 9999 has no record and adds nothing, and the single byte left
  // over is not read as a pair.
  const std::string counts = wb_req::U16(3001) + wb_req::U16(3) + wb_req::U16(9999) +
                             wb_req::U16(2) + "\x01";
  TPayloadReader r(counts, 191);
  FChildren->AddItemCounts(r);
  EXPECT_EQ(FChildren->CountItem(3001, 55), 3);
  FChildren->MarkItem(3001, 0, 16, 55);
  // Neither listed entry matches a stored value or tag; removal goes by the mark. The first takes
  // the entry marked 16, the second finds no mark left, so three become two.
  const std::string gone = Entry(3001, 1, 1) + Entry(3001, 1, 1);
  TPayloadReader g(gone, 191);
  FChildren->RemoveItems(g);
  EXPECT_EQ(FChildren->CountItem(3001, 55), 2);
}

TEST_F(ChildBag, EquippingSwapsTheOldPieceIntoTheBagAndTakesTheMarkedEntry) {
  Define(1001, kKind1);
  Define(1002, kKind1);
  FChildren->AddItem(1002, 4, 8);
  // The new piece carries mark 18 before it is equipped. Equipping takes that entry out of the bag
  // and puts the old piece in with its own value 1 and tag 2.
  FChildren->MarkItem(1002, 4, 18, 8);
  FChildren->FOwn.Equipment[0] = {1001, 1, 2};
  FChildren->EquipOwnChild(kOwnChild, 1002, 1, 8, 4);
  const TOzm_ChildMan* c = FChildren->FOwnChild;
  EXPECT_EQ(c->FEquip[0].Item, 1002);
  EXPECT_EQ(FChildren->FOwn.Equipment[0].Item, 1002);
  EXPECT_EQ(FChildren->CountEntries(2, 1002, 8, 4), 0);
  EXPECT_EQ(FChildren->CountEntries(2, 1001, 2, 1), 1);
  // Slot 2 is not shown on the figure; slot 10 names none.
  FChildren->EquipOwnChild(kOwnChild, 1001, 2, 2, 1);
  EXPECT_EQ(c->FEquip[0].Item, 1002);
  EXPECT_EQ(c->FEquip[1].Item, 0);
  EXPECT_EQ(c->FEquip[2].Item, 0);
  EXPECT_EQ(FChildren->FOwn.Equipment[1].Item, 1001);
  FChildren->EquipOwnChild(kOwnChild, 1001, 10, 2, 1);
  // Taking the piece off clears both the figure and the equipment, and returns it to the bag with
  // the tag and value passed in.
  FChildren->UnequipOwnChild(kOwnChild, 1002, 1, 8, 4);
  EXPECT_EQ(c->FEquip[0].Item, 0);
  EXPECT_EQ(FChildren->FOwn.Equipment[0].Item, 0);
  EXPECT_EQ(FChildren->CountEntries(2, 1002, 8, 4), 1);
}

TEST_F(ChildBag, AnotherChildOnlyChangesItsVisibleSlots) {
  Define(1001, kKind1);
  const int32_t other = 20001 + 30'000'000;
  FChildren->AddChild(other);
  // Slot 6 is drawn from the figure's third entry, FEquip[2]. For a child that is not the own one
  // the bag stays out of it, so taking the piece off adds no item.
  FChildren->SetVisibleEquipment(other, 1001, 6, 1, 2);
  EXPECT_EQ(FChildren->FindById(other)->FEquip[2].Item, 1001);
  FChildren->UnequipOwnChild(other, 1001, 6, 1, 2);
  EXPECT_EQ(FChildren->FindById(other)->FEquip[2].Item, 0);
  EXPECT_EQ(FChildren->CountItems(), 0);
}

TEST_F(ChildBag, TheSettingsBlockIsZeroedThenTakesTwentyFourBytes) {
  FChildren->SetSettingsBlock(std::string(30, 'x'));
  EXPECT_EQ(FChildren->FOwn.Settings, std::string(24, 'x'));
  // The shorter block follows the longer one to prove that none of the earlier x bytes survive.
  FChildren->SetSettingsBlock("ab");
  EXPECT_EQ(FChildren->FOwn.Settings, std::string("ab") + std::string(22, '\0'));
}

TEST_F(ChildBag, TheBagOfTheOwnChildRecordSkipsEmptyEntries) {
  Define(1001, kKind1);
  std::string entries = Entry(0, 0, 0) + Entry(1001, 3, 4);
  // The record holds 308 entries of five bytes; zeros make the rest empty. Loading replaces the
  // bag, so the item with value 9 disappears and the loaded one takes the first slot.
  entries.resize(308 * 5, '\0');
  FChildren->AddItem(1001, 9, 9);
  FChildren->LoadBag(entries);
  EXPECT_EQ(At(1, 0).Value, 3);
  EXPECT_EQ(FChildren->CountItems(), 1);
}

class ChildRestore : public ChildBag {
 protected:
  // Puts effect 27 first or second and fills the other place with a large effect of another type,
  // so a sum that reads the wrong effect shows up at once.
  void Restorer(uint16_t item, int32_t amount, bool second = false) {
    ItemRecord& r = Define(item, kKind3);
    r.Effects[second ? 1 : 0] = {27, amount};
    r.Effects[second ? 0 : 1] = {5, 1000};
  }
  TRequestCapture FCapture;
};

TEST_F(ChildRestore, ItemsAreUsedWhileTheSumStaysWithinTheLimit) {
  Restorer(3001, 30);
  for (int i = 0; i < 3; ++i) FChildren->AddItem(3001, 1, 2);
  // From 100, two items reach 130 and 160; a third would make 190, above 170, and stays in the
  // bag.
  EXPECT_TRUE(FChildren->UseRestoreItems(27, 100, 170));
  const auto sent = FCapture.Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], sent[1]);
  EXPECT_NE(sent[0].find(std::string("\x1B") + Entry(3001, 1, 2)), std::string::npos);
  EXPECT_EQ(FChildren->CountItem(3001, 2), 1);
}

// 100 is already above the limit of 90, yet one item is still used. The second call finds the bag
// empty, returns false and sends nothing.
TEST_F(ChildRestore, OneItemIsTakenEvenWhenItAloneOvershoots) {
  Restorer(3001, 30, true);
  FChildren->AddItem(3001, 1, 2);
  EXPECT_TRUE(FChildren->UseRestoreItems(27, 100, 90));
  EXPECT_EQ(FCapture.Take().size(), 1u);
  EXPECT_FALSE(FChildren->UseRestoreItems(27, 100, 90));
  EXPECT_TRUE(FCapture.Take().empty());
}

TEST_F(ChildRestore, TheParentsAttributeTriggersItOnlyInBattlesThatAllowIt) {
  Restorer(3001, 30);
  FChildren->AddItem(3001, 1, 2);
  FChildren->FOwn.RestoreLimit = 170;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  TDZ_Fight* saved = wb_DZ_Fight;
  wb_DZ_Fight = &fight;
  fight.FBattleKind = 6;
  FChildren->OnParentAttribute27(100);
  EXPECT_TRUE(FCapture.Take().empty());
  fight.FBattleKind = 1;
  // Here the limit is tested before any item is chosen: at 171 against 170 not even the one item
  // goes.
  FChildren->OnParentAttribute27(171);
  EXPECT_TRUE(FCapture.Take().empty());
  FChildren->OnParentAttribute27(100);
  EXPECT_EQ(FCapture.Take().size(), 1u);
  // The global is put back before fightBlock frees the battle it points to.
  wb_DZ_Fight = saved;
}

}  // namespace
