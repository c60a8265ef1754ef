#pragma once
// The needle and the medicine jar (small game 16): four patients lie in a ward, their
// life draining away, while angels come down to fetch them. The right button switches
// between the needle, which drives an angel off with a left click, and the jar, which
// gives a patient life. One patient kept alive for 60 seconds wins. Times are the
// frame clock's milliseconds.
#include <array>
#include <cstdint>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "scene/SmallGame.h"

struct THosPatient {
  int32_t Bed = 0;   // 0 left, 1 middle, 2 right bed
  int32_t Life = 0;  // 0..200, 0 dead
  int32_t Frame = 0;
  uint32_t Time = 0;
  int32_t X = 0, Y = 0;  // playfield offsets; a dead patient's soul rises from Y
  bool Dead = false;
};

struct THosAngel {
  static constexpr int32_t kDescending = 0, kWaiting = 2;
  int32_t X = 0, Y = 0;
  int32_t Frame = 0;
  int32_t State = kWaiting;
  int32_t Lane = 0;  // the patient it comes for
};

class TFep_Hos : public ISmallGame {
 public:
  static constexpr int kPatients = 4, kAngels = 20;
  static constexpr int32_t kJar = 1, kNeedle = 0;
  static constexpr uint32_t kPlayMs = 60'000, kClosingMs = 3'000;
  // The angels a frame may try to send down: with only dead lanes left none can go.
  static constexpr int kPicksPerFrame = 20;

  TFep_Hos();
  TFep_Hos(const TFep_Hos&) = delete;
  TFep_Hos& operator=(const TFep_Hos&) = delete;

  void Tick(int32_t MouseX, int32_t MouseY) override;  // Run
  void Draw() override;                                // Paint
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  // Decides the outcome the first time and ends the game 3 seconds after.
  bool Finish();  // true once the game asked for its end
  int32_t Alive() const;
  // The width of the bed picture a patient lies in.
  int32_t BedWidth(const THosPatient& P) const;

  int32_t FLevel = 1;
  bool FOver = false, FLost = false;
  uint32_t FLastFrame = 0, FStart = 0, FEnd = 0;
  Twb_PlainPic FBackground;
  int32_t FTool = kJar, FToolFrame = 0;
  std::array<THosPatient, kPatients> FPatients{};
  std::array<THosAngel, kAngels> FAngels{};
  int32_t FActive = 0;
  int32_t FMouseX = 0, FMouseY = 0;
  // PMLeft, PMMid, PMMRight, Angel, PosCan, Sword, Ghost, SKL, SKM, SKR, LifeBar.
  std::array<Twb_Mem8bit, 11> FPics;
  Twb_Mem8bit FUpDownFrame, FLeftRightFrame;

 private:
  void StepPatient(THosPatient& P, uint32_t Now);
  void StepAngels(uint32_t Now);
};
