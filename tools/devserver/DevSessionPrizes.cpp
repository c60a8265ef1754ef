// The point exchange's list: the client asks with C1 06 01 (and the mall's catalogue
// with C1 06 02); the scenario's prizes answer the first with the notice 93/9/1.
#include <string>

#include "devserver/DevSession.h"
#include "fixtures/ServerNoticeWriter.h"

void TDevSession::OnListRequest(const std::string& m) {
  const uint8_t kind = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
  if (kind != 1) {
    Log("   list request " + std::to_string(kind) + " (no catalogue in the scenario)");
    return;
  }
  const auto& prizes = FScenario.Notices.Prizes;
  Send(93, WriteExchangeListNotice(prizes));
  Log("   the point exchange's list: " + std::to_string(prizes.size()) + " prizes");
}
