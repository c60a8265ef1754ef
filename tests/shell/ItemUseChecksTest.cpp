// The rule checks of item use (satiety, art, requirement code, sex; the type-30
// rules; the item bar) and the condition checks of battle and scene, each at the
// boundary where its answer turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "hud/NoteForm.h"
#include "items/ItemBarRule.h"
#include "items/ItemUseChecks.h"
#include "support/LentItemRecords.h"
#include "engine/util/FrameClock.h"
#include "world/PetItemStore.h"
#include "world/Wix_HighLevelSkill.h"
#include "WorldStageFixture.h"
#include "world/WorldState.h"

namespace {

// Drives the item-use checks directly and reads each answer together with the notices it left on
// wb_NoteForm. SetUp lends item records, empties the bag and the notices and sets the online time
// to 0; a test then defines its records, changes wb_Role1, the session values or the fight, and
// calls the check. The battle is a borrowed pointer: InBattle aims wb_DZ_Fight at the fixture's
// own block, and null means no battle. Notices drains what it returns, so an expectation covers
// the calls since the last drain.
struct ItemUseChecks : WorldStage {
  static constexpr uint16_t kFood = 10010, kBook = 10011, kCard = 10012, kFiller = 10013;
  std::unique_ptr<TLentItemRecords> records;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  // Must stay below fightBlock: members are initialised in declaration order, and this reference
  // binds to the block it owns.
  TDZ_Fight& fight = *fightBlock;

  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(300);
    wb_Role1->ClearBag();
    wb_NoteForm->FMessages.clear();
    Online(0);
  }
  void TearDown() override {
    // wb_DZ_Fight outlives the fixture, so it must not keep pointing into fightBlock. The lent
    // records go back before the stage itself is taken down.
    wb_DZ_Fight = nullptr;
    records.reset();
    WorldStage::TearDown();
  }
  // The notices shown since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    wb_NoteForm->FMessages.clear();
    return out;
  }
  void Learn(size_t at, uint16_t art, uint16_t level) {
    wb_Role1->FArts[at].ArtNo = art;
    wb_Role1->FArts[at].Level = level;
    // The count covers slots up to the highest one filled and never shrinks: Learn(0, ...) makes
    // it at least 1, then Learn(1, ...) at least 2.
    wb_Role1->FArtCount = static_cast<uint8_t>(std::max<size_t>(wb_Role1->FArtCount, at + 1));
  }
  void InBattle(uint8_t kind) {
    // Only the kind changes here; player values and the map id set earlier in the test stay in the
    // block.
    fight.FBattleKind = kind;
    wb_DZ_Fight = &fight;
  }
};

using Notes = std::vector<std::string>;

TEST_F(ItemUseChecks, SatietyMayReachExactlyAHundred) {
  ItemRecord& food = records->Define(kFood, 20);
  // Code 40 in the first effect marks the record as food, and code 52 in the second adds its value
  // to satiety: 60 + 40 = 100 passes, 61 + 40 = 101 is refused.
  food.Effects[0].Code = 40;
  food.Effects[1].Code = 52;
  food.Effects[1].Value = 40;
  wb_Role1->FSatiety = 60;
  EXPECT_TRUE(CanUseItem(kFood));
  EXPECT_EQ(Notices(), Notes{});
  wb_Role1->FSatiety = 61;
  EXPECT_FALSE(CanUseItem(kFood));
  EXPECT_EQ(Notices(), Notes{"饱食度太高，无法食用"});
  // Another first effect is no food, whatever it adds.
  food.Effects[0].Code = 41;
  // Satiety is still 61, so only the changed first code lets the item through.
  EXPECT_TRUE(CanUseItem(kFood));
}

TEST_F(ItemUseChecks, TheArtRuleLetsTheSecondInnerArtStandIn) {
  ItemRecord& book = records->Define(kBook, 20);
  book.NeedSkill = 3607;
  book.NeedSkillLevel = 80;
  EXPECT_TRUE(CanUseItem(kBook)) << "an art not learned passes";
  Learn(0, 3607, 50);
  EXPECT_FALSE(CanUseItem(kBook));
  // 3607 stays at 50, below the record's 80, yet the book opens because 3616 is now known; one
  // level less, 59, refuses again.
  Learn(1, 3616, 60);
  EXPECT_TRUE(CanUseItem(kBook)) << "compared as 3616 at 60";
  wb_Role1->FArts[1].Level = 59;
  EXPECT_FALSE(CanUseItem(kBook));
  EXPECT_EQ(Notices(), Notes{}) << "only satiety speaks";
}

TEST_F(ItemUseChecks, RequirementCodesAtTheirBoundaries) {
  ItemRecord& r = records->Define(kBook, 20);
  // Codes 51 and 52 read this skill: the last digit picks the first number (10) or the second
  // (500), and the digits before it give the index, 5. In the same way 151 asks for index 15.
  wb_Role1->FBasicSkills[5] = {10, 500};
  wb_Role1->FReadingLevel = 30;
  struct Case {
    uint32_t code;
    uint16_t need;
    bool ok;
  };
  const Case cases[] = {
      {0, 999, true},     {51, 10, true},    {51, 11, false},  {52, 500, true}, {52, 501, false},
      {53, 999, true},    {170, 30, true},   {170, 31, false}, {172, 1, false},
      // A basic skill past the fifteenth does not exist: refused, but only for the
      // kinds that would read it.
      {151, 0, false},    {152, 0, false},   {153, 0, true},
      // A code that is negative as a signed number is broken data.
      {0x80000001u, 0, false},
  };
  for (const Case& c : cases) {
    r.NeedAttribute = c.code;
    r.NeedAmount = c.need;
    EXPECT_EQ(CanUseItem(kBook), c.ok) << c.code << " " << c.need;
  }
  // Code 0 asks for nothing, as the first row shows, so the sex alone decides below.
  r.NeedAttribute = 0;
  r.NeedSex = 2;
  wb_Role1->FSex = 1;
  EXPECT_FALSE(CanUseItem(kBook));
  wb_Role1->FSex = 2;
  EXPECT_TRUE(CanUseItem(kBook));
}

TEST_F(ItemUseChecks, CountersCapAfterTenThousandHours) {
  Online(480'000);
  wb_Role1->FEffectCounters[1] = 799;
  EXPECT_TRUE(CanUseType30Item(48049, 0, 0));
  wb_Role1->FEffectCounters[1] = 800;
  EXPECT_FALSE(CanUseType30Item(48049, 0, 0));
  EXPECT_EQ(Notices(), Notes{"该效果已达上限"});
  wb_Role1->FEffectCounters[1] = 0;
  // One short of the online boundary refuses even a counter of 0. Unlike the cap it says nothing,
  // which the last drain of the test confirms for this call and the next one.
  Online(479'999);
  EXPECT_FALSE(CanUseType30Item(48049, 0, 0));
  Online(480'000);
  EXPECT_FALSE(CanUseType30Item(48079, 0, 0)) << "past the seventh counter";
  EXPECT_EQ(Notices(), Notes{});
}

TEST_F(ItemUseChecks, ThePackMustFitThreeHundredPlaces) {
  records->Define(kFiller, 20);
  // The refusal text is shared by space and load, so the strength is set high to leave the number
  // of places as the deciding limit.
  wb_Role1->FArmStrength = 100;
  for (int i = 0; i < 282; ++i) ASSERT_TRUE(wb_Role1->AddBagItem(kFiller, 0, 0, 1));
  EXPECT_TRUE(CanUseType30Item(28315, 0, 0)) << "282 + 18 = 300";
  ASSERT_TRUE(wb_Role1->AddBagItem(kFiller, 0, 0, 1));
  EXPECT_FALSE(CanUseType30Item(28315, 0, 0));
  EXPECT_EQ(Notices(), Notes{"空间或负重不足"});
}

TEST_F(ItemUseChecks, HammersMarkTheirUse) {
  EXPECT_TRUE(CanUseType30Item(37299, 0, 0));
  // The check itself sets the mark when it passes, so asking is not free of effects: the same
  // question a second time is refused.
  EXPECT_EQ(wb_Role1->FHammerMarks[0], 1);
  EXPECT_FALSE(CanUseType30Item(37299, 0, 0));
  // Another hammer passes although the first mark is set, so the single notice below comes from
  // the repeated 37299.
  EXPECT_TRUE(CanUseType30Item(37306, 0, 0));
  EXPECT_EQ(Notices(), Notes{"天命锤效果仍在"});
  EXPECT_TRUE(CanUseType30Item(63560, 0, 0));
  EXPECT_FALSE(CanUseType30Item(63561, 0, 0)) << "unlisted";
}

// The two scrolls fill boost slots 13 and 14 from now; a running slot refuses its
// scroll with the slot's text until the advanced-skill timer empties it.
TEST_F(ItemUseChecks, TheBoostScrollsHoldTheirSlotsUntilTheirTimeRunsOut) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  Twix_HighLevelSkill& s = *SessionSlot(&TWorldState::wb_HighLevelSkill);
  // The clock is global and outlives the test, so its value is kept here and put back at the end.
  const uint32_t saved = wb_NowTime;
  wb_NowTime = 5000;
  EXPECT_TRUE(CanUseType30Item(37339, 7, 3));
  EXPECT_EQ(s.FEffects[13].Item, 37339);
  EXPECT_EQ(s.FEffects[13].Value, 7);
  EXPECT_EQ(s.FEffects[13].Tag, 3);
  EXPECT_TRUE(s.EffectRunning(13));
  EXPECT_FALSE(CanUseType30Item(37339, 7, 3));
  // Slot 13 is running at this point and does not hold up the other scroll, which has slot 14.
  EXPECT_TRUE(CanUseType30Item(37340, 0, 0));
  EXPECT_FALSE(CanUseType30Item(37340, 0, 0));
  EXPECT_EQ(Notices(), (Notes{"无极武卷使用中...", "无极铠卷使用中..."}));
  wb_NowTime = 5000 + 600'000;
  // The clock now stands at 605,000, which is 600,000 past the start; the tick then empties the
  // slot and the scroll is accepted again.
  s.Tick();
  EXPECT_FALSE(s.EffectRunning(13));
  EXPECT_TRUE(CanUseType30Item(37339, 1, 1));
  wb_NowTime = saved;
}

TEST_F(ItemUseChecks, CardCollectionsStayOffTheItemBar) {
  // The second argument is the item's type: 44 is kept off the bar, while 20 below may go on it.
  records->Define(kCard, 44);
  EXPECT_FALSE(CanPutOnItemBar(kCard));
  EXPECT_EQ(Notices(), Notes{"此物品不能放置快捷列上"});
  records->Define(kFood, 20);
  EXPECT_TRUE(CanPutOnItemBar(kFood));
}

TEST_F(ItemUseChecks, BattleRefusalsByKind) {
  struct Case {
    int kind;
    int battle;  // -1: no battle
    bool refused;
    // A null text means no notice, not acceptance: kind 3 outside battle is refused silently.
    const char* text;
  };
  const Case cases[] = {
      {0, -1, true, "非战斗中,无法使用"}, {0, 5, false, nullptr},
      {1, -1, false, nullptr},            {1, 6, true, "武林大会,无法使用"},
      {1, 10, true, "门派比武,无法使用"}, {1, 32, true, "模拟比武,无法使用"},
      {1, 18, false, nullptr},            {2, -1, false, nullptr},
      {2, 5, false, nullptr},             {2, 7, true, "非总坛战,无法使用"},
      {3, -1, true, nullptr},             {3, 7, false, nullptr},
      {4, 6, true, "武林大会,无法使用"},  {4, 10, false, nullptr},
      {9, -1, false, nullptr},
  };
  for (const Case& c : cases) {
    // The pointer is set afresh for each row, so no row depends on the battle of the one before.
    if (c.battle < 0) wb_DZ_Fight = nullptr;
    else InBattle(static_cast<uint8_t>(c.battle));
    EXPECT_EQ(CheckBattleUseRefusal(c.kind), c.refused) << c.kind << " in " << c.battle;
    EXPECT_EQ(Notices(), c.text ? Notes{c.text} : Notes{}) << c.kind << " in " << c.battle;
  }
}

TEST_F(ItemUseChecks, AmmunitionNeedsPowerThenAura) {
  // Starts non-empty to show that the check clears the text when nothing refuses, instead of
  // leaving it alone.
  std::string text = "old";
  CheckAmmunitionUse(58605, text);
  EXPECT_EQ(text, "") << "outside battle any round goes";
  InBattle(7);
  fight.FPlayers[0].InnerPower = 349;
  // The aura is just enough, so only the power, one short of 350, can refuse; the next pair swaps
  // the roles.
  wb_Role1->FEvilAura = 20'000;
  CheckAmmunitionUse(58605, text);
  EXPECT_EQ(text, "内力不足");
  fight.FPlayers[0].InnerPower = 350;
  wb_Role1->FEvilAura = 19'999;
  CheckAmmunitionUse(58605, text);
  EXPECT_EQ(text, "煞气不足");
  CheckAmmunitionUse(58603, text);
  EXPECT_EQ(text, "") << "the first of a group needs 250 and 10000";
  // The aura is still 19,999, which refused this round above, so the new text shows that the
  // battle kind is tested before it.
  fight.FBattleKind = 10;
  CheckAmmunitionUse(58605, text);
  EXPECT_EQ(text, "门派比武,无法使用");
  CheckAmmunitionUse(58636, text);
  EXPECT_EQ(text, "") << "no round: no table, no refusal";
}

// The rounds' groups and the class of the weapon in the hand (its item kind 1..5 is
// class 11..15; the six attribute firearms stand for classes of their own).
TEST_F(ItemUseChecks, TheHeldFirearmMustFitTheRound) {
  records->Define(20001, 1);
  records->Define(20002, 2);
  records->Define(20003, 3);
  records->Define(20004, 4);
  records->Define(20005, 5);
  struct Case {
    uint16_t weapon;
    uint16_t round;
    bool fits;
  };
  const Case cases[] = {
      {0, 58603, true},       {0, 58632, true},       {0, 58612, false},      {20002, 58612, true},
      {20002, 58620, true},   {20002, 58603, false},  {20002, 58621, false},  {20001, 58621, true},
      {20001, 58623, true},   {20001, 58624, false},  {20003, 58624, true},   {20003, 58629, true},
      {20003, 58630, false},  {20005, 58633, true},   {20005, 58635, true},   {20005, 58632, false},
      {20004, 58603, false},  {20004, 58612, false},  {15901, 58603, true},   {15902, 58621, true},
      {15903, 58611, false},  {15904, 58612, true},   {15905, 58633, true},   {15906, 58624, true},
  };
  InBattle(7);
  // Power and aura are enough for the rounds in the table, which leaves the weapon as the only
  // reason to refuse.
  fight.FPlayers[0].InnerPower = 350;
  wb_Role1->FEvilAura = 20'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weapon) + " " + std::to_string(c.round));
    // Equipment slot 5 is the hand, and 0 is an empty one. Weapon 20002 has kind 2, class 12: it
    // takes rounds 58612 and 58620 but neither 58603 nor 58621.
    wb_Role1->FEquip[5].Item = c.weapon;
    std::string text = "old";
    CheckAmmunitionUse(c.round, text);
    EXPECT_EQ(text, c.fits ? "" : "手上武器不符");
  }
}

TEST_F(ItemUseChecks, ThePetCarriesTheBackpackInItsOwnGrid) {
  // The pet's items are session state, so they are cleared before and after to keep tests apart.
  SessionValue(&TWorldState::wb_PetItems).Clear();
  EXPECT_FALSE(PetCarriesBackpack());
  SessionValue(&TWorldState::wb_PetItems).FGridB[0].Item = 58205;
  EXPECT_FALSE(PetCarriesBackpack()) << "the second layout is no slot of its own";
  SessionValue(&TWorldState::wb_PetItems).FGridA[99].Item = 58205;
  EXPECT_TRUE(PetCarriesBackpack());
  // The second layout still holds 58205 here, so this also shows again that it does not count.
  SessionValue(&TWorldState::wb_PetItems).FGridA[99].Item = 58204;
  EXPECT_FALSE(PetCarriesBackpack());
  SessionValue(&TWorldState::wb_PetItems).Clear();
}

TEST_F(ItemUseChecks, SafeZonesAndSpecialBattles) {
  Own()->SetMapNo(9607);
  EXPECT_FALSE(IsInHeadquartersSafeZone());
  InBattle(5);
  fight.FPlayers[0].X = 152;
  EXPECT_FALSE(IsInHeadquartersSafeZone());
  // On map 9607 in battle kind 5 the zone starts at column 153; the same column on map 9605 is
  // outside it.
  fight.FPlayers[0].X = 153;
  EXPECT_TRUE(IsInHeadquartersSafeZone());
  Own()->SetMapNo(9605);
  EXPECT_FALSE(IsInHeadquartersSafeZone());

  InBattle(14);
  EXPECT_FALSE(IsSpecialBattle());
  Own()->SetMapNo(4302);
  EXPECT_TRUE(IsSpecialBattle());
  // Leaves the special map, so that only the battle's own map id can give the answer: 127510
  // counts, 127511 does not.
  Own()->SetMapNo(1000);
  fight.FMapId = 127510;
  EXPECT_TRUE(IsSpecialBattle());
  fight.FMapId = 127511;
  EXPECT_FALSE(IsSpecialBattle());
}

TEST_F(ItemUseChecks, UniformsWornOrNamed) {
  EXPECT_TRUE(IsUniformItem(27174));
  EXPECT_FALSE(IsUniformItem(11128)) << "the special-scene uniforms are another list";
  // The third argument is the equipment slot counted from 1, so 9 matches FEquip[8] below.
  records->Define(27174, 5, 9);
  ASSERT_TRUE(wb_Role1->AddBagItem(27174, 0, 0, 1));
  // Item number 0 asks about what the role wears; another number asks about that item itself.
  EXPECT_FALSE(IsUniformItem(0)) << "carried is not worn";
  wb_Role1->FEquip[8].Item = 27174;
  EXPECT_TRUE(IsUniformItem(0));
}

}  // namespace
