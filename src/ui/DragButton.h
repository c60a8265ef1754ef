#pragma once
// A picture button the player may drag to another place on the screen: released
// where it was pressed it clicks, moved it is dropped on what lies under the mouse.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/GrBasic.h"

class Twb_DragButton : public Twb_GrBasic {
 public:
  explicit Twb_DragButton(Twb_GrBasic* parent = nullptr);

  uint8_t Dragged = 0;
  uint32_t PressTime = 0;
  // Set at creation and never read.
  uint8_t FValue1 = 1;
  int32_t FValue2 = 2;
  int32_t State = 0;
  std::function<void(int32_t)> OnClick;
  // (the button, the object under the mouse or null)
  std::function<void(Twb_DragButton*, TObject*)> OnDrop;
  // The key its picture was asked for named none (SetButtonPicture): a framed face
  // stands in for it and takes the mouse.
  bool PictureKeyMissing = false;

  void Paint() override;
  // As a picture button: the opaque pixels of the frame shown.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  // Reaches it while the left button is held on it: the button follows the mouse,
  // centred on it.
  void MouseMove(TShiftState shift, int x, int y) override;
};

// Gives the button the picture of Key; a key that names none leaves it the framed
// stand-in of a missing picture (ui/PictureStrip.h).
void SetButtonPicture(Twb_DragButton& Button, const std::string& Key);

// The point-mall and month-card buttons of the game stage.
inline std::array<Twb_DragButton*, 2> wb_MoneyButtons{};
