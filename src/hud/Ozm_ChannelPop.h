#pragma once
// The chat channel pop-up of the ship windows: the panel's channel pop-up with the
// kind of the window it speaks for (1 the warehouse window of a ship under
// construction, 2 the ship control window, 3 the compact ship menu). A click on a row
// picks that channel for its own window. The ship control window's is answered here;
// the warehouse window and the compact menu sit above the hud and are told through
// the session (TShipChannelPicked).
#include <cstdint>

#include "ui/PopForm.h"

class TOzm_ChannelPop : public Twb_PopForm {
 public:
  explicit TOzm_ChannelPop(uint8_t Kind);
  void Paint() override {}
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  // Three rows when the connection's first mode flag is set outside the maps 17334 to
  // 17336; eight otherwise.
  int32_t RowCount() const;
  // The row (0-based) whose click rectangle holds the point; -1 none.
  int32_t RowAt(int32_t X, int32_t Y) const;

  uint8_t FKind = 1;
};
