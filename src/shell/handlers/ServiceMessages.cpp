// Message 189: the resource areas, the stalls on the map and the own stall's list.
// Its other sub-codes belong to features that are not built yet.
#include <string>

#include "net/PayloadReader.h"
#include "shell/handlers/OwnStallMessages.h"
#include "shell/stage/StageCtrl.h"
#include "world/Ozm_ItemNpcManager.h"

void Twb_StageCtrl::DispatchServiceMessage(const std::string& payload) {
  if (payload.empty()) return;
  TPayloadReader r(payload, FDispatchCode);
  const uint8_t sub = r.SubCode();
  if (!HandlePlacedServiceMessage(sub, r) && !HandleOwnStallMessage(sub, r)) NotBuilt("DispatchServiceMessage");
}
