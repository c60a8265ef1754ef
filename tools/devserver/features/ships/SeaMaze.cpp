// The sea hall's maze for a "maze = yes" account (the scenario's [account maze]).
// Entering the hall brings what the server keeps of its events: a treasure placed at a
// secret place of the meadow (50/18), two regions closed and one opened (50/19, 50/20),
// where the holy beast was seen (50/90), the wandering NPC gone (50/92 0), and the
// maze's rooms 1, 5, 9, 13 and 17 (50/21), whose markers then show. Walking up to a
// shown marker: room 1's resets the maze (50/21 without rooms, every marker hidden);
// room 5's starts the maze battle (50/22 5: the client asks for it and the demo battle
// answers), with the arts of a fighter slot before it (50/64) and the own unit's side
// states in it (50/79, 50/81, 50/85); room 17's moves the character to another server
// (50/67 to 127.0.0.1): the client closes the connection and logs in again with its
// id, and its world there is followed by the move's end (50/69).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/SeaBase.h"
#include "devserver/battle/Battle.h"
#include "fixtures/DemoMazeMarkers.h"
#include "fixtures/DemoSeaHall.h"
#include "platform/CodePage.h"

namespace dev_maze {

constexpr int kMazeMap = fixtures::kDemoSeaHallMap;
constexpr uint8_t kActivity = 50;
constexpr uint8_t kTreasureSub = 18, kRegionsClosedSub = 19, kRegionsOpenSub = 20, kRoomsSub = 21, kFightSub = 22,
                  kSlotArtsSub = 64, kMoveSub = 67, kMoveDoneSub = 69, kEffectsSetSub = 79, kCounterSub = 81,
                  kEffectsEndedSub = 85, kAppearedSub = 90, kWandererSub = 92;
constexpr uint8_t kShownRooms[] = {1, 5, 9, 13, 17};
constexpr uint8_t kResetRoom = 1, kBattleRoom = 5, kMoveRoom = 17;
// What the move to the other server is keyed by: the target's number (the password the
// client logs in with there is kDevMovePassword).
constexpr uint32_t kMoveTarget = 2;
constexpr const char* kMoveAddress = "127.0.0.1";
// The side states come this long after the battle's start.
constexpr uint64_t kSideStatesAfterMs = 1500;
// The fighter slot the maze's foe takes its self-made art from.
constexpr uint16_t kFoeSlot = 7;
constexpr uint16_t kFoeArt = 12001;

// A self-made art record: its number, then the name's length byte at 9 and the name.
std::string SelfMadeArt(uint16_t Art, const std::string& Name) {
  std::string r = devbytes::Le(Art, 2);
  r.resize(9, '\0');
  r += devbytes::Byte(static_cast<uint8_t>(Name.size())) + Name;
  r.resize(24, '\0');
  return r;
}

}  // namespace dev_maze

void TDevSeaBase::SendMaze(int map) {
  using namespace dev_maze;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (map != kMazeMap || !a || !a->Maze) return;
  Send(kActivity, devbytes::Byte(kTreasureSub) + devbytes::Le(59000, 4) + devbytes::Le(160, 2) + devbytes::Le(120, 2) +
                      devbytes::Byte(1));
  Send(kActivity, devbytes::Byte(kRegionsClosedSub) + devbytes::Le(59006, 4) + devbytes::Le(59007, 4));
  Send(kActivity, devbytes::Byte(kRegionsOpenSub) + devbytes::Le(59005, 4));
  Send(kActivity, devbytes::Byte(kAppearedSub) + devbytes::Le(56666, 2) + devbytes::Le(2000, 2) + devbytes::Le(300, 2) +
                      devbytes::Le(400, 2));
  Send(kActivity, devbytes::Byte(kWandererSub) + devbytes::Byte(0));
  std::string rooms = devbytes::Byte(kRoomsSub);
  FMazeRooms.clear();
  for (uint8_t room : kShownRooms) {
    rooms += devbytes::Byte(room) + devbytes::Le(1, 2);
    FMazeRooms.push_back(room);
  }
  Send(kActivity, rooms);
  Log("   the maze: rooms 1, 5, 9, 13 and 17 stand open");
}

bool TDevSeaBase::OnMazeWalkEnd(int x, int y) {
  using namespace dev_maze;
  TScenarioAccount* a = FScenario.FindAccount(Account());
  if (MapNow() != kMazeMap || !a || !a->Maze) return false;
  // The marker walked up to, by its room (marker k stands on room 1 + 4k).
  uint8_t room = 0;
  for (int k = 0; k < 6; ++k)
    if (std::abs(x - fixtures::kDemoMazeMarkerPoints[k][0]) <= 60 &&
        std::abs(y - fixtures::kDemoMazeMarkerPoints[k][1]) <= 60)
      room = static_cast<uint8_t>(1 + 4 * k);
  if (room == 0 || std::find(FMazeRooms.begin(), FMazeRooms.end(), room) == FMazeRooms.end()) return false;
  if (room == kResetRoom) {
    FMazeRooms.clear();
    Send(kActivity, devbytes::Byte(kRoomsSub));
    Log("   the maze is reset: no room stands open");
  } else if (room == kBattleRoom) {
    FMazeBattle = true;
    Send(kActivity, devbytes::Byte(kFightSub) + devbytes::Byte(kBattleRoom));
    Log("   the maze's monsters of room 5 attack");
  } else if (room == kMoveRoom) {
    a->Moving = true;
    Send(kActivity, devbytes::Byte(kMoveSub) + devbytes::Le(kMoveTarget, 4) + kMoveAddress);
    Log("   the character moves to the server at " + std::string(kMoveAddress));
  } else {
    return false;
  }
  return true;
}

void TDevSeaBase::TickMaze(uint64_t elapsedMs) {
  using namespace dev_maze;
  if (!FMazeBattle) return;
  // The fighter slot's arts come before the battle the client asked for begins.
  if (Session().Feature<TDevBattle>().DemoBattleRequested() && !FMazeArtsSent) {
    FMazeArtsSent = true;
    Send(kActivity, devbytes::Byte(kSlotArtsSub) + devbytes::Le(kFoeSlot, 2) + devbytes::Le(0, 2) +
                        dev_maze::SelfMadeArt(kFoeArt, Utf8ToGbk("迷宫海蛟爪")));
    Log("   the maze foe's self-made art");
  }
  const uint64_t battleAt = Session().Feature<TDevBattle>().DemoBattleStartedAt();
  if (battleAt == 0 || FMazeSideStatesSent || elapsedMs < battleAt + kSideStatesAfterMs) return;
  FMazeSideStatesSent = true;
  // Effect 3 with its values on the own unit, its counter falling from 90 to 60, then
  // effect 2 set and ended again.
  Send(kActivity, devbytes::Byte(kEffectsSetSub) + devbytes::Le(OwnId(), 4) + devbytes::Byte(3) + devbytes::Le(5, 2) +
                      devbytes::Le(90, 4) + devbytes::Le(7, 2) + devbytes::Le(OwnId(), 4) + devbytes::Byte(2) +
                      devbytes::Le(0, 2) + devbytes::Le(0, 4) + devbytes::Le(0, 2));
  Send(kActivity, devbytes::Byte(kCounterSub) + devbytes::Le(OwnId(), 4) + devbytes::Le(60, 4));
  Send(kActivity, devbytes::Byte(kEffectsEndedSub) + devbytes::Le(OwnId(), 4) + devbytes::Byte(2) + devbytes::Byte(1));
  Log("   the maze battle's side states: effect 3, the counter at 60, effect 2 ended");
}

bool TDevSeaBase::OnMovedLogin(const std::string& account, const std::string& password) {
  TScenarioAccount* a = Session().MovedAccount(account, password, [](const TScenarioAccount& x) { return x.Moving; });
  if (!a) return false;
  Log("   the moved character " + std::to_string(a->Id) + " arrives");
  Session().AcceptLogin(*a, a->Password);
  return true;
}

void TDevSeaBase::SendMoveDone(const TScenarioAccount& a) {
  TScenarioAccount* moved = FScenario.FindAccount(a.Name);
  if (!moved || !moved->Moving) return;
  moved->Moving = false;
  Send(dev_maze::kActivity, devbytes::Byte(dev_maze::kMoveDoneSub));
  Log("   the move is done");
}
