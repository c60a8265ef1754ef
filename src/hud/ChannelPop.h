#pragma once
// The chat-channel pop-up of the control panel: the channel names of the list in force,
// the one under the mouse highlighted; a click chooses that channel. Created, put on
// the window stack and freed by the stage controller.
#include <cstdint>

#include "ui/PopForm.h"

class Twb_ChannelPop : public Twb_PopForm {
 public:
  Twb_ChannelPop();

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The rows shown now (three of the table server's list, or eight), the screen y
  // of row i, and the row whose click rectangle holds the point (-1 none).
  int RowCount() const;
  int32_t RowTop(int row) const;
  int RowAt(int x, int y, int height) const;

 private:
  int32_t FBackground = -1;
};

