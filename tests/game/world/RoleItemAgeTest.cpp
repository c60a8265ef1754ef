// Ageing steps, spoiling and equipment wear: which entries age by state, which go with
// which notice, and the wear of worn pieces.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EquipWorld.h"

namespace {

// Runs ageing, rotting and equipment wear on a role and checks the entries left behind together
// with the notices raised. For the length of a test the fixture swaps in its own notice sink,
// which logs shown texts with their colour in FShown and chat lines in FChat. Both logs keep
// growing until a test clears them, so exact comparisons cover everything raised since then.
class RoleItemAge : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    FSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int c) { FShown.push_back({t, c}); },
                                      [this](const std::string& t, int, bool, int) { FChat.push_back(t); }});
  }
  void TearDown() override {
    // The sink's lambdas capture this, so the former sink must be back before the fixture is
    // destroyed.
    SetNoticeSink(FSink);
    EquipWorld::TearDown();
  }
  // The name is stored with its length in byte 0 and no terminator: "bun" becomes 3, b, u, n. The
  // length is not checked against the field.
  ItemRecord& Named(uint16_t item, uint8_t kind, const char* name) {
    ItemRecord& r = Define(item, kind);
    r.Name[0] = static_cast<uint8_t>(std::strlen(name));
    std::memcpy(r.Name + 1, name, std::strlen(name));
    return r;
  }
  struct TShown {
    std::string Text;
    int Colour;
    bool operator==(const TShown&) const = default;
  };
  // A section-3 kind that ages (kinds 18, 19, 20, 28, 35 and 38 do not).
  static constexpr uint8_t kPerishable = 21;
  TNoticeSink FSink;
  std::vector<TShown> FShown;
  std::vector<std::string> FChat;
};

TEST_F(RoleItemAge, CargoAtWearOneFailsTheEscort) {
  Named(47040, kPerishable, "cargo");
  Put(3, 0, 47040, 1);
  role.AgeCarriedItems();
  EXPECT_EQ(role.Bag(3).Entries[0].Item, 0);
  EXPECT_EQ(role.Bag(3).Count, 0);
  EXPECT_EQ(FShown, (std::vector<TShown>{{"保镖失败！", 2}}));
}

TEST_F(RoleItemAge, StepAgesByState) {
  Named(600, kPerishable, "bun");
  // States 0, 16, 17 and 21 lose one wear; 16 and 17 also return to 0 but keep bit 0x80, so 0x80 |
  // 17 ends as 0x80. States 2, 3 and 18 hold their wear, as do wears 200 and 0, and wear 0 does
  // not remove the entry.
  struct {
    uint8_t state, wear;
    uint8_t wearAfter, stateAfter;
  } const cases[] = {
      {0, 5, 4, 0},      {21, 5, 4, 21},  {16, 5, 4, 0},   {0x80 | 17, 5, 4, 0x80}, {2, 5, 5, 2},
      {3, 5, 5, 3},      {0, 200, 200, 0}, {0, 0, 0, 0},   {18, 5, 5, 18},
  };
  for (const auto& c : cases) {
    role.ClearBag();
    Put(3, 0, 600, c.wear, c.state);
    role.AgeCarriedItems();
    const TRoleBagEntry& e = role.Bag(3).Entries[0];
    EXPECT_EQ(e.Item, 600) << int(c.state) << "/" << int(c.wear);
    EXPECT_EQ(e.Wear, c.wearAfter) << int(c.state) << "/" << int(c.wear);
    EXPECT_EQ(e.State, c.stateAfter) << int(c.state) << "/" << int(c.wear);
  }
  role.ClearBag();
  Put(3, 0, 600, 1);
  role.AgeCarriedItems();
  EXPECT_EQ(FShown.back(), (TShown{"bun损坏", 2}));
}

TEST_F(RoleItemAge, ExemptItemsAndSectionFive) {
  Named(58204, kPerishable, "token");
  Named(602, kKind3, "kind20");
  Put(3, 2, 602, 3);
  Named(48040, kPerishable, "pass");
  Named(51054, kKind5, "employer");
  Put(3, 0, 58204, 3);
  Put(3, 1, 48040, 3);
  // In section 3 state 2 would stop the ageing; here wear 1 still falls to 0 and the entry goes.
  Put(5, 0, 51054, 1, 2);
  role.AgeCarriedItems();
  EXPECT_EQ(role.Bag(3).Entries[0].Wear, 3);
  EXPECT_EQ(role.Bag(3).Entries[1].Wear, 3);
  EXPECT_EQ(role.Bag(3).Entries[2].Wear, 3);
  EXPECT_EQ(role.Bag(5).Entries[0].Item, 0);  // section 5 ages whatever its state
  EXPECT_EQ(FShown, (std::vector<TShown>{{"保护雇主失败！", 2}}));
  role.RotItems(2);  // 48040 spoils; 58204 never does
  EXPECT_EQ(role.Bag(3).Entries[0].Item, 58204);
  EXPECT_EQ(role.Bag(3).Entries[0].Wear, 3);
  EXPECT_EQ(role.Bag(3).Entries[1].Wear, 1);
}

TEST_F(RoleItemAge, RotRemovesAtOrBelowTheAmountAndCompacts) {
  Named(601, kPerishable, "fish");
  Named(602, kKind4, "herb");
  Put(3, 0, 601, 5, 2);  // spoiling takes any state
  // 6 - 5 leaves 1, and the entry moves down into position 0, freed by the first fish at 5 - 5.
  Put(3, 1, 601, 6);
  Put(4, 0, 602, 200);
  role.RotItems(5);
  EXPECT_EQ(role.Bag(3).Entries[0].Item, 601);
  EXPECT_EQ(role.Bag(3).Entries[0].Wear, 1);
  EXPECT_EQ(role.Bag(3).Used, 1);
  EXPECT_EQ(role.Bag(4).Entries[0].Wear, 200);
  EXPECT_EQ(FShown, (std::vector<TShown>{{"fish腐坏", 2}}));
}

TEST_F(RoleItemAge, HorseValueFallsWithRot) {
  FOwn->SetHorse(0);
  role.FHorseValue = 5;
  // An amount of 1 takes the value from 5 straight to 1, not to 4, and a second call leaves it
  // there.
  role.RotItems(1);
  EXPECT_EQ(role.FHorseValue, 1u);
  role.RotItems(1);
  EXPECT_EQ(role.FHorseValue, 1u);
}

TEST_F(RoleItemAge, WearWarningAndBreak) {
  Named(26001, kKind1, "sword").EquipSlot = 6;
  // Equipment slots count from 1, so slot 6 is index 5.
  role.FEquip[5] = TRoleEquipSlot{26001, 3, 10, 0};
  role.ApplyEquipmentWear(26001, 3, 3, 10);
  EXPECT_EQ(role.FEquip[5].Wear, 3);
  EXPECT_EQ(FShown, (std::vector<TShown>{{"sword 快要损坏", 1}}));
  EXPECT_EQ(FChat, std::vector<std::string>{"sword 快要损坏"});
  FShown.clear();
  FChat.clear();
  role.ApplyEquipmentWear(26001, 3, 0, 9);  // the old wear must match
  EXPECT_EQ(role.FEquip[5].Item, 26001);
  EXPECT_TRUE(FShown.empty());
  // The same break during a fight changes both texts: the shown one gains a prefix and the chat
  // line names the fight.
  Fight(1);
  role.ApplyEquipmentWear(26001, 3, 0, 3);
  EXPECT_EQ(role.FEquip[5].Item, 0);
  EXPECT_EQ(FShown, (std::vector<TShown>{{"!$*!sword损坏", 2}}));
  EXPECT_EQ(FChat, std::vector<std::string>{"sword 在战斗中损坏"});
}

TEST_F(RoleItemAge, WearOfAPieceJustTakenOff) {
  Named(26002, kKind1, "axe").EquipSlot = 6;
  Put(1, 0, 26002, 8, 0);
  Put(1, 1, 26002, 8, 2);
  // This piece matches in item, value and wear, but state 18 rules it out. The search goes on to
  // the bag, where entry 0 in state 0 is passed over and entry 1 in state 2 is removed.
  role.FEquip[5] = TRoleEquipSlot{26002, 3, 8, 18};  // pending: not this one
  role.ApplyEquipmentWear(26002, 3, 0, 8);
  EXPECT_EQ(role.Bag(1).Entries[0].Item, 26002);
  EXPECT_EQ(role.Bag(1).Entries[1].Item, 0);
  EXPECT_EQ(role.Bag(1).Count, 1);
  EXPECT_EQ(role.FEquip[5].Item, 26002);
  EXPECT_EQ(FChat, std::vector<std::string>{"axe损坏"});
}

}  // namespace
