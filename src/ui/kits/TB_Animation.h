#pragma once
// A widget that plays a strip of equal frames from one interface picture and can move
// at the same time along a path of waypoints at a constant speed. Frame stepping and
// movement run independently; each stops by itself (a sequence without loop at its
// end, the movement after the last waypoint) or when stopped. The widget draws at
// its own (X, Y) against the parent's client origin, not at Left and Top.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/GrBasic.h"

class TB_Animation : public Twb_GrBasic {
 public:
  explicit TB_Animation(Twb_GrBasic* parent);

  std::vector<int32_t> Pictures;  // only the first is drawn
  std::vector<uint16_t> Sequence;
  uint16_t FrameCount = 0;
  uint8_t FramePosition = 0;
  uint32_t FrameDelay = 150;
  uint32_t FrameTime = 0;
  bool Animating = false;
  bool Loop = false;
  uint8_t Backward = 0;
  uint8_t PlayMode = 1;  // 1 draws; other values draw nothing
  int32_t X = 0, Y = 0;
  std::vector<TPoint> Waypoints;
  uint16_t WaypointIndex = 0;
  bool Moving = false;
  uint8_t Speed = 10;  // pixels per second
  TPoint LegStart{};
  uint32_t LegStartTime = 0;
  double UnitX = 0, UnitY = 0;
  uint8_t LegClass = 0;

  std::function<void(int32_t)> OnSequenceLoop;
  std::function<void(int32_t)> OnSequenceEnd;
  std::function<void(int32_t, int32_t)> OnWaypoint;
  std::function<void(int32_t)> OnPathEnd;

  void Setup(uint8_t mode, uint16_t frameCount, const std::vector<int32_t>& pictures, uint32_t delay);
  void SetSequence(const std::vector<uint16_t>& frames);
  void StartFrames();
  void StopFrames() { Animating = false; }
  void RestartFrames();
  void SetPath(const std::vector<TPoint>& points);
  void StartMove();
  void StopMove() { Moving = false; }
  void SetSpeed(uint8_t s);
  void SetX(int32_t v) { X = v; }
  void SetY(int32_t v) { Y = v; }
  // One step of the frames and of the movement, against the frame clock.
  void Update();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  void StartLeg();
  uint16_t LastPosition() const { return FrameCount > 0 ? static_cast<uint16_t>(FrameCount - 1) : 0; }
};
