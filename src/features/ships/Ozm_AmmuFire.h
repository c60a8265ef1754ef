#pragma once
// One impact animation of a sea battle or a throwing event: a muzzle flash, an
// explosion, a splash, burning debris or a snow splash, played once from a vertical
// strip of frames (black is transparent), optionally riding along with a ship. Its
// owner creates it, places it, draws it each frame (a draw runs the update first) and
// frees it once it has finished.
#include <cstdint>
#include <memory>

class Twb_Mem8bit;

class TOzm_AmmuFire {
 public:
  TOzm_AmmuFire();
  ~TOzm_AmmuFire();
  TOzm_AmmuFire(const TOzm_AmmuFire&) = delete;
  TOzm_AmmuFire& operator=(const TOzm_AmmuFire&) = delete;

  // The strip and sizes of a type 1..21; a type without a table entry (17 to 20 and
  // past 21) loads nothing and shows nothing.
  void Create(uint8_t Type);
  void Update();
  // Update, then the frame blended additively into the map picture at the position
  // less the view origin.
  void DrawOnMap(int32_t ViewX, int32_t ViewY);
  // Update, then the frame blended additively straight into the back buffer, clipped
  // to the 800 by 490 map part of the screen.
  void DrawOnScreen(int32_t ViewX, int32_t ViewY);

  // The step of a type's frames: ship fires (1..10) every 100 ms, the rest every 60.
  static uint32_t FrameStepMs(uint8_t Type) { return Type >= 1 && Type <= 10 ? 100 : 60; }

  uint8_t FType = 0;
  uint32_t FId = 0;
  int32_t FX = 0, FY = 0;
  uint16_t FFrameWidth = 0, FFrameHeight = 0;
  uint32_t FFrameTime = 0;
  uint8_t FFrame = 0, FLastFrame = 0;
  // The strip, decoded once and shared, read-only, by the animations of the type alive
  // at the same time (a battle's thousand bursts need not hold a thousand copies).
  std::shared_ptr<const Twb_Mem8bit> FPicture;
  uint8_t FFinished = 0;
  int32_t FFollowIndex = -1;
  int32_t FOwner = -1;
  int32_t FOffsetX = 0, FOffsetY = 0;
  uint8_t FFollowsNpcShip = 0;

 private:
  void ShipFireUpdate();
  void PlainUpdate();
};
