// Message 185, sub-codes 0 to 11: the scheduled carriages and ferries of the map and
// the answers to the player's cart requests, all handled by the cart manager.
#include "net/PayloadReader.h"
#include "scene/Ozm_CartManager.h"
#include "shell/stage/Dispatch.h"

namespace {

void OnCartMessage(TStageContext&, TPayloadReader& r) {
  if (!wb_CartManager) return;
  // The manager reads the sub-code itself, as the whole payload is its message.
  TPayloadReader whole(r.Whole(), r.Code());
  wb_CartManager->HandleCartMessage(whole);
}

}  // namespace

void RegisterCartHandlers(TDispatch& d) { d.AddSubs(185, 0, 11, "HandleCartMessage", OnCartMessage); }
