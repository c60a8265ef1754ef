#pragma once
// A widget set of the game's that lives beside the window stack (drawn at absolute
// screen positions, not a widget of the stack) and records the input itself. The
// toolkit's own routing hands it every press, release, move and key before the
// widgets get them; the game points wb_WidgetSetInput at it while it exists.
#include <cstdint>

#include "platform/Types.h"

class IWidgetSetInput {
 public:
  virtual ~IWidgetSetInput() = default;
  virtual void MouseDown(int x, int y, TMouseButton button) = 0;
  virtual void MouseUp(int x, int y, TMouseButton button) = 0;
  virtual void MouseMove(int x, int y) = 0;
  virtual void KeyDown(uint16_t key) = 0;
};

// Null while the game has none.
extern IWidgetSetInput* wb_WidgetSetInput;
