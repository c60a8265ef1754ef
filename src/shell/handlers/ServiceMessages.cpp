// Message 189: the resource areas and the stalls on the map. Its other sub-codes
// belong to features that are not built yet.
#include <string>

#include "net/PayloadReader.h"
#include "shell/stage/StageCtrl.h"
#include "world/Ozm_ItemNpcManager.h"

void Twb_StageCtrl::DispatchServiceMessage(const std::string& payload) {
  if (payload.empty()) return;
  TPayloadReader r(payload, FDispatchCode);
  if (!HandlePlacedServiceMessage(r.SubCode(), r)) NotBuilt("DispatchServiceMessage");
}
