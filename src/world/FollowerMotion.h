#pragma once
// What the figures that walk after a character share: escort carts and hired
// followers, the horse and the pet. Each walks one straight leg at a time toward a
// spot beside its owner; its point is worked out every frame in closed form from where
// and when the leg began, so that a late frame catches up. A step that would go back
// along the leg (the parity nudge, a late start) restarts the leg from where the
// figure stands instead.
#include <cstdint>

class TFollowerMotion {
 public:
  // Longer legs than this each way are not walked: the figure is put at the goal.
  static constexpr int32_t kLegLimit = 3000;
  static constexpr uint16_t kStandInterval = 120;

  enum class TLeg : uint8_t {
    Still,    // a leg of length 0: nothing moved
    Jumped,   // too long to walk: put at the goal
    Walking,  // moved (or restarted), not there yet
    Arrived,  // stands at the goal now
  };

  // A leg from the current point to (X, Y), starting now, facing the way it goes.
  void BeginLeg(int32_t X, int32_t Y);
  // The current point becomes goal and leg start, timed from now.
  void EndLegHere();
  // One frame of the leg at Speed pixels per 2,000 ms.
  TLeg AdvanceLeg(int32_t Speed);
  // The frame steps once more than Interval ms have passed since the last step
  // (never while the stored interval is 0).
  void StepFrame(uint32_t Interval);
  // A walking leg to the point, placed as a follower's stop (the pet's rule with Pet).
  void WalkToStop(int32_t X, int32_t Y, bool Pet);
  // A walking leg to the Index-th of Count places beside an owner facing Dir whose goal
  // is (X, Y) (FollowerOffset; no offset where it has none), placed as a stop.
  void FollowBeside(int32_t X, int32_t Y, int32_t Count, int32_t Index, uint8_t Dir, int32_t MaxCount);
  // Stands where it is.
  void StopWalking();
  // One frame of a walking figure at Speed: false when the leg ended at once (of
  // length 0, or jumped) and nothing more happens this frame; else the frame steps,
  // 26000 div Speed ms a frame while walking, the stored interval standing.
  bool StepWalking(int32_t Speed);

  int32_t FX = 0, FY = 0;  // map pixels
  int32_t FGoalX = 0, FGoalY = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint32_t FMoveStart = 0;
  uint32_t FFrameTime = 0;
  uint8_t FDir = 0;  // facing 0..7
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  uint16_t FFrameInterval = kStandInterval;
  uint8_t FMoving = 0;  // 1 while walking a leg (the horse keeps a state of its own)
};

// The scene kind the followers walk in (0 without a scene).
uint8_t FollowerSceneKind();

// Where the Index-th of Count followers stands beside an owner facing Dir: one table
// for the tile map (scene kind 0), one for element scenes, headquarters and houses
// (1, 6, 8). False in other scene kinds, for a facing outside 0..7 and for a Count
// outside 1..MaxCount; a count above 3 takes the three-follower row, an index past
// the row its last place.
bool FollowerOffset(uint8_t SceneKind, int32_t Count, int32_t Index, uint8_t Dir, int32_t MaxCount, int32_t& Dx,
                    int32_t& Dy);

// A follower's stop: negative coordinates become 0; on the tile map and in element
// scenes the point moves to a free cell of the placement grid within 50 pixels (the
// pet's rule when Pet); in a headquarters or house it stays only where the layout
// lets it keep near the own character, else it becomes the own character's cell.
void PlaceFollowerStop(int32_t& X, int32_t& Y, bool Pet);
