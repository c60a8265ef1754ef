// The item messages of a running battle's units (189/20, 185/29, 190/18) and the
// replaced firearm and kite (190/22, 190/23), through the stage's dispatch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "hud/NoteForm.h"
#include "support/LentItemRecords.h"
#include "WorldStageFixture.h"

namespace {

using worldstage::U16;
using worldstage::U32;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string Effect(uint8_t kind, uint32_t id, uint32_t value) { return B({kind}) + U32(id) + U32(value); }
std::string Flag(uint32_t id, uint8_t kind, uint8_t value) { return U32(id) + B({kind, value}); }
std::string Piece(uint16_t item, uint16_t value, uint8_t tag) { return U16(item) + U16(value) + B({tag}); }

struct BattleItemMessages : WorldStage {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  std::unique_ptr<TLentItemRecords> records;
  static constexpr int32_t kOther = 20002, kNpc = 100'300'000;
  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(300);
    records->Define(45307, 5, 3);
    records->Define(45308, 5, 3);
    records->Define(5600, 5, 6);
    wb_Role1->ClearBag();
    fight->FPlayerCount = 2;
    fight->FPlayers[0].Used = 1;
    fight->FPlayers[0].Id = 10001;
    fight->FPlayers[1].Used = 1;
    fight->FPlayers[1].Id = kOther;
    fight->FNpcs[3].Used = 1;
    fight->FNpcs[3].Id = kNpc;
    wb_DZ_Fight = fight.get();
    wb_NoteForm->FMessages.clear();
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    records.reset();
    WorldStage::TearDown();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    wb_NoteForm->FMessages.clear();
    return out;
  }
  Human& OtherUnit() { return fight->FPlayers[1]; }
};

TEST_F(BattleItemMessages, EffectNumbersByKindAndUnit) {
  struct Case {
    const char* what;
    std::string records;
    bool npc;
    size_t entry;
    uint8_t counter, kind, picture;
    int32_t value, start;
  };
  const Case cases[] = {
      {"kind 1, first entry", Effect(1, kOther, 500), false, 0, 1, 1, 33, 500, 500},
      {"kind 24, fourth entry", Effect(24, kOther, 7), false, 3, 1, 24, 59, 7, 7},
      {"an NPC takes every kind on its first entry", Effect(2, kNpc, 90), true, 0, 0, 2, 33, 90, 0},
  };
  for (const Case& c : cases) {
    OtherUnit().FEffectNumbers = {};
    fight->FNpcs[3].FEffectNumbers = {};
    Handle(189, B({20}) + c.records);
    const Human& u = c.npc ? fight->FNpcs[3] : OtherUnit();
    const Human::TEffectNumber& e = u.FEffectNumbers[c.entry];
    EXPECT_EQ(e.Counter, c.counter) << c.what;
    EXPECT_EQ(e.Kind, c.kind) << c.what;
    EXPECT_EQ(e.Picture, c.picture) << c.what;
    EXPECT_EQ(e.Value, c.value) << c.what;
    EXPECT_EQ(e.StartValue, c.start) << c.what;
  }
}

TEST_F(BattleItemMessages, HostileEffectRecordsChangeNothingTheyShouldNot) {
  const auto untouched = [this] {
    for (const Human& u : fight->FPlayers)
      for (const auto& e : u.FEffectNumbers)
        if (e.Picture != 0) return false;
    for (const Human& u : fight->FNpcs)
      for (const auto& e : u.FEffectNumbers)
        if (e.Picture != 0) return false;
    return true;
  };
  const std::string hostile[] = {
      Effect(5, kOther, 1),               // a kind that shows nothing
      Effect(1, 99'999, 1),               // a unit not in the battle
      Effect(1, 199'999'999, 1),          // NPC index 999: beyond the list
      Effect(1, 100'400'000, 1),          // NPC index 4: not in use
      Effect(1, 100'300'001, 1),          // index 3 but another id
      Effect(1, 0x80000000u, 1),          // a negative id
      Effect(1, kOther, 0xFFFFFFFFu),     // a negative value
      Effect(1, kOther, 1).substr(0, 8),  // a partial record
  };
  for (const std::string& h : hostile) Handle(189, B({20}) + h);
  EXPECT_TRUE(untouched());
  // The player count is clamped to the list: a unit beyond it is never reached.
  fight->FPlayerCount = 255;
  Handle(189, B({20}) + Effect(3, 77'777, 1));
  EXPECT_TRUE(untouched());
  // A negative record ends the message: the record before it stays applied.
  Handle(189, B({20}) + Effect(2, kOther, 4) + Effect(1, 0xFFFFFFFFu, 1) + Effect(3, kOther, 5));
  EXPECT_EQ(OtherUnit().FEffectNumbers[1].Value, 4);
  EXPECT_EQ(OtherUnit().FEffectNumbers[2].Picture, 0);
  // Without a battle nothing is read into the units.
  wb_DZ_Fight = nullptr;
  Handle(189, B({20}) + Effect(3, kOther, 9));
  EXPECT_EQ(OtherUnit().FEffectNumbers[2].Picture, 0);
}

TEST_F(BattleItemMessages, StateFlagsMirrorIntoTheUnits) {
  Twb_Man* other = AddOther(kOther);
  ASSERT_NE(other, nullptr);
  OtherUnit().FItemMark = 1;
  Handle(185, B({29}) + Flag(kOther, 3, 2));
  EXPECT_EQ(OtherUnit().FItemMark, 0);  // value 2 clears the mark
  EXPECT_EQ(other->FStateFlags[3], 0);
  Handle(185, B({29}) + Flag(kOther, 3, 1) + Flag(kOther, 6, 1) + Flag(kOther, 1, 1));
  EXPECT_EQ(OtherUnit().FItemMark, 1);
  EXPECT_EQ(OtherUnit().Status[23], 1);
  EXPECT_EQ(other->FStateFlags[6], 1);
  EXPECT_EQ(other->FStateFlags[1], 1);
  // The own character's kind 3 leaves its flag and still reaches its unit; its kinds
  // 4 .. 10 do not reach the unit.
  Handle(185, B({29}) + Flag(10001, 3, 1) + Flag(10001, 4, 1));
  EXPECT_EQ(Own()->FStateFlags[3], 0);
  EXPECT_EQ(fight->FPlayers[0].FItemMark, 1);
  EXPECT_EQ(Own()->FStateFlags[4], 1);
  EXPECT_EQ(fight->FPlayers[0].Status[21], 0);
  // A character not on the map is skipped.
  Handle(185, B({29}) + Flag(55555, 3, 1));
  // In the conference the marks are refused with a notice.
  fight->FBattleKind = 18;
  Notices();
  Handle(185, B({29}) + Flag(kOther, 3, 2));
  EXPECT_EQ(OtherUnit().FItemMark, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"武林大会,无法使用"});
}

TEST_F(BattleItemMessages, MarksAgeOutsideTheContests) {
  fight->FPlayers[0].FItemMark = 2;
  OtherUnit().FItemMark = 1;
  fight->FBattleKind = 10;
  Handle(190, B({18}));
  EXPECT_EQ(OtherUnit().FItemMark, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"门派比武,无法使用"});
  fight->FBattleKind = 1;
  Handle(190, B({18}));
  EXPECT_EQ(OtherUnit().FItemMark, 2);
  EXPECT_EQ(fight->FPlayers[0].FItemMark, 2);
}

TEST_F(BattleItemMessages, SpentFirearmAndKite) {
  Twb_Role& r = *wb_Role1;
  r.FEquip[5] = {5600, 30, 2, 0};
  Own()->FFirearmCopy = {5600, 30, 2};
  Handle(190, B({22}) + Piece(5600, 30, 2) + Piece(0, 0, 0));
  EXPECT_EQ(r.FEquip[5].Item, 0);
  EXPECT_EQ(r.CountBagItem(5600), 0);
  EXPECT_EQ(Own()->FFirearmCopy.Item, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"火枪已损坏"});

  // The kite outside battle: a new one takes the slot, then a spent one goes.
  wb_DZ_Fight = nullptr;
  r.FEquip[2] = {45307, 10, 1, 0};
  Handle(190, B({23}) + Piece(45308, 20, 4));
  EXPECT_EQ(r.FEquip[2].Item, 45308);
  EXPECT_EQ(r.FEquip[2].Value, 20);
  EXPECT_EQ(Own()->FKiteCopy.Item, 45308);
  EXPECT_EQ(Notices(), std::vector<std::string>{});
  Handle(190, B({23, 0}));
  EXPECT_EQ(r.FEquip[2].Item, 0);
  EXPECT_EQ(r.CountBagItem(45308), 0);
  EXPECT_EQ(Own()->FKiteCopy.Item, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"风筝已损坏"});
  // The firearm message outside battle changes nothing.
  r.FEquip[5] = {5600, 30, 2, 0};
  Handle(190, B({22}) + Piece(5600, 30, 2) + Piece(0, 0, 0));
  EXPECT_EQ(r.FEquip[5].Item, 5600);
}

}  // namespace
