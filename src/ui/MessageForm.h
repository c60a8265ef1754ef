#pragma once
// The shared message box: a text and an OK button. It is modal while shown; OK hides
// it at once and then runs the caller's OnClose, so a caller that ends the game or
// opens the next window does so once the box is gone.
//
// A message that arrives while the box (or another answer box) waits for the player
// shows in its turn, once the player has closed what was there first: each OnClose
// runs.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/DialogForm.h"
#include "ui/Notify.h"

class Twb_DoCloseButton;

class Twb_MessageForm : public Twb_DialogForm {
 public:
  Twb_MessageForm();

  // Cell size of the message font; kept for the callers that set it.
  uint8_t FontSizeKind = 0;
  int32_t CellWidth = 8, CellHeight = 15;
  TNotify OnClose;
  Twb_DoCloseButton* OKButton = nullptr;

  void ShowMessage(const std::string& text);
  void ShowMessageThen(const std::string& text, TNotify onClose);
  // The OK button's event, 250 ms after its press: hides the box, ends the modal
  // state and the focus, then runs OnClose.
  void OK();
  void SetFontSize(uint8_t kind);
};

// Created by CreateSharedInterface.
extern Twb_MessageForm* wb_MessageForm;

// Tells the player in the shared box that a save they asked for did not happen (the
// old file is kept as it was, the log says why). `what` names the thing saved.
void ShowSaveFailed(const std::string& what);
