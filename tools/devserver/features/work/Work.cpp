// Gathering work at the local game server: a work request (5A) is answered one step
// later with the attempt's result (100) and the spot's report (101), whose arrival
// makes the client's automatic work send the next request; a zone gives a few times,
// then the server reports it exhausted (109). The own child's work request (A4 10) is
// granted with the child's work state (191/76). The first fishing step also brings the
// porter's rations and leaves the character short of essence. On the farm maps the
// server keeps the plots: a walker's crop stands grown, his child farms another plot,
// the player sows, tends and brings in his own, and his own child takes a free plot to
// farm.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/DemoRole.h"
#include "devserver/features/work/Work.h"
#include "fixtures/ChildRecordWriter.h"
#include "fixtures/DemoTileMap.h"
#include "world/Ozm_ChildRecords.h"

namespace {

// What each kind of work yields (demo item table): wood, a fish, ore.
constexpr uint16_t kYield[4] = {0, 20201, 20101, 20301};
// The byte a request carries for a point outside every zone of its kind.
constexpr uint8_t kNoZone = 0xFF;
// Fishing's first step: the porter's delivery (188/45) of rations and essence
// (attribute 22) below the demo character's automatic-use limit of 80 (maximum 100).
constexpr uint8_t kFishingWork = 2, kPorterDelivery = 45;
constexpr uint16_t kRations = 28007;
constexpr uint32_t kTiredEssence = 20;

// The farm: the walker's grown crop on plot 1, his child farming plot 3, both with
// vegetable seeds; a crop is brought in after stage 5 as vegetables.
constexpr uint8_t kWalkerPlot = 1, kChildPlot = 3, kGrownStage = 4, kLastStage = 5;
constexpr uint16_t kFarmCrop = 44211, kHarvest = 20401;
constexpr uint8_t kFarmKind = 4;

}  // namespace

void TDevWork::OnWorkRequest(const std::string& m) {
  // Code, serial, kind, class, tag, value, item, zone, check byte.
  if (m.size() != 14) throw std::runtime_error("a work request of " + std::to_string(m.size()) + " bytes, not 14");
  const auto kind = static_cast<uint8_t>(m[5]), cls = static_cast<uint8_t>(m[6]);
  const uint16_t item = devbytes::Le16At(m, 10);
  const auto zone = static_cast<uint8_t>(m[12]);
  if (kind == 3) {
    FWork.Pending = false;
    Log("   work stopped");
    return;
  }
  if (kind == 2) {
    // The client's report of 8 seconds of work with the tool in the zone.
    ++FWork.Reports;
    Log("   work report " + std::to_string(FWork.Reports) + " of class " + std::to_string(cls) + " at zone " +
        (zone == kNoZone ? std::string("none") : std::to_string(zone)));
    return;
  }
  if (kind != 1 || cls < 1 || cls > 3 || !InWorld()) return;
  FWork.Pending = true;
  FWork.Due = 0;  // set by the next tick: the step takes kWorkStepMs
  FWork.Class = cls;
  FWork.Zone = zone;
  FWork.Tool = item;
  FWork.ToolValue = devbytes::Le16At(m, 8);
  FWork.ToolTag = static_cast<uint8_t>(m[7]);
  Log("   work of class " + std::to_string(cls) + " with item " + std::to_string(item) + " at zone " +
      (zone == kNoZone ? std::string("none") : std::to_string(zone)));
}

void TDevWork::SendDueWork(uint64_t nowMs) {
  if (!FWork.Pending) return;
  if (FWork.Due == 0) FWork.Due = nowMs + kWorkStepMs;
  if (nowMs < FWork.Due) return;
  FWork.Pending = false;
  const uint8_t cls = FWork.Class, zone = FWork.Zone;
  if (cls == kFishingWork && !FWork.Tired) {
    // The first fishing step: the porter brings rations (the client puts them on its
    // item bar) and the work leaves the character short of essence, so the bar's
    // automatic use eats one (OnUseItem takes it).
    FWork.Tired = true;
    Send(188, std::string(1, static_cast<char>(kPorterDelivery)) + WordToBytes(kRations));
    Send(123, std::string{static_cast<char>(kEssenceAttribute), 1} + IntToBytes(kTiredEssence));
    Log("   the porter brings rations; essence down to " + std::to_string(kTiredEssence));
  }
  int& steps = FWork.Steps[cls][zone];
  ++steps;
  // Every third attempt comes to nothing; the values are booked all the same.
  const bool caught = steps % 3 != 0;
  const uint16_t item = caught ? kYield[cls] : 0;
  Send(100, WordToBytes(item) + std::string{static_cast<char>(caught ? 1 : 0), static_cast<char>(cls), 1} +
                IntToBytes(static_cast<uint32_t>(100 * steps)));
  // A point outside every zone never runs dry.
  if (zone != kNoZone && steps >= kZoneSteps) {
    Send(109, std::string{static_cast<char>(cls), 1, static_cast<char>(zone), 0});
    Log("   zone " + std::to_string(zone) + " of class " + std::to_string(cls) + " is exhausted");
    SendToolWear(FWork.Tool, FWork.ToolValue, FWork.ToolTag);
    SendWorkDone();
    return;
  }
  const int left = zone == kNoZone ? 99 : kZoneSteps - steps;
  Send(101, std::string{static_cast<char>(cls), static_cast<char>(zone)} + IntToBytes(static_cast<uint32_t>(left)));
  Log("   work step " + std::to_string(steps) + (caught ? ": item " + std::to_string(item) : ": nothing"));
  SendToolWear(FWork.Tool, FWork.ToolValue, FWork.ToolTag);
  if (cls != kFishingWork) Session().SendLifeSkillStep(cls, steps);
}

void TDevWork::OnChildWork(const std::string& m) {
  // Code, sub-code, skill, zone, then the tool (and for farming the seed).
  if (m.size() < 6) throw std::runtime_error("a child work request of " + std::to_string(m.size()) + " bytes");
  const auto skill = static_cast<uint8_t>(m[2]), zone = static_cast<uint8_t>(m[3]);
  if (!InWorld() || skill < 1 || skill > 4) return;
  if (skill == kFarmKind) {
    // The hoe and the seed; the plot must lie on a farm map and be nobody's yet, and
    // the child farms one plot at a time.
    if (m.size() != 8) throw std::runtime_error("a child farming request of " + std::to_string(m.size()) + " bytes, not 8");
    const uint16_t seed = devbytes::Le16At(m, 6);
    if (MapNow() / 100 != 95 || zone < 1 || zone >= FPlots.size() || FPlots[zone].Crop != 0 || FChildPlot != 0) {
      Log("   the own child may not farm plot " + std::to_string(zone));
      return;
    }
    FPlots[zone] = {seed, 1};
    FChildPlot = zone;
  }
  // The state every client shows over it: 1 to 3 the skill, 4 farming the plot it
  // was sent to (each client then sows and grows that plot for it).
  Send(191, std::string(1, static_cast<char>(76)) + IntToBytes(OwnId() + kChildIdOffset) +
                std::string(1, static_cast<char>(skill)));
  Log("   the own child works with skill " + std::to_string(skill) + " at zone " + std::to_string(zone));
}

void TDevWork::EndChildFarm() {
  if (FChildPlot == 0) return;
  FPlots[FChildPlot] = {};
  Log("   plot " + std::to_string(FChildPlot) + " lies empty again");
  FChildPlot = 0;
}

void TDevWork::SendFarm(int map) {
  if (map / 100 != 95) return;
  // The first walker with a child: his crop stands grown, his child farms beside it.
  const TScenarioChild* child = nullptr;
  for (const TScenarioChild& c : FScenario.Children)
    if (!child && c.Parent != 0 && c.Parent != OwnId()) child = &c;
  if (!child) return;
  const uint32_t walker = child->Parent;
  FPlots[kWalkerPlot] = {kFarmCrop, kGrownStage};
  FPlots[kChildPlot] = {kFarmCrop, 1};
  Send(102, IntToBytes(walker) + std::string(1, static_cast<char>(kWalkerPlot)) + WordToBytes(kFarmCrop) + std::string(1, 1));
  Send(103, std::string{static_cast<char>(kWalkerPlot), static_cast<char>(kGrownStage)});
  // The child stands in the furrow left of its plot (the client puts it within 60
  // pixels of the point); its record's state 4 makes every client grow that plot.
  TChildMapSpec m;
  m.Id = walker + kChildIdOffset;
  m.Figure = child->Figure;
  m.Face = child->Face;
  m.Name = child->Name;
  m.State = 4;
  m.Plot = kChildPlot;
  m.CropItem = kFarmCrop;
  m.X = static_cast<uint16_t>(fixtures::DemoFarmPlotCol(kChildPlot) * 48 - 36);
  m.Y = static_cast<uint16_t>(fixtures::DemoFarmPlotRow(kChildPlot) * 48 + 30);
  Send(191, std::string{static_cast<char>(82), static_cast<char>(map & 0xFF), static_cast<char>(map >> 8 & 0xFF)} +
                WriteChildMapRecord(m));
  Log("   the farm: a crop grown on plot " + std::to_string(kWalkerPlot) + ", the child of " + std::to_string(walker) +
      " farming plot " + std::to_string(kChildPlot));
}

void TDevWork::OnSowRequest(const std::string& m) {
  // Code, plot, seed.
  if (m.size() != 4) throw std::runtime_error("a sowing request of " + std::to_string(m.size()) + " bytes, not 4");
  const auto plot = static_cast<uint8_t>(m[1]);
  const uint16_t seed = devbytes::Le16At(m, 2);
  if (!InWorld() || MapNow() / 100 != 95) return;
  // A plot outside the farm's twenty, or one already sown, refuses the seed.
  const bool free = plot >= 1 && plot < FPlots.size() && FPlots[plot].Crop == 0;
  Send(102, IntToBytes(OwnId()) + std::string(1, static_cast<char>(plot)) + WordToBytes(seed) + std::string(1, free ? 1 : 0));
  if (!free) {
    Log("   sowing on plot " + std::to_string(plot) + " refused");
    return;
  }
  FPlots[plot] = {seed, 1};
  Log("   seed " + std::to_string(seed) + " sown on plot " + std::to_string(plot));
}

void TDevWork::OnFarmRequest(const std::string& m) {
  // Code, serial, plot, action, value, tool, tag, check byte.
  if (m.size() != 13) throw std::runtime_error("a farm request of " + std::to_string(m.size()) + " bytes, not 13");
  const auto plot = static_cast<uint8_t>(m[5]), action = static_cast<uint8_t>(m[6]);
  if (!InWorld() || plot < 1 || plot >= FPlots.size() || FPlots[plot].Crop == 0) return;
  TFarmPlot& p = FPlots[plot];
  if (action == 1 && p.Stage < kLastStage) {
    ++p.Stage;
    Send(103, std::string{static_cast<char>(plot), static_cast<char>(p.Stage)});
    Log("   plot " + std::to_string(plot) + " tended to stage " + std::to_string(p.Stage));
    return;
  }
  // Grown (or harvested): the vegetables come into the bag and the plot lies empty.
  p = {};
  Send(100, WordToBytes(kHarvest) + std::string{1, static_cast<char>(kFarmKind), 1} + IntToBytes(100));
  Send(103, std::string{static_cast<char>(plot), 0});
  Log("   plot " + std::to_string(plot) + " brought in");
}
