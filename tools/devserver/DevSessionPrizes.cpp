// The point exchange's list and the point mall: the client asks with C1 06 01 and
// C1 06 02; the scenario's prizes answer the first with the notice 93/9/1, the demo's
// two mall categories the second with 93/9/2. A basket bought (9F 33 and its
// {item, units} pairs) is logged and answered with the purchase result 50/95 1.
#include <string>

#include "devserver/DevSession.h"
#include "fixtures/ServerNoticeWriter.h"

void TDevSession::OnListRequest(const std::string& m) {
  const uint8_t kind = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
  if (kind == 2) {
    const auto catalogue = DemoMallCatalogue();
    Send(93, WriteMallCatalogueNotice(catalogue));
    Log("   the point mall's catalogue: " + std::to_string(catalogue.size()) + " categories");
    return;
  }
  if (kind != 1) {
    Log("   list request " + std::to_string(kind));
    return;
  }
  const auto& prizes = FScenario.Notices.Prizes;
  Send(93, WriteExchangeListNotice(prizes));
  Log("   the point exchange's list: " + std::to_string(prizes.size()) + " prizes");
}

bool TDevSession::OnMallPurchase(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x33) return false;
  std::string order;
  for (size_t at = 2; at + 4 <= m.size(); at += 4) {
    const auto word = [&](size_t i) {
      return static_cast<uint16_t>(static_cast<uint8_t>(m[i]) | static_cast<uint8_t>(m[i + 1]) << 8);
    };
    order += " " + std::to_string(word(at)) + "x" + std::to_string(word(at + 2));
  }
  Log("   the point mall's basket bought:" + order);
  Send(50, std::string("\x5F\x01", 2));
  return true;
}
