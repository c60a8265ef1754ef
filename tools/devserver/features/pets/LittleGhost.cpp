// The little ghost at the local game server (97 28 .. 97 2B): a first name or a new
// one comes back as the name (183/51), the first with the pet's values (183/50:
// growth 10, hit points 80 of 100, hunger 12, experience 0); a feeding fills the
// hunger (183/50 3, 24); a discard is logged and the pet forgotten.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/pets/Pets.h"

namespace {

using devbytes::Byte;

std::string GhostValue(int Selector, const std::string& Value) { return Byte(50) + Byte(Selector) + Value; }

}  // namespace

bool TDevPets::OnLittleGhostRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  switch (sub) {
    case 0x28:
    case 0x2A: {
      const std::string name = m.substr(2, 10);
      Send(183, Byte(51) + name);
      if (sub == 0x28) {
        Send(183, GhostValue(1, WordToBytes(10)));
        Send(183, GhostValue(6, IntToBytes(100)));
        Send(183, GhostValue(2, IntToBytes(80)));
        Send(183, GhostValue(3, Byte(12)));
        Send(183, GhostValue(5, IntToBytes(0)));
      }
      Log("   the little ghost is named");
      return true;
    }
    case 0x29: Log("   the little ghost is gone"); return true;
    case 0x2B:
      if (m.size() < 7) return true;
      Log("   the little ghost eats " + std::to_string(devbytes::Le16At(m, 2)));
      Send(183, GhostValue(3, Byte(24)));
      return true;
    default: return false;
  }
}
