// The learning check: the first reason, in a fixed order, why the player may not learn
// an art from a master, read from the art's learning rule and the player's record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "fixtures/KFAtrWriter.h"
#include "fixtures/KFLearnWriter.h"
#include "fixtures/KFNameWriter.h"
#include "hud/CommandForm.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/Role.h"

namespace {

using fixtures::TKFLearnSpec;

// Rules in these tests are written for 1206 and, as a decoy, 1205; 1207 is asked for as an art
// without any rule.
constexpr uint16_t kArt = 1206;

// Points the game's globals at objects of its own for the length of one test. The check takes the
// sect from the player and the levels, values and bags from the role, so a test changes whichever
// of the two holds the value it is after.
struct KFLearnCheck : THeadlessTest {
  TTempFolder folder;
  std::string savedData;
  Twb_Role role;
  Twb_ManManager mans;
  Twb_Player player{5000};
  Twb_Role* savedRole = nullptr;
  Twb_ManManager* savedMans = nullptr;
  ItemRecord savedRecord{};
  void SetUp() override {
    THeadlessTest::SetUp();
    // Each exchange keeps the old value for TearDown, which must put it back because the new ones
    // point into this fixture.
    savedData = std::exchange(wb_DataFolder, folder.Client());
    savedRole = std::exchange(wb_Role1, &role);
    savedMans = std::exchange(wb_ManManager, &mans);
    Twb_Man* own = mans.GetByIndex(mans.AddMan(5000));
    mans.FOwnMan = own;
    own->FPlayer = &player;
    player.FSectId = 19;
    // The names of the two arts used as prerequisites; the refusal texts quote them.
    folder.Put("dat/KFName.dat", fixtures::BuildKFNameFile({{1201, "青锋剑法", {}}, {1202, "回风剑法", {}}}));
    // Item 10001 is named in the item table.
    savedRecord = ItemTable[7];
    SetShortStr(ItemTable[7].Name, "铁剑谱");
    // The map leads from an item's number to its row in the table, so both the row and the map
    // entry are set here and both undone in TearDown.
    ItemIndexMap[10001] = 7;
  }
  void TearDown() override {
    ItemIndexMap[10001] = 0;
    ItemTable[7] = savedRecord;
    mans.FOwnMan = nullptr;
    wb_ManManager = savedMans;
    wb_Role1 = savedRole;
    wb_DataFolder = savedData;
    THeadlessTest::TearDown();
  }
  // Writes the rules before creating the manager, so that they are in place whenever it reads
  // them. An empty answer means the art may be learned.
  std::string Check(const std::vector<TKFLearnSpec>& rules, int32_t art = kArt) {
    folder.Put("dat/KFLearn.dat", fixtures::BuildKFLearnFile(rules));
    TSC_KFManager kf;
    return kf.CheckLearnRequirements(art);
  }
  void Learn(uint16_t art, uint16_t level) {
    // An ArtNo of 0 marks a free slot. The first one is taken; with no free slot nothing would be
    // stored.
    for (TRoleArtRecord& a : role.FArts)
      if (a.ArtNo == 0) {
        a.ArtNo = art, a.Level = level;
        return;
      }
  }
};

TEST_F(KFLearnCheck, EachRuleRefusesWithItsOwnText) {
  struct Case {
    const char* What;
    // Rule changes a specification that otherwise keeps its defaults, and Player changes a role
    // that was just reset, so each case differs from a passing one only in what it names.
    std::function<void(TKFLearnSpec&)> Rule;
    std::function<void(Twb_Role&, Twb_Player&)> Player;
    std::string Refusal;
  };
  auto none = [](Twb_Role&, Twb_Player&) {};
  // Puts the condition in the fourth slot and leaves the first three at their defaults, so a check
  // that stopped at the first empty slot would miss it.
  auto cond = [](uint8_t code, int32_t v) {
    return [code, v](TKFLearnSpec& r) { r.CondCode[3] = code, r.CondValue[3] = v; };
  };
  // Limits are tried on both sides: level 49 fails a demand for 50 and 50 meets it, a pk value of
  // 11 fails a limit of 10 and 10 passes. Basic skill codes start at 1, so code 8 is answered from
  // FBasicSkills[7]. Signs matter too: 3,000,000,000 experience read as a signed 32-bit number
  // would be -1,294,967,296 and fall short of 5, while a demand of -1 read as unsigned would be
  // 4,294,967,295 and refuse everybody.
  const std::vector<Case> cases = {
      {"no rule of its own", [](TKFLearnSpec&) {}, none, ""},
      {"another sect", [](TKFLearnSpec& r) { r.Sect = 20; }, none, "门派不符,无法学习"},
      {"the own sect", [](TKFLearnSpec& r) { r.Sect = 19; }, none, ""},
      {"men only", [](TKFLearnSpec& r) { r.SexRule = 0; }, [](Twb_Role& p, Twb_Player&) { p.FSex = 2; },
       "性别不符,无法学习"},
      {"men only, a man", [](TKFLearnSpec& r) { r.SexRule = 0; }, [](Twb_Role& p, Twb_Player&) { p.FSex = 1; }, ""},
      {"women only", [](TKFLearnSpec& r) { r.SexRule = 1; }, [](Twb_Role& p, Twb_Player&) { p.FSex = 1; },
       "性别不符,无法学习"},
      {"castrated only", [](TKFLearnSpec& r) { r.SexRule = 3; }, none, "自宫者才可学习"},
      {"castrated only, castrated", [](TKFLearnSpec& r) { r.SexRule = 3; },
       [](Twb_Role& p, Twb_Player&) { p.FCastrated = 1; }, ""},
      // Rule 2 bars the castrated from the listed arts only (1206 is not listed).
      {"rule 2, an art not listed", [](TKFLearnSpec& r) { r.SexRule = 2; },
       [](Twb_Role& p, Twb_Player&) { p.FCastrated = 1; }, ""},
      {"prerequisite art too low", [](TKFLearnSpec& r) { r.PreArt[1] = 1201, r.PreLevel[1] = 50; },
       [](Twb_Role& p, Twb_Player&) { p.FArts[0] = {0, 49, 0, 1201}; }, "青锋剑法等级需要50级"},
      {"prerequisite art met", [](TKFLearnSpec& r) { r.PreArt[1] = 1201, r.PreLevel[1] = 50; },
       [](Twb_Role& p, Twb_Player&) { p.FArts[3] = {0, 50, 0, 1201}; }, ""},
      {"sect skill", [](TKFLearnSpec& r) { r.SkillCode[2] = 73, r.SkillLevel[2] = 10; }, none,
       "门派技能等级需要10级"},
      {"reading", [](TKFLearnSpec& r) { r.SkillCode[0] = 170, r.SkillLevel[0] = 20; }, none, "读书识字等级需要20级"},
      {"trading", [](TKFLearnSpec& r) { r.SkillCode[0] = 172, r.SkillLevel[0] = 30; },
       [](Twb_Role& p, Twb_Player&) { p.FTradingLevel = 29; }, "交易之道等级需要30级"},
      {"another skill code", [](TKFLearnSpec& r) { r.SkillCode[0] = 74, r.SkillLevel[0] = 30; }, none, ""},
      {"basic skill", [](TKFLearnSpec& r) { r.BasicCode[1] = 8, r.BasicLevel[1] = 300; },
       [](Twb_Role& p, Twb_Player&) { p.FBasicSkills[7].Level = 299; }, "基本轻功等级需要300级"},
      {"basic skill 12", [](TKFLearnSpec& r) { r.BasicCode[0] = 12, r.BasicLevel[0] = 1; }, none,
       "搏击格斗等级需要1级"},
      {"basic skill 16", [](TKFLearnSpec& r) { r.BasicCode[0] = 16, r.BasicLevel[0] = 1; }, none, ""},
      {"strength", cond(30, 40), [](Twb_Role& p, Twb_Player&) { p.FArmStrength = 39; }, "臂力等级需要40级"},
      {"constitution met", cond(36, 40), [](Twb_Role& p, Twb_Player&) { p.FConstitution = 40; }, ""},
      {"comprehension", cond(32, 1), none, "悟性等级需要1级"},
      {"attack", cond(41, 100), none, "攻击力等级需要100级"},
      {"negative attack asked", cond(41, -5), none, ""},
      {"defence", cond(42, 7), none, "防御力等级需要7级"},
      {"experience", cond(43, 100000), [](Twb_Role& p, Twb_Player&) { p.FCombatExp = 99999; }, "实战经验需要100000"},
      {"experience beyond 2^31", cond(43, 5), [](Twb_Role& p, Twb_Player&) { p.FCombatExp = 3000000000u; }, ""},
      {"negative experience asked", cond(43, -1), none, ""},
      {"killing aura", cond(55, 50), none, "煞气需要50"},
      {"pk value too high", cond(56, 10), [](Twb_Role& p, Twb_Player&) { p.FPKValue = 11; }, "pk值不可高于10"},
      {"pk value at the bound", cond(56, 10), [](Twb_Role& p, Twb_Player&) { p.FPKValue = 10; }, ""},
      {"fame", cond(61, 500), none, "名声需要500"},
      {"negative fame asked", cond(61, -500), none, ""},
      {"world experience", cond(68, 800), none, "江湖历练需要800"},
      {"negative world experience asked", cond(68, -2147483647 - 1), none, ""},
      {"tendency", cond(80, 1), [](Twb_Role& p, Twb_Player&) { p.FValue80 = -3; }, "武功顷向不符无法学习"},
      {"an unknown condition", cond(44, 1000), none, ""},
      {"no sect skill allowed", [](TKFLearnSpec& r) { r.ExcludedSkill = 73; },
       [](Twb_Role& p, Twb_Player&) { p.FSectSkill = 1; }, "不可以有门派技能"},
      {"no reading allowed", [](TKFLearnSpec& r) { r.ExcludedSkill = 170; },
       [](Twb_Role& p, Twb_Player&) { p.FReadingLevel = 1; }, "不可以有读书识字技能"},
      {"no trading allowed", [](TKFLearnSpec& r) { r.ExcludedSkill = 172; },
       [](Twb_Role& p, Twb_Player&) { p.FTradingLevel = 1; }, "不可以有交易之道技能"},
      {"no trading allowed, none", [](TKFLearnSpec& r) { r.ExcludedSkill = 172; }, none, ""},
      // Bounds 0 and 0 admit exactly 0.
      {"good and evil 0 and 0, good", [](TKFLearnSpec& r) { r.MinGoodEvil = 0, r.MaxGoodEvil = 0; },
       [](Twb_Role& p, Twb_Player&) { p.FGoodEvil = 1; }, "善恶值不可高于0"},
      {"good and evil 0 and 0, evil", [](TKFLearnSpec& r) { r.MinGoodEvil = 0, r.MaxGoodEvil = 0; },
       [](Twb_Role& p, Twb_Player&) { p.FGoodEvil = -1; }, "善恶值不可低于0"},
      {"good and evil 0 and 0, neither", [](TKFLearnSpec& r) { r.MinGoodEvil = 0, r.MaxGoodEvil = 0; }, none, ""},
      {"evil below the bound", [](TKFLearnSpec& r) { r.MinGoodEvil = -100; },
       [](Twb_Role& p, Twb_Player&) { p.FGoodEvil = -101; }, "善恶值不可低于-100"},
      {"an item missing", [](TKFLearnSpec& r) { r.ItemLow = 10001, r.ItemHigh = 10003; }, none, "缺少铁剑谱"},
      {"the last item of the range", [](TKFLearnSpec& r) { r.ItemLow = 10001, r.ItemHigh = 10003; },
       [](Twb_Role& p, Twb_Player&) { p.Bag(3).Entries[40].Item = 10003; }, ""},
      {"the first item of the range", [](TKFLearnSpec& r) { r.ItemLow = 10001, r.ItemHigh = 10003; },
       [](Twb_Role& p, Twb_Player&) { p.Bag(3).Entries[0].Item = 10001; }, ""},
      {"past the range", [](TKFLearnSpec& r) { r.ItemLow = 10001, r.ItemHigh = 10003; },
       [](Twb_Role& p, Twb_Player&) { p.Bag(3).Entries[0].Item = 10004; }, "缺少铁剑谱"},
      // Only the third section counts.
      {"the item in other sections", [](TKFLearnSpec& r) { r.ItemLow = 10001, r.ItemHigh = 10003; },
       [](Twb_Role& p, Twb_Player&) {
         // 10002 lies inside the range 10001 to 10003, so it is the section alone that keeps it
         // from counting. The refusal names the low end of the range.
         for (int s : {1, 2, 4, 5}) p.Bag(s).Entries[0].Item = 10002;
       },
       "缺少铁剑谱"},
      {"an item the table does not name", [](TKFLearnSpec& r) { r.ItemLow = 20001, r.ItemHigh = 20001; }, none,
       "缺少"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The role is shared by all the cases, so what one case set would reach the next without this
    // reset. It has to come before the case's own change.
    role.FArts = {}, role.FBasicSkills = {};
    // The default is a man, not castrated, without skills; the sect stays 19 from SetUp. Cases
    // that leave the player alone rely on these values.
    role.FSex = 1, role.FCastrated = 0, role.FSectSkill = 0, role.FReadingLevel = 0, role.FTradingLevel = 0;
    role.FArmStrength = role.FConstitution = role.FInsight = 0;
    role.FValue41 = role.FValue42 = role.FEvilAura = 0;
    role.FCombatExp = role.FFame = role.FJianghuExp = 0;
    role.FPKValue = 0, role.FValue80 = 0, role.FGoodEvil = 0;
    for (int s = 1; s <= 5; ++s) role.Bag(s).Entries = {};
    c.Player(role, player);
    TKFLearnSpec rule;
    rule.ArtId = kArt;
    c.Rule(rule);
    // Another art's rule stands first; only the art's own one counts.
    TKFLearnSpec other;
    // The player's sect is 19, so if this row were used the answer would be the sect refusal in
    // each case.
    other.ArtId = 1205, other.Sect = 99;
    EXPECT_EQ(Check({other, rule}), c.Refusal);
  }
}

TEST_F(KFLearnCheck, TheFirstRefusalInOrderIsTheOneShown) {
  // This rule fails at every step at once. Its fields are set in the reverse of the order in which
  // the check goes through them: the sect comes first and the item last.
  TKFLearnSpec rule;
  rule.ArtId = kArt;
  rule.ItemLow = rule.ItemHigh = 10001;
  rule.MaxGoodEvil = 0;
  rule.ExcludedSkill = 170;
  // Slot 0 is empty and the failing codes run 31 then 30, so the expected texts tell slot order
  // from code order. The basic skills 3 then 1 do the same.
  rule.CondCode = {0, 31, 30};
  rule.CondValue = {0, 5, 5};
  rule.BasicCode = {3, 1};
  rule.BasicLevel = {9, 9};
  rule.SkillCode = {0, 172, 73};
  rule.SkillLevel = {0, 4, 4};
  rule.PreArt = {0, 1202, 1201};
  rule.PreLevel = {0, 30, 30};
  rule.SexRule = 1;
  rule.Sect = 20;
  role.FSex = 1;
  role.FGoodEvil = 5;
  // A reading level of 1 is what trips the excluded skill 170; it must be back at 0 before the
  // later refusals can show.
  role.FReadingLevel = 1;
  // Each step met in turn uncovers the next refusal; of two failing slots the first.
  const std::vector<std::pair<std::function<void()>, std::string>> steps = {
      {[] {}, "门派不符,无法学习"},
      {[&] { player.FSectId = 20; }, "性别不符,无法学习"},
      {[&] { role.FSex = 2; }, "回风剑法等级需要30级"},
      {[&] { Learn(1202, 30); }, "青锋剑法等级需要30级"},
      {[&] { Learn(1201, 31); }, "交易之道等级需要4级"},
      {[&] { role.FTradingLevel = 4; }, "门派技能等级需要4级"},
      {[&] { role.FSectSkill = 4; }, "基本剑法等级需要9级"},
      {[&] { role.FBasicSkills[2].Level = 9; }, "基本刀法等级需要9级"},
      {[&] { role.FBasicSkills[0].Level = 10; }, "胆识等级需要5级"},
      {[&] { role.FCourage = 5; }, "臂力等级需要5级"},
      {[&] { role.FArmStrength = 5; }, "不可以有读书识字技能"},
      {[&] { role.FReadingLevel = 0; }, "善恶值不可高于0"},
      {[&] { role.FGoodEvil = 0; }, "缺少铁剑谱"},
      {[&] { role.Bag(3).Entries[514].Item = 10001; }, ""},
  };
  folder.Put("dat/KFLearn.dat", fixtures::BuildKFLearnFile({rule}));
  // One manager serves all the steps, so the check must read the role and the player anew at each
  // call and keep nothing from the last answer.
  TSC_KFManager kf;
  for (const auto& [meet, refusal] : steps) {
    meet();
    EXPECT_EQ(kf.CheckLearnRequirements(kArt), refusal);
  }
}

TEST_F(KFLearnCheck, NoRuleNoTableOrLearningFromAPlayerLetEverythingPass) {
  TKFLearnSpec rule;
  rule.ArtId = kArt;
  // The player's sect is 19, so this rule refuses whenever it is consulted. That makes an empty
  // answer below proof that it was not.
  rule.Sect = 20;
  EXPECT_EQ(Check({rule}, 1207), "");
  EXPECT_EQ(Check({rule}, kArt), "门派不符,无法学习");
  // Without the table.
  TTempFolder empty;
  // A folder without any files, so the manager starts with neither rules nor names and must still
  // answer.
  wb_DataFolder = empty.Client();
  {
    TSC_KFManager kf;
    EXPECT_EQ(kf.CheckLearnRequirements(kArt), "");
  }
  wb_DataFolder = folder.Client();
  // While learning from another player the server alone decides.
  Twb_CommandForm commands;
  // The global now points at a local object, so it has to be restored before the test returns. The
  // EXPECT checks in between do not leave the function when they fail, so the last line is
  // reached.
  Twb_CommandForm* const saved = std::exchange(wb_CommandForm, &commands);
  commands.FLearnFromMaster = 1;
  EXPECT_EQ(Check({rule}), "");
  // With the form still in place and only the value back at 0, the refusal returns: it is the
  // value that switches the check off, not the presence of a form.
  commands.FLearnFromMaster = 0;
  EXPECT_EQ(Check({rule}), "门派不符,无法学习");
  wb_CommandForm = saved;
}

}  // namespace
