// The forget-skills window: its rows, the ticks and the level picker, the delete list
// and the advanced-skill codes it hands to the password confirmation, and the
// compaction of the own arts after the server's deletion.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/martial/MartialWindows.h"
#include "features/martial/SC_DelSKillForm.h"
#include "features/martial/MartialState.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"

namespace {

// Plays through the forget-skills window: the effect opens it on the life and advanced skills,
// ShowArts changes to the arts, clicks tick rows, and DeleteClick gathers the ticked ones and asks
// for the password. An event answer takes the place of that confirmation and records the kind
// asked for. Life skills go through the level picker first, while advanced skills and arts are
// ticked directly. FMode follows the tab and the picker: 1 for the first tab, 2 for the arts, 3
// while levels are picked.
struct TPasswordLink {
  std::vector<uint32_t> Kinds;
};

class ForgetSkills : public TMartialWindowTest {
 protected:
  void SetUp() override {
    TMartialWindowTest::SetUp();
  }
  void TearDown() override {
    // The picker goes first, because closing it unticks a row in the window behind it.
    if (SessionSlot(&TMartialState::wb_PickSkillPtForm)) SessionSlot(&TMartialState::wb_PickSkillPtForm)->Close();
    if (SessionSlot(&TMartialState::wb_DelSKillForm)) SessionSlot(&TMartialState::wb_DelSKillForm)->Close();
    Frame();
    TMartialWindowTest::TearDown();
  }
  // A left click on shown row Position of the list box.
  void Tick(int Position) {
    TSC_DelSkillListBox* box = W->FListBox;
    // The click is given in screen coordinates, so the offsets of window and list box are added
    // up. Rows are 15 high below a margin of 10. Position counts from the top shown row, not from
    // the first row of the list.
    box->MouseDown(0, W->Left + box->Left + 40, W->Top + box->Top + 10 + 15 * Position + 5);
  }
  // A click on option Option of the level picker.
  void PickLevels(int Option) {
    Twix_PickSkillPtForm* p = SessionSlot(&TMartialState::wb_PickSkillPtForm);
    ASSERT_NE(p, nullptr);
    // The options stand in two columns of five: option 2 is in the left one at 45 + 2 * 20, and
    // option 7 is beside it in the right one.
    p->MouseDown(0, p->Left + (Option < 5 ? 20 : 100), p->Top + 45 + 20 * (Option % 5) + 5);
  }
  TPasswordLink Link;
  TEventAnswer<TPasswordConfirmAsked> Password{World.Modules,
                                               [this](TPasswordConfirmAsked& e) { Link.Kinds.push_back(e.Kind); }};
  TSC_DelSKillForm* W = nullptr;
};

TEST(ForgetSkillsRows, AdvancedSkillNames) {
  // The first number chooses the prefix and the second the skill, counted from 1: 7 is the skill
  // that has index 6 among the life skills.
  EXPECT_EQ(TSC_DelSKillForm::AdvancedSkillName(2, 7), "(月)打铁");
  EXPECT_EQ(TSC_DelSKillForm::AdvancedSkillName(0, 1), "伐木");
  EXPECT_EQ(TSC_DelSKillForm::AdvancedSkillName(3, 11), "(星)厨师");
  EXPECT_EQ(TSC_DelSKillForm::AdvancedSkillName(1, 12), "");
}

TEST(ForgetSkillsRows, CompactionClosesTheGaps) {
  auto list = [](std::vector<uint16_t> ids) {
    std::array<TRoleArtRecord, 50> arts{};
    // A gap has id 0 and level 0 but still carries the other two values, as a leftover that the
    // clearing has to deal with.
    for (size_t i = 0; i < ids.size(); ++i) arts[i] = {1, static_cast<uint16_t>(ids[i] ? 10 : 0), 5, ids[i]};
    return arts;
  };
  auto ids = [](const std::array<TRoleArtRecord, 50>& arts) {
    std::vector<uint16_t> out;
    for (const TRoleArtRecord& a : arts) out.push_back(a.ArtNo);
    out.resize(6);
    return out;
  };
  auto arts = list({1001, 0, 1002, 0, 1003});
  TSC_DelSKillForm::CompactArts(arts);
  EXPECT_EQ(ids(arts), (std::vector<uint16_t>{1001, 1002, 1003, 0, 0, 0}));
  // The level has come along with id 1003, so whole records are moved and not just their ids.
  EXPECT_EQ(arts[2].Level, 10);
  EXPECT_EQ(arts[3].Level, 0);  // the moved entry's old place is cleared whole
  EXPECT_EQ(arts[4].Value3, 0u);
  std::vector<uint16_t> full(50);
  // A full table has no gap, so its first and last entries must stay where they are.
  for (size_t i = 0; i < full.size(); ++i) full[i] = static_cast<uint16_t>(2000 + i);
  arts = list(full);
  TSC_DelSKillForm::CompactArts(arts);
  EXPECT_EQ(arts[49].ArtNo, 2049);
  EXPECT_EQ(arts[0].ArtNo, 2000);
}

TEST_F(ForgetSkills, TheFirstTabListsLifeAndAdvancedSkills) {
  Role.FLifeSkills[6].Level = 12;
  Role.FPracticeRecords[4] = {2, 7, 33, 0};
  W = TSC_DelSKillForm::OpenFromEffect();
  // Eleven life skills and the one advanced skill.
  ASSERT_EQ(W->FListBox->FCount, 12);
  EXPECT_EQ(W->FListBox->FRows[6], "打铁技能" + std::string(25, ' ') + "12");
  EXPECT_EQ(W->FListBox->FRows[11], "(月)打铁" + std::string(25, ' ') + "33");
  // Advanced rows follow the life skills, and this list leads back to their records: row 11 is its
  // entry 0, which is practice record 4.
  EXPECT_EQ(W->FAdvancedRecords, std::vector<int32_t>{4});
  EXPECT_EQ(W->FMode, 1);
}

TEST_F(ForgetSkills, ALifeSkillTakesTheLevelsPicked) {
  W = TSC_DelSKillForm::OpenFromEffect();
  Tick(2);
  EXPECT_EQ(W->FMode, 3);
  PickLevels(2);  // "30个等级"
  EXPECT_EQ(SessionSlot(&TMartialState::wb_PickSkillPtForm), nullptr);
  EXPECT_EQ(W->FMode, 1);
  W->DeleteClick();
  // Row 2, then 0x1E for the 30 levels picked. The length is passed explicitly because the zero
  // byte would otherwise end the string.
  EXPECT_EQ(sender_test::ToHex(W->FSelection), sender_test::ToHex(std::string("\x02\x00\x1E", 3)));
  EXPECT_EQ(W->FMode, 3);
  EXPECT_TRUE(W->FExtraLines.empty());
  EXPECT_EQ(Link.Kinds, std::vector<uint32_t>{3});
  EXPECT_FALSE(W->Visible);
}

TEST_F(ForgetSkills, CancellingThePickerUnticksTheRow) {
  W = TSC_DelSKillForm::OpenFromEffect();
  Tick(4);
  ASSERT_NE(SessionSlot(&TMartialState::wb_PickSkillPtForm), nullptr);
  // Closing the picker without a choice counts as a cancel.
  SessionSlot(&TMartialState::wb_PickSkillPtForm)->Close();
  EXPECT_EQ(W->FListBox->FTicked[4], 0);
  EXPECT_EQ(W->FMode, 1);
  // Nothing ticked still asks for the password, with an empty list.
  W->DeleteClick();
  EXPECT_TRUE(W->FSelection.empty());
  EXPECT_EQ(Link.Kinds.size(), 1u);
}

TEST_F(ForgetSkills, ATickedAdvancedSkillAddsItsCode) {
  Role.FPracticeRecords[9] = {2, 7, 50, 0};
  W = TSC_DelSKillForm::OpenFromEffect();
  W->FListBox->FTopRow = 1;  // the twelfth row is the eleventh shown
  Tick(10);
  // Shown row 10 plus a top row of 1 is list row 11, the advanced skill after the eleven life
  // skills.
  EXPECT_EQ(W->FListBox->FSelected, 11);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_PickSkillPtForm), nullptr);  // no levels to pick
  W->DeleteClick();
  EXPECT_TRUE(W->FSelection.empty());
  // The code is the first two values of the practice record. It travels apart from FSelection,
  // which stays empty.
  EXPECT_EQ(W->FExtraLines, std::vector<std::string>{std::string("\x02\x07", 2)});
}

TEST_F(ForgetSkills, TickedArtsGiveTheirIds) {
  Learn(0, 1001, 30);
  Learn(1, 1002, 40);
  Learn(2, 1003, 50);
  Learn(3, 0x1234, 60);
  W = TSC_DelSKillForm::OpenFromEffect();
  W->ShowArts();
  EXPECT_EQ(W->FMode, 2);
  ASSERT_EQ(W->FListBox->FCount, 4);
  EXPECT_EQ(W->FListBox->FRows[0], std::string(31, ' ') + "30");
  Tick(0);
  Tick(3);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_PickSkillPtForm), nullptr);
  W->DeleteClick();
  // Each id takes two bytes, low byte first, in row order: 1001 is 0x03E9 and gives E9 03. The
  // rows between, not ticked, leave nothing behind.
  EXPECT_EQ(sender_test::ToHex(W->FSelection), sender_test::ToHex(std::string("\xE9\x03\x34\x12", 4)));
  EXPECT_EQ(W->FMode, 2);
}

TEST_F(ForgetSkills, ARightClickUnticksWithoutChangingTheSelection) {
  Learn(0, 1001, 30);
  Learn(1, 1002, 40);
  W = TSC_DelSKillForm::OpenFromEffect();
  W->ShowArts();
  Tick(0);
  Tick(1);
  TSC_DelSkillListBox* box = W->FListBox;
  // Aimed at row 0 while row 1 is selected, to tell the tick from the selection.
  box->RightMouseDown(0, W->Left + box->Left + 40, W->Top + box->Top + 10 + 5);
  EXPECT_EQ(box->FTicked[0], 0);
  EXPECT_EQ(box->FTicked[1], 1);
  EXPECT_EQ(box->FSelected, 1);
  // A click below the last row ticks nothing.
  Tick(5);
  EXPECT_EQ(box->FSelected, 1);
}

TEST_F(ForgetSkills, TheEffectTakesUpAHiddenWindowAgain) {
  W = TSC_DelSKillForm::OpenFromEffect();
  Learn(0, 1001, 30);
  W->ShowArts();
  Tick(0);
  W->DeleteClick();
  EXPECT_EQ(W->FSelection.size(), 2u);
  // The hidden window is used again rather than a second one made. It has to start afresh on the
  // first tab, or the old selection would still be waiting.
  EXPECT_EQ(TSC_DelSKillForm::OpenFromEffect(), W);
  EXPECT_TRUE(W->Visible);
  EXPECT_EQ(W->FMode, 1);
  EXPECT_TRUE(W->FSelection.empty());
}

TEST_F(ForgetSkills, TheRefreshCompactsTheArtsAndRefillsTheFirstTab) {
  // Slot 1 is left free, so the refresh has a gap to close: art 1003 moves from slot 2 to slot 1.
  Learn(0, 1001, 30);
  Learn(2, 1003, 50);
  W = TSC_DelSKillForm::OpenFromEffect();
  W->FMode = 1;
  W->Refresh();
  EXPECT_EQ(Role.FArts[1].ArtNo, 1003);
  EXPECT_EQ(Role.FArts[2].ArtNo, 0);
  // Only the eleven life skills, as the role has no advanced one here.
  EXPECT_EQ(W->FListBox->FCount, 11);
}

}  // namespace
