#pragma once
// The system buttons on the right edge of the game screen: picture buttons that open
// the main windows of the HUD.
#include <array>

#include "ui/Button.h"

class Twb_SysButton : public Twb_Button {
 public:
  explicit Twb_SysButton(Twb_GrBasic* parent = nullptr) : Twb_Button(parent) {}
  void ToggleFlash() { FFlash = !FFlash; }
  bool FFlash = false;
  // The picture shown instead of Picture while the button flashes; -1 for none.
  int32_t FlashPicture = -1;
};

// The six buttons of the game stage, created once per run of the game stage outside
// a server transfer.
inline std::array<Twb_SysButton*, 6> wb_SysButtons{};
