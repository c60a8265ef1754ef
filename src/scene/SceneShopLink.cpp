#include "scene/SceneShopLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TSceneShopLink& Link() {
  static TSceneShopLink link;
  return link;
}
}  // namespace

TSceneShopLink SetSceneShopLink(TSceneShopLink link) { return std::exchange(Link(), std::move(link)); }

bool OpenSceneNpcShop(int32_t Shop) {
  if (Link().OpenNpcShop) {
    Link().OpenNpcShop(Shop);
    return true;
  }
  NotBuilt("features/trade", "shop window");
  return false;
}

void OpenSceneResourceStore() {
  if (Link().OpenResourceStore) return Link().OpenResourceStore();
  NotBuilt("features/trade", "organisation resource store");
}

void OpenSceneZoneShop(uint8_t Kind) {
  if (Link().OpenZoneShop) return Link().OpenZoneShop(Kind);
  NotBuilt("features/trade", "battle-zone shop");
}
