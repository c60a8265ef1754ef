#include "features/minigames/SkillGames.h"

#include <utility>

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

namespace {

// Makes the skill games and hands every other number to the maker installed before.
struct TSkillGameMaker {
  TSmallGameMaker Other;
  std::unique_ptr<ISmallGame> operator()(uint32_t game, int32_t setup) const {
    if (std::unique_ptr<ISmallGame> g = MakeSkillGame(game)) return g;
    return Other ? Other(game, setup) : nullptr;
  }
};

}  // namespace

void InstallSkillGames() {
  TSmallGameMaker current = SetSmallGameMaker({});
  if (current.target<TSkillGameMaker>()) {
    SetSmallGameMaker(std::move(current));
    return;
  }
  SetSmallGameMaker(TSkillGameMaker{std::move(current)});
}
