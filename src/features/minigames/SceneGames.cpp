#include "features/minigames/SceneGames.h"

#include "features/minigames/CarveBee.h"

std::unique_ptr<ISmallGame> MakeSceneSmallGame(uint32_t Game, int32_t /*Setup*/) {
  switch (Game) {
    case 9: return std::make_unique<Tcs_CarveBee>(0);
    case 19: return std::make_unique<Tcs_CarveBee>(1);
    default: return nullptr;
  }
}
