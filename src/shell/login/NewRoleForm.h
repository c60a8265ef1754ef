#pragma once
// The character creation window. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window. So far it paints the
// chosen figure.
#include <cstdint>

#include "ui/Form.h"

class Twb_NewRoleForm : public Twb_Form {
 public:
  uint8_t FFigure = 1;     // figure look of the chosen sex
  uint8_t FAnimFrame = 0;  // frame counter of the figure animation
  uint8_t FAnimState = 2;  // sprite action of the figure animation

  // The figure at (580, 310) on the screen, facing the viewer, without equipment.
  void Paint() override;
};

// The live window, or null.
inline Twb_NewRoleForm* wb_NewRoleForm = nullptr;
