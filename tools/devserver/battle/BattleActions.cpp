// The own unit's action in the demo battle on the local game server: the action comes
// back as its echo (215, aimed at its target cell) and the struck NPC loses life
// (216); the third strike fells it, and the felled NPC's purse goes to the own
// character (its money, attribute 60 of 123) before the fall, so that the client
// notes the gain.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleRosterWriter.h"

namespace {

// The demo battle's first NPC (slot 0, NPC 1), its life at the battle's start, a
// strike's damage and the purse it drops.
constexpr int32_t kStruckNpc = 1;
constexpr int32_t kStruckLifeStart = 300;
constexpr int32_t kStrikeDamage = 100;
constexpr uint32_t kPurse = 50;
constexpr uint8_t kMoneyAttribute = 60;

}  // namespace

void TDevBattle::AnswerOwnAction(const std::string& m) {
  // The echo aims at the target cell: the server keeps no keys of the battle.
  std::string echo = m.substr(1, 16);
  echo[13] = m[12];
  echo[14] = m[13];
  // A plain strike (phase 2) comes back in its closing phase, which the client's
  // action ticks then end; echoed unchanged it would never end.
  if (echo[5] == 2) echo[5] = 3;
  Send(215, echo);
  if (FStruckLife <= 0) FStruckLife = kStruckLifeStart;
  FStruckLife = FStruckLife > kStrikeDamage ? FStruckLife - kStrikeDamage : 0;
  if (FStruckLife == 0) {
    RoleMoney() += kPurse;
    Send(123, std::string{static_cast<char>(kMoneyAttribute), 1} + IntToBytes(RoleMoney()));
  }
  Send(216, fixtures::WriteUnitLives({{fixtures::NpcUnitId(0, kStruckNpc), FStruckLife}}));
  Log(FStruckLife == 0 ? "   the action is echoed; the first NPC falls and leaves " + std::to_string(kPurse) +
                             " in money"
                       : "   the action is echoed; the first NPC's life becomes " + std::to_string(FStruckLife));
}
