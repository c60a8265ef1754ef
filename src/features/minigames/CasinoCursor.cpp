// The cursor the command panel set aside before the game hall (its resume mode 1..3)
// comes back when the hall or its game-type pop-up closes and when a small game ends:
// the garden practice cursor, the automatic work's cursor, or the carrying kinds.
#include "features/minigames/Ozm_Casino.h"

#include "features/martial/DrillWugon.h"
#include "ui/Cursor.h"
#include "features/houses/GoldStoveForm.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"
#include "features/houses/HousesState.h"

namespace {

constexpr int32_t kCasinoPracticeSlot = 45;
constexpr int32_t kCasinoWorkCursor = 22, kCasinoCarryCursor = 47, kCasinoFurnaceCursor = 89, kCasinoPendingAction = 65,
                  kCasinoPendingWork = 88;
constexpr uint8_t kCasinoWorking = 5;

void CasinoShowCursor(Twb_Cursor& c, int32_t Kind) {
  c.SetKind(Kind);
  Twb_Cursor::ApplyScreenCursor(Kind);
}

}  // namespace

// The mode is used up by one call: whichever branch runs, and even when its conditions fail,
// CursorMode ends at 0, so a repeated call restores nothing.
void CasinoCursorHandBack() {
  Twb_Cursor* c = wb_Cursor;
  if (!c) return;
  switch (c->CursorMode) {
    case 1:
      // The Kind test skips loading the cursor file again when slot 45 is already the current
      // kind.
      if (SessionSlot(&TMartialState::wb_DrillWugon) && SessionSlot(&TMartialState::wb_DrillWugon)->Visible && c->Kind != kCasinoPracticeSlot) {
        Twb_Cursor::LoadCursorFile(kCasinoPracticeSlot, "cursor\\cur36_02.ani");
        c->SetKind(kCasinoPracticeSlot);
        c->SetActionMode(1);
      }
      break;
    case 2:
      if (Twb_Role* role = GameContext().Role(); role && role->FWorkBusy == kCasinoWorking) {
        // Modes 2 to 4 restart the work first; mode 1 only gets its cursor back. FAutoWorkMode is
        // read again afterwards, so the cursor follows whatever mode StartAutoWork leaves.
        if (role->FAutoWorkMode >= 2 && role->FAutoWorkMode <= 4) role->StartAutoWork(2);
        if (role->FAutoWorkMode >= 1 && role->FAutoWorkMode <= 4) CasinoShowCursor(*c, kCasinoWorkCursor);
      }
      break;
    case 3:
      // The order of the tests is a priority: a cursor already of kind 47 wins over an existing
      // furnace form, that over a high-level skill with action kind 2, and kind 88 comes last.
      if (c->Kind == kCasinoCarryCursor)
        CasinoShowCursor(*c, kCasinoCarryCursor);
      else if (Twix_GoldStoveForm* furnace = SessionSlot(&THousesState::wb_GoldStoveForm)) {
        CasinoShowCursor(*c, kCasinoFurnaceCursor);
        // The menu handler, when there is one, takes over showing the form; without it the form is
        // made visible here.
        if (wb_MenuHandler) wb_MenuHandler->ShowLater(furnace);
        else furnace->SetVisible(true);
      }
      else if (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FActionKind == 2)
        CasinoShowCursor(*c, kCasinoPendingAction);
      else if (c->Kind == kCasinoPendingWork)
        CasinoShowCursor(*c, kCasinoPendingWork);
      break;
    default: break;
  }
  c->CursorMode = 0;
}
