// Automatic use from the item bar's pages (essence and spirit items, the training
// pills), the reserved counts, the bag sort with the references that follow its
// entries, and the play assistant's use of the first piece.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "EquipWorld.h"
#include "net/requests/MsgSender.h"
#include "support/FakeKeys.h"
#include "world/KTime.h"
#include "world/Man.h"

namespace {

// Item, value, wear and count of a use request.
using TUse = std::tuple<int, int, int, int>;

class RoleAutoUse : public EquipWorld {
 protected:
  static constexpr uint16_t kEssence = 28100, kEssence2 = 28101, kSpirit = 28102, kOther = 28103;
  static constexpr uint16_t kTrainPill = 28203, kInnerPill = 28204;

  void SetUp() override {
    EquipWorld::SetUp();
    wb_MsgSender->SetCheckKeys(&FKeys);  // use requests carry a check byte
    Define(kEssence, kKind3).Effects[0] = ItemEffect{22, 100};
    // The second slot counts for essence too; the first is another attribute.
    ItemRecord& essence2 = Define(kEssence2, kKind3);
    essence2.Effects[0] = ItemEffect{23, 999};
    essence2.Effects[1] = ItemEffect{22, 150};
    Define(kSpirit, kKind3).Effects[2] = ItemEffect{26, 40};  // spirit may stand in the third slot
    Define(kOther, kKind3).Effects[0] = ItemEffect{23, 50};
    Define(kTrainPill, kKind3);
    Define(kInnerPill, kKind3);
    role.FEssence = 50;
    role.FEssenceMax = 500;
  }
  // A stored slot as the bar fills it, with its bag entry reserved at Pos.
  void Store(int page, int slot, uint16_t item, uint8_t wear, int32_t pos, uint16_t value = 3) {
    FPages[static_cast<size_t>(page - 1)][static_cast<size_t>(slot)] =
        TRoleItemBarSlot{item, value, wear, 1, static_cast<uint16_t>(pos), 0, static_cast<uint8_t>(page)};
    Put(3, static_cast<size_t>(pos), item, wear, 20, value);
    if (page == FShownPage) role.LoadItemBarPage();
  }
  std::vector<TUse> Uses() {
    std::vector<TUse> out;
    for (const std::string& m : Sent()) {
      if (m.size() < 7 || m[0] != 0x0B) continue;
      const auto b = [&](size_t i) { return static_cast<uint8_t>(m[i]); };
      out.emplace_back(b(1) | b(2) << 8, b(3) | b(4) << 8, b(5), b(6));
    }
    return out;
  }
  uint16_t StoredItem(int page, int slot) const {
    return FPages[static_cast<size_t>(page - 1)][static_cast<size_t>(slot)].Item;
  }
  sender_test::TFakeKeys FKeys;
};

TEST_F(RoleAutoUse, EssenceItemsAreTakenPageByPageUntilTheNextWouldOverfill) {
  Store(1, 0, kEssence, 5, 0);
  Store(1, 3, kOther, 5, 1);
  Store(2, 1, kEssence, 4, 2);  // another wear: a request of its own
  Store(2, 2, kEssence2, 5, 3);
  Store(3, 0, kEssence, 5, 4);  // 50 + 100 + 100 + 150 + 100 = 500: still taken
  Store(3, 1, kEssence, 5, 5);  // 600 would overfill: stays
  Store(4, 0, kEssence, 5, 6);
  EXPECT_TRUE(role.AutoUseEssenceItems());
  EXPECT_EQ(Uses(), (std::vector<TUse>{{kEssence, 3, 5, 2}, {kEssence, 3, 4, 1}, {kEssence2, 3, 5, 1}}));
  EXPECT_EQ(role.FEssenceSkip, 4);
  for (auto [page, slot] : {std::pair{1, 0}, {2, 1}, {2, 2}, {3, 0}}) EXPECT_EQ(StoredItem(page, slot), 0);
  EXPECT_EQ(StoredItem(1, 3), kOther);
  EXPECT_EQ(StoredItem(3, 1), kEssence);
  EXPECT_EQ(StoredItem(4, 0), kEssence);
  // The bar shows the page of the last item taken; the entries are released.
  EXPECT_EQ(FShownPage, 3);
  EXPECT_EQ(role.FItemBar[1].Item, kEssence);
  for (size_t pos : {0u, 2u, 3u, 4u}) EXPECT_EQ(role.Bag(3).Entries[pos].State, 0) << pos;
  EXPECT_EQ(role.Bag(3).Entries[5].State, 20);
}

TEST_F(RoleAutoUse, AFirstItemThatOverfillsGoesAlone) {
  role.FEssence = 450;
  Store(1, 0, kEssence2, 5, 0);
  Store(1, 1, kEssence2, 5, 1);
  EXPECT_TRUE(role.AutoUseEssenceItems());
  EXPECT_EQ(Uses(), (std::vector<TUse>{{kEssence2, 3, 5, 1}}));
  EXPECT_EQ(role.FEssenceSkip, 1);
  EXPECT_EQ(StoredItem(1, 1), kEssence2);
}

TEST_F(RoleAutoUse, EqualSlotsGoInOneRequestWithTheirCount) {
  Store(1, 0, kEssence, 5, 0);
  Store(1, 1, kEssence, 5, 1);
  Store(1, 2, kEssence, 5, 2, 4);  // another value: its own request
  EXPECT_TRUE(role.AutoUseEssenceItems());
  EXPECT_EQ(Uses(), (std::vector<TUse>{{kEssence, 3, 5, 2}, {kEssence, 4, 5, 1}}));
}

TEST_F(RoleAutoUse, TheUsesCountedByValue51LimitTheItems) {
  const struct {
    uint16_t Value51;
    size_t Used;
    uint8_t Skip;
  } cases[] = {{0, 3, 3}, {12, 2, 2}, {13, 1, 1}, {14, 1, 1}, {15, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value51);
    FPages = {};
    role.FEssenceSkip = 0;
    role.FValue51 = c.Value51;
    role.FEssence = 0;
    for (int i = 0; i < 3; ++i) Store(1, i, kEssence, 5, i);
    EXPECT_EQ(role.AutoUseEssenceItems(), c.Used > 0);
    int used = 0;
    for (const TUse& u : Uses()) used += std::get<3>(u);
    EXPECT_EQ(static_cast<size_t>(used), c.Used);
    EXPECT_EQ(role.FEssenceSkip, c.Skip);
  }
}

TEST_F(RoleAutoUse, LowEssenceByMaximum) {
  const struct {
    uint16_t Max, Essence;
    bool Low;
  } cases[] = {{0, 599, true},     {0, 600, false},    {1, 79, true},      {600, 79, true},
               {600, 80, false},   {601, 299, true},   {1200, 300, false}, {1201, 599, true},
               {1201, 600, false}, {65535, 599, true}};
  for (const auto& c : cases) {
    role.FEssenceMax = c.Max;
    EXPECT_EQ(role.ShouldAutoUseEssence(c.Essence), c.Low) << c.Max << " " << c.Essence;
  }
}

TEST_F(RoleAutoUse, TheServersEssenceTriggersTheUseAndItsUpdatesAreSkipped) {
  Store(2, 0, kEssence, 5, 0);
  Store(2, 1, kEssence, 5, 1);
  role.FAutoWorkMode = 0;
  role.SetAttribute(22, 50);
  EXPECT_TRUE(Uses().empty());
  role.FAutoWorkMode = 2;
  role.SetAttribute(22, 50);
  EXPECT_EQ(Uses(), (std::vector<TUse>{{kEssence, 3, 5, 2}}));
  // The two updates the uses bring are not a reason to use more.
  Store(3, 0, kEssence, 5, 2);
  role.SetAttribute(22, 60);
  role.SetAttribute(22, 70);
  EXPECT_TRUE(Uses().empty());
  role.SetAttribute(22, 70);
  EXPECT_EQ(Uses().size(), 1u);
}

TEST_F(RoleAutoUse, SpiritItemsHaveNoLimitOfUses) {
  role.FSpirit = 0;
  role.FSpiritMax = 100;
  role.FValue51 = 20;
  Store(1, 0, kSpirit, 5, 0);
  Store(1, 1, kEssence, 5, 1);
  Store(5, 7, kSpirit, 5, 2);
  Store(6, 0, kSpirit, 5, 3);  // 120 would overfill
  EXPECT_TRUE(role.AutoUseSpiritItems());
  EXPECT_EQ(Uses(), (std::vector<TUse>{{kSpirit, 3, 5, 2}}));
  EXPECT_EQ(role.FEssenceSkip, 0);
  EXPECT_EQ(StoredItem(1, 1), kEssence);
  EXPECT_EQ(StoredItem(6, 0), kSpirit);
  // Page 5 is empty now: the bar steps on to page 6.
  EXPECT_EQ(FShownPage, 6);
  // Nothing left that fits: nothing sent.
  role.FSpirit = 100;
  EXPECT_TRUE(role.AutoUseSpiritItems());  // the first one goes even so
  role.FSpirit = 100;
  EXPECT_FALSE(role.AutoUseSpiritItems());
}

TEST_F(RoleAutoUse, TrainingPillsAreFoundOnAnyPageAndStartTheirTimer) {
  const struct {
    void (Twb_Role::*Use)();
    uint16_t Pill;
    size_t Timer;
    uint8_t Twb_Role::*Flag;
    const char* Started;
    const char* Stopped;
  } cases[] = {
      {&Twb_Role::AutoUseTrainingPill, kTrainPill, 2, &Twb_Role::FAutoTrainPill, "「练功丹」药效开始",
       "停止,自动使用「练功丹」"},
      {&Twb_Role::AutoUseInnerForcePill, kInnerPill, 3, &Twb_Role::FAutoInnerPill, "「内力练功丹」药效开始",
       "停止,自动使用「内力练功丹」"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pill);
    FPages = {};
    FShownPage = 1;
    role.LoadItemBarPage();
    role.*c.Flag = 1;
    Store(4, 2, c.Pill, 1, 0, 9);
    Store(4, 3, kOther, 1, 1);
    (role.*c.Use)();
    EXPECT_EQ(Uses(), (std::vector<TUse>{{c.Pill, 9, 1, 1}}));
    EXPECT_EQ(FShownPage, 4);
    EXPECT_EQ(role.FItemBar[2].Item, 0);
    EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
    const KTime& t = *role.FEffectTimers[c.Timer];
    EXPECT_EQ(t.FRunning, 1);
    EXPECT_EQ(t.FDuration, 7200);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Started});
    EXPECT_EQ(role.*c.Flag, 1);
    // None left on any page: the automatic use ends.
    (role.*c.Use)();
    EXPECT_TRUE(Uses().empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Stopped});
    EXPECT_EQ(role.*c.Flag, 0);
  }
}

TEST_F(RoleAutoUse, ThePillStepUsesThePillInsideTheCavesOnly) {
  Store(1, 0, kTrainPill, 1, 0);
  role.FAutoTrainPill = 1;
  FOwn->SetMapNo(13001);
  FOwn->CheckPillTimers();
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_EQ(role.FEffectTimers[2]->FRunning, 1);
  // Running: nothing more is used.
  Store(1, 1, kTrainPill, 1, 1);
  FOwn->CheckPillTimers();
  EXPECT_TRUE(Uses().empty());
}

TEST_F(RoleAutoUse, ReservedEntriesAreCountedInTheItemsSection) {
  Define(5001, kKind1);
  Define(5005, kKind5);
  Put(3, 0, kEssence, 5, 20);
  Put(3, 1, kEssence, 6, 20 | 0x80);  // the price mark is not part of the state
  Put(3, 2, kEssence, 5, 0);
  Put(3, 3, kOther, 5, 20);
  Put(1, 0, 5001, 5, 20);
  Put(5, 0, 5005, 5, 20);
  EXPECT_EQ(role.CountReservedBagItem(kEssence), 2);
  EXPECT_EQ(role.CountReservedBagEntry(kEssence, 3, 5), 1);
  EXPECT_EQ(role.CountReservedBagEntry(kEssence, 3, 6), 1);
  EXPECT_EQ(role.CountReservedBagEntry(kEssence, 4, 5), 0);
  EXPECT_EQ(role.CountReservedBagItem(5001), 1);
  EXPECT_EQ(role.CountReservedBagItem(5005), 0);  // section 5 is never reserved
  EXPECT_EQ(role.CountReservedBagItem(777), 0);   // no record
}

TEST_F(RoleAutoUse, ClearingPageSlots) {
  Store(1, 0, kEssence, 5, 0);
  Store(2, 1, kEssence, 6, 1);
  role.ClearItemBarSlot(8);
  role.ClearItemBarPageSlot(2, 1);
  EXPECT_EQ(StoredItem(2, 1), 0);
  EXPECT_EQ(role.FLastClearedBarPage, 2);
  EXPECT_EQ(role.Bag(3).Entries[1].State, 0);
  EXPECT_EQ(role.FItemBar[0].Item, kEssence);
  role.ClearItemBarPageSlot(1, 0);
  EXPECT_EQ(role.FItemBar[0].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  role.ClearItemBarPageSlot(51, 0);
  role.ClearItemBarPageSlot(1, 8);
}

class RoleBagSort : public RoleAutoUse {};

TEST_F(RoleBagSort, SectionsSortByItemWithFreeEntriesLast) {
  Define(5, kKind2);
  Define(6, kKind2);
  Define(7, kKind2);
  Define(20000, kKind4);
  Define(30000, kKind4);
  Define(8, kKind5);
  Define(9, kKind5);
  const struct {
    int Section;
    std::vector<std::pair<uint16_t, uint8_t>> Before;  // item, state
    std::vector<uint16_t> After;
  } cases[] = {
      {4, {{0, 0}, {30000, 0}, {20000, 0}}, {20000, 30000, 0}},
      {4, {{30000, 0}, {0, 0}, {20000, 0}, {30000, 0}}, {20000, 30000, 30000, 0}},
      // An entry in use is passed to every later one.
      {2, {{5, 17}, {6, 0}, {7, 0}}, {6, 7, 5}},
      {5, {{0, 0}, {9, 0}, {8, 0}}, {0, 9, 8}},  // section 5 stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Section);
    role.Bag(c.Section) = TRoleBagSection{};
    for (size_t i = 0; i < c.Before.size(); ++i) Put(c.Section, i, c.Before[i].first, 1, c.Before[i].second);
    role.SortBagSections();
    std::vector<uint16_t> after;
    for (size_t i = 0; i < c.After.size(); ++i) after.push_back(role.Bag(c.Section).Entries[i].Item);
    EXPECT_EQ(after, c.After);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(RoleBagSort, BarSlotsAndTheBankPositionFollowTheirEntries) {
  Define(20000, kKind3);
  Define(30000, kKind3);
  Define(48012, kKind3);
  Put(3, 0, 30000, 1, 20);
  Put(3, 2, 20000, 1, 20);
  Put(3, 3, 48012, 1, 0);
  FOwn->FBankItemBagPos = 3;
  // The bar on show binds 30000 at 0, a stored page 20000 at 2; a stale slot names an
  // entry that does not hold its piece and keeps its position.
  FPages[0][4] = TRoleItemBarSlot{30000, 3, 1, 1, 0, 1, 1};
  role.LoadItemBarPage();
  FPages[1][0] = TRoleItemBarSlot{20000, 3, 1, 1, 2, 0, 2};
  FPages[1][1] = TRoleItemBarSlot{20000, 3, 1, 1, 3, 0, 2};
  role.SortBagSections();
  const TRoleBagSection& bag = role.Bag(3);
  EXPECT_EQ(bag.Entries[0].Item, 20000);
  EXPECT_EQ(bag.Entries[1].Item, 30000);
  EXPECT_EQ(bag.Entries[2].Item, 48012);
  EXPECT_EQ(role.FItemBar[4].BagPos, 1);
  EXPECT_EQ(FPages[0][4].BagPos, 1);
  EXPECT_EQ(FPages[1][0].BagPos, 0);
  EXPECT_EQ(FPages[1][1].BagPos, 3);
  EXPECT_EQ(FOwn->FBankItemBagPos, 2);
  // The bound slot still releases its own entry.
  role.ClearShortcutItem(4);
  EXPECT_EQ(bag.Entries[1].State, 0);
  EXPECT_EQ(bag.Entries[0].State, 20);
}

TEST_F(RoleAutoUse, TheFirstPieceOfAnItemIsUsedBySection) {
  Define(40001, kKind4);
  const struct {
    int Kind;
    bool InThree, InFour, Used;
  } cases[] = {{1, true, false, true},  {1, false, true, false}, {2, false, true, true}, {2, true, false, false},
               {3, true, false, true},  {3, false, true, true},  {4, true, true, false}, {0, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    role.Bag(3) = TRoleBagSection{};
    role.Bag(4) = TRoleBagSection{};
    // Both sections hold other items first; what is sought stands further on.
    Put(3, 0, kOther, 1);
    Put(4, 0, kOther, 1);
    if (c.InThree) Put(3, 7, 40001, 1);
    if (c.InFour) Put(4, 9, 40001, 1);
    EXPECT_EQ(role.UseFirstBagItem(c.Kind, 40001), c.Used);
    const std::vector<TUse> uses = Uses();
    const std::vector<TUse> expected = c.Used ? std::vector<TUse>{{40001, 3, 1, 1}} : std::vector<TUse>{};
    EXPECT_EQ(uses, expected);
  }
  EXPECT_FALSE(role.UseFirstBagItem(3, 0));
}

}  // namespace
