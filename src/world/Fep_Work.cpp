// The work zones: the fixed zone rectangles of every map, the server's word on which
// zones still give, the farm plots, and the work request of a click with a tool.
#include "world/Fep_Work.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/EngineLog.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/GamesRequests.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/session/GameEvents.h"

namespace {

// Points are tested half-open, with left and top belonging to the zone and right and bottom not,
// so neighbours that share an edge never both claim a point.
struct TZoneRect {
  int32_t Left, Top, Right, Bottom;
};

// Index 0 is unused; an all-zero rectangle is never entered.
constexpr std::array<TZoneRect, TFep_Work::kWoodZones + 1> kWood = {{
    {0, 0, 0, 0},
    {7500, 2731, 8120, 3248}, {5125, 5020, 5670, 5580}, {10783, 2297, 11353, 2878}, {4935, 1348, 5601, 1738},
    {8921, 7643, 9600, 8167}, {4517, 6646, 5050, 7179}, {7591, 8406, 8208, 8883}, {10652, 6293, 11264, 6729},
    {2625, 1344, 3296, 1692}, {1674, 4205, 2210, 4860}, {7751, 2107, 8431, 2592}, {1737, 3364, 2407, 3860},
    {6582, 8176, 7171, 8763}, {10729, 6492, 11117, 7105}, {3337, 4677, 3961, 5236}, {4082, 987, 4603, 1400},
    {3059, 1913, 3579, 2352}, {81, 4313, 693, 4798}, {10501, 6468, 11026, 6968}, {8973, 626, 9658, 1295},
    {9796, 1094, 10517, 1695}, {0, 0, 0, 0}, {2827, 7185, 3575, 7844}, {7208, 7201, 7976, 7695},
    {11252, 8226, 11828, 8802}, {7946, 1012, 8665, 1696}, {6934, 1977, 7924, 3120}, {2280, 6145, 3499, 7450},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {8876, 7243, 9980, 8491}, {10618, 18, 11525, 966},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1157, 1487, 2297, 2303},
    {8110, 3500, 9070, 4268}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {103, 24, 1332, 964}, {9600, 8112, 10272, 8976}, {11088, 1920, 12192, 2496}, {7776, 4656, 8400, 5328},
    {576, 2352, 1392, 3024}, {7296, 2640, 7968, 3264}, {7728, 7680, 8592, 8688}, {3360, 7680, 4224, 8592},
    {5616, 336, 6240, 960}, {2592, 2400, 3312, 3216}, {9552, 432, 10224, 912}, {12144, 3552, 12672, 4032},
    // The right edge of zone 53 reaches far past every map: it is kept as the zone has it.
    {8112, 3504, 90244, 4224}, {6624, 7440, 7152, 8016}, {3792, 336, 4464, 816}, {5280, 8544, 5856, 9024},
    {547, 587, 969, 939},
}};

// The index is the zone number used in messages with the server, so an all-zero entry holds its
// place and keeps the later numbers from shifting.
constexpr std::array<TZoneRect, TFep_Work::kFishZones + 1> kFishingZones = {{
    {0, 0, 0, 0},
    {6322, 4162, 7176, 4692}, {3489, 4937, 4432, 5403}, {9991, 8298, 10598, 8689}, {7052, 7637, 7622, 8158},
    {4353, 750, 5131, 1356}, {388, 7252, 1115, 7679}, {7469, 6464, 7964, 6945}, {12102, 6063, 12754, 6544},
    {6773, 85, 7226, 442}, {5034, 4592, 5614, 5122}, {3833, 3533, 8596, 4141}, {1176, 5956, 1675, 6480},
    {5670, 6912, 6287, 7415}, {9064, 8366, 9676, 8785}, {2746, 5276, 3287, 5736}, {4972, 726, 5543, 1096},
    {2105, 2347, 2723, 2799}, {1306, 5187, 1807, 5594}, {10641, 4298, 11239, 4733}, {7672, 1413, 8267, 1795},
    {8414, 3336, 9223, 3898}, {0, 0, 0, 0}, {3154, 6906, 3688, 7221}, {0, 0, 0, 0},
    {11012, 7746, 11588, 8178}, {10189, 413, 11459, 1409}, {4714, 4109, 5497, 4620}, {3673, 5625, 4330, 6243},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {7489, 8067, 8209, 8499}, {8772, 2640, 9580, 3157},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {624, 4326, 1296, 4806},
    {8545, 5758, 9313, 6238}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {3936, 8880, 4416, 9312}, {7536, 4416, 8016, 4896}, {192, 480, 1008, 768},
    {10992, 480, 12192, 1200}, {7056, 3072, 7488, 3648}, {9072, 7296, 9648, 7728}, {576, 3840, 1152, 4272},
    {8208, 4032, 8640, 4416}, {12000, 0, 12384, 240}, {9120, 4848, 9456, 5088}, {8784, 7776, 9120, 8064},
    {4992, 192, 5376, 528},
}};

// Zones 41 and 51 have the same rectangle and are told apart by map alone: point (300, 400) is
// zone 41 on map 9122 and zone 51 on map 9140.
constexpr std::array<TZoneRect, TFep_Work::kMineZones + 1> kMine = {{
    {0, 0, 0, 0},
    {7240, 1109, 7725, 1496}, {7429, 6376, 8016, 6969}, {573, 17, 1149, 466}, {11170, 3107, 11776, 3516},
    {3542, 8389, 4016, 8800}, {1397, 8650, 1923, 9001}, {5329, 7158, 5723, 7449}, {12017, 6588, 12531, 6986},
    {7862, 42, 8466, 439}, {2803, 2898, 3297, 3260}, {8869, 2045, 9366, 2464}, {48, 6514, 508, 6899},
    {3546, 8401, 3972, 8759}, {6911, 6190, 7446, 6559}, {1975, 1536, 2504, 1924}, {1919, 1742, 2399, 2095},
    {4476, 2769, 4936, 3080}, {3012, 4282, 3308, 4673}, {8193, 6907, 8790, 7339}, {1906, 1722, 2394, 2093},
    {11715, 3417, 12350, 3775}, {4049, 543, 4642, 865}, {1689, 7684, 2504, 8224}, {8910, 7763, 9460, 8096},
    {11828, 7746, 12588, 8178}, {8000, 250, 8500, 760}, {2526, 4568, 3252, 5106}, {6921, 4843, 7435, 5278},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {3104, 8732, 3600, 9072}, {10896, 7100, 11471, 7431},
    {8590, 1762, 9395, 2279}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2586, 4606, 3258, 5134},
    {11323, 2691, 11947, 3363}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {240, 380, 1211, 704}, {8256, 7104, 8880, 7392}, {4416, 240, 5184, 720}, {11472, 48, 12384, 384},
    {6672, 2304, 7248, 2688}, {8496, 2736, 8928, 3455}, {5856, 7776, 6576, 8208}, {4396, 8448, 4896, 8832},
    {3168, 608, 3792, 4992}, {6240, 1584, 6720, 2016}, {240, 380, 1211, 704}, {8256, 2016, 8784, 2352},
    {11664, 3936, 12336, 4416}, {10176, 5280, 10560, 5616}, {5232, 7728, 5664, 8016}, {2400, 144, 2976, 480},
    {1920, 9120, 2400, 9456}, {245, 380, 1211, 704}, {48, 96, 480, 384}, {118, 125, 435, 299},
}};

// With an all-zero rectangle X would have to be at least 0 and below 0, so the empty table entries
// need no test of their own.
bool Inside(const TZoneRect& r, int32_t X, int32_t Y) {
  return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom;
}

// A plot number the server sent: 1..20, anything else is logged and ignored.
bool PlotFromServer(int32_t N) {
  // This test must come before the number is used as an index: FPlots has 21 entries, with entry 0
  // unused.
  if (N >= 1 && N <= TFep_Work::kPlots) return true;
  EngineLogError("work: the server named farm plot " + std::to_string(N) + ", which does not exist");
  return false;
}

// The own figure's map goes first and the scene's map stands in while there is no figure. With
// neither, map 0 gives zone numbers -4 to 0, which ZoneInRange rejects, so no zone is found.
int32_t OwnOrSceneMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own) return own->GetMapNo();
  return wb_SceneState ? wb_SceneState->FMapNo : 0;
}

}  // namespace

TFep_Work::TFep_Work() {
  // Until the server says otherwise every zone gives.
  FWood.fill(1);
  FFish.fill(1);
  FMine.fill(1);
}

// Classes 1 to 3 equal the zone kinds on purpose: StartWork and WorkTick compare them directly
// with the kind under the mouse. Classes 4 and 5 both belong to kind 4, the farm plots, so
// renumbering a class means changing those comparisons too.
uint8_t TFep_Work::ToolClass(uint32_t Item) {
  switch (Item) {
    case 45010: case 45023: case 45035: case 45039: case 45403: case 45423: return 1;
    case 45001: case 45002: case 45018: case 45033: case 45037: case 45405: case 45425: return 2;
    case 45007: case 45021: case 45034: case 45038: case 45401: case 45421: return 3;
    case 45014: case 45026: case 45036: case 45040: case 45214: case 45269: case 45321: case 45408: case 45428:
      return 5;
    default: break;
  }
  // Both ends of a range count, so in(16121, 16125) covers five items.
  const auto in = [Item](uint32_t a, uint32_t b) { return Item >= a && Item <= b; };
  if (in(16121, 16125) || in(44201, 44205) || Item == 44211 || in(44218, 44222) || in(44226, 44229) ||
      Item == 44231 || in(55001, 55003) || in(55028, 55048) || in(59601, 59630) || in(59634, 59663) ||
      in(59667, 59696))
    return 4;
  // StartWork refuses an item of class 0 before it sends or changes anything.
  return 0;
}

bool IsPlantableItem(uint32_t Item) { return TFep_Work::ToolClass(Item) == 4; }

// The limits differ by kind, so 55 is a zone for wood and mining but not for fishing. The table
// and flag lookups by zone number rely on this test, which also shuts out the unused entry 0.
bool TFep_Work::ZoneInRange(int32_t Kind, int32_t Zone) {
  switch (Kind) {
    case 1: return Zone >= 1 && Zone <= kWoodZones;
    case 2: return Zone >= 1 && Zone <= kFishZones;
    case 3: return Zone >= 1 && Zone <= kMineZones;
    default: return false;
  }
}

// Turns the map number into a short run of zone numbers and returns the first one whose rectangle
// holds the point. Availability plays no part here; ZoneAvailable answers that separately.
int32_t TFep_Work::FindZoneOnMap(int32_t Map, int32_t X, int32_t Y, int32_t Kind) {
  if (Kind < 1 || Kind > 3) return -1;
  // Whole thousands decide the block of five: map 3000 gives (3 - 1) * 5 + 1 = 11, so zones 11 to
  // 15. The special maps below replace the base, and some of them the length as well.
  int32_t base = (Map / 1000 - 1) * 5 + 1, extent = 4;
  if (Map == 9122 || Map == 9123) base = 41;
  if (Map == 9000) base = 42;
  if (Map == 9140) base = 51;
  if (Map == 9141) base = 58;
  // These maps search eight numbers, 43 to 50, because the end of the loop is included.
  if (Map == 9151 || Map == 9851 || Map == 9852) base = 43, extent = 7;
  if (Map == 9350 || Map == 9351 || Map == 9352) base = 50, extent = 9;
  // The two overrides by kind must follow the general bases, or those would overwrite them. On map
  // 9122 wood starts at 57, the last wood zone, so numbers 58 to 61 are skipped and only 57 can
  // match.
  if (Map == 9122 && Kind == 1) base = 57;
  if (Map == 9123 && Kind == 3) base = 60;
  for (int32_t z = base; z <= base + extent; ++z) {
    // Maps below 1000 give negative numbers, and some bases run past a kind's end.
    if (!ZoneInRange(Kind, z)) continue;
    const auto i = static_cast<size_t>(z);
    const TZoneRect& r = Kind == 1 ? kWood[i] : Kind == 2 ? kFishingZones[i] : kMine[i];
    // Where rectangles overlap the lowest number wins: mining point (2000, 1800) on map 4000 lies
    // in zones 16 and 20 and gives 16.
    if (Inside(r, X, Y)) return z;
  }
  return -1;
}

// For kind 4 the point is not looked at. The plot comes from the role or the tile map unchecked,
// so callers pass it through Plot or a range test before indexing.
int32_t TFep_Work::FindWorkZoneAt(int32_t X, int32_t Y, int32_t Kind) const {
  if (Kind == 4) {
    if (wb_Role1 && wb_Role1->FAutoWorkMode == 1) return wb_Role1->FAutoWorkPlot;
    return wb_TileGround ? wb_TileGround->FHoverEntry : -1;
  }
  return FindZoneOnMap(OwnOrSceneMapNo(), X, Y, Kind);
}

// A number outside the tables reads as exhausted rather than as an error, unlike in
// SetZoneAvailable, which logs it.
bool TFep_Work::ZoneAvailable(int32_t Kind, int32_t Zone) const {
  if (!ZoneInRange(Kind, Zone)) return false;
  const auto i = static_cast<size_t>(Zone);
  return (Kind == 1 ? FWood[i] : Kind == 2 ? FFish[i] : FMine[i]) != 0;
}

void TFep_Work::SetZoneAvailable(int32_t Kind, int32_t Zone, bool Available) {
  if (!ZoneInRange(Kind, Zone)) {
    EngineLogError("work: the server named zone " + std::to_string(Zone) + " of kind " + std::to_string(Kind) +
                   ", which does not exist");
    return;
  }
  const auto i = static_cast<size_t>(Zone);
  (Kind == 1 ? FWood[i] : Kind == 2 ? FFish[i] : FMine[i]) = Available ? 1 : 0;
}

bool TFep_Work::HasEnergy() {
  const Twb_Role* role = wb_Role1;
  if (!role) return false;
  // Strength and constitution lower the need by one for every 8 points of their sum: 100 and 60
  // give 160 / 8 = 20, so 10 essence is enough. From a sum of 240 on, the need is 0 or less.
  return int32_t{role->FEssence} >= 30 - (int32_t{role->FArmStrength} + role->FConstitution) / 8;
}

// Checks run from cheap to specific: work kind under the mouse, class of the item, energy, then
// zone or plot. The kind comes from the tile map's hover state while the zone is worked out from X
// and Y, so the two are separate findings and the zone can be -1 although a kind is set.
bool TFep_Work::StartWork(int32_t X, int32_t Y, uint8_t Tag, uint16_t Value, uint32_t Item) {
  const int32_t kind = wb_TileGround ? wb_TileGround->FHoverWorkKind : -1;
  const uint8_t cls = ToolClass(Item);
  if (kind == -1 || cls == 0) return false;
  // Shared refusal for lack of energy: it tells automatic work that it cannot go on and returns
  // false, so the caller can return its result directly.
  const auto tired = [] {
    if (wb_Role1) wb_Role1->ContinueAutoWork(false);
    AddNotice("(精力不足)好..累..喔....", 0);
    return false;
  };
  // WorkTick chooses between gathering and farming by this value. It is stored before the tool is
  // matched, so a click refused further down has set it too.
  FCurrentKind = kind;
  if (cls >= 1 && cls <= 3) {
    if (cls != kind) return false;
    if (!HasEnergy()) return tired();
    const int32_t zone = FindWorkZoneAt(X, Y, cls);
    // The highest zones want the master level of the kind's advanced skill (wood
    // cutting 1, mining 6); mining also opens with the server's permission.
    if ((cls == 1 && zone == 56 && !HasMasterSkill(1)) ||
        (cls == 3 && zone == 59 && !HasMasterSkill(6) && !FMiningPermit)) {
      AddNotice("等级不足 无法在此工作区工作", 0);
      return false;
    }
    AddNotice(cls == 1 ? "砍树..." : cls == 2 ? "钓鱼..." : "挖矿...", 0);
    // Kept so that the progress reports of WorkTick name the same zone as this request.
    FCurrentZone = zone;
    // The request's zone is one byte: a point outside every zone goes out as 0xFF, the
    // byte of -1, and the server decides what comes of it.
    if (wb_MsgSender)
      SendWorkAction(*wb_MsgSender, 1, cls, Tag, Value, static_cast<int32_t>(Item), zone < 0 ? 0xFF : zone);
    return true;
  }
  // Only seeds and farm tools get this far, and both need a plot under the mouse.
  if (kind != 4) return false;
  const int32_t plot = FindWorkZoneAt(X, Y, 4);
  // Sowing leaves FCurrentZone alone; it becomes the own plot only when the server's answer
  // reaches SetFieldOccupant.
  if (cls == 4) {
    if (!HasEnergy()) return tired();
    AddNotice("播种...", 0);
    if (wb_MsgSender) SendSowRequest(*wb_MsgSender, plot, static_cast<uint16_t>(Item));
    return true;
  }
  // Plot gives null for -1 or any number outside 1 to 20, so this one test covers a missing plot
  // as well as a bare one. Tending, unlike sowing, asks for no energy.
  const TPlot* p = Plot(plot);
  if (!p || p->Crop == 0) return false;
  AddNotice("耕种...", 0);
  // From here on FarmWork grows this plot and FarmTick passes over it.
  FCurrentZone = plot;
  if (wb_MsgSender) SendFarmRequest(*wb_MsgSender, plot, 1, Tag, Value, static_cast<uint16_t>(Item));
  return true;
}

void TFep_Work::StopWork() {
  if (wb_Cursor) wb_Cursor->SetKind(0);
  if (wb_Role1) wb_Role1->FWorkBusy = 0;
  if (wb_TileGround) wb_TileGround->FWorkMode = false;
  // The first number is the phase of the work: 1 in StartWork, 2 for the progress reports of
  // WorkTick, 3 for the end.
  if (wb_MsgSender) SendWorkAction(*wb_MsgSender, 3, 0, 0, 0, 0, 0);
  FStartTime = 0;
  FCarry = 0;
  FMarker = 0;
}

// The order of the tests matters: a lost work cursor ends any kind of work, farming then leaves
// before the energy test, and only gathering reaches the timed reports.
void TFep_Work::WorkTick(uint32_t ToolItem, uint16_t Value, uint8_t Tag) {
  Twb_Role* role = wb_Role1;
  // The player dropped the tool or clicked elsewhere.
  if (!wb_Cursor || wb_Cursor->Kind != 22) {
    if (role) role->FWorkBusy = 0;
    if (wb_TileGround) wb_TileGround->FWorkMode = false;
    StopWork();
    if (role) role->ContinueAutoWork(true);
    return;
  }
  if (FCurrentKind == 4) {
    FMarker = 4;
    FarmWork(ToolItem, Value, Tag);
    return;
  }
  if (!HasEnergy()) {
    AddNotice("(精力不足)好..累..喔....", 0);
    // The slot is read from the cursor before StopWork resets it.
    if (role) role->BindShortcutItem(wb_Cursor->ShortcutSlot);
    StopWork();
    if (role) role->ContinueAutoWork(false);
    return;
  }
  const uint32_t now = wb_NowTime;
  // Zero means not started, so the first frame only sets the clock and counts no time.
  if (FStartTime == 0) FStartTime = now;
  // Unsigned subtraction stays right when the tick counter wraps round between two frames.
  const uint32_t elapsed = now - FStartTime + FCarry;
  if (FCurrentKind >= 1 && FCurrentKind <= 3) FMarker = static_cast<uint8_t>(FCurrentKind);
  if (elapsed <= kReportMs) return;
  // A long frame carries at most two seconds into the next report.
  FCarry = std::min<uint32_t>(elapsed - kReportMs, kMaxCarryMs);
  FStartTime = now;
  const uint8_t cls = ToolClass(ToolItem);
  // The clock has already been restarted here, so a step with a tool that does not match the kind
  // passes without a report.
  if (cls >= 1 && cls <= 3 && cls == FCurrentKind && wb_MsgSender)
    SendWorkAction(*wb_MsgSender, 2, cls, Tag, Value, static_cast<int32_t>(ToolItem),
                   FCurrentZone < 0 ? 0xFF : FCurrentZone);
}

// Runs each frame on the own plot. FStartTime moves to now every time and FCarry holds the part of
// a stage already grown, so progress adds up over many short frames.
void TFep_Work::FarmWork(uint32_t ToolItem, uint16_t Value, uint8_t Tag) {
  if (FCurrentZone < 1 || FCurrentZone > kPlots) return;
  TPlot& p = FPlots[static_cast<size_t>(FCurrentZone)];
  if (p.Crop == 0 || ToolClass(ToolItem) != 5) return;
  const uint32_t now = wb_NowTime;
  if (FStartTime == 0) FStartTime = now;
  const uint32_t elapsed = now - FStartTime + FCarry;
  // With 9000 ms gathered, two stages pass and 1000 ms are carried into the third.
  const uint32_t steps = elapsed / kStageMs;
  FCarry = elapsed % kStageMs;
  // The cap keeps a very long frame from wrapping the one-byte stage back to a small number, which
  // would make a ripe crop look young.
  const uint32_t stage = std::min<uint32_t>(p.Stage + steps, 255);
  p.Stage = static_cast<uint8_t>(stage);
  p.GrowthTime = static_cast<int32_t>(steps > 0 ? elapsed % kStageMs : elapsed);
  // Stage 5 has to stand for more than 1000 ms before the harvest. From stage 1 with nothing
  // carried that is four stages of 4000 ms plus that second, about 17 seconds.
  if (stage < 5 || (stage == 5 && p.GrowthTime <= 1000)) {
    FStartTime = now;
    return;
  }
  // Ripe: the harvest goes out and the plot is bare again.
  const int32_t plot = FCurrentZone;
  if (wb_MsgSender) SendFarmRequest(*wb_MsgSender, plot, 2, Tag, Value, static_cast<uint16_t>(ToolItem));
  p.Stage = 0;
  p.Crop = 0;
  p.GrowthTime = 0;
  // With no current plot FarmWork returns at its first test, so the same harvest is not sent
  // twice.
  FCurrentZone = -1;
  if (wb_Cursor) wb_Cursor->SetKind(0);
  if (wb_Role1) wb_Role1->FWorkBusy = 0;
  if (wb_TileGround) wb_TileGround->FWorkMode = false;
  FStartTime = 0;
  FCarry = 0;
}

void TFep_Work::FarmTick() {
  const uint32_t now = wb_NowTime;
  // Without this the first frame would count the whole tick value as growing time.
  if (FFarmTickTime == 0) {
    FFarmTickTime = now;
    FFarmCarry = 0;
  }
  for (int32_t n = 1; n <= kPlots; ++n) {
    TPlot& p = FPlots[static_cast<size_t>(n)];
    // The own plot is left out because FarmWork already grows it, and counting it here would age
    // it twice. Stage 1 with growth time 0 means sown but waiting for SetFieldFlag.
    if (n == FCurrentZone || p.Crop == 0 || p.Stage == 0 || (p.GrowthTime == 0 && p.Stage == 1)) continue;
    const uint32_t d = now - FFarmTickTime + FFarmCarry;
    const uint32_t steps = std::min<uint32_t>(d / kStageMs, 200);
    FFarmCarry = d % kStageMs;
    p.GrowthTime = static_cast<int32_t>(steps > 0 ? d % kStageMs : d);
    const uint32_t stage = p.Stage + steps;
    // A frame in the same millisecond as the last would read as "sown, not growing"
    // and stop the plot for good.
    if (stage == 1 && p.GrowthTime == 0) p.GrowthTime = 1;
    // Past ripe the crop is gone from the plot's picture.
    p.Stage = stage > 5 || (stage == 5 && p.GrowthTime > 1000) ? 0 : static_cast<uint8_t>(stage);
  }
  // Moved on even when no plot grew, so idle time is not charged to a crop that starts later.
  FFarmTickTime = now;
}

// With kind -1 no tool class can match in WorkTick, so no more progress reports go out until
// StartWork sets a kind again.
void TFep_Work::ResetWorkKind() {
  FCurrentKind = -1;
  FStartTime = 0;
  FCarry = 0;
}

void TFep_Work::ApplyWorkResult(uint16_t Item, uint8_t Count, uint32_t Experience, uint8_t Level, uint8_t Kind) {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  if (Count != 0) {
    // Only automatic gathering may use the cart; what is gathered by hand goes to the bag without
    // the event being raised.
    const bool automatic = role->FAutoWorkMode != 0 || (wb_Cursor && wb_Cursor->CursorMode == 2);
    // The settings' switch and list may send a gathered item to the cart instead of
    // the bag (outside the world nothing goes to the cart).
    TSendsToCartAsked cart{Item};
    // The answer in Sends counts only if a handler took the event; otherwise the item goes into
    // the bag.
    if (automatic && RaiseGameEvent(cart) && cart.Sends) {
      const uint8_t stack = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).FullValue : 0;
      // Built as a list of bytes because a plain C string would end at the first zero. The item
      // number goes low byte first: 45010 is 0xAFD2 and is sent as D2, AF.
      const std::string request{'#',
                                static_cast<char>(Item & 0xFF),
                                static_cast<char>(Item >> 8),
                                '\0',
                                '\0',
                                static_cast<char>(stack),
                                static_cast<char>(Count),
                                '\0'};
      if (wb_MsgSender) SendCartMsg(*wb_MsgSender, request);
    } else {
      role->ChangeItemCount(Item, Count, 0);
    }
  }
  // The work level and experience of the kind.
  role->StoreAttribute(static_cast<uint16_t>(190 + 2 * Kind), Level);
  role->StoreAttribute(static_cast<uint16_t>(191 + 2 * Kind), Experience);
}

void TFep_Work::SetFieldInfo(int32_t N, uint8_t Stage, uint16_t Crop, int32_t Seconds) {
  if (!PlotFromServer(N)) {
    return;
  }
  TPlot& p = FPlots[static_cast<size_t>(N)];
  // Both conditions are needed: a child's bare plot still takes the server's word, and so does a
  // player's plot with a crop.
  if (p.Owner > 30'000'000 && p.Crop != 0) return;
  p.Stage = Stage;
  p.Crop = Crop;
  p.GrowthTime = Seconds * 1000;
}

bool TFep_Work::HasMasterSkill(uint8_t Kind) {
  if (!wb_Role1) return false;
  for (const TRolePracticeRecord& slot : wb_Role1->FPracticeRecords)
    if (slot.Skill == Kind && slot.Value16 >= 100) return true;
  return false;
}

// The pointer leads into the live array, so what it shows changes as the plots grow.
const TFep_Work::TPlot* TFep_Work::Plot(int32_t N) const {
  return N >= 1 && N <= kPlots ? &FPlots[static_cast<size_t>(N)] : nullptr;
}

void TFep_Work::SetFieldOccupant(int32_t OwnerId, int32_t N, uint16_t Crop) {
  if (!PlotFromServer(N)) return;
  TPlot& p = FPlots[static_cast<size_t>(N)];
  p.Crop = Crop;
  p.Stage = 1;
  p.Owner = OwnerId;
  Twb_Role* role = wb_Role1;
  // Compared at 64 bits so that a large id cannot match a negative owner number.
  if (!role || static_cast<int64_t>(role->FId) != OwnerId) return;
  // This confirms the sowing asked for in StartWork and hands the plot over to FarmWork.
  FCurrentZone = N;
  if (wb_TileGround) wb_TileGround->FWorkMode = false;
  // The sown seed is the first piece of it in the bag's fourth section.
  for (int32_t i = 0; i < role->FBag4.Used; ++i) {
    TRoleBagEntry& e = role->FBag4.Entries[static_cast<size_t>(i)];
    if (e.Item != Crop) continue;
    // The top bit of the state is kept and the lower seven become 17, the same value that
    // RemoveBagItem is given.
    e.State = static_cast<uint8_t>((e.State & 0x80) | 17);
    role->RemoveBagItem(e.Item, e.Value, 17, e.Wear);
    break;
  }
}

// Stage 1 set this way leaves the crop waiting, since FarmTick skips it until SetFieldFlag gives
// it a growth time.
void TFep_Work::SetFieldState(int32_t N, uint8_t Stage) {
  if (!PlotFromServer(N)) return;
  TPlot& p = FPlots[static_cast<size_t>(N)];
  p.Stage = Stage;
  p.GrowthTime = 0;
  if (Stage == 0) p.Crop = 0;
}

void TFep_Work::SetFieldFlag(int32_t, int32_t N) {
  if (!PlotFromServer(N)) return;
  // One millisecond is the smallest value that differs from the 0 of a crop that is only sown, so
  // it starts growth in FarmTick without adding noticeable time.
  FPlots[static_cast<size_t>(N)].GrowthTime = 1;
}
