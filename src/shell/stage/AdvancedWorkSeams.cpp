// The input rules' hold on the advanced skills' automatic work: the cursor's timed
// action continues it while the energy lasts, a click elsewhere ends it.
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "world/Wix_HighLevelSkill.h"

bool TClientUiInput::HasEnoughEnergy() const { return wb_HighLevelSkill && wb_HighLevelSkill->HasEnoughEnergy(); }

void GameActions::SendWorkRequest() {
  UiGame().StampActionTimer();
  if (wb_HighLevelSkill) wb_HighLevelSkill->ContinueRunningWork();
}

void TClientUiInput::EndWork() {
  if (wb_HighLevelSkill) wb_HighLevelSkill->EndRunningWork();
  SetActionTimerRunning(false);
}

void GameActions::SetSkillActionKind(int kind) {
  if (wb_HighLevelSkill) wb_HighLevelSkill->SetActionKind(static_cast<uint8_t>(kind));
}
