#pragma once
// The unique-skill window: portrait, body state and the five unique skills (each a
// resistance) with their points, the points left, and a plus button per skill that
// asks, through the feature confirmation dialog, whether to add a point. The points
// are the server's; the window only shows them. Opened by an event effect.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/Form.h"

class Twb_AddButton;
class Twb_CloseButton;
class Twb_FixedLabel;
class Twb_RandomPath;

class Tqor_ExchangePoint : public Twb_Form {
 public:
  Tqor_ExchangePoint();
  ~Tqor_ExchangePoint() override;

  // The event effect: refuses with a notice when the five skills already hold more
  // than the character may have (249 after the third rebirth, else 209); otherwise
  // creates the window when none is open and puts it on the window stack.
  static void OpenFromEffect();

  // A plus button: refusals as notices; otherwise the confirmation dialog in mode 0,
  // unless one is already open.
  void AddPoint(int32_t Skill);
  // Focus and modality, except while the confirmation dialog is open.
  void KeepFocus();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The health pictures inf001..inf006, inf008 and inf009 (the background is inf007).
  std::array<int32_t, 8> FStatePictures{};
  Twb_CloseButton* FCloseButton = nullptr;
  std::array<Twb_AddButton*, 6> FPlusButtons{};  // skills 1..5
  std::unique_ptr<Twb_RandomPath> FWalker;
  Twb_FixedLabel* FNameLabel = nullptr;
};

