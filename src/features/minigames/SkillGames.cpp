/*
 * Makes a new skill game by number; 11 and 53 build the same fishing game and 12 and 54 the same
 * fruit game, as the number is not passed on.
 */
#include "features/minigames/SkillGames.h"

#include "features/minigames/CBee.h"
#include "features/minigames/CFruit.h"
#include "features/minigames/SC_CatchFishHandle.h"

std::unique_ptr<ISmallGame> MakeSkillGame(uint32_t Game) {
  switch (Game) {
    case 11: return std::make_unique<TSC_CatchFishHandle>();
    case 53: return std::make_unique<TSC_CatchFishHandle>();
    case 12: return std::make_unique<CFruit>();
    case 54: return std::make_unique<CFruit>();
    case 13: return std::make_unique<CBee>();
    default: return nullptr;
  }
}
