/*
 * Turns a game number, and for a few games a setup value, into a newly made game object that the
 * caller owns. MakeSmallGame is the outer door: it sends hall table numbers to MakeTableGame with
 * the scene's players and table, and the rest to MakeSceneSmallGame. That one picks the class by a
 * switch, where several numbers can share a class and differ by a constructor argument. Numbers
 * the switch lacks fall through to MakeSkillGame, so a null result comes from there.
 */
#include "features/minigames/SceneGames.h"

#include <string>

#include "features/minigames/BigEagle.h"
#include "features/minigames/Bird.h"
#include "features/minigames/CarveBee.h"
#include "features/minigames/DrinkWine.h"
#include "features/minigames/EnemyFight.h"
#include "features/minigames/FastBlade.h"
#include "features/minigames/FindError.h"
#include "features/minigames/FindDirtDoll.h"
#include "features/minigames/FlapFly.h"
#include "features/minigames/FlyStone.h"
#include "features/minigames/HitLight.h"
#include "features/minigames/InterForce.h"
#include "features/minigames/KillAssassin.h"
#include "features/minigames/MagicBall.h"
#include "features/minigames/OddEvenGame.h"
#include "features/minigames/Ozm_Paper.h"
#include "features/minigames/Poison.h"
#include "features/minigames/Fep_Hos.h"
#include "features/minigames/Ozm_Jigsaw.h"
#include "features/minigames/SC_CatchManHandle.h"
#include "features/minigames/SC_FireToadHandle.h"
#include "features/minigames/PassRiver.h"
#include "features/minigames/QOR_WantCake.h"
#include "features/minigames/SkillGames.h"
#include "features/minigames/TTol_SharkGame.h"
#include "features/minigames/TTol_SharkRace.h"
#include "features/minigames/TableGames.h"
#include "features/minigames/TTol_TrainShark.h"
#include "scene/SceneCtrl.h"
#include "world/Role.h"
#include "hud/HudState.h"

// Setup matters to games 5, 6 and 18 only; the other cases ignore it. For game 5 the division
// drops the remainder, so a Setup of 9 gives 1, 36 gives 4 and anything from 0 to 8 gives 0.
std::unique_ptr<ISmallGame> MakeSceneSmallGame(uint32_t Game, int32_t Setup) {
  switch (Game) {
    case 1:
    case 62: return std::make_unique<TFep_DrinkWine>(Game);
    case 2: return std::make_unique<THitLight>(0, 0);
    // The cast keeps the low eight bits of Setup, so values are expected within 0 to 255.
    case 18: return std::make_unique<THitLight>(static_cast<uint8_t>(Setup), 0);
    case 46: return std::make_unique<THitLight>(0, 1);
    case 3: return std::make_unique<TDodgeArrows>();
    case 4: return std::make_unique<TJumpStones>();
    case 9: return std::make_unique<Tcs_CarveBee>(0);
    case 19: return std::make_unique<Tcs_CarveBee>(1);
    case 22: return std::make_unique<TQOR_WantCake>();
    case 20: {
      // The keyboard plays the left board, the program the right one.
      auto duel = std::make_unique<Tcs_MagicBall>(0);
      duel->FOpponent = true;
      return duel;
    }
    case 21: return std::make_unique<Twix_OddEvenGame>();
    case 23: return std::make_unique<Twix_FindDirtDollGame>();
    case 27: return std::make_unique<Tdg_FlapFly>();
    case 28: return std::make_unique<TIbb_FastBlade>();
    case 29: return std::make_unique<Twix_InterForce>();
    case 30:
    case 61: return std::make_unique<Twix_KillAssassin>(Game);
    case 31: return std::make_unique<Twix_PassRiver>();
    case 32: return std::make_unique<TMorvo_FindError>();
    case 14: return std::make_unique<TSC_CatchManHandle>(0);
    case 47: return std::make_unique<TSC_CatchManHandle>(1);
    case 48: return std::make_unique<TSC_CatchManHandle>(2);
    case 52: return std::make_unique<TSC_CatchManHandle>(3);
    case 60: return std::make_unique<TSC_CatchManHandle>(4);
    case 15: return std::make_unique<TSC_FireToadHandle>();
    case 16: return std::make_unique<TFep_Hos>();
    case 24:
    case 33:
    case 34:
    case 35:
    case 50: {
      // The first argument comes from the number: 24 gives 0, 33 to 35 give 1 to 3, and 50 gives 1
      // as well. Games 33 and 50 therefore differ only by the Game passed second.
      auto jigsaw = std::make_unique<TOzm_Jigsaw>(static_cast<uint8_t>(Game == 24 ? 0 : Game == 50 ? 1 : Game - 32), Game);
      // Setup runs on the finished object before the caller sees it, so a new jigsaw case must
      // keep this call.
      jigsaw->Setup();
      return jigsaw;
    }
    // The bird games: game 5's bird count (9 to 36) gives its kind, 25 and 64 play kind 5.
    case 5: return std::make_unique<TBird>(Setup / 9, Game);
    case 25:
    case 64: return std::make_unique<TBird>(5, Game);
    case 6: return std::make_unique<TOzm_Paper>(Setup, Game);
    case 26:
    case 51:
    case 63: return std::make_unique<TOzm_Paper>(1, Game);
    case 7:
    case 49: return std::make_unique<TPoison>(Game);
    case 8: return std::make_unique<TBigEagle>();
    case 57: return std::make_unique<TTol_TrainShark>();
    case 58: return std::make_unique<TTol_SharkGame>();
    case 59: return std::make_unique<TTol_SharkRace>();
    // The last resort answers null for a number it does not know, so callers must test the result.
    default: return MakeSkillGame(Game);
  }
}

// The table check comes first, so a number that counts as a hall table game never reaches the
// scene switch.
std::unique_ptr<ISmallGame> MakeSmallGame(uint32_t Game, int32_t Setup) {
  if (!IsHallTableGame(Game)) return MakeSceneSmallGame(Game, Setup);
  // The list is a copy taken now. Without a scene controller the game gets no players and table
  // number 0.
  const std::vector<int32_t> players = wb_SceneCtrl ? wb_SceneCtrl->FTablePlayers : std::vector<int32_t>();
  return MakeTableGame(Game, players, OwnRoleId(), wb_SceneCtrl ? wb_SceneCtrl->FTableNo : 0);
}
