#pragma once
// The shops the scene's event effects open, which live with the trade feature above
// the scene: the NPC shop of a shop number, the organisation resource store and the
// battle-zone shop of a kind. They are named events of the game session that the trade
// module answers; outside the world each is reported as not built and nothing opens.
#include <cstdint>

// True when the shop's window will come and end the effect that opened it; false
// (reported as not built) outside the world.
bool OpenSceneNpcShop(int32_t Shop);
void OpenSceneResourceStore();
void OpenSceneZoneShop(uint8_t Kind);
