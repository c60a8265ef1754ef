// Ending the effect work at once, when the server moves the own character elsewhere.
#include "engine/util/NotBuilt.h"
#include "scene/Fep_Effect.h"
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
    // A cursor waiting for an effect's target delivers its pending click empty; the
    // click actions come with the windows that arm them.
    if (wb_Cursor->Kind == 23 || wb_Cursor->Kind == 20) NotBuilt("ui", "the cursor's pending effect click");
    wb_Cursor->Reset();
  }
  ClearEffects();
  if (wb_MenuHandler) wb_MenuHandler->Reset();
}
