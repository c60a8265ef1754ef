// The second village of the demo (map 21001, tools/fixtures/DemoPlotVillage): its
// plots as the estate office reports them, a plot bought, the own plots listed, and
// the way in and out of it and of plot 3's house.
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/Houses.h"
#include "devserver/features/houses/HouseScenario.h"
#include "fixtures/DemoPlotVillage.h"
#include "fixtures/EstateMessageWriter.h"
#include "platform/CodePage.h"

namespace {

// A neighbour owns plot 4 (no house yet) and the house on plot 3.
// He is no player the demo character knows.
constexpr uint32_t kPlotNeighbour = 777101;
constexpr uint8_t kPlotHouseKind = 1;
// The player's own house of the first village (the scenario's [estate]).
constexpr uint16_t kPlotOwnVillage = 21000;
constexpr uint8_t kPlotOwnPlot = 7, kPlotOwnKind = 7;

}  // namespace

void TDevHouses::SendPlotVillage(int map) {
  if (FScenario.Section<TDevHouseScenario>().Village == 0 || map != fixtures::kDemoPlotVillageMap) return;
  const uint16_t village = static_cast<uint16_t>(map);
  std::vector<fixtures::TPlotRecordSpec> plots{
      {kPlotNeighbour, 0, fixtures::kDemoPlotVillageSoldPlot, 0, 0, 0, 0, std::string()},
      {kPlotNeighbour, 0, fixtures::kDemoPlotVillageHousePlot, kPlotHouseKind, 1, 1, 0, Utf8ToGbk("武馆")}};
  for (const auto& [m, plot] : FBoughtPlots)
    if (m == village) plots.push_back({OwnId(), 0, plot, 0, 0, 0, 0, std::string()});
  Send(188, fixtures::WritePlotList(village, plots));
  Log("   the second village's plots: a sold plot and a house with a signboard");
}

bool TDevHouses::OnPlotVillageWalkEnd(int x, int y) {
  if (FScenario.Section<TDevHouseScenario>().Village == 0) return false;
  const auto near = [&](int dx, int dy) { return std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (MapNow() == FScenario.Section<TDevHouseScenario>().Village && near(fixtures::kDemoPlotVillageEntryX, fixtures::kDemoPlotVillageEntryY)) {
    SendMapChange(fixtures::kDemoPlotVillageMap, fixtures::kDemoPlotVillageX, fixtures::kDemoPlotVillageY, 4);
    return true;
  }
  if (MapNow() == fixtures::kDemoPlotVillageMap &&
      near(fixtures::kDemoPlotVillageBackX, fixtures::kDemoPlotVillageBackY)) {
    SendMapChange(FScenario.Section<TDevHouseScenario>().Village, fixtures::kDemoPlotVillageEntryX - 80, fixtures::kDemoPlotVillageEntryY, 4);
    return true;
  }
  // Plot 3's house has the first village's house floor; its door leads out.
  if (MapNow() == fixtures::kDemoPlotVillageHouseMap && FScenario.Section<TDevHouseScenario>().House != 0 &&
      near(FScenario.Section<TDevHouseScenario>().HouseDoorX, FScenario.Section<TDevHouseScenario>().HouseDoorY)) {
    SendMapChange(fixtures::kDemoPlotVillageMap, fixtures::kDemoPlotVillageLeaveX, fixtures::kDemoPlotVillageLeaveY, 4);
    return true;
  }
  return false;
}

bool TDevHouses::OnPlotRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x01 && m.size() >= 5) {
    // Buying a plot: map and plot number; the plot becomes the player's, no house yet.
    const auto map = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
    const auto plot = static_cast<uint8_t>(m[4]);
    FBoughtPlots.emplace_back(map, plot);
    Send(188, std::string(1, 34) + WordToBytes(map) + fixtures::WritePlotRecord({OwnId(), 0, plot, 0, 0, 0, 0, {}}));
    Log("   plot " + std::to_string(plot) + " of " + std::to_string(map) + " bought");
    return true;
  }
  if (sub == 0x18) {
    // The own plots: the house of the first village, then the plots bought.
    std::string list = std::string(1, 31) + WordToBytes(kPlotOwnVillage) + std::string{static_cast<char>(kPlotOwnPlot),
                                                                                       static_cast<char>(kPlotOwnKind)};
    for (size_t i = 0; i < FBoughtPlots.size() && i < 5; ++i)
      list += WordToBytes(FBoughtPlots[i].first) + std::string{static_cast<char>(FBoughtPlots[i].second), 0};
    Send(188, list);
    Log("   the own plots listed");
    return true;
  }
  return false;
}
