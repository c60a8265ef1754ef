// The demo battle's end, escape and formations on the local game server. An end
// request (229 or 230) lets the own unit leave (230) and takes the player back to the
// scenario's map (8), which ends the battle; in a scheduled battle it ends that one
// (BattleSchedule.cpp). An escape (249) is answered by the own
// unit's cell: from a cell it walked to (its last move, 211) it succeeds (249 1),
// where it stood at the battle's start it fails (249 0). A formation art (236, five
// bytes) comes back placed for the own unit (236); a stance (236 with its trailing
// 0x01) comes back taken and complete, or left (226).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleEndWriter.h"
#include "fixtures/BattleJoinWriter.h"

namespace {

constexpr size_t kArtRequest = 6;     // code, i32 art, check
constexpr size_t kStanceRequest = 7;  // code, i32 stance, check, 0x01
constexpr int32_t kStanceBase = 4126;

}  // namespace

bool TDevBattle::OnBattleEndCommand(const std::string& m) {
  const auto code = static_cast<uint8_t>(m[0]);
  const auto own = static_cast<int32_t>(OwnId());
  switch (code) {
    case 211:
      // The own unit walked: the cell it reports is where an escape would start. The
      // move itself is checked with the other commands.
      if (FBattleStartedAt != 0 && m.size() >= 3) FBattleMovedIn = FBattleStartedAt;
      return false;
    case 229:
    case 230:
      if (FBattleStartedAt == 0) {
        // In a scheduled battle the request ends it at its next step.
        if (!ScheduledBattleRuns() || FScheduledEnd.Asked) return false;
        FScheduledEnd.Asked = true;
        Log("   battle command " + std::to_string(code) + ": the end request; the scheduled battle ends");
        return true;
      }
      Log("   battle command " + std::to_string(code) + ": the end request; the own unit leaves the battle");
      FBattleStartedAt = 0;
      Send(230, fixtures::WriteUnitLeaves(own, false));
      SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
      return true;
    case 249: {
      if (FBattleStartedAt == 0) return false;
      const uint8_t result = FBattleMovedIn == FBattleStartedAt ? 1 : 0;
      Log(std::string("   battle command 249: the escape ") + (result ? "succeeds" : "fails where the battle began"));
      Send(249, fixtures::WriteBattleByte(result));
      return true;
    }
    case 236: {
      if (FBattleStartedAt == 0) return false;
      if (m.size() == kStanceRequest) {
        const int32_t stance = devbytes::I32At(m, 1);
        const int32_t kind = stance == 0 ? 0 : stance / 100 - kStanceBase;
        Log("   battle command 236: stance " + std::to_string(kind));
        Send(226, fixtures::WriteFormationStates({{own, static_cast<uint8_t>(kind), static_cast<uint8_t>(kind ? 9 : 0)}}));
      } else if (m.size() == kArtRequest) {
        const int32_t art = devbytes::I32At(m, 1);
        Log("   battle command 236: formation art " + std::to_string(art));
        Send(236, fixtures::WriteFormationArts({{own, art}}));
      } else {
        Log("   battle command 236 of " + std::to_string(m.size() - 1) + " body bytes: not a whole command");
      }
      return true;
    }
    default:
      return false;
  }
}
