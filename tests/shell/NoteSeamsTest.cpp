// What the message log reads of the game through its seams: the reminders' states, the
// control panel's collapsed strip and the work-skill record of the work in hand.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "items/NoteGame.h"
#include "shell/stage/GameSeams.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

using TLine = std::tuple<int32_t, uint32_t, bool>;
std::vector<TLine> Lines(const std::vector<TWorkSkillShown>& shown) {
  std::vector<TLine> out;
  for (const TWorkSkillShown& s : shown) out.emplace_back(s.Level, s.Value, s.Percent);
  return out;
}

// The tool kind in hand picks the record: a basic work skill, an advanced skill as a
// percentage of its level, or a third-tier skill.
TEST(NoteSeams, TheWorkSkillLineFollowsTheToolKind) {
  Twb_Role role;
  role.FLifeSkills[0] = {12, 3456};
  role.FLifeSkills[10] = {99, 7};
  role.FPracticeRecords[0] = {0, 0, 6, 500};    // (6 + 4)^2 x 10 = 1000: 50%
  role.FPracticeRecords[15] = {0, 0, 1, 249};   // 250 would be 100%
  role.FThirdTierSkills[0] = {3, 30};
  role.FThirdTierSkills[10] = {8, 80};
  struct TCase {
    uint8_t Kind;
    std::vector<TLine> Lines;
  };
  const std::vector<TCase> cases = {
      {0, {}},
      {1, {{12, 3456, false}}},
      {11, {{99, 7, false}}},
      {12, {}},
      {100, {{6, 50, true}}},
      {115, {{1, 99, true}}},
      {116, {}},
      {200, {{6, 50, true}}},
      {201, {{3, 30, false}}},
      {211, {{8, 80, false}}},
      {212, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int{c.Kind});
    role.FToolKind = c.Kind;
    EXPECT_EQ(Lines(RoleWorkSkillLines(&role)), c.Lines);
  }
  EXPECT_TRUE(RoleWorkSkillLines(nullptr).empty());
}

TEST(NoteSeams, TheRemindersAndTheStripReadTheirOwners) {
  InstallNoteSeams();
  INoteGame& game = NoteGame();
  EXPECT_FALSE(game.FastPointRemoval());
  EXPECT_EQ(game.ProficiencyDouble(), 0);
  EXPECT_FALSE(game.UpperStrip());

  Twb_CommandForm panel;
  Twix_HighLevelSkill skills;
  auto control = std::make_unique<Twb_ControlForm>();
  wb_CommandForm = &panel;
  wb_HighLevelSkill = &skills;
  wb_ControlForm = control.get();
  panel.FQuickPointRemoval = 1;
  skills.FProficiencyMode = 3;
  control->ToggleUpperBar();
  EXPECT_TRUE(game.FastPointRemoval());
  EXPECT_EQ(game.ProficiencyDouble(), 3);
  EXPECT_TRUE(game.UpperStrip());
  control->ToggleUpperBar();
  EXPECT_FALSE(game.UpperStrip());
  wb_ControlForm = nullptr;
  wb_HighLevelSkill = nullptr;
  wb_CommandForm = nullptr;
  SetNoteGame(nullptr);
}

}  // namespace
