// Ending the effect work at once, when the server moves the own character elsewhere.
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"

void Twb_SceneCtrl::ClearEffects() {
  FEffects.clear();
  FEffectSources.clear();
  FEffectRunning = 0;
  FEffectCount = 0;
}

void Twb_SceneCtrl::AbortEffects() {
  if (wb_Cursor) {
    // A work or craft targeting cursor first ends its action: the chosen tool goes
    // back to the bag before the cursor forgets it.
    if (wb_Cursor->Kind == 23 || wb_Cursor->Kind == 20) wb_Cursor->CancelClickAction();
    wb_Cursor->Reset();
  }
  ClearEffects();
  // A talk or question the queue was showing goes with its effect: its box is left
  // without the close that would clear the mark, and the mark would refuse every map
  // event and NPC from now on (a battle that the server starts during a talk).
  if (wb_EventPack) wb_EventPack->FTalkShown = 0;
  if (wb_MenuHandler) wb_MenuHandler->Reset();
}
