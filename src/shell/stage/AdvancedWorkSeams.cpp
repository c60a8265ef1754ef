// The input rules' hold on the work: the advanced skills' automatic work (the cursor's
// timed action continues it while the energy lasts, a click elsewhere ends it), the
// tool's work report, the item-bar slot the tool came from, and the practice windows
// a press or a timed action reaches.
#include "engine/util/NotBuilt.h"
#include "features/martial/MainWugon.h"
#include "items/Ozm_Form.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "ui/Cursor.h"
#include "world/Fep_Work.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"
#include "features/martial/MartialState.h"

bool TClientUiInput::HasEnoughEnergy() const { return SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->HasEnoughEnergy(); }

void GameActions::SendWorkRequest() {
  UiGame().StampActionTimer();
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->ContinueRunningWork();
}

void TClientUiInput::EndWork() {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->EndRunningWork();
  SetActionTimerRunning(false);
}

void GameActions::SetSkillActionKind(int kind) {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(static_cast<uint8_t>(kind));
}

// A press on the map while working: the figure stops where it is.
void TClientUiInput::StopOwnFigure() {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && own->Kind() != 1) own->StopMoving();
}

// The tool in hand no longer fits the work: everything the work held is let go, and
// the item bar shows the tool in its slot again.
void TClientUiInput::StopWorkByPress(uint8_t Slot) {
  // The work zones' stop clears the working byte and the map's work flag and tells
  // the server.
  if (wb_Work) wb_Work->StopWork();
  if (Twb_Role* role = wb_Role1) {
    role->BindShortcutItem(Slot);
    role->ContinueAutoWork(false);
  }
  if (TOzm_Form* choice = wb_OzmForm) choice->FPendingItem = 0;
}

void TClientUiInput::SetGardenPracticeDone() {
  if (!RaiseGameEvent(TGardenPracticeDone{})) NotBuilt("features/martial", "the garden practice window");
}

bool GameActions::PressGardenPractice() {
  TGardenPracticePress press;
  if (!RaiseGameEvent(press)) NotBuilt("features/martial", "the garden practice window");
  return press.Pressed;
}

void TClientUiInput::ClearWorking() {
  if (wb_Role1) wb_Role1->FWorkBusy = 0;
}

bool TClientUiInput::TakeToolWorkValues() {
  Twb_Role* role = wb_Role1;
  if (!role || role->FWorkTool == 0 || role->FWorkTool > 0xFFFF) return false;
  uint16_t value = 0;
  uint8_t wear = 0;
  if (!role->GetToolWorkValues(static_cast<uint16_t>(role->FWorkTool), value, wear)) return false;
  role->FWorkToolValue = value;
  role->FWorkToolWear = wear;
  return true;
}

void TClientUiInput::ReportSkillAction(uint8_t State) {
  if (wb_Role1) wb_Role1->SendWorkAction(State);
}

void TClientUiInput::BindShortcutItem(uint8_t Slot) {
  if (wb_Role1) wb_Role1->BindShortcutItem(Slot);
}

bool GameActions::ShortcutHoldsItem(uint8_t Slot) {
  return wb_Role1 && Slot < wb_Role1->FItemBar.size() && wb_Role1->FItemBar[Slot].Item != 0;
}

// The re-armed action takes the tool out of its item-bar slot again: the slot shows
// empty until the action is done with and re-binds it.
void GameActions::ReleaseShortcutSelection(uint8_t Slot) {
  Twb_Role* role = wb_Role1;
  if (!role || !wb_Cursor || Slot >= role->FItemBar.size()) return;
  TRoleItemBarSlot& slot = role->FItemBar[Slot];
  if (slot.Item == 0 || slot.Item != wb_Cursor->ItemNo) return;
  slot.Item = 0;
  slot.Value = 0;
  slot.Wear = 0;
  slot.Set = 0;
}

void TClientUiInput::CombinedPartnerAnswered(bool Ok) {
  if (TOzm_MainWugon* art = SessionSlot(&TMartialState::wb_MainWugon)) art->OnInviteConfirm(Ok);
}
