// The cross-server herald on the meadow: his replies bring the cross-server ranking
// (50/59 with 150 rows), the rumours of the events (an NPC appeared 50/90, a game
// master's line of the cross-server chat 50/62, the wandering NPC gone 50/92, the maze
// rooms cleared 50/21) and the cross-server battles' list with its players' figures
// (50/57, 50/65, then 50/41 as the battle server does when too few have joined).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/CrossBattle.h"
#include "fixtures/DemoCrossLobby.h"
#include "fixtures/DemoGame.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "platform/CodePage.h"

namespace dev_cross_herald {

constexpr uint8_t kActivity = 50;
constexpr uint8_t kGameMaster = 250, kAllChannel = 1;

std::string Field(const std::string& Text, size_t Size) {
  std::string f = devbytes::Counted(Text.substr(0, Size - 1));
  f.resize(Size, '\0');
  return f;
}

// Row k of the ranking: used, the server text, the rank, the name, wins and losses.
std::string RankRow(uint32_t k, const std::string& Server) {
  std::string r = devbytes::Le(1, 4) + devbytes::Le(0, 2) + Field(Server, 16) +
                  devbytes::Le(k, 4) + Field("hero" + std::to_string(k), 17) + devbytes::Le(300 - k, 4) +
                  devbytes::Le(k, 4);
  r.resize(59, '\0');
  return r;
}

std::string ListedBattle(uint32_t Id, const std::string& Server, const std::string& Name, uint8_t Count) {
  return devbytes::Le(Id, 4) + Field(Server, 16) + Field(Name, 17) + devbytes::Byte(Count) + devbytes::Byte(16);
}

}  // namespace dev_cross_herald

bool TDevCrossBattle::OnCrossHeraldEvent(int event) {
  using namespace dev_cross_herald;
  if (event == fixtures::DemoCrossRankingEvent) {
    std::string rows = devbytes::Byte(59) + devbytes::Le(fixtures::DemoCrossRankRows, 2);
    for (uint32_t k = 1; k <= fixtures::DemoCrossRankRows; ++k) rows += RankRow(k, "TD" + std::to_string(1 + k % 3));
    Send(kActivity, rows);
    Log("   the cross-server ranking is sent");
  } else if (event == fixtures::DemoCrossRumourEvent) {
    Send(kActivity, devbytes::Byte(90) + devbytes::Le(1, 2) + devbytes::Le(4000, 2) + devbytes::Le(100, 2) +
                        devbytes::Le(200, 2));
    Send(kActivity, devbytes::Byte(62) + devbytes::Le(kGameMaster, 4) + devbytes::Byte(kAllChannel) +
                        Utf8ToGbk("各服英雄，今晚跨服战役开打！"));
    Send(kActivity, devbytes::Byte(92) + devbytes::Byte(0));
    Send(kActivity, devbytes::Byte(21));
    Log("   the rumours of the events are told");
  } else if (event == fixtures::DemoCrossBattlesEvent) {
    Send(kActivity, devbytes::Byte(57) + devbytes::Le(2, 2) + ListedBattle(777, "TD2(guest)", "guest", 1) +
                        ListedBattle(778, "TD3(north)", "north", 3));
    Send(kActivity, devbytes::Byte(65) + devbytes::Le(778, 4) + devbytes::Byte(4) + devbytes::Byte(16));
    Send(kActivity, devbytes::Byte(41));
    Log("   the cross-server battles are listed");
  } else if (event == fixtures::DemoCrossLookupEvent) {
    // More than 199 records: the window looks one player up. Every tenth is of the
    // local server (its name as "server.ini" gives it), the rest of other servers;
    // rank 0 means not ranked.
    std::string rows = devbytes::Byte(59) + devbytes::Le(fixtures::DemoCrossLookupRows, 2);
    for (uint32_t k = 1; k <= fixtures::DemoCrossLookupRows; ++k) {
      const std::string server = k % 10 == 0 ? Utf8ToGbk(fixtures::DemoServerName) : "TD" + std::to_string(1 + k % 3);
      std::string row = RankRow(k, server);
      if (k > 100) row.replace(22, 4, devbytes::Le(0, 4));
      rows += row;
    }
    Send(kActivity, rows);
    Log("   the cross-server records are sent for a lookup");
  } else if (event == fixtures::DemoCrossLobbyEvent) {
    // The battle area is another server's: the connection turns to cross-server mode,
    // the client logs in again by the character's id and enters the lobby hall.
    if (TScenarioAccount* a = FScenario.FindAccount(Account())) a->CrossArrival = fixtures::kDemoCrossLobbyMap;
    Send(kActivity, devbytes::Byte(66));
    Log("   the cross-server battle area: the move to the lobby hall");
  } else {
    return false;
  }
  return true;
}
