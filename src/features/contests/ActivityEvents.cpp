/*
 * Holds the fixed tables of the event places behind bounds-checked lookups, and the parts of the
 * session state that need more than plain fields. Lookups that find nothing answer null, 0, -1 or
 * an empty text, so callers test the result instead of the input. The state drops its battle data
 * when it is handed a different battle and allocates slot texts on demand.
 */
#include "features/contests/ActivityEvents.h"

#include "world/session/GameSession.h"

namespace events {

namespace {

constexpr std::array<TMazeRoom, kMazeRooms> kMazeRoomPlaces = {{
    {200, 1740, 1},  {300, 1700, 1},  {40, 1640, 1},   {140, 1580, 1},  {860, 1420, 2},  {960, 1380, 2},
    {720, 1320, 2},  {840, 1260, 2},  {1600, 1160, 3}, {1640, 1280, 3}, {1860, 1420, 3}, {2080, 1380, 3},
    {480, 940, 4},   {700, 860, 4},   {480, 780, 4},   {260, 860, 4},   {620, 260, 5},   {380, 200, 5},
    {620, 120, 5},   {800, 200, 5},   {2020, 340, 6},  {1980, 320, 6},  {1940, 300, 6},  {1900, 280, 6},
}};

constexpr std::array<TPlace, kWanderPlaces> kWanderPlaceTable = {{
    {3301, 702, 808},    {3302, 171, 399},   {3303, 2234, 1250}, {3304, 1536, 594}, {3305, 1074, 410},
    {3307, 1322, 682},   {1301, 1446, 450},  {1302, 2200, 604},  {1303, 2189, 731}, {1304, 1033, 795},
    {1305, 2159, 639},   {1306, 268, 294},   {8101, 1396, 612},  {8102, 948, 930},  {8103, 1507, 889},
    {8104, 1003, 513},   {8105, 719, 673},   {8106, 1293, 103},  {2801, 3455, 2003}, {2802, 1686, 610},
    {2803, 834, 418},    {10702, 1536, 818}, {10703, 729, 455},  {10704, 1495, 765},
}};

constexpr uint16_t kRegionMaps[kRegions] = {4000, 5000, 6000, 7000, 8000, 9151};

// The secret places are our own: 20 places on each of 13 maps, spread over a grid of
// 80-pixel steps so that no two share a point.
constexpr int32_t kSecretMaps[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9151, 1301, 3301, 8101, 2801};

// Column and row come from the overall index, not the index within a map, so points differ across
// maps too; SecretPlaceAt relies on this, as it compares no map. Index 37 gives map 2000, X = 160
// + 5 * 80 = 560 and Y = 120 + 2 * 80 = 280.
constexpr std::array<TPlace, kSecretPlaces> MakeSecretPlaces() {
  std::array<TPlace, kSecretPlaces> places{};
  for (int32_t i = 0; i < kSecretPlaces; ++i) {
    // 260 / 13 = 20. With a remainder, i / perMap would run past the last map.
    const int32_t perMap = kSecretPlaces / static_cast<int32_t>(std::size(kSecretMaps));
    places[static_cast<size_t>(i)] = {kSecretMaps[i / perMap], 160 + (i % 16) * 80, 120 + (i / 16) * 80};
  }
  return places;
}
constexpr std::array<TPlace, kSecretPlaces> kSecretPlaceTable = MakeSecretPlaces();

constexpr const char* kAppearanceNames[] = {"蝴蝶谷", "恒山", "崆峒", "衡山",   "京城",     "西夏城", "泰山",
                                            "扬州",   "辽国", "大兴安岭", "外国市集", "大里城", "回族市集"};

}  // namespace

int32_t TreasureIndex(uint32_t Code) {
  if (Code >= 59000 && Code <= 59004) return static_cast<int32_t>(Code - 59000);
  // Closes the gap of the region codes: 59011 follows 59004 at index 5, and 59024 ends at 18.
  if (Code >= 59011 && Code <= 59024) return static_cast<int32_t>(Code - 59006);
  return -1;
}

int32_t RegionMap(uint32_t Code) {
  if (Code < kFirstRegionNpc || Code > kLastRegionNpc) return 0;
  return kRegionMaps[Code - kFirstRegionNpc];
}

const TMazeRoom* MazeRoom(int32_t Room) {
  return Room >= 1 && Room <= kMazeRooms ? &kMazeRoomPlaces[static_cast<size_t>(Room - 1)] : nullptr;
}

const TPlace* WanderPlace(int32_t Place) {
  return Place >= 1 && Place <= kWanderPlaces ? &kWanderPlaceTable[static_cast<size_t>(Place - 1)] : nullptr;
}

const TPlace* SecretPlace(int32_t No) {
  return No >= 1 && No <= kSecretPlaces ? &kSecretPlaceTable[static_cast<size_t>(No - 1)] : nullptr;
}

const TPlace* SecretPlaceAt(int32_t X, int32_t Y) {
  for (const TPlace& p : kSecretPlaceTable)
    if (p.X == X && p.Y == Y) return &p;
  return nullptr;
}

std::string AppearanceMapName(int32_t Map) {
  int32_t row = -1;
  // Integer division, so 4500 takes the same row as 4000.
  if (Map >= 1000 && Map <= 9000) row = Map / 1000 - 1;
  else if (Map == 9151) row = 9;
  else if (Map >= 9350 && Map <= 9352) row = 10 + (Map - 9350);
  return row >= 0 ? kAppearanceNames[row] : "";
}

TPlace AppearanceCoordinates(int32_t Map, int32_t X, int32_t Y) {
  // Map 4000 meets both conditions and moves on both axes: (100, 200) becomes (12900, 9800).
  if (Map == 2000 || Map == 4000) X += 12800;
  if (Map == 3000 || Map == 4000) Y += 9600;
  if (Map == 5000) X += 25600;
  return {Map, X, Y};
}

}  // namespace events

// Fight is only compared, not dereferenced. OwnEffects and BattleState are reset here too, so call
// this before writing them for a new battle, or the next call wipes them.
std::array<events::TUnitSideState, TActivityEventsState::kUnits>& TActivityEventsState::UnitsOf(const void* Fight) {
  if (Fight != Battle) {
    Battle = Fight;
    Units.fill({});
    OwnEffects.fill(0);
    BattleState = 0;
  }
  return Units;
}

// The state keeps ownership of the returned texts; with Make false nothing is allocated.
TActivityEventsState::TSlotTexts* TActivityEventsState::SlotTexts(int32_t Slot, bool Make) {
  if (Slot < 1 || Slot > kFighterSlots) return nullptr;
  std::unique_ptr<TSlotTexts>& texts = FSlotTexts[static_cast<size_t>(Slot - 1)];
  if (!texts && Make) texts = std::make_unique<TSlotTexts>();
  return texts.get();
}

TActivityEventsState* ActivityEventsState() { return SessionState<TActivityEventsState>(); }

void RegisterActivityEvents(TGameModule& m) { m.State<TActivityEventsState>(); }
