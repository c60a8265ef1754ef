// The world map's request (7A) when the player opens it: the answer (149) lists three
// positions, one on the large tile map 1000, one in the scene 13005 and one on map 2450,
// so that the demo map shows the listed-position markers on their pages. On a map of
// the 1300s (the village scene) three more: one in the region map's scaled area of map
// 1301, one on the fixed point of map 1308 and one in another region, which the
// region map leaves out.
#include <string>

#include "devserver/DevSession.h"

namespace {
std::string Mark(uint16_t map, uint16_t x, uint16_t y) {
  std::string r;
  for (uint16_t v : {map, x, y}) {
    r.push_back(static_cast<char>(v & 0xFF));
    r.push_back(static_cast<char>(v >> 8));
  }
  return r;
}
constexpr uint8_t kMapMarksCode = 149;
}  // namespace

void TDevSession::OnMapMarksRequest(const std::string&) {
  Log("   world map opened: three listed positions");
  std::string marks = Mark(1000, 1200, 900) + Mark(13005, 100, 100) + Mark(2450, 300, 200);
  if (FMapNow / 100 == 13) marks += Mark(1301, 1000, 1000) + Mark(1308, 500, 500) + Mark(2805, 100, 100);
  Send(kMapMarksCode, marks);
}
