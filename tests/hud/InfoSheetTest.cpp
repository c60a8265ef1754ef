// The character sheets: the pages the arrows skip, the colours of the values a sect's
// rules bind, the advanced-skill rows, the ailment lines, the sectless weapon block and
// the give-back of resistance points; the merchant sheet's single ailment line.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FakeScene.h"
#include "battle/DZ_Fight.h"
#include "support/EventAnswer.h"
#include "support/FreshFight.h"
#include "support/ModuleSession.h"
#include "world/Player.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "ui/AddButton.h"
#include "ui/DialogDriver.h"
#include "ui/FixedLabel.h"
#include "ui/OKCancelForm.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

// Gives the sheet a whole world of its own: role, scene, managers, and a man for the player. The
// role and the man share the id 5000. The globals point at members here, so TearDown clears them
// before the base class finishes.
class InfoSheet : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    SessionValue(&TWorldState::wb_FactionManager) = &Factions;
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Mans.FOwnMan = Own;
    Role.FId = 5000;
    Sheet = Window<Twb_InfoForm>(150, 30, 523, 458);
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_FactionManager) = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    TDialogDriverTest::TearDown();
  }
  // Leafs from page `from` once in the direction; the page reached.
  int Leaf(int from, bool forward) {
    // Writes the page directly, so a case can start anywhere without leafing there first.
    Sheet->FPage = from;
    forward ? Sheet->PageForward() : Sheet->PageBack();
    return Sheet->FPage;
  }
  void AdvancedSkills(int n) {
    // Fills the first n of the 16 records and empties the rest, so a case with fewer skills is not
    // affected by the one before.
    for (int i = 0; i < 16; ++i) Role.FPracticeRecords[static_cast<size_t>(i)].Skill = i < n ? 1 : 0;
  }

  Twb_Role Role;
  TFakeScene Scene;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_FactionManager Factions;
  Twb_Man* Own = nullptr;
  Twb_InfoForm* Sheet = nullptr;
};

TEST_F(InfoSheet, ArrowsSkipTheAdvancedPagesThatDoNotExist) {
  struct TCase {
    int Skills;
    int From;
    bool Forward;
    int To;
  };
  // Page 6 exists from the first advanced skill and page 7 from the twelfth. With none, leafing
  // goes from 5 straight to 8 and back; with 11 only page 7 is skipped. At either end the page
  // stays where it is.
  const TCase cases[] = {{0, 5, true, 8},  {0, 8, false, 5}, {11, 6, true, 8},  {11, 8, false, 6},
                         {12, 6, true, 7}, {12, 8, false, 7}, {0, 9, true, 9},  {0, 0, false, 0}};
  for (const TCase& c : cases) {
    AdvancedSkills(c.Skills);
    Sheet->Refresh();
    EXPECT_EQ(Leaf(c.From, c.Forward), c.To) << c.Skills << " skills from " << c.From;
  }
  // A single third-tier skill opens page 10. It is then the last page, so the forward button goes
  // away.
  Role.FThirdTierSkills[3].Level = 1;
  Sheet->Refresh();
  EXPECT_EQ(Leaf(9, true), 10);
  EXPECT_FALSE(Sheet->FForwardButton->Visible);
}

TEST_F(InfoSheet, SectRulesPaintValuesRed) {
  struct TCase {
    uint16_t Sect;
    int32_t Aura;
    uint16_t Colour;
  };
  // The two limits differ at the edge: sect 19 still allows 3,000 and turns red at 3,001, while
  // sect 10 is already red at 2,000. The other sects listed, and no sect at all, leave the value
  // white at any of these amounts.
  const TCase cases[] = {{19, 3000, 0xFFFF}, {19, 3001, 0xF800}, {10, 2000, 0xF800}, {10, 1999, 0xFFFF},
                         {25, 2000, 0xFFFF}, {12, 9000, 0xFFFF}, {0, 9000, 0xFFFF}};
  for (const TCase& c : cases) {
    Role.SetSectId(c.Sect);
    Role.FEvilAura = c.Aura;
    Sheet->Refresh();
    EXPECT_EQ(Sheet->FAttributes[13]->FontColor, c.Colour) << c.Sect << " " << c.Aura;
  }
  // Sect 19 binds more than the aura: a negative good-evil value and a PK value of 2 are painted
  // red as well.
  Role.SetSectId(19);
  Role.FGoodEvil = -1;
  Role.FPKValue = 2;
  Sheet->Refresh();
  EXPECT_EQ(Sheet->FRelations[11]->FontColor, 0xF800);
  EXPECT_EQ(Sheet->FRelations[9]->FontColor, 0xF800);
}

TEST_F(InfoSheet, PageValuesAndAdvancedRows) {
  Role.FBirth[4] = 3;
  Role.FBirth[5] = 9;
  // The fields are tier, skill, level and experience. Here 500 shows as 50 %, so this level needs
  // 1,000.
  Role.FPracticeRecords[0] = {2, 7, 6, 500};
  // Tier 0 shows the bare skill name with no level and no percentage.
  Role.FPracticeRecords[1] = {0, 3, 0, 0};
  Role.FPracticeRecords[2] = {1, 12, 1, 1};         // a kind beyond the eleven skills
  Role.FPracticeRecords[3] = {4, 2, 1, 1};          // a tier beyond 星
  // 30,000,000 x 100 is 3,000,000,000, more than a signed 32-bit number holds; divided by the 160
  // this level needs it gives 18,750,000 %.
  Role.FPracticeRecords[4] = {3, 1, 0, 30'000'000}; // x 100 needs 64 bits
  Sheet->Refresh();
  EXPECT_EQ(Sheet->FVitalLabels.Birthday->Caption, "3月9日");
  const std::vector<std::vector<std::string>> rows = {{"(月)打铁", "6", "50 %"},
                                                      {"织布", "", ""},
                                                      {"", "1", "0 %"},
                                                      {"", "1", "0 %"},
                                                      {"(星)伐木", "0", "18750000 %"}};
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Sheet->FAdvRows[r][k]->Caption, rows[r][k]) << r << "," << k;
  // No sect: "无" for sect, rank and sect skill.
  EXPECT_EQ(Sheet->FRelations[2]->Caption, "无");
  EXPECT_EQ(Sheet->FRelations[4]->Caption, "无");
}

TEST_F(InfoSheet, AilmentLinesInTheirOrderAndOnlyFour) {
  Role.FStatus[13] = 5;
  Role.FStatus[14] = 2;
  Role.FStatus[3] = 1;
  Sheet->Refresh();
  // The lines follow an order of their own and not the status index: 3 comes first, then 14, then
  // 13. Unused lines are empty.
  const std::vector<std::string> expected = {"麻痹", "中了物品毒 2 等", "中毒程度 5", ""};
  for (size_t j = 0; j < 4; ++j) EXPECT_EQ(Sheet->FStatusLines[j]->Caption, expected[j]) << j;

  Role.FStatus[1] = Role.FStatus[2] = Role.FStatus[4] = 1;
  Sheet->Refresh();
  // All six ailments are collected but only four lines exist, so the last two are not shown. The
  // newly set ones rank ahead of 13, which drops off the fourth line.
  EXPECT_EQ(Sheet->FStatusCodes.size(), 6u);
  EXPECT_EQ(Sheet->FStatusLines[3]->Caption, "走火入魔");

  Role.FStatus.fill(0);
  Sheet->Refresh();
  EXPECT_EQ(Sheet->FStatusLines[0]->Caption, "无");
}

TEST_F(InfoSheet, SectlessWeaponButtonMovesDown) {
  // No sect is set here, so the button takes the lower place.
  Sheet->FPage = 3;
  Frame();
  EXPECT_EQ(Sheet->wb_InfoWeaponButton->Top, 307);
  EXPECT_EQ(Sheet->wb_InfoWeaponButton->Left, 348);
}

// An attribute weapon in the hand shows the proficiency and points of its record (the
// first of the four whose key is the weapon's); points left show the point button
// with the weapon's key.
TEST_F(InfoSheet, TheAttributeWeaponBlockReadsItsRecord) {
  // The stage's named-weapon records 1..4, as the stage answers for them.
  std::array<TItemInfoWeapon, 5> named{};
  named[1] = {.InstanceId = 41, .Proficiency = 999, .Points = 5};
  named[3] = {.InstanceId = 42, .Proficiency = 1234, .Points = 0};
  // Same key as record 3, but later: the sheet must show 1234 and never the 1 from this record.
  named[4] = {.InstanceId = 42, .Proficiency = 1, .Points = 1};
  TModuleSession world;
  TEventAnswer<TWeaponRecordAsked> records(world.Modules, [&named](TWeaponRecordAsked& e) {
    const int i = e.Index;
    // Leaving Found untouched is the answer for "no such record"; record 2 is empty and ends here
    // too.
    if (e.Strengthened || i < 1 || i > 4 || named[static_cast<size_t>(i)].InstanceId == 0) return;
    e.Found = true;
    e.Weapon = named[static_cast<size_t>(i)];
  });
  struct TCase {
    const char* Name;
    uint16_t Weapon, Key, Sect;
    std::vector<std::string> Texts;  // "x,y text" of the block
    bool Button;
  };
  const std::vector<TCase> cases = {
      {"the first record of the key, sectless", 15903, 42, 0,
       {"368,319 熟练值", "368,336 属性点", "458,319 1234", "458,336 0"}, false},
      {"points to give, in a sect", 15901, 41, 5, {"368,302 熟练值", "368,319 属性点", "458,302 999", "458,319 5"},
       true},
      {"no record of the key", 15906, 43, 5, {}, false},
      {"another weapon", 12000, 41, 5, {}, false},
  };
  Sheet->FPage = 3;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Role.FEquip[5] = {c.Weapon, c.Key, 0, 0};
    Own->FPlayer = nullptr;
    Twb_Player player{5000};
    player.FSectId = c.Sect;
    Own->FPlayer = &player;
    Paint.Texts.clear();
    Frame();
    std::vector<std::string> block;
    // Keeps just the two columns of the block, labels at 368 and values at 458, so other texts of
    // the page do not disturb the comparison.
    for (const auto& t : Paint.Texts)
      if (t.X == 368 || t.X == 458) block.push_back(std::to_string(t.X) + "," + std::to_string(t.Y) + " " + t.Text);
    EXPECT_EQ(block, c.Texts);
    EXPECT_EQ(Sheet->wb_InfoWeaponButton->Visible, c.Button);
    if (c.Button) {
      EXPECT_EQ(Sheet->wb_InfoWeaponButton->Tag, 41);
    }
    // The player is a local of this pass, so the man must let go of it before the pass ends.
    Own->FPlayer = nullptr;
  }
}

// Closing the sheet in a battle clears the battle's chosen command.
TEST_F(InfoSheet, ClosingInBattleResetsTheCommand) {
  auto fight = std::make_unique<TDZ_Fight>();
  RenewFight(*fight);
  fight->FPendingItemId = 58027;
  fight->FCmdState.Selection[0] = 5;
  wb_DZ_Fight = fight.get();
  Sheet->OnCloseClick();
  EXPECT_EQ(fight->FPendingItemId, 0);
  EXPECT_EQ(fight->FCmdState.Selection[0], 0);
  // The fight dies with this test, so the global is cleared first.
  wb_DZ_Fight = nullptr;
}

TEST_F(InfoSheet, GiveBackAsksThenQueuesTheRequest) {
  TRequestBench bench;
  Role.FResistances[3] = 4;
  // With no points in that resistance the click does not even ask.
  Sheet->OnGiveBackClick(2);  // nothing to give back
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  Sheet->OnGiveBackClick(3);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定扣除「抗麻痹」属性的点数");
  // Only the confirmation sends anything; the last byte of the message is the index of the
  // resistance.
  wb_OKCancelForm->OK();
  std::vector<std::string> sent;
  for (const std::string& m : bench.Sent()) sent.push_back(sender_test::ToHex(m));
  EXPECT_EQ(sent, (std::vector<std::string>{"31 1D 03"}));
  // The points stay as they were, because the click only sends a request and does not take them
  // away on its own.
  EXPECT_EQ(Role.FResistances[3], 4);
}

TEST_F(InfoSheet, MerchantSheetShowsTheLastAilment) {
  auto* merchant = Window<Twb_InfoForm2>(150, 30, 523, 458);
  merchant->Refresh();
  // Without an ailment this sheet leaves its line empty, where the other one writes "无".
  EXPECT_EQ(merchant->FStatusLine->Caption, "");
  Role.FStatus[3] = 1;
  Role.FStatus[14] = 7;
  merchant->Refresh();
  // There is one line only, and with statuses 3 and 14 both set it shows 14.
  EXPECT_EQ(merchant->FStatusLine->Caption, "中了物品毒 7 等");
  merchant->FPage = 2;
  merchant->PageForward();
  EXPECT_EQ(merchant->FPage, 3);
  EXPECT_FALSE(merchant->FForwardButton->Visible);
}

}  // namespace
