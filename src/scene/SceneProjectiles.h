#pragma once
// What the scene asks of the thrown objects and the headquarters mark's shells, whose
// manager lives above it: the manager points this seam at itself while it exists (null
// otherwise, and then nothing flies). The scene moves them every frame and draws them
// on the back buffer over the map.
#include <cstdint>

class ISceneProjectiles {
 public:
  virtual ~ISceneProjectiles() = default;
  // Once per frame, whatever the scene kind.
  virtual void Tick() = 0;
  // The projectiles in flight, then the impact animations, at the map view's origin.
  virtual void Draw(int32_t ViewX, int32_t ViewY) = 0;
};
