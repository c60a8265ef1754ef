#pragma once
// A button of the control panel's command tag row: it shows one command of the command
// panel by its icon, runs it on a left press and is dragged with the right button to
// another tag button (the panel swaps them) or off the row (the panel empties it).
// A command code is its group times 1000 plus its index in the group; the group is the
// code's first decimal digit. Group 8 is shown with the icons and names of the command
// panel's group 6.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Button.h"

class Twb_TagButton : public Twb_Button {
 public:
  explicit Twb_TagButton(Twb_GrBasic* parent = nullptr);

  // Set from the right press until the right release.
  uint8_t FDragging = 0;
  // The command code; -1 none.
  int32_t FCode = -1;
  // Nothing is drawn, and presses and drags are ignored.
  uint8_t FEmpty = 1;
  std::function<void(int32_t)> OnClick;
  std::function<void()> OnDragStart;
  // (the dragged button, the widget under the mouse at the release, or null)
  std::function<void(Twb_TagButton*, TObject*)> OnDrop;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DrawHint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
  void RightMouseUp(TShiftState shift, int x, int y) override;

  // The code alone; the caller sets the picture.
  void SetCode(int32_t Code);
  // The code with the command panel's icon for it; -1, or a command without an icon,
  // leaves the button empty.
  void SetCommand(int32_t Code);

  // The code's group (its first decimal digit; -1 for a code that does not begin with
  // one) and its index in the group.
  static int32_t GroupOf(int32_t Code);
  static int32_t IndexOf(int32_t Code) { return Code - GroupOf(Code) * 1000; }
  // The command panel's name of the code; empty for the groups without names.
  static std::string CommandName(int32_t Code);
};
