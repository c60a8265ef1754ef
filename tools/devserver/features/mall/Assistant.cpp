// The play assistant's requests: a move to a place of its list is answered with the
// map change when the place lies on one of the demo's maps; a headquarters craft
// succeeds once (26/104) and is then refused for want of materials (26/41), which ends
// the client's automatic craft.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/mall/Mall.h"
#include "devserver/features/houses/HouseScenario.h"

using devbytes::I32At;
using devbytes::Le16At;
using devbytes::U32At;

namespace {
constexpr size_t kAssistantMoveSize = 21;  // C1 03 02, token, index, map (u16), x, y
constexpr size_t kAssistantCraftSize = 14;  // C1 03 03, token, recipe, serial, check
constexpr uint8_t kRequestResult = 26;
constexpr uint8_t kCraftDone = 104, kCraftShort = 41;
}  // namespace

void TDevMall::OnAssistantRequest(const std::string& m) {
  if (m.size() < 3) return;
  if (m[2] == 0x02 && m.size() >= kAssistantMoveSize) {
    const int map = Le16At(m, 11);
    const int x = I32At(m, 13), y = I32At(m, 17);
    Log("   assistant move " + std::to_string(U32At(m, 7)) + " to " + std::to_string(map));
    if (map == FScenario.Map || (FScenario.Scene != 0 && map == FScenario.Scene) ||
        (FScenario.Section<TDevHouseScenario>().Village != 0 && map == FScenario.Section<TDevHouseScenario>().Village))
      SendMapChange(map, x, y, 4);
    return;
  }
  if (m[2] == 0x03 && m.size() >= kAssistantCraftSize) {
    Log("   assistant craft of recipe " + std::to_string(Le16At(m, 7)));
    Send(kRequestResult, std::string(1, static_cast<char>(kCraftDone)) + "\xBA\xCF\xB3\xC9\xB3\xC9\xB9\xA6");
    Send(kRequestResult, std::string(1, static_cast<char>(kCraftShort)));
  }
}
