#pragma once
// What the activity messages keep of the server's events for the rest of the game:
// where the treasure NPCs stand, which regions are open, the maze's room states, where
// the wandering event NPC is, the battle units' side states (timed effects, counters,
// marks), the texts of the fighter slots and a few values other parts read. The
// fixed places the events use are here too: the maze rooms on the maze map, the 24
// places of the wandering NPC and the secret places treasure is hidden at.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "world/session/GameModule.h"

class TPayloadReader;
class TSessionContext;

namespace events {

// The event NPC codes.
inline constexpr uint16_t kWanderingNpc = 60375;
inline constexpr uint16_t kFirstMazeMarker = 56660, kLastMazeMarker = 56665;
inline constexpr uint16_t kFirstRegionNpc = 59005, kLastRegionNpc = 59010;
inline constexpr int32_t kMazeMap = 2885;
inline constexpr int32_t kTreasures = 19, kRegions = 6, kMazeRooms = 24, kWanderPlaces = 24, kSecretPlaces = 260;

struct TPlace {
  int32_t Map = 0, X = 0, Y = 0;
};
struct TMazeRoom {
  int32_t X = 0, Y = 0;
  uint8_t Group = 0;
};

// The treasure-table index of a treasure code (59000..59004, 59011..59024); -1 for any
// other code.
int32_t TreasureIndex(uint32_t Code);
// The map a region NPC opens and closes; 0 for a code that is none.
int32_t RegionMap(uint32_t Code);
// Room 1..24 of the maze; null outside.
const TMazeRoom* MazeRoom(int32_t Room);
// Place 1..24 of the wandering NPC; null outside.
const TPlace* WanderPlace(int32_t Place);
// The first secret place (1..260 in order) standing at X, Y; null when none.
const TPlace* SecretPlaceAt(int32_t X, int32_t Y);
// Secret place 1..260; null outside.
const TPlace* SecretPlace(int32_t No);

// Where an NPC appeared, as the notice says it: the map's name ("" for maps without
// one) and the coordinates moved onto the big maps' full extent.
std::string AppearanceMapName(int32_t Map);
TPlace AppearanceCoordinates(int32_t Map, int32_t X, int32_t Y);

// One battle unit's side states.
struct TUnitSideState {
  std::array<uint8_t, 4> Effects{};  // effect 1..4 at index 0..3
  int16_t FirstValue = 0, SecondValue = 0;
  int32_t Counter = 0;
  int32_t LastDrop = 0;
  uint8_t DropShown = 0;  // 0 when a new drop waits to be shown
  uint8_t Mark = 0;
  int32_t MarkValue = 0;
  uint8_t Side = 0;
};

}  // namespace events

struct TActivityEventsState : TFeatureState {
  static constexpr int32_t kFighterSlots = 200;
  static constexpr int32_t kFirstSlotText = 101, kLastSlotText = 240;
  static constexpr int32_t kSlotTextBytes = 8;
  static constexpr int32_t kUnits = 250;

  struct TTreasure {
    uint16_t Code = 0;
    int32_t Map = 0, X = 0, Y = 0;
  };
  std::array<TTreasure, events::kTreasures> Treasures{};
  std::array<uint8_t, events::kRegions> Regions{};  // 1 open, 0 closed
  std::array<uint16_t, events::kMazeRooms> MazeRooms{};
  int32_t WanderMap = 0;  // the map the wandering NPC stands on, 0 for none

  // The famous-sect war's companions: character id (0 free), value and name.
  struct TCompanion {
    int32_t Id = 0;
    uint16_t Value = 0;
    std::string Name;
  };
  std::array<TCompanion, 8> Companions{};

  // Values kept for their readers: the value a battle takes over, the control panel's
  // block and a byte of known players by id.
  uint16_t CarriedValue = 0;
  std::array<uint8_t, 80> PanelBlock{};
  std::map<int32_t, uint8_t> PlayerBytes;

  // The side states of the running battle's units, by unit list index; Battle is the
  // battle they belong to (a new battle starts them afresh).
  const void* Battle = nullptr;
  std::array<events::TUnitSideState, kUnits> Units{};
  std::array<uint8_t, 4> OwnEffects{};
  uint8_t BattleState = 0;
  // The unit states of this battle, cleared first when Fight is another battle.
  std::array<events::TUnitSideState, kUnits>& UnitsOf(const void* Fight);

  // The texts 101..240 of a fighter slot (1..200), made the first time the slot gets
  // one; null for a slot outside or one without texts.
  using TSlotTexts = std::array<std::string, kLastSlotText - kFirstSlotText + 1>;
  TSlotTexts* SlotTexts(int32_t Slot, bool Make);

  // The activity messages of the server's events (50), ActivityEventMessages.cpp,
  // registered by the module.
  void OnTreasurePlacements(TSessionContext& c, TPayloadReader& r);
  void OnRegions(TSessionContext& c, TPayloadReader& r);
  void OnMazeRooms(TSessionContext& c, TPayloadReader& r);
  void OnEventFight(TSessionContext& c, TPayloadReader& r);
  void OnNpcAppeared(TSessionContext& c, TPayloadReader& r);
  void OnWanderingNpc(TSessionContext& c, TPayloadReader& r);
  void OnCompanionValues(TSessionContext& c, TPayloadReader& r);
  void OnLeftBattle(TSessionContext& c, TPayloadReader& r);
  void OnTooFew(TSessionContext& c, TPayloadReader& r);
  void OnBattleFlag(TSessionContext& c, TPayloadReader& r);
  void OnEffectsSet(TSessionContext& c, TPayloadReader& r);
  void OnCounter(TSessionContext& c, TPayloadReader& r);
  void OnMarks(TSessionContext& c, TPayloadReader& r);
  void OnEffectsCleared(TSessionContext& c, TPayloadReader& r);
  void OnSideBytes(TSessionContext& c, TPayloadReader& r);
  void OnBattleState(TSessionContext& c, TPayloadReader& r);
  void OnEventFlag(TSessionContext& c, TPayloadReader& r);
  void OnSlotArts(TSessionContext& c, TPayloadReader& r);
  void OnSlotTexts(TSessionContext& c, TPayloadReader& r);
  void OnArtBlock(TSessionContext& c, TPayloadReader& r);
  void OnCarriedValue(TSessionContext& c, TPayloadReader& r);
  void OnArtLimit(TSessionContext& c, TPayloadReader& r);
  void OnPanelBlock(TSessionContext& c, TPayloadReader& r);
  void OnPlayerBytes(TSessionContext& c, TPayloadReader& r);
  void OnCombatExpHigh(TSessionContext& c, TPayloadReader& r);

 private:
  std::array<std::unique_ptr<TSlotTexts>, kFighterSlots> FSlotTexts;
};

// The state of the current stay; null outside the world.
TActivityEventsState* ActivityEventsState();

void RegisterActivityEvents(TGameModule& m);

struct TContestsState;
template <class S>
class TStateHandlers;
// The activity messages' registrations; the command lock (50/71) is the contests'.
void RegisterActivityEventMessages(TStateHandlers<TActivityEventsState>& h, TStateHandlers<TContestsState>& Contests);
