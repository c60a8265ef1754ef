// The game master's requests on the local game server ('s', u32 target, command,
// the rest), answered for an account with "gm = yes": the lock-status query (9) with
// the lock list (156), the jail-status query (16) with the server's reason table and
// its entries (154/4), a player's attributes (15) with his record sheet (172/1) and
// the combat-experience query (20) with its six records (140/5). Other commands are
// only logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/gm/GameMaster.h"
#include "fixtures/RecordSheetWriter.h"

namespace {

constexpr uint8_t kLockStatus = 9, kAttributes = 15, kJailStatus = 16, kCombatExperience = 20;

std::string Entry156(uint32_t id, uint8_t reason, uint16_t time) {
  return IntToBytes(id) + devbytes::Byte(reason) + WordToBytes(time);
}

}  // namespace

void TDevGameMaster::OnGMRequest(const std::string& m) {
  if (m.size() < 6) {
    Log("   a game-master request of " + std::to_string(m.size()) + " bytes");
    return;
  }
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  const uint32_t target = static_cast<uint8_t>(m[1]) | static_cast<uint8_t>(m[2]) << 8 |
                          static_cast<uint8_t>(m[3]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[4])) << 24;
  const auto command = static_cast<uint8_t>(m[5]);
  Log("   game-master command " + std::to_string(command) + " on " + std::to_string(target));
  if (!a || !a->GM) return;
  switch (command) {
    case kLockStatus:
      // Two accounts locked: one for a speed-up tool, one for a bad check byte.
      Send(156, Entry156(1001, 6, 30) + Entry156(1002, 8, 5));
      Log("   the lock list (two players)");
      break;
    case kJailStatus: {
      // The server's own reason texts ("外挂", "诈骗"), then two jailed players.
      std::string body = devbytes::Byte(4) + devbytes::Byte(2);
      for (const std::string& reason : {std::string("\xCD\xE2\xB9\xD2"), std::string("\xD5\xA9\xC6\xAD")})
        body += devbytes::Byte(static_cast<uint8_t>(reason.size())) + reason;
      body += IntToBytes(2001) + devbytes::Byte(1) + IntToBytes(3) + IntToBytes(2002) + devbytes::Byte(2) + IntToBytes(7);
      Send(154, body);
      Log("   the jail list (two players)");
      break;
    }
    case kAttributes:
      Send(172, devbytes::Byte(1) + DemoRecordSheet(target, "\xC0\xEE\xE5\xD0\xD2\xA3"));
      Log("   the record sheet of " + std::to_string(target));
      break;
    case kCombatExperience: {
      std::string body = devbytes::Byte(5);
      for (uint16_t k = 1; k <= 6; ++k) body += WordToBytes(static_cast<uint16_t>(10 * k)) + devbytes::Byte(static_cast<uint8_t>(k));
      Send(140, body);
      Log("   the combat experience of " + std::to_string(target));
      break;
    }
    default: break;
  }
}
