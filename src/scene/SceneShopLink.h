#pragma once
// The shops the scene's event effects open, which live with the trade feature above
// the scene: the NPC shop of a shop number, the organisation resource store and the
// battle-zone shop of a kind. The client shell installs the link at start-up; without
// one each is reported as not built and nothing opens.
#include <cstdint>
#include <functional>

struct TSceneShopLink {
  std::function<void(int32_t Shop)> OpenNpcShop;
  std::function<void()> OpenResourceStore;
  std::function<void(uint8_t Kind)> OpenZoneShop;
};

// Installs the link; returns the previous one.
TSceneShopLink SetSceneShopLink(TSceneShopLink link);

// True when the shop's window will come and end the effect that opened it; false
// (reported as not built) without a link.
bool OpenSceneNpcShop(int32_t Shop);
void OpenSceneResourceStore();
void OpenSceneZoneShop(uint8_t Kind);
