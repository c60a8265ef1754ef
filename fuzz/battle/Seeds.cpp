#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/BattleEndWriter.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/BattleSiegeWriter.h"

FUZZ_SEEDS(battle) {
  // Every battle code once with a short payload of mixed words and bytes, and each
  // code cut at a few lengths.
  std::string all;
  for (int code = 198; code <= 253; ++code) {
    std::string payload;
    for (int k = 0; k < code % 11; ++k) payload.push_back(static_cast<char>((code * 13 + k * 7) % 256));
    all += std::string(1, static_cast<char>(code - 198)) + fuzz::Part(payload);
  }
  seeds.Add("every_code", all);
  const std::string whole("\x05\x00\x10\x27\x00\x00\xFF\xFF\xFF\xFF\x01\x02\x03", 13);
  for (int code : {198, 214, 216, 220, 221, 242, 251, 253}) {
    std::string cuts;
    for (size_t n = 0; n <= whole.size(); n += 3)
      cuts += std::string(1, static_cast<char>(code - 198)) + fuzz::Part(whole.substr(0, n));
    seeds.Add("cuts_" + std::to_string(code), cuts);
  }
  // The local server's roster: both sides, the turn values, a status change, then
  // the start of the own unit.
  using namespace fixtures;
  const auto msg = [](int code, const std::string& payload) {
    return std::string(1, static_cast<char>(code - 198)) + fuzz::Part(payload);
  };
  const int32_t npc = NpcUnitId(1, 60236);
  seeds.Add("demo_roster",
            msg(221, WriteRoster(1, {{1001, 500, 0, 0x0110}, {1002, 300, 0, 0x8000}})) +
                msg(221, WriteRoster(2, {{NpcUnitId(0, 1), 90, 3, 1}, {npc, 80, 4, 0x40}}, 11)) +
                msg(213, WriteTurnValues({{1001, 30, 5}, {npc, 25, 3}})) +
                msg(225, WriteStatusValues({{1001, 10, 0}, {1001, 4, 5}, {npc, 3, -2}})) + msg(198, "") +
                msg(222, std::string("\xE9\x03\x00\x00\x07", 5)) + msg(223, "") +
                msg(231, std::string("\xE9\x03\x00\x00\x02", 5)) + msg(245, std::string("\xE9\x03\x00\x00", 4)));
  // The units of the roster walk, leap, stay on their cell and step past the grid.
  seeds.Add("unit_moves", msg(221, WriteRoster(1, {{1001, 500, 0, 0}, {1002, 300, 0, 0}})) +
                              msg(221, WriteRoster(2, {{npc, 80, 4, 0}})) + msg(211, WriteUnitMove(1002, 3, 4)) +
                              msg(211, WriteUnitLeap(1002, 6, 6, 1)) + msg(212, WriteUnitMove(npc, 0, 0)) +
                              msg(212, WriteUnitMove(npc, 0, 0)) + msg(212, WriteUnitLeap(npc, 250, 2, 1)) +
                              msg(212, WriteUnitMove(npc, 251, 255)) + msg(211, WriteUnitMove(1001, 1, 1)));
  // The local server's walks: the NPCs and the walker walk, the walker leaps, and
  // payloads of six, seven and eight bytes; the frames after them walk the units.
  seeds.Add("demo_walks", msg(221, WriteRoster(1, {{1001, 500, 0, 0}, {20001, 400, 0, 0}})) +
                              msg(221, WriteRoster(2, {{NpcUnitId(0, 1), 300, 0, 0}, {NpcUnitId(1, 2), 300, 0, 0},
                                                       {NpcUnitId(2, 3), 300, 0, 0}})) +
                              msg(212, WriteUnitMove(NpcUnitId(0, 1), 4, 6)) +
                              msg(212, WriteUnitMove(NpcUnitId(1, 2), 4, 7)) +
                              msg(212, WriteUnitLeap(NpcUnitId(2, 3), 4, 8, 2)) + msg(211, WriteUnitMove(20001, 3, 3)) +
                              msg(211, WriteUnitLeap(20001, 6, 1, 1)) +
                              msg(211, WriteUnitLeap(20001, 7, 2, 1) + std::string(1, '\0')));
  // Players and NPCs join with cells and without, are placed, and leave; a single NPC,
  // a cart and their later updates; 233 cut at every length.
  const int32_t snake = NpcUnitId(5, 40243), cart = NpcUnitId(6, 47037);
  const std::string arrival = WriteNpcArrival({snake, 2, 0, 0, 1, 20, 4, 0, 0});
  std::string cutArrivals;
  for (size_t n = 0; n <= arrival.size(); ++n) cutArrivals += msg(233, arrival.substr(0, n));
  seeds.Add("joins",
            msg(220, WriteCellRoster({{1001, 1, 2, 2, 0, 500, 0, 0, 0, 0}, {1002, 2, 3, 3, 1, 300, 0, 0x10, 1, 0, 1, 900},
                                      {NpcUnitId(1, 60236), 2, 4, 4, 255, 80, 0, 0, 0, 1002}},
                                     26)) +
                msg(220, WriteCellRoster({{1003, 1, 5, 5, 0, 0}}, 20)) +
                msg(219, WriteJoiningPlayers({{1004, 1, 400, 0, 1}, {NpcUnitId(2, 1), 2, 1, 0, 0}}, 12)) +
                msg(227, WriteUnitPlaced(1002, 6, 7, 3)) + msg(227, WriteUnitPlaced(1003, 251, 0, 0)) +
                msg(233, arrival) + msg(234, WriteCartArrival({cart, 20, 3, 1001, 6, 400, 1})) +
                msg(247, WriteFollowMode(cart, 2)) + msg(248, WriteCartValues({{cart, 9, 3}, {snake, 1, 1}})) +
                msg(230, WriteUnitLeaves(snake, false)) + msg(230, WriteUnitLeaves(1001, true)));
  seeds.Add("cuts_233", cutArrivals);
  // Items on cells and picked up (one past the grid), the module layout with hits, the
  // key module, damage to a flag and a gate, a tower's shot; 240 cut at every length.
  const std::string layout = WriteModuleLayout(2, {{SiegeModuleId(0, 1), 0}, {SiegeModuleId(1, 2), 20}});
  std::string cutLayouts;
  for (size_t n = 0; n <= layout.size(); ++n) cutLayouts += msg(240, layout.substr(0, n));
  seeds.Add("siege",
            msg(221, WriteRoster(1, {{1001, 500, 0, 0}})) +
                msg(228, WriteGroundItems({{3, 4, 40421}, {5, 5, 10004}, {251, 0, 1}})) +
                msg(232, WritePickUp(1001, 3, 4)) + msg(232, WritePickUp(1001, 255, 255)) + msg(240, layout) +
                msg(241, WriteKeyModule(1)) + msg(242, WriteModuleHits({{SiegeModuleId(2, 3), 0}, {2'147'483'647, 1}})) +
                msg(243, WriteTowerShot(SiegeModuleId(1, 2), 2, 10, 11)) + msg(243, WriteTowerShot(-5, 2, 0, 0)));
  seeds.Add("cuts_240", cutLayouts);
  // Formations: stances entered, complete, left and cut; arts placed and withdrawn;
  // formation values; the hosting switch, the end countdown and the escape results.
  seeds.Add("formations_and_end",
            msg(221, WriteRoster(1, {{1001, 500, 0, 0}, {1002, 300, 0, 0}})) +
                msg(226, WriteFormationStates({{1001, 1, 9, 4}, {1002, 4, 3, 0}, {1001, 0, 0, 0}, {1002, 9, 9, 9}})) +
                msg(226, WriteFormationStates({{1001, 2, 0, 0}}).substr(0, 6)) +
                msg(236, WriteFormationArts({{1001, 101901}, {1002, 361101}, {1002, 0}, {7, 1}})) +
                msg(238, WriteFormationValues({{1001, {1019, 0, 0, 3800}, 1019}, {1002, {3601, 0, 0, 0}, 3611}})) +
                msg(237, "") + msg(235, WriteBattleByte(1)) + msg(244, WriteBattleByte(2)) +
                msg(244, WriteBattleByte(5)) + msg(249, WriteBattleByte(0)) + msg(249, WriteBattleByte(2)) +
                msg(249, WriteBattleByte(1)) + msg(235, "") + msg(249, ""));
  // Sides change, units act (an NPC's 16 and a player's), lives fall to 0 and rise
  // past the maximum, and the values list is read; 215 cut at every length.
  const std::string action = WriteUnitAction({NpcUnitId(0, 1), 16, 1, 100105, 4, 20, 21, 20, 21, 2});
  std::string cutActions;
  for (size_t n = 0; n <= action.size(); ++n) cutActions += msg(215, action.substr(0, n));
  seeds.Add("actions",
            msg(221, WriteRoster(1, {{1001, 500, 0, 0}, {1002, 300, 0, 0}})) +
                msg(221, WriteRoster(2, {{NpcUnitId(0, 1), 90, 3, 1}})) +
                msg(214, WriteUnitSides({{1002, 3}, {NpcUnitId(0, 1), 250}, {77, 1}})) + msg(215, action) +
                msg(215, WriteUnitAction({1001, 16, 2, 100105, 0, 1, 2, 3, 4, 5})) +
                msg(216, WriteUnitLives({{1001, 600}, {NpcUnitId(0, 1), 0}, {1002, 0}, {NpcUnitId(0, 1), 9}})) +
                msg(216, "") + msg(217, WriteUnitLives({{1001, 1}, {5, 5}}) + std::string(3, '\x7F')));
  seeds.Add("cuts_215", cutActions);
  // Markers of every sub-kind, unit effects, refusals and the objects' states and hits;
  // 210 cut at every length.
  const std::string blocks = WriteMarkerBlocks({{1, 2}, {3, 253}});
  std::string cutMarkers;
  for (size_t n = 0; n <= blocks.size(); ++n) cutMarkers += msg(210, blocks.substr(0, n));
  const int32_t object = 200'000'000 + 2 * 100'000 + 50024;
  seeds.Add("objects", msg(210, WriteMarker(32, 35)) + msg(210, WriteMarkerValues({7, 8})) +
                           msg(210, std::string("\x03\x05\x06\x01\x05\x06\x00", 7)) +
                           msg(239, WriteUnitEffects({{1001, 19}, {NpcUnitId(1, 60236), 19}, {1001, 84}})) +
                           msg(246, std::string(1, '\x02')) + msg(250, WriteObjectStates({{object, 2, 30}})) +
                           msg(251, WriteObjectHits({{object, 0}, {-5, 1}})));
  seeds.Add("cuts_210", cutMarkers);
  // Server values at their ends: lives of the 32-bit extremes both ways, and sides 254
  // (the last) and 255 (refused) arriving by every message that brings a unit's side,
  // each unit then walking, so the grid's sums run over the highest side.
  const int32_t kMin = -2'147'483'647 - 1, kMax = 2'147'483'647;
  seeds.Add("extreme_lives",
            msg(221, WriteRoster(1, {{1001, 1, 0, 0}, {1002, kMax, 0, 0}})) +
                msg(221, WriteRoster(2, {{NpcUnitId(0, 1), kMax, 3, 1}, {NpcUnitId(1, 2), 1, 3, 1}})) +
                msg(216, WriteUnitLives({{1001, kMin}, {1002, -1}, {NpcUnitId(0, 1), kMin}, {NpcUnitId(1, 2), kMax}})) +
                msg(216, WriteUnitLives({{1002, kMax}, {NpcUnitId(1, 2), kMin}})));
  seeds.Add("last_sides",
            msg(221, WriteRoster(254, {{1001, 500, 0, 0}})) + msg(221, WriteRoster(255, {{1002, 300, 0, 0}})) +
                msg(220, WriteCellRoster({{1003, 254, 2, 2, 0, 500}, {1004, 255, 3, 3, 0, 500}})) +
                msg(219, WriteJoiningPlayers({{1005, 254, 400, 0, 0}, {1006, 255, 400, 0, 0}})) +
                msg(233, WriteNpcArrival({NpcUnitId(2, 1), 254, 4, 4, 1, 20, 4, 0, 0})) +
                msg(233, WriteNpcArrival({NpcUnitId(3, 1), 255, 5, 5, 1, 20, 4, 0, 0})) +
                msg(214, WriteUnitSides({{1003, 255}, {1001, 254}, {1003, 254}})) +
                msg(211, WriteUnitMove(1003, 3, 4)) + msg(211, WriteUnitMove(1001, 6, 6)) +
                msg(212, WriteUnitMove(NpcUnitId(2, 1), 5, 6)));
}
