#pragma once
// The timed events of ordinary maps as the contest message (169) sets them: the maze's
// lit rooms, the arena event, the event stage and its flags, the board event's tables,
// the boss strikes and the command panel's six event flags. What the control panel
// draws stays on the panel (the remaining-enemies line, the board's counters, table A,
// the banner, table D and its countdown); the rest is kept here for the stay. The
// event NPCs of the map are shown and hidden as the messages say.
#include <array>
#include <cstdint>

#include "hud/ControlForm.h"
#include "world/session/GameModule.h"

// A board or strike spot {x, y, shown}, as the panel keeps its own tables.
using TEventSpot = TPanelPuzzleSlot;

class TPayloadReader;
class TSessionContext;

struct TMapEventState : TFeatureState {
  static constexpr int32_t kRooms = 18, kEventFlags = 22, kShowFlags = 6, kSpots = 15;
  std::array<uint8_t, kRooms> MazeRooms{};  // room n at n - 1: 1 lit
  // The arena event's two value bytes (its mode, active flag and 16-bit value are the
  // panel's remaining-enemies line).
  std::array<uint8_t, 2> ArenaValues{};
  uint8_t EventStage = 0;                        // 1..7
  std::array<uint8_t, kEventFlags> EventFlags{};  // flag d at d - 1
  uint32_t BoardValue = 0;
  std::array<TEventSpot, kSpots> BoardB{}, BoardC{};
  uint8_t StrikeModeCopy = 0;
  uint32_t StrikeTime = 0;
  std::array<uint8_t, kShowFlags> ShowFlags{};  // the command panel's, flag n at n - 1
  // The own character's event flag (sub-code 99).
  uint8_t OwnEventFlag = 0;

  // The map events' messages (169/98-104, 112, 121-148, 173, 174, 180-184 and the panel's show flags), registered by their part of the module.
  void OnMazeRooms(TSessionContext& c, TPayloadReader& r);
  void OnOwnEventFlag(TSessionContext& c, TPayloadReader& r);
  void OnArenaEvent(TSessionContext& c, TPayloadReader& r);
  void OnEventNpcs(TSessionContext& c, TPayloadReader& r);
  void OnArenaValue(TSessionContext& c, TPayloadReader& r);
  void OnArenaMode(TSessionContext& c, TPayloadReader& r);
  void OnEventNpcStates(TSessionContext& c, TPayloadReader& r);
  void OnRoamingSpots(TSessionContext& c, TPayloadReader& r);
  void OnBoardEvent(TSessionContext& c, TPayloadReader& r);
  void OnBossEvent(TSessionContext& c, TPayloadReader& r);
  void OnEventFlag(TSessionContext& c, TPayloadReader& r);
  void OnEventStage(TSessionContext& c, TPayloadReader& r);
  void OnContestGame(TSessionContext& c, TPayloadReader& r);
  void OnSlotResult(TSessionContext& c, TPayloadReader& r);
  void OnShowFlag(TSessionContext& c, TPayloadReader& r);
};

// The state of the current stay; null outside the world.
TMapEventState* MapEventState();
// Whether room n (1..18) of the maze is lit.
bool MazeRoomLit(int32_t Room);
