/*
 * Steps a frame position and a point on a path by the frame clock as the widget is drawn. Draw
 * runs Update, then Paint shows the frame that Sequence gives for FramePosition. Setup and SetPath
 * supply the data; StartFrames and StartMove set things going. Movement goes leg by leg: StartLeg
 * fixes start, direction and time, and Update works out the position from these until the waypoint
 * is reached.
 */
#include "ui/kits/TB_Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/util/FrameClock.h"
#include "engine/util/Geometry.h"
#include "engine/util/Rounding.h"
#include "ui/WidgetPaint.h"

TB_Animation::TB_Animation(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  Visible = true;
}

void TB_Animation::Setup(uint8_t mode, uint16_t frameCount, const std::vector<int32_t>& pictures,
                         uint32_t delay) {
  PlayMode = mode;
  Sequence.resize(frameCount);
  for (uint16_t i = 0; i < frameCount; ++i) Sequence[i] = i;
  FrameCount = frameCount;
  FramePosition = 0;
  FrameTime = wb_NowTime;
  Pictures = pictures;
  FrameDelay = delay;
}

void TB_Animation::SetSequence(const std::vector<uint16_t>& frames) {
  // The position is a byte: a longer sequence would never reach its end.
  Sequence.assign(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(frames.size(), 256)));
  FrameCount = static_cast<uint16_t>(Sequence.size());
}

void TB_Animation::StartFrames() {
  Animating = true;
  FrameTime = wb_NowTime;
}

void TB_Animation::RestartFrames() {
  FramePosition = Backward ? static_cast<uint8_t>(LastPosition()) : 0;
  StartFrames();
}

void TB_Animation::SetPath(const std::vector<TPoint>& points) {
  Waypoints = points;
  WaypointIndex = 0;
  StartLeg();
}

void TB_Animation::StartMove() {
  Moving = true;
  StartLeg();
}

void TB_Animation::SetSpeed(uint8_t s) {
  Speed = s;
  // Starts a new leg from the present position, so that time already spent is not counted again at
  // the new speed.
  if (Moving) StartLeg();
}

void TB_Animation::StartLeg() {
  if (WaypointIndex >= Waypoints.size()) {
    Moving = false;
    return;
  }
  LegStartTime = wb_NowTime;
  LegStart = TPoint{X, Y};
  double length = 0;
  for (;;) {
    const TPoint w = Waypoints[WaypointIndex];
    const double dx = static_cast<double>(w.X) - X, dy = static_cast<double>(w.Y) - Y;
    length = static_cast<double>(RoundHalfEven64(std::sqrt(dx * dx + dy * dy)));
    if (length > 0) {
      UnitX = dx / length;
      UnitY = dy / length;
      LegClass = static_cast<uint8_t>(QuadrantOf(LegStart, w));
      return;
    }
    // A waypoint on the spot is passed over without a word.
    if (++WaypointIndex >= Waypoints.size()) {
      Moving = false;
      return;
    }
  }
}

void TB_Animation::Update() {
  const uint32_t now = wb_NowTime;
  // The test now > FrameTime guards the unsigned subtraction, which would give a huge interval if
  // the clock stood behind.
  if (Animating && FrameCount > 0 && !Pictures.empty() && now > FrameTime && now - FrameTime > FrameDelay) {
    FrameTime = now;
    if (!Backward) {
      if (FramePosition < LastPosition()) {
        ++FramePosition;
      } else if (Loop) {
        if (OnSequenceLoop) OnSequenceLoop(Tag);
        FramePosition = 0;
      } else {
        // Cleared before the callback, so that a handler can start the frames again.
        Animating = false;
        if (OnSequenceEnd) OnSequenceEnd(Tag);
      }
    } else if (FramePosition > 0) {
      --FramePosition;
    } else if (Loop) {
      if (OnSequenceLoop) OnSequenceLoop(Tag);
      FramePosition = static_cast<uint8_t>(LastPosition());
    } else {
      Animating = false;
      if (OnSequenceEnd) OnSequenceEnd(Tag);
    }
  }
  if (!Moving || now <= LegStartTime || WaypointIndex >= Waypoints.size()) return;
  const TPoint w = Waypoints[WaypointIndex];
  // Measured from the start of the leg, so rounding does not add up from draw to draw. At speed
  // 10, 1500 ms give 15 pixels; with a direction of 0.6 and 0.8 that is 9 across and 12 down.
  const double d = static_cast<double>(RoundHalfEven64((now - LegStartTime) / 1000.0 * Speed));
  const int64_t nx = LegStart.X + RoundHalfEven64(d * UnitX);
  const int64_t ny = LegStart.Y + RoundHalfEven64(d * UnitY);
  bool arrived = false;
  // The waypoint is reached when the position is at or past it on both axes, and LegClass tells
  // which way past is: class 1 runs right and up.
  switch (LegClass) {
    case 1: arrived = nx >= w.X && ny <= w.Y; break;
    case 2: arrived = nx >= w.X && ny >= w.Y; break;
    case 3: arrived = nx <= w.X && ny >= w.Y; break;
    case 4: arrived = nx <= w.X && ny <= w.Y; break;
    default: arrived = true; break;
  }
  if (!arrived) {
    X = static_cast<int32_t>(nx);
    Y = static_cast<int32_t>(ny);
    return;
  }
  X = w.X;
  Y = w.Y;
  if (OnWaypoint) OnWaypoint(Tag, WaypointIndex);
  if (static_cast<size_t>(WaypointIndex) + 1 == Waypoints.size() && OnPathEnd) OnPathEnd(Tag);
  // Advanced after both callbacks, so they see the index just reached; StartLeg then ends the
  // movement if no waypoint is left.
  ++WaypointIndex;
  StartLeg();
}

void TB_Animation::Paint() {
  if (FramePosition >= Sequence.size() || PlayMode != 1 || Pictures.empty() || Pictures[0] < 0) return;
  const int32_t f = Sequence[FramePosition];
  const TPoint o = ParentOrigin();
  // Frames lie side by side: at Width 40, frame 2 is taken from x 80 to 120.
  WidgetPaint().DrawPictureRect(Pictures[0], o.X + X, o.Y + Y, TRect{Width * f, 0, Width * (f + 1), Height}, true);
}

void TB_Animation::Draw(Twb_MenuHandler&) {
  if (!Visible) return;
  if (Enabled) Update();
  Paint();
}
