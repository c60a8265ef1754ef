// Message 189: the resource areas and the stalls on the map (the world's placed
// objects, sub-codes 2, 26, 27, 46 and 47); the own stall's list is
// OwnStallMessages.cpp's; sub-code 20 carries the battle units' effect numbers
// (BattleItemMessages.cpp). Its other sub-codes belong to features that are not built
// yet.
#include <string>

#include "net/PayloadReader.h"
#include "shell/handlers/BattleItemMessages.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Ozm_ItemNpcManager.h"

namespace {

// The sub-codes registered for it are exactly the ones the world's placed objects take.
void OnPlacedServiceMessage(TStageContext&, TPayloadReader& r) {
  HandlePlacedServiceMessage(static_cast<uint8_t>(r.CurrentSubCode()), r);
}

}  // namespace

void RegisterServiceHandlers(TDispatch& d) {
  d.Name(189, "DispatchServiceMessage");
  d.AddSub(189, 2, "OnPlacedServiceMessage", OnPlacedServiceMessage);
  d.AddSubs(189, 26, 27, "OnPlacedServiceMessage", OnPlacedServiceMessage);
  d.AddSubs(189, 46, 47, "OnPlacedServiceMessage", OnPlacedServiceMessage);
  d.AddSub(189, 20, "HandleItemMessage189", OnUnitEffectNumbers);
  d.RestNotBuilt(189, "DispatchServiceMessage", "features");
}
