#include "items/BusyActivities.h"

#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameEvents.h"

void CancelBusyActivities() {
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr; own && own->FHorse && own->FRiding)
    own->DismountHorse();
  // As a right press cancels it: the action's own cancel request goes out.
  if (wb_Cursor && wb_Cursor->Kind != 0) wb_Cursor->CancelClickAction();
  // Outside the world there is no feature window to close.
  RaiseGameEvent(TBusyActivitiesCancelled{});
}
