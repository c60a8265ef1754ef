/*
 * Sends the panel's pending item number, value and tag once its target has been confirmed.
 */
#include "world/CommandState.h"

#include "net/requests/ItemsRequests.h"

void TCommandState::ConfirmItemTarget(bool ok) {
  if (!ok || !wb_MsgSender || !wb_CommandState) return;
  const TCommandState& f = *wb_CommandState;
  SendItemTargetConfirm(*wb_MsgSender, f.FPendingItemNo, f.FPendingItemValue, f.FPendingItemTag);
}
