// The barbecue of the player's campfire on the local game server: a click on a
// campfire with food on it (98 12) opens the barbecue window with the grill (184/26),
// its close (98 13) is logged, a raw piece put on (98 14) leaves the bag and comes back
// grilled (184/27), and one taken off (98 15) leaves the grill (184/28).
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/outdoor/Barbecue.h"

namespace {

uint32_t GrillRead32(const std::string& m, size_t at) {
  return devbytes::Read16(m, at) | static_cast<uint32_t>(devbytes::Read16(m, at + 2)) << 16;
}

// What grilling makes of every raw item: the grilled fish.
constexpr uint16_t kGrilled = 10007;
constexpr size_t kGrillPlaces = 10;

}  // namespace

bool TDevBarbecue::OnBarbecueRequest(const std::string& m) {
  if (m.size() < 2) return false;
  switch (static_cast<uint8_t>(m[1])) {
    case 18: {
      // A click on a campfire with food on it: the barbecue window opens with the grill.
      const uint32_t fire = GrillRead32(m, 2);
      std::string list;
      for (uint16_t item : FGrill) list += WordToBytes(item);
      Log("   the barbecue of campfire " + std::to_string(fire) + " opens with " + std::to_string(FGrill.size()) +
          " items on the grill");
      Send(184, devbytes::Byte(26) + list);
      return true;
    }
    case 19:
      Log("   the barbecue window is closed");
      return true;
    case 20: {
      // Campfire, item, value, tag: the raw piece leaves the bag and comes back grilled.
      const uint16_t item = devbytes::Read16(m, 6), value = devbytes::Read16(m, 8);
      if (m.size() != 11) throw std::runtime_error("a grill request of " + std::to_string(m.size()) + " bytes");
      const auto tag = static_cast<uint8_t>(m[10]);
      if (FGrill.size() >= kGrillPlaces) return true;
      Log("   item " + std::to_string(item) + " goes on the grill");
      Send(11, WordToBytes(item) + WordToBytes(value) + std::string(1, static_cast<char>(tag)) + std::string(1, '\x01'));
      FGrill.push_back(kGrilled);
      Send(184, devbytes::Byte(27) + WordToBytes(kGrilled));
      return true;
    }
    case 21: {
      const uint16_t item = devbytes::Read16(m, 6);
      for (size_t i = 0; i < FGrill.size(); ++i)
        if (FGrill[i] == item) {
          FGrill.erase(FGrill.begin() + static_cast<std::ptrdiff_t>(i));
          Log("   item " + std::to_string(item) + " is taken off the grill");
          Send(184, devbytes::Byte(28) + WordToBytes(item));
          return true;
        }
      return true;
    }
    default: return false;
  }
}
