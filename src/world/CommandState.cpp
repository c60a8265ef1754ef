#include "world/CommandState.h"

#include "net/requests/OtherRequests.h"

void TCommandState::ConfirmItemTarget(bool ok) {
  if (!ok || !wb_MsgSender || !wb_CommandState) return;
  const TCommandState& f = *wb_CommandState;
  std::string m("\x9E\x52");
  for (const uint16_t v : {f.FPendingItemNo, f.FPendingItemValue}) {
    m.push_back(static_cast<char>(v & 0xFF));
    m.push_back(static_cast<char>(v >> 8));
  }
  m.push_back(static_cast<char>(f.FPendingItemTag));
  SendRawMsg(*wb_MsgSender, m);
}
