// The command panel's practice commands of the crafting skills and the chooser they
// open: the series the character has, the refusal at the top level, and a choice
// that opens the crafting chooser on the series' practice recipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/martial/PracticeSkillForm.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "ui/DialogDriver.h"
#include "world/Role.h"
#include "support/ModuleSession.h"
#include "features/martial/MartialState.h"
#include "features/crafting/CraftingState.h"

// Drives the practice chooser through command numbers and entry clicks, and reads the results back
// through the session slots of two state structs. A test writes practice records into the
// fixture's role, then a command or a direct Open builds the entries from them. A click ends in a
// notice with the chooser still up, or in an empty chooser slot and a filled wb_ComChooseForm2
// slot. The role and the log are reached through globals, which SetUp points at the fixture's
// members and TearDown clears.
void RegisterMartial(TGameModule& m);
void RegisterCrafting(TGameModule& m);

namespace {

class PracticeChooser : public TDialogDriverTest {
 protected:
  // The windows the commands ask for answer through the families' modules.
  TModuleSession World{{RegisterMartial, RegisterCrafting}};
  void SetUp() override {
    TDialogDriverTest::SetUp();
    // The sink captures this fixture, so the one it replaces is kept and put back in TearDown; a
    // notice sent later would otherwise write to a destroyed vector.
    FOldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    wb_Role1 = &Role;
    wb_NoteForm = &Log;
  }
  void TearDown() override {
    // Either slot may be empty here, since some tests close the window themselves.
    if (SessionSlot(&TMartialState::wb_PracticeSkillForm)) SessionSlot(&TMartialState::wb_PracticeSkillForm)->Close();
    if (SessionSlot(&TCraftingState::wb_ComChooseForm2)) SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
    Frame();
    wb_NoteForm = nullptr;
    wb_Role1 = nullptr;
    SetNoticeSink(FOldNotices);
    TDialogDriverTest::TearDown();
  }
  // The record holds the series before the kind, the reverse of the parameter order.
  void Skill(size_t Slot, uint8_t Kind, uint8_t Series, uint16_t Level) { Role.FPracticeRecords[Slot] = {Series, Kind, Level, 0}; }
  // The middle of a chooser entry.
  void ClickEntry(size_t i) {
    // The index is the series less one: ClickEntry(2) takes series 3.
    const auto& e = SessionSlot(&TMartialState::wb_PracticeSkillForm)->FEntries[i];
    Click(e.Left + e.Width / 2, e.Top + e.Height / 2);
    Frame();
  }

  Twb_Role Role;
  Twb_NoteForm Log;
  std::vector<std::string> Notices;
  TNoticeSink FOldNotices;
};

TEST_F(PracticeChooser, CommandsOpenTheChooserOfTheirKindOnly) {
  const struct {
    int32_t Command;
    uint8_t Kind;
  } commands[] = {{2028, 8}, {2029, 4}, {2030, 2}, {2031, 3}, {2032, 7}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.Command);
    Role.FPracticeRecords = {};
    // Kind 7 stands in for the other kind when 8 is the one under test.
    Skill(0, c.Kind == 8 ? 7 : 8, 1, 50);  // another kind only
    Log.FMessages.clear();
    Twb_CommandForm::RunCompanionCommand(c.Command);
    ASSERT_EQ(Log.FMessages.size(), 1u);
    EXPECT_EQ(Log.FMessages[0].Text, "职业不符");
    EXPECT_EQ(SessionSlot(&TMartialState::wb_PracticeSkillForm), nullptr);
    // The foreign record stays in slot 0, so the match has to be found in slot 1, and level 1 is
    // enough.
    Skill(1, c.Kind, 2, 1);
    Twb_CommandForm::RunCompanionCommand(c.Command);
    ASSERT_NE(SessionSlot(&TMartialState::wb_PracticeSkillForm), nullptr);
    EXPECT_EQ(SessionSlot(&TMartialState::wb_PracticeSkillForm)->FKind, c.Kind);
    EXPECT_EQ(H->ModalOwner, SessionSlot(&TMartialState::wb_PracticeSkillForm));
    SessionSlot(&TMartialState::wb_PracticeSkillForm)->Close();
    Frame();
  }
}

TEST_F(PracticeChooser, EntriesListTheOwnedSeries) {
  Skill(0, 4, 1, 30);
  Skill(3, 4, 3, 100);
  TB_PracticeSKillForm::Open(4);
  ASSERT_NE(SessionSlot(&TMartialState::wb_PracticeSkillForm), nullptr);
  const auto& e = SessionSlot(&TMartialState::wb_PracticeSkillForm)->FEntries;
  EXPECT_EQ(e[0].Text, "练习日系进阶裁缝");
  EXPECT_TRUE(e[1].Text.empty());
  EXPECT_EQ(e[2].Text, "练习星系进阶裁缝");
  EXPECT_EQ(e[0].Left, 250 + 55);
  EXPECT_EQ(e[2].Top, 100 + 50 + 60);
  // The eight characters are 16 bytes in GBK, so the width is 16 * 8 + 8 = 136.
  EXPECT_EQ(e[0].Width, 8 * 16 + 8) << "kind 4 takes 8 pixels a byte";
  SessionSlot(&TMartialState::wb_PracticeSkillForm)->Close();
  Frame();
  Skill(5, 8, 2, 30);
  TB_PracticeSKillForm::Open(8);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_PracticeSkillForm)->FEntries[1].Width, 16 * 16 + 8) << "kind 8 takes 16";
}

TEST_F(PracticeChooser, TheTopLevelStaysAndAChoiceOpensTheCraftingChooser) {
  Skill(0, 4, 1, 30);
  Skill(3, 4, 3, 100);
  TB_PracticeSKillForm::Open(4);
  SessionSlot(&TMartialState::wb_PracticeSkillForm)->ShowModal();
  Frame();
  // Series 3 is at level 100 and is refused, while series 1 at level 30 goes through below.
  ClickEntry(2);
  EXPECT_EQ(Notices, std::vector<std::string>{"技能等级已是最高级，无需再练习"});
  ASSERT_NE(SessionSlot(&TMartialState::wb_PracticeSkillForm), nullptr);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);

  ClickEntry(0);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_PracticeSkillForm), nullptr);
  ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2)->FOpeningCode, 61352);
  EXPECT_EQ(TB_PracticeSKillForm::RecipeCode(7, 2), 61574);
  EXPECT_EQ(TB_PracticeSKillForm::RecipeCode(2, 3), 61502);
  // The arguments are kind, then series. Kind 5 belongs to none of the five commands and gives 0.
  EXPECT_EQ(TB_PracticeSKillForm::RecipeCode(5, 1), 0);
}

}  // namespace
