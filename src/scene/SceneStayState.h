#pragma once
// What the scene keeps of one stay in the world: the game time and the weather the
// server last gave, the props that run over the map and the battle's fog, and the
// handles the features lend the scene (the dice tables, the ships' projectiles, the sea
// headquarters' editor). Registered with the stage's modules, so each world entry
// starts from a blank one and a prop still running at leave goes with the stay.
#include <cstdint>
#include <memory>

#include "scene/B_WeatherManager.h"
#include "scene/MovingProps.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/Ozm_LetCharFire.h"
#include "world/session/GameSession.h"

class ISceneProjectiles;
class ISceneSeaBaseEditor;
class ISmallGame;

struct TSceneStayState : TFeatureState {
  // The game time in quarters last given by the server.
  int32_t wb_GameTime = 0;
  // The kind and level of the server's last weather (both 0 at first).
  TServerWeather wb_ServerWeather;
  // The scene's props while they run; each owns its prop.
  std::unique_ptr<Twix_MovingPic> wb_MovingPic;
  std::unique_ptr<Twix_MovingArrow> wb_MovingArrow;
  std::unique_ptr<Twix_MovinGjiguan> wb_MovinGjiguan;
  // The server's gift scattering while it runs (null while none runs).
  std::unique_ptr<TOzm_LetCashGift> wb_CashGiftShow;
  // The dice tables of scene kind 4 (the single table and the party table) take the
  // same frame, drawing and mouse routes; each is null until its table is made.
  ISmallGame* wb_DiceHandle = nullptr;
  ISmallGame* wb_MultiDiceHandle = nullptr;
  // The ships' projectiles in flight, ticked and drawn by the scene.
  ISceneProjectiles* wb_SceneProjectiles = nullptr;
  // The sea headquarters' zone editor while it is open.
  ISceneSeaBaseEditor* wb_SceneSeaBaseEditor = nullptr;
  // The ten text fireworks' slots; a text still flying at leave goes with the stay.
  TTextFireShow wb_TextFireShow;
};

void RegisterSceneStayState(TGameModule& m);
