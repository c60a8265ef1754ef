// The own unit's action in a battle of the local game server: the action comes back as
// its echo (215, aimed at its target cell), and the NPC unit standing on that cell
// loses life (216); the third strike fells it, and the felled NPC's purse goes to the
// own character (its money, attribute 60 of 123) before the fall, so that the client
// notes the gain. A strike at a cell where no NPC unit stands hits nobody: only the
// echo goes out.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleRosterWriter.h"

namespace {

// A unit's life before the first strike, a strike's damage and the purse a felled
// NPC drops.
constexpr int32_t kStruckLifeStart = 300;
constexpr int32_t kStrikeDamage = 100;
constexpr uint32_t kPurse = 50;
constexpr uint8_t kMoneyAttribute = 60;
// The target cell of the action (row, column), after the code byte.
constexpr size_t kTargetRowAt = 12, kTargetColumnAt = 13;

}  // namespace

void TDevBattle::AnswerOwnAction(const std::string& m) {
  // The echo aims at the target cell: the server keeps no keys of the battle.
  std::string echo = m.substr(1, 16);
  echo[13] = m[kTargetRowAt];
  echo[14] = m[kTargetColumnAt];
  // A plain strike (phase 2) comes back in its closing phase, which the client's action
  // ticks then end; echoed unchanged it would never end.
  if (echo[5] == 2) echo[5] = 3;
  Send(215, echo);
  const auto row = static_cast<uint8_t>(m[kTargetRowAt]), column = static_cast<uint8_t>(m[kTargetColumnAt]);
  const int32_t struck = UnitOn(row, column);
  if (struck == 0) {
    Log("   the action is echoed; nobody stands on " + std::to_string(row) + ", " + std::to_string(column) +
        ": it misses");
    return;
  }
  int32_t& life = FHitLives.try_emplace(struck, kStruckLifeStart).first->second;
  life = life > kStrikeDamage ? life - kStrikeDamage : 0;
  if (life == 0) {
    RoleMoney() += kPurse;
    Send(123, std::string{static_cast<char>(kMoneyAttribute), 1} + IntToBytes(RoleMoney()));
  }
  Send(216, fixtures::WriteUnitLives({{struck, life}}));
  Log(life == 0 ? "   the action is echoed; " + NpcName(struck) + " falls and leaves " + std::to_string(kPurse) +
                      " in money"
                : "   the action is echoed; " + NpcName(struck) + " is struck, its life becomes " + std::to_string(life));
}
