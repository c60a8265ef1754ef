// The estate of the demo (the scenario's [estate]): a village whose plots carry the
// player's house and a neighbour's empty plot, a land-tax notice, and the two estate
// probes.
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/Houses.h"
#include "devserver/features/houses/HouseScenario.h"
#include "fixtures/EstateMessageWriter.h"
#include "net/ServerProbes.h"

namespace {

constexpr uint8_t kOwnPlot = 7, kOwnStyle = 7, kNeighbourPlot = 2;
constexpr uint32_t kNeighbour = 20002;
// "我的家" in GBK.
const std::string kOwnLabel = "\xCE\xD2\xB5\xC4\xBC\xD2";

}  // namespace

void TDevHouses::SendEstate(int map) {
  if (FScenario.Section<TDevHouseScenario>().Village == 0 || map != FScenario.Section<TDevHouseScenario>().Village) return;
  const uint16_t village = static_cast<uint16_t>(map);
  // The player's house on plot 7 (door closed, a grocer's signboard), and a sold plot
  // of a neighbour without a house.
  std::vector<fixtures::TPlotRecordSpec> plots{{OwnId(), 0, kOwnPlot, kOwnStyle, 2, 1, 3, kOwnLabel},
                                               {kNeighbour, 0, kNeighbourPlot, 0, 0, 0, 0, std::string()}};
  // The house owner's second house: the first plot's, whose floor the [house] is.
  if (OwnsVillageHouse()) plots.push_back({OwnId(), 0, 1, 1, 1, 1, 0, std::string()});
  Send(188, fixtures::WritePlotList(village, plots));
  Send(187, std::string(1, 14) + WordToBytes(village) + std::string{static_cast<char>(kOwnPlot), 3});
  Send(188, std::string{static_cast<char>(wb_probe::kEstateProbeSub), 0x11, 0x22});
  Send(187, std::string{static_cast<char>(wb_probe::kHouseProbeSub), 0x33});
  Log("   the village's plots, a tax notice and the estate probes");
  SendHouseServices();
}

bool TDevHouses::OnEstateWalkEnd(int x, int y) {
  if (FScenario.Section<TDevHouseScenario>().Village == 0) return false;
  if (OnHouseWalkEnd(x, y)) return true;
  const auto near = [&](int dx, int dy) {
    return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40;
  };
  if (MapNow() == FScenario.Scene && near(FScenario.Section<TDevHouseScenario>().VillageEntryX, FScenario.Section<TDevHouseScenario>().VillageEntryY))
    SendMapChange(FScenario.Section<TDevHouseScenario>().Village, FScenario.Section<TDevHouseScenario>().VillageX, FScenario.Section<TDevHouseScenario>().VillageY, 4);
  else if (MapNow() == FScenario.Section<TDevHouseScenario>().Village && near(FScenario.Section<TDevHouseScenario>().VillageDoorX, FScenario.Section<TDevHouseScenario>().VillageDoorY))
    SendMapChange(FScenario.Scene, FScenario.SceneX, FScenario.SceneY, 4);
  else
    return false;
  return true;
}

void TDevHouses::OnEstateProbeReply(const std::string& m) {
  const bool right = m == wb_probe::EstateProbeReply() || m == wb_probe::HouseProbeReply();
  (right ? FEstateProbesAnswered : FEstateProbesWrong) += 1;
  Log(std::string("   estate probe ") + (right ? "answered" : "answered wrongly"));
}
