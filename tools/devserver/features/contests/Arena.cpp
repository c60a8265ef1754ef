/*
 * Moves the "scene" account between the demo map and the special scene when a walk ends near the
 * right spot. The current map decides which spot counts, and the way back lands on the spot that
 * led in.
 */
#include "devserver/features/contests/Arena.h"

#include <cstdlib>

#include "fixtures/DemoTileMap.h"

namespace {

// A square, not a circle: an offset of 40 on both axes still counts.
bool Near(int x, int y, int X, int Y) { return std::abs(x - X) <= 40 && std::abs(y - Y) <= 40; }

}  // namespace

bool TDevArena::OnArenaWalkEnd(int x, int y) {
  if (Account() != "scene") return false;
  if (MapNow() == FScenario.Map && Near(x, y, fixtures::kDemoSpecialSceneSpotX, fixtures::kDemoSpecialSceneSpotY)) {
    SendMapChange(fixtures::kDemoSpecialSceneMap, fixtures::kDemoSpecialSceneX, fixtures::kDemoSpecialSceneY, 4);
    Log("   onto the arena 1706");
    return true;
  }
  if (MapNow() == fixtures::kDemoSpecialSceneMap && Near(x, y, fixtures::kDemoSpecialSceneDoorX, fixtures::kDemoSpecialSceneDoorY)) {
    SendMapChange(FScenario.Map, fixtures::kDemoSpecialSceneSpotX, fixtures::kDemoSpecialSceneSpotY, 4);
    return true;
  }
  return false;
}

void RegisterDevArena(TDevModules& m) {
  m.State<TDevArena>();
  m.WalkEnd(&TDevArena::OnArenaWalkEnd);
}
