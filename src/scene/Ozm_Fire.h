#pragma once
// One spark of a firework group of the map view. It bursts outwards from its start,
// rises and falls under the gravity of its motion row and bounces with halved speed
// and lift when it comes back down, until its speed is 0; its group frees it. Its
// picture is a random frame of its kind's sheet until the group grows old, then the
// last frame.
#include <cstdint>

#include "platform/Types.h"

class Twb_PlainPic;

class TOzm_Fire {
 public:
  // Kind 1..5 (the picture sheet), the map point (X, Y), Row 1..5 (the motion);
  // values outside 1..5 count as 1. The group then adds FSpeedAdd to FSpeed and a
  // spread to FLift.
  TOzm_Fire(uint8_t Kind, int32_t X, int32_t Y, uint8_t Row);

  // At most one step per 30 ms: a frame for the group's Age (1..99), a move, the
  // frame's source rectangle.
  void Step(int32_t Age);
  void PickFrame(int32_t Age);
  void Move();
  void SetFrameRect();
  // The frame at the view origin onto Target (the screen picture when none is given).
  void Draw(int32_t ViewX, int32_t ViewY, Twb_PlainPic* Target = nullptr);

  int32_t FCentreX = 0, FCentreY = 0;
  int32_t FBaseH = 0;
  int32_t FRadius = 0;
  int32_t FX = 0, FY = 0, FH = 0;
  uint8_t FFrame = 0;
  uint8_t FKind = 1;
  uint8_t FRow = 1;
  uint8_t FSquash = 2, FSpread = 0, FGravity = 0, FMode = 0;
  int32_t FFirstDrop = 0;
  int16_t FSpeedAdd = 0;
  uint16_t FAngle = 0;  // whole radians
  int16_t FLift = 0;
  int32_t FSpeed = 0;
  bool FFirstFall = true;
  int FPicture = -1;
  TRect FSrcRect{};
  uint32_t FLastStep = 0;

 private:
  void Bounce(int32_t Line);
};
