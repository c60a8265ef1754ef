// What the message log reaches of the game: the connection's restricted flag, the
// stage's duel flag, the reminders' states (the command panel's fast point removal,
// the advanced skills' proficiency boost), the control panel's collapsed strip that
// moves the level line, and the work-skill record of the work under way.
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "items/NoteGame.h"
#include "items/SparToolSetPicks.h"
#include "net/Commute.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

class TClientNoteGame final : public INoteGame {
 public:
  bool Restricted() const override { return wb_Commute && wb_Commute->FRestricted != 0; }
  void MarkDuelPending() override {
    if (TStageContext* stage = StageContext()) stage->FDuelPending = 1;
  }
  void GroupSparByName(const std::string& Name) override { SparNameEntered(true, Name); }
  bool FastPointRemoval() const override { return wb_CommandForm && wb_CommandForm->FQuickPointRemoval != 0; }
  uint8_t ProficiencyDouble() const override { return wb_HighLevelSkill ? wb_HighLevelSkill->FProficiencyMode : 0; }
  bool UpperStrip() const override { return wb_ControlForm && wb_ControlForm->FCollapsed != 0; }
  std::vector<TWorkSkillShown> WorkSkillLines() override { return RoleWorkSkillLines(wb_Role1); }
};
TClientNoteGame gNoteGame;

}  // namespace

std::vector<TWorkSkillShown> RoleWorkSkillLines(const Twb_Role* Role) {
  if (!Role) return {};
  // The tool in hand names the work: 1..11 a basic work skill, 100..115 and 200 an
  // advanced skill (shown as a percentage of its level), 201..211 a third-tier skill.
  const int k = Role->FToolKind;
  if (k >= 1 && k <= 11) {
    const TRoleLifeSkill& s = Role->FLifeSkills[static_cast<size_t>(k - 1)];
    return {{s.Level, s.Exp, false}};
  }
  if ((k >= 100 && k <= 115) || k == 200) {
    const TRolePracticeRecord& r = Role->FPracticeRecords[static_cast<size_t>(k % 100)];
    return {{r.Value16, Twb_NoteForm::AdvancedPercent(r.Value16, r.Value32), true}};
  }
  if (k >= 201 && k <= 211) {
    const TRoleLifeSkill& s = Role->FThirdTierSkills[static_cast<size_t>(k - 201)];
    return {{s.Level, s.Exp, false}};
  }
  return {};
}

void InstallNoteSeams() { SetNoteGame(&gNoteGame); }
