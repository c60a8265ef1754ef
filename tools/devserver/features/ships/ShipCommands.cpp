// The ship commands aboard, on request only: loading a gun (9C 1E) is answered with
// three seconds of loading (186/50), a shot (9C 1F) goes out as the ship firing
// (186/51) with the shell kind last loaded, the anchor, sails and rowing (9C 28, 29,
// 2A) come back as their states (186/70, 71, 72) and a repair (9C 17) as the ship at
// full durability (186/43). A post plan (9C 0F, what the captain assigns at sea) is
// taken as it stands (186/20). Going ashore (9C 34) ends the voyage (186/26) and
// brings the captain back to the meadow's harbour pool. The boarding fight, the aid and
// the sail angle (9C 21, 2B, 11) are logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"
#include "fixtures/DemoTileMap.h"

namespace dev_ship_commands {

constexpr uint8_t kShipCommandsCode = 186;
constexpr uint16_t kShipCommandsDurability = 380;
constexpr uint8_t kLoadingSeconds = 3;

}  // namespace dev_ship_commands

bool TDevShips::OnShipCommand(const std::string& m) {
  using namespace dev_ship_commands;
  if (!FSea.Aboard || m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const auto byteAt = [&m](size_t at) { return at < m.size() ? static_cast<uint8_t>(m[at]) : 0; };
  switch (sub) {
    case 0x1E:
      if (m.size() < 8) return false;
      FSea.ShellKind = byteAt(7);
      Send(kShipCommandsCode, devbytes::Byte(50) + devbytes::Byte(byteAt(6)) + devbytes::Byte(kLoadingSeconds));
      Log("   gun " + std::to_string(byteAt(6)) + " loads shells of kind " + std::to_string(FSea.ShellKind));
      return true;
    case 0x1F: {
      if (m.size() < 13) return false;
      const uint16_t x = devbytes::Le16At(m, 7), y = devbytes::Le16At(m, 9);
      Send(kShipCommandsCode, devbytes::Byte(51) + m.substr(2, 4) + devbytes::Byte(byteAt(6)) +
                                  devbytes::Le(++FSea.Shots, 2) + devbytes::Le(x, 2) + devbytes::Le(y, 2) +
                                  devbytes::Byte(byteAt(11)) + devbytes::Byte(FSea.ShellKind) +
                                  devbytes::Byte(byteAt(12)));
      Log("   gun " + std::to_string(byteAt(6)) + " fires at " + std::to_string(x) + "," + std::to_string(y));
      return true;
    }
    case 0x28:
    case 0x29:
    case 0x2A: {
      if (m.size() < 3) return false;
      const int answer = sub == 0x28 ? 70 : sub == 0x29 ? 71 : 72;
      Send(kShipCommandsCode, devbytes::Byte(answer) + devbytes::Byte(byteAt(2)));
      const char* what = sub == 0x28 ? "the anchor" : sub == 0x29 ? "the sails" : "the rowing";
      Log(std::string("   ") + what + " set to " + std::to_string(byteAt(2)));
      return true;
    }
    case 0x17:
      if (m.size() < 7) return false;
      Send(kShipCommandsCode, devbytes::Byte(43) + devbytes::Le(OwnId(), 4) + devbytes::Le(kShipCommandsDurability, 2));
      Log("   the ship is repaired from room " + std::to_string(byteAt(6)));
      return true;
    case 0x21:
      if (m.size() < 6) return false;
      Log("   a boarding fight asked against ship " + std::to_string(devbytes::U32At(m, 2)));
      return true;
    case 0x2B:
      if (m.size() < 6) return false;
      Log("   aid offered to ship " + std::to_string(devbytes::U32At(m, 2)));
      return true;
    case 0x34:
      if (m.size() < 6) return false;
      Log("   the crew goes ashore at " + std::to_string(devbytes::Le16At(m, 2)) + "," +
          std::to_string(devbytes::Le16At(m, 4)));
      // The voyage ends (186/26) and the captain is back on the meadow beside the
      // harbour pool he put out from.
      Send(kShipCommandsCode, devbytes::Byte(26));
      SendMapChange(fixtures::kDemoTileMap, fixtures::kDemoPoolShoreX, fixtures::kDemoPoolShoreY, 4);
      FSea.Aboard = false;
      FSeaBattle = {};
      return true;
    case 0x0F:
      Send(kShipCommandsCode, devbytes::Byte(20) + devbytes::Byte(1) + m.substr(2, (m.size() - 2) / 5 * 5));
      Log("   the captain assigns " + std::to_string((m.size() - 2) / 5) + " posts");
      return true;
    case 0x11:
      if (m.size() < 9) return false;
      Log("   mast " + std::to_string(byteAt(6)) + " turns its sail to " + std::to_string(devbytes::Le16At(m, 7)));
      return true;
    default: return false;
  }
}
