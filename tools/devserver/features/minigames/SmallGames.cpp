// The local server notes what the small games tell it; none of it needs an answer.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/GameHall.h"

bool TDevGameHall::OnSmallGameRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto code = static_cast<uint8_t>(m[0]), sub = static_cast<uint8_t>(m[1]);
  if (code == 0x8A && (sub == 0x0F || sub == 0x13) && m.size() == 2) {
    Log(sub == 0x0F ? "   a small game starts" : "   a small game ends");
    return true;
  }
  if (code == 0x24 && sub == 0x05 && m.size() == 3) {
    Log(m[2] == 2 ? "   the talk waits for a small game" : "   the talk goes on after a small game");
    return true;
  }
  if (code == 0x6E && m.size() >= 7) {
    Log("   practice result: kind " + std::to_string(static_cast<uint8_t>(m[5])) + ", value " +
        std::to_string(static_cast<uint8_t>(m[6])));
    return true;
  }
  // The rules-screen games leave their table and then the hall's small game.
  if (code == 0x98 && sub == 0xBE && m.size() == 4) {
    Log("   the player leaves table " + std::to_string(static_cast<uint8_t>(m[2])) + " (kind " +
        std::to_string(static_cast<uint8_t>(m[3])) + ")");
    return true;
  }
  // The same bytes leave the chips mahjong hall: either way the player is out of it.
  if (code == 0x98 && sub == 0x16 && m.size() == 4 && m[2] == 5 && m[3] == 0) {
    FInHall = false;
    FAtTable = 0;
    Log("   the player leaves the hall's small game");
    return true;
  }
  if (code == 0x31 && sub == 0x7C && m.size() == 9) {
    Log("   contest result: " + std::to_string(devbytes::Le16At(m, 2)) + " " + std::to_string(devbytes::Le16At(m, 4)) +
        " " + std::to_string(devbytes::Le16At(m, 6)) + (m[8] == 0 ? ", won" : ", lost"));
    return true;
  }
  // A race task's sheet cutting: 1 all ten sheets cut, 2 a miss.
  if (code == 0x9B && sub == 0x37 && m.size() == 3) {
    Log(m[2] == 1 ? "   the race task's paper cutting succeeded" : "   the race task's paper cutting failed");
    return true;
  }
  // The catching game's count, masked with the role's experience and id.
  if (code == 0x98 && sub == 0xA3 && m.size() == 5) {
    Log("   the catching game reports its count (mask " + std::to_string(static_cast<uint8_t>(m[2])) + ")");
    return true;
  }
  return false;
}
