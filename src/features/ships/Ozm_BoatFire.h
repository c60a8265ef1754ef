#pragma once
// The deck fires of a burning own ship, seen in its cabin: looping flames with a
// flickering glow (TOzm_BoatFire); and the sea rain, fifteen screen tiles of falling
// rain (TOzm_SeaRain). The ship manager's effects own both; both read their frames
// from the ship manager's open archive and draw into the map picture.
#include <array>
#include <cstdint>
#include <memory>

class Twb_Mem8bit;

class TOzm_BoatFire {
 public:
  TOzm_BoatFire();
  ~TOzm_BoatFire();
  // Type 1 ("Ammu02", frames 4 to 12) or 2 ("Ammu03", frames 8 to 16); another type
  // loads nothing and never draws.
  void Create(uint8_t Type);
  void Update();
  // Update, the flame into the map picture, then the glow.
  void Draw(int32_t ViewX, int32_t ViewY);
  // The glow (the light pair "AFire") into the light picture, 50 pixels below the flame.
  void DrawLight(int32_t ViewX, int32_t ViewY);
  // The frame a flame loops back to.
  uint8_t FirstFrame() const { return FType == 2 ? 8 : 4; }

  uint8_t FType = 0;
  uint32_t FId = 0;
  int32_t FX = 0, FY = 0;
  uint16_t FFrameWidth = 0, FFrameHeight = 0;
  uint32_t FFrameTime = 0, FLightTime = 0;
  uint8_t FFrame = 0, FLightFrame = 0, FLastFrame = 0;
  std::unique_ptr<Twb_Mem8bit> FPicture;
  uint8_t FFinished = 0;
};

class TOzm_SeaRain {
 public:
  static constexpr uint8_t kLastFrame = 4;
  TOzm_SeaRain();
  ~TOzm_SeaRain();
  // The five frames "rain01" to "rain05".
  void Create();
  // A frame every 60 ms, back to the first after the fifth.
  void Update();
  // Update, then the frame blended additively into the map picture at the tile's
  // screen place (the rain does not move with the view).
  void Draw();

  int32_t FX = 0, FY = 0;
  uint32_t FFrameTime = 0;
  uint8_t FFrame = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, 5> FFrames;
};
