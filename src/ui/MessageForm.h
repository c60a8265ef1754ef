#pragma once
// The shared message box: one text and an OK button, modal while it shows. The stage
// controller's boxes that end the game pass what is to happen on OK; the window stack
// shows and hides it between frames.
#include <functional>
#include <string>

#include "ui/Form.h"

class Twb_MessageForm : public Twb_Form {
 public:
  Twb_MessageForm();

  // Shows the box with the text at the next frame, modal.
  void ShowMessage(const std::string& text);
  // The same; OnClose runs once the box has been hidden by OK.
  void ShowMessageThen(const std::string& text, std::function<void()> onClose);
  // Hides the box, then runs the pending OnClose (once).
  void OK();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

 private:
  std::string FText;
  std::function<void()> FOnClose;
};

// The one message box, made by CreateSharedInterface.
extern Twb_MessageForm* wb_MessageForm;
