#pragma once
// The work zones (wood cutting, fishing, mining, farming). Lives as long as the scene
// controller.
//
// Every map has a few fixed gathering zones, rectangles in map pixels numbered from 1
// within each kind (57 wood, 53 fishing, 60 mining zones); which numbers a map uses
// follows from its map number. The server says which zones are exhausted; the tile map
// draws an exhausted zone's trees felled, its ore gone and its fishing spot hidden.
// The farm maps have 20 plots whose crop and growth stage the server and the farming
// children keep up to date. A work request checks the tool against the zone under the
// mouse and asks the server to start; the server decides what comes of it.
#include <array>
#include <cstdint>
#include <functional>

class TFep_Work {
 public:
  static constexpr int32_t kWoodZones = 57, kFishZones = 53, kMineZones = 60;
  static constexpr int32_t kPlots = 20;

  struct TPlot {
    int32_t Owner = 0;      // the player (or child) working it
    uint16_t Crop = 0;      // item number, 0 none
    uint8_t Stage = 0;      // growth stage
    int32_t GrowthTime = 0; // ms; 1 once it started growing
  };

  TFep_Work();

  // ---- Items ----
  // 1 axe, 2 rod, 3 pick, 4 seed, 5 farm tool, 0 any other item.
  static uint8_t ToolClass(uint32_t Item);

  // ---- Zones ----
  // The zone of kind 1..3 whose rectangle holds the map point (X, Y) on the own
  // figure's map; kind 4 gives the farm plot of the work (the role's saved plot while
  // it farms automatically, else the plot under the mouse). -1 for none.
  int32_t FindWorkZoneAt(int32_t X, int32_t Y, int32_t Kind) const;
  // The same on map Map (kinds 1..3 only).
  static int32_t FindZoneOnMap(int32_t Map, int32_t X, int32_t Y, int32_t Kind);
  // The zone still gives; a kind or number outside the tables is no zone (false).
  bool ZoneAvailable(int32_t Kind, int32_t Zone) const;
  // Whether the number names a zone of the kind (1..57, 1..53, 1..60).
  static bool ZoneInRange(int32_t Kind, int32_t Zone);
  // The server's word on a zone; numbers outside the tables are ignored.
  void SetZoneAvailable(int32_t Kind, int32_t Zone, bool Available);

  // ---- Own work ----
  // The work request for the tool or seed Item clicked at map point (X, Y): by its
  // class against the work kind under the mouse. True when the request went out.
  bool StartWork(int32_t X, int32_t Y, uint8_t Tag, uint16_t Value, uint32_t Item);
  // Work ends: cursor, the role's work mode and the tile map's work flag cleared, the
  // end reported to the server.
  void StopWork();
  // The role has the energy to work: attribute 22 at least 30 - (30 + 36) div 8.
  static bool HasEnergy();
  // The frame while the role works (work mode 5) with the held tool: reports progress
  // to the server every 8 seconds of work, or tends the own plot when farming.
  void WorkTick(uint32_t ToolItem, uint16_t Value, uint8_t Tag);
  // Tending the own plot: a stage every 4 seconds, the harvest when it is ripe.
  void FarmWork(uint32_t ToolItem, uint16_t Value, uint8_t Tag);
  // The frame on the farm maps: the other players' plots grow.
  void FarmTick();
  // The server forgot the work: no kind, no start time, no carry.
  void ResetWorkKind();
  // The server's result of one work step: the item goes into the bag (or to the cart
  // when the settings send it there), the kind's level and experience are kept.
  void ApplyWorkResult(uint16_t Item, uint8_t Count, uint32_t Experience, uint8_t Level, uint8_t Kind);
  // ---- Farm plots (1..20; other numbers are ignored) ----
  const TPlot* Plot(int32_t N) const;
  // Crop, stage 1 and owner; for the own character also the current plot, the work
  // flag cleared and the seed leaves the bag.
  void SetFieldOccupant(int32_t OwnerId, int32_t N, uint16_t Crop);
  // Stage set, growth time 0; stage 0 also clears the crop.
  void SetFieldState(int32_t N, uint8_t Stage);
  // The plot starts growing (growth time 1).
  void SetFieldFlag(int32_t OwnerId, int32_t N);
  // Stage, crop and growth time (Seconds x 1000 ms); a plot of a child (owner above
  // 30,000,000) that holds a crop keeps what its farming child says.
  void SetFieldInfo(int32_t N, uint8_t Stage, uint16_t Crop, int32_t Seconds);

  int32_t FCurrentKind = -1;  // the work kind under the mouse when work began
  int32_t FCurrentZone = -1;  // zone or plot, -1 none
  uint8_t FMarker = 0;        // 1..4 while that kind of work runs
  bool FMiningPermit = false;
  uint32_t FStartTime = 0;  // tick of the own work's last step, 0 not started
  uint32_t FCarry = 0;      // ms carried over to the next step
  uint32_t FFarmTickTime = 0;
  uint32_t FFarmCarry = 0;

 private:
  std::array<uint8_t, kWoodZones + 1> FWood{};
  std::array<uint8_t, kFishZones + 1> FFish{};
  std::array<uint8_t, kMineZones + 1> FMine{};
  static constexpr uint32_t kReportMs = 8000, kMaxCarryMs = 2000, kStageMs = 4000;
  // One of the 16 advanced-skill slots holds skill Kind at level 100.
  static bool HasMasterSkill(uint8_t Kind);
  std::array<TPlot, kPlots + 1> FPlots{};
};

// Seeds and the other items that are planted or placed.
bool IsPlantableItem(uint32_t Item);

// Present while the scene controller exists.
inline TFep_Work* wb_Work = nullptr;
