#pragma once
// Two battle decorations of the move effects. The combo light is the light of a
// combined attack: one animated picture added over the scene where the current move
// effect lands, for one pass (kinds 0 and 1) or without end (kind 2). The effect show
// flashes a halo and a state's name over a fighter that gains a special protective
// art or inner-force state, for 18 frames, and then consumes the fighter's codes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/KImage.h"
#include "engine/pictures/Mem8bit.h"
#include "platform/Types.h"

class TQOR_CooperateLight {
 public:
  // Kind 0 and 2: "383" of "pic\KongFu6.mrg", frames of 180 pixels; kind 1: "399" of
  // "pic\KongFu7.mrg", frames of 80. Any other kind loads nothing and stays inactive.
  void Start(uint8_t Kind);
  // Once a frame from the scene painting: the frame at Target, the next one after
  // 50 ms. A light whose pass has ended frees itself (the battle state's wb_CooperateLight is cleared):
  // the caller must not touch it after the call.
  void Draw();

  std::unique_ptr<Twb_Mem8bit> Picture;
  uint32_t Clock = 0;  // the frame clock's time of the last frame step
  uint8_t Frame = 0;
  bool Active = false;
  int32_t TargetX = 0, TargetY = 0;  // set by the move-effect drawing
  uint8_t Kind = 0;
};

// Makes the stay's light (when there is none) and starts it; nothing outside the world.
// The light lives on the battle's state (battle/BattleState.h), drawn every frame while
// it exists.
void StartCooperateLight(uint8_t Kind);

class TQOR_PureShow {
 public:
  TQOR_PureShow();
  // The special protective art named by a state code (17..33, 59..62), "" for others.
  std::string GetStateText(uint8_t Code) const;
  bool IsShowing(int32_t FighterId) const;
  // Enters the fighter into the first free entry of the show table (none: nothing).
  void AddShow(int32_t FighterId);
  // Mode 2: the halo's frame of entry Entry, the next one after 20 ms.
  void StepFrame(uint8_t Mode, size_t Entry);
  // The show over player unit Unit (0..249) of the battle at (X, Y): mode 2 the
  // special art's halo and name, mode 3 the inner-force state's name.
  void Draw(uint8_t Mode, int32_t X, int32_t Y, int32_t Unit);

  // The names the show writes: the special protective arts (0..20) and the
  // inner-force states (0..11); game content the client is given.
  std::array<std::string, 21> SpecialArtNames;
  std::array<std::string, 12> InnerStateNames;
  uint32_t Clock = 0;
  TMyImage1 Halo;  // "048": frames of 150 x 150 stacked
  TRect HaloRect{};
};

// The show is made by the first move-effect load and released by the battle's end, on
// the battle's state (battle/BattleState.h).
