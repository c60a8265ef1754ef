/*
 * Each opener raises one named game event and reads the returned bool as whether anyone answered;
 * only an unanswered event is passed on to NotBuilt.
 */
#include "scene/SceneShopLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

bool OpenSceneNpcShop(int32_t Shop) {
  if (RaiseGameEvent(TNpcShopAsked{Shop})) return true;
  NotBuilt("features/trade", "shop window");
  return false;
}

void OpenSceneResourceStore() {
  if (!RaiseGameEvent(TResourceStoreAsked{})) NotBuilt("features/trade", "organisation resource store");
}

void OpenSceneZoneShop(uint8_t Kind) {
  if (!RaiseGameEvent(TZoneShopAsked{Kind})) NotBuilt("features/trade", "battle-zone shop");
}
