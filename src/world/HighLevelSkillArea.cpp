// The advanced skills' side of working a resource area: the reach of the held tool
// and the start of the automatic work.
#include "engine/util/NotBuilt.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"

bool Twix_HighLevelSkill::WithinWorkReach(int32_t MouseX, int32_t MouseY) const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !wb_MapView) return false;
  const int64_t dx = own->GetX() - wb_MapView->FViewX - MouseX, dy = own->GetY() - wb_MapView->FViewY - MouseY;
  const int64_t reach = FToolAreaType == 1 || FToolAreaType == 3 ? 12'800 : FToolAreaType == 2 ? 32'400 : 32'800;
  return dx * dx + dy * dy <= reach;
}

void Twix_HighLevelSkill::StartAutoWork(uint8_t AreaType, uint16_t AreaId, int32_t, int32_t, int32_t) {
  FRunning = 1;
  FAreaType = AreaType;
  FAreaId = AreaId;
  // The run is noted; its work steps on the resource area are not built yet.
  NotBuilt("features/martial", "automatic work steps on a resource area");
}
