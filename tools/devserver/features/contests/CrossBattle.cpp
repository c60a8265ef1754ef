// The cross-server battle lobby's requests (0x31 0x21 to 0x2D), answered with the
// activity sub-codes the battle server sends: a created battle (50/54, then the own
// record 50/47), a joined one (50/47 with the own character in slot 2), camp, slot,
// removal, confirmation and mode changes (50/51, 50/50, 50/52, 50/60, 50/61, 50/53),
// leaving (50/49) and the battle closed or started (50/55); a started battle takes the
// player onto the battle ground (map 15049) and turns the connection to cross-server
// mode (169/195); the ground's marshal (31 61) leads back to the lobby hall (map
// 15044), whose west spot leads back to the meadow.
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/CrossBattle.h"
#include "devserver/Scenario.h"
#include "fixtures/RoleBlockWriter.h"
#include "fixtures/DemoCrossLobby.h"

namespace dev_cross {

constexpr uint8_t kActivity = 50, kContest = 169, kCrossModeSub = 195;
constexpr uint8_t kRecordSub = 47, kLeftSub = 49, kSlotOpenSub = 50, kCampSub = 51, kRemovedSub = 52, kModeSub = 53,
                  kCreatedSub = 54, kClosedSub = 55, kReadySub = 60, kUnreadySub = 61;

// A battle's 153-byte record: mode 0, the creator's id and name, the game name, the
// creator in slot 1 (camp 1, not confirmed) and a second member in slot 2 (camp 1 and
// not confirmed, or as given).
std::string Record(uint32_t Id, const std::string& Creator, const std::string& Game, uint32_t Second,
                   uint8_t SecondCamp = 1, uint8_t SecondReady = 0) {
  const auto field = [](const std::string& Text, size_t Size) {
    std::string f = devbytes::Counted(Text.substr(0, Size - 1));
    f.resize(Size, '\0');
    return f;
  };
  std::string r = devbytes::Byte(0) + devbytes::Byte(0) + devbytes::Le(Id, 4) + field(Creator, 16) + field(Game, 17);
  r += devbytes::Byte(Second ? 2 : 1) + devbytes::Byte(16);
  r += devbytes::Le(Id, 4) + devbytes::Byte(1) + devbytes::Byte(0) + devbytes::Byte(0);
  if (Second) r += devbytes::Le(Second, 4) + devbytes::Byte(SecondCamp) + devbytes::Byte(SecondReady) + devbytes::Byte(0);
  r.resize(153, '\0');
  return r;
}

}  // namespace dev_cross

bool TDevCrossBattle::OnCrossBattleRequest(const std::string& m) {
  using namespace dev_cross;
  if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0x31) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x61 && MapNow() == fixtures::kDemoCrossGroundMap) {
    // A click on the battle ground's marshal: back to the lobby hall.
    SendMapChange(fixtures::kDemoCrossLobbyMap, fixtures::kDemoCrossLobbyX, fixtures::kDemoCrossLobbyY, 4);
    return true;
  }
  if (sub < 0x21 || sub > 0x2D) return false;
  const auto at = [&](size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : 0; };
  const std::string slotByte = devbytes::Byte(at(m.size() - 1));
  switch (sub) {
    case 0x27:
      Send(kActivity, devbytes::Byte(kCreatedSub) + devbytes::Le(OwnId(), 4) + devbytes::Byte(1) + m.substr(2));
      // A walker of the meadow sits down at once in camp 2, confirmed, so that the
      // creator can start the battle once he confirms.
      Send(kActivity, devbytes::Byte(kRecordSub) + Record(OwnId(), "TD1(demo)", m.substr(2),
                                                          FScenario.Walkers.empty() ? 0 : FScenario.Walkers.front().Id, 2, 1));
      Log("   the cross-server battle \"" + m.substr(2) + "\" is created");
      return true;
    case 0x21: {
      const uint32_t id = m.size() >= 6 ? static_cast<uint32_t>(at(2) | at(3) << 8 | at(4) << 16 | at(5) << 24) : 0;
      Send(kActivity, devbytes::Byte(kRecordSub) + Record(id, "TD2(guest)", "guest", OwnId()));
      Log("   the cross-server battle " + std::to_string(id) + " is joined");
      return true;
    }
    case 0x22: Send(kActivity, devbytes::Byte(kLeftSub) + devbytes::Le(OwnId(), 4) + slotByte); break;
    // A camp change sets the seat's camp byte (50/50); the creator's 02 closes a seat
    // and 01 opens it (50/51 with 2 and 1).
    case 0x23: Send(kActivity, devbytes::Byte(kSlotOpenSub) + devbytes::Le(0, 4) + slotByte + devbytes::Byte(at(2))); break;
    case 0x24: Send(kActivity, devbytes::Byte(kCampSub) + slotByte + devbytes::Byte(at(2) == 2 ? 2 : 1)); break;
    case 0x25: Send(kActivity, devbytes::Byte(kRemovedSub) + m.substr(2)); break;
    case 0x26: Send(kActivity, devbytes::Byte(kModeSub) + devbytes::Byte(at(2))); break;
    case 0x28: Send(kActivity, devbytes::Byte(kClosedSub) + devbytes::Le(OwnId(), 4)); break;
    // The battle starts: its table closes, the players stand on the battle ground and
    // the contest's rules hold on the connection from then on (169/195, the
    // cross-server mode).
    case 0x29:
      Send(kActivity, devbytes::Byte(kClosedSub) + devbytes::Le(OwnId(), 4));
      SendMapChange(fixtures::kDemoCrossGroundMap, fixtures::kDemoCrossGroundX, fixtures::kDemoCrossGroundY, 4);
      Send(kContest, devbytes::Byte(kCrossModeSub));
      break;
    case 0x2C: Send(kActivity, devbytes::Byte(kReadySub) + devbytes::Le(0, 4) + slotByte); break;
    case 0x2D: Send(kActivity, devbytes::Byte(kUnreadySub) + devbytes::Le(0, 4) + slotByte); break;
    default: return false;
  }
  Log("   the cross-server battle answers request 31 " + std::to_string(sub));
  return true;
}

bool TDevCrossBattle::OnCrossLobbyWalkEnd(int x, int y) {
  if (MapNow() != fixtures::kDemoCrossLobbyMap || std::abs(x - fixtures::kDemoCrossLobbyDoorX) > 40 ||
      std::abs(y - fixtures::kDemoCrossLobbyDoorY) > 40)
    return false;
  SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
  return true;
}

bool TDevCrossBattle::OnCrossMoveLogin(const std::string& account, const std::string& password) {
  TScenarioAccount* a = Session().MovedAccount(account, password, [](const TScenarioAccount& x) {
    return x.CrossArrival != 0 && x.HasCharacter();
  });
  if (!a) return false;
  Log("   " + account + " logs in again after the move to the cross-server battle area");
  Session().AcceptLogin(*a, a->Password);
  // The client keeps the world it had: this connection takes it over where the
  // move lands (a world asked for again lands there too).
  Session().TakeOverWorld(a->Id);
  SendMapChange(a->CrossArrival, fixtures::kDemoCrossLobbyX, fixtures::kDemoCrossLobbyY, 4);
  return true;
}

void TDevCrossBattle::PlaceCrossArrival(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (a.CrossArrival != fixtures::kDemoCrossLobbyMap) return;
  spec.Map = static_cast<uint16_t>(a.CrossArrival);
  spec.X = static_cast<uint16_t>(fixtures::kDemoCrossLobbyX);
  spec.Y = static_cast<uint16_t>(fixtures::kDemoCrossLobbyY);
}
