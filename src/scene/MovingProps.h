#pragma once
// Three small props a scene shows for a while, each with its pictures decoded once,
// its own timer and its own drawing into the back buffer (black is transparent):
// the fog drifting over one battle, the volley of arrows an event lets fly across the
// map, and a mechanism trap that plays four frames where its NPC stood.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/Types.h"
#include "scene/SCTime.h"

class Twb_Mem8bit;

class Twix_MovingPic {
 public:
  struct TEntry {
    std::unique_ptr<Twb_Mem8bit> Pic;
    int32_t X = 0, Y = 0;
  };
  // "BFog1", "BFog2", "SFog1", "SFog2" of "pic\ItemNpc3.mrg", each at a random point
  // about the battle's view origin (Fx, Fy).
  Twix_MovingPic(int32_t Fx, int32_t Fy);
  ~Twix_MovingPic();
  // Drifts (-5, -2) every 100 ms; an entry past x -400 or y -300 comes back at the
  // right of the screen. Then each is drawn at (x + Fx, y + Fy).
  void Draw(int32_t Fx, int32_t Fy);
  void Move();

  std::array<TEntry, 4> FEntries;
  TSCTime FTime;
};

class Twix_MovingArrow {
 public:
  // Eight arrows from the view's corners and sides (map pixels), "FlyEr".."FlyEr4" of
  // "pic\ItemNpc5.mrg".
  Twix_MovingArrow(int32_t ViewX, int32_t ViewY);
  ~Twix_MovingArrow();
  // Flies every 10 ms; the volley ends once any arrow passes x -100 or y -80.
  void Draw(int32_t ViewX, int32_t ViewY);
  void Move();

  std::array<Twix_MovingPic::TEntry, 8> FEntries;
  TSCTime FTime;
  uint8_t FActive = 1;
};

class Twix_MovinGjiguan {
 public:
  static constexpr uint32_t kStepMs = 560;
  // Kind 1..10 picks the picture ("jiguan11", "jiguan1", .. "jiguan55", "jiguan5");
  // at map point (X, Y). The first frame shows for a step from now.
  Twix_MovinGjiguan(uint8_t Kind, int32_t Y, int32_t X);
  ~Twix_MovinGjiguan();
  // Steps a frame every 560 ms; the step after frame 3 ends the trap with frame 3
  // shown. Then the frame's rectangle is drawn at (x - view x, y - view y).
  void Draw(int32_t ViewX, int32_t ViewY);
  void Step();
  // The frame height of a kind: 46 for kinds 5 and 6, else 50.
  static int32_t FrameHeight(uint8_t Kind);
  static const char* PictureName(uint8_t Kind);

  std::unique_ptr<Twb_Mem8bit> FPic;
  uint8_t FActive = 1;
  uint8_t FKind = 0;
  TRect FSource{};
  int32_t FX = 0, FY = 0;
  uint32_t FStepTime = 0;
  uint8_t FFrame = 0;
};

// The battle entry's fog, made once; freed when the battle scene is left.
void MakeMovingFog(int32_t Fx, int32_t Fy);
void FreeMovingFog();
// The event effects' volley at the map view, unless one flies.
void MakeMovingArrow();
// The trap of kind 1..10 at (X, Y), unless one plays; another kind makes none.
bool MakeMovinGjiguan(uint8_t Kind, int32_t Y, int32_t X);
// The event effect of the mechanism NPCs (codes 41234..41243): the head causing NPC
// turns into trap P2 - 2 at its place and hides until the trap ends.
void StartMechanismTrap(int32_t P2);
// The scene paint: the volley and the trap draw, and each goes once it has finished;
// a finished trap shows the scene's first causing NPC again.
void PaintMovingProps();
