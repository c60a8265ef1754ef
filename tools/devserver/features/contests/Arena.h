#pragma once
// The arena of the local server: for the special-scene account a spot of the demo map leads
// onto the special scene 1706 (fixtures/DemoTileMap.h), whose spot leads back
// (contests/Arena.cpp).
#include "devserver/DevFeature.h"

class TDevArena : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  bool OnArenaWalkEnd(int x, int y);
};
