#pragma once
// The window that reads the wish hanging on a lantern: the wish over its picture, and
// any click on it closes it. It exists only while it is on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class TOzm_Memo;
class Twb_Button;

class Twix_ReadWishMsg : public Twb_Form {
 public:
  Twix_ReadWishMsg();
  ~Twix_ReadWishMsg() override;

  // Raised, shown and modal for lantern 1..36.
  void Open(int32_t Lantern);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  uint8_t FLantern = 0;
};

// Opens the read window of the lantern (made when none is open).
void OpenReadWishMsg(int32_t Lantern);

// The window that writes the wish for the lantern the server chose: six lines of 30
// bytes at most, sent joined end to end; an empty wish is refused and the window
// stays. It has no close button: only a sent wish closes it.
class Twix_EditWishMsg : public Twb_Form {
 public:
  static constexpr int32_t kLineBytes = 30, kLines = 6, kTotal = 100;

  Twix_EditWishMsg();
  ~Twix_EditWishMsg() override;

  // Shown, modal, the editor focused and empty.
  void Open();
  // The OK button.
  void Send();
  void Close();
  // The editor's lines as they stand (the line being typed included), joined.
  std::string Joined() const;

  void Paint() override;

  TOzm_Memo* FMemo = nullptr;
  Twb_Button* FOk = nullptr;

 private:
  int32_t FBack = -1, FWish1 = -1, FWish2 = -1, FWish3 = -1;
};
