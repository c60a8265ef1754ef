#pragma once
// The password setup window of the login stage: a new account types its new password
// and its second password, each twice. Wrong input shows one of four error pictures
// for 2,000 ms in place of the window; accepted input is left with the stage
// controller and goes out as the second-password request. From then on the window
// stays busy: the server's password result decides what comes next. Created hidden
// with the login window; the login answer's handler brings it up by focusing its
// first editor.
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/Form.h"

class Twb_Button;
class Twb_PasswdEditor;

class Twb_DarkCodeForm : public Twb_Form {
 public:
  Twb_DarkCodeForm();

  // How long an error picture stays.
  static constexpr uint32_t kErrorShowMs = 2000;

  // The request was sent; OK does nothing any more.
  uint8_t FBusy = 0;
  uint8_t FErrorShown = 0;
  uint32_t FErrorStamp = 0;
  int32_t FErrorPicture = -1;
  // 0 the new password, 1 it again, 2 the second password, 3 it again.
  std::array<Twb_PasswdEditor*, 4> FEdits{};
  Twb_Button* FOkButton = nullptr;
  int32_t FBackground = -1;
  // The error pictures: new passwords differ, second passwords differ, wrong new
  // password, wrong second password.
  std::array<int32_t, 4> FErrorPictures{};

  // OK and Enter in the fourth editor.
  void OkClick();
  void FocusEdit1();
  void FocusEdit2();
  void FocusEdit3();
  void FocusEdit4();
  static bool HasNoBlanks(std::string_view text);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  void FocusEdit(int index);
  void ShowError(int kind);
};
