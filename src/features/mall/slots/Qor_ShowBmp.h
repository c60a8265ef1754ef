#pragma once
// The box picture: the short scene of a box opened with a key. It shows the closed box
// for a second, then the open one, and 2.4 seconds after it opened it tells the server
// which kind of key opened the box and ends itself; it cannot be closed earlier.
#include <cstdint>

#include "ui/Form.h"

class TQor_ShowBmp : public Twb_Form {
 public:
  TQor_ShowBmp();
  ~TQor_ShowBmp() override;

  // Mode 0 .. 3: the kind of key; focuses the window and takes the modal hold.
  void Open(int32_t Mode);
  // Sends the mode's request and ends the window.
  void Finish();

  int32_t FMode = 0;
  uint32_t FOpened = 0;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

 private:
  int FClosedBox = -1, FOpenBox = -1, FKeyBoxes = -1;
};

