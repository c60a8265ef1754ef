#pragma once
// What the shared dialogs have in common: a background picture drawn at the window's
// corner, a prompt drawn over it in the small font and wrapped at LineChars columns of
// 8 pixels, and the modal opening that every dialog goes through.
//
// An opening takes back a hide that an earlier answer queued (a dialog asked again
// from its own callback stays open), and a dialog asked again while it still waits for
// its answer first answers its earlier caller "not confirmed" itself, then stays open
// for the new request: the window stack's cancelling of an overlapped modal owner is
// for other dialogs.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class Twb_DialogForm : public Twb_Form {
 public:
  // Frame3: the frame set and border of most dialogs; without it the window keeps the
  // default set and no border.
  Twb_DialogForm(int32_t left, int32_t top, int32_t width, int32_t height, const char* background,
                 bool frame3 = true);

  static constexpr uint16_t kPromptColor = 2113;
  static constexpr int32_t kLineHeight = 18;

  // Prompt width in 8-pixel columns.
  int32_t LineChars = 20;
  uint16_t PromptColor = kPromptColor;
  uint16_t PromptBackColor = 0;
  int32_t Background = -1;

  // The background, then the prompt text at (Left + TextX, Top + TextY).
  void Paint() override;
  // Overlapped by a newer modal dialog: hide at the next frame and answer "not
  // confirmed".
  void CancelModal() override;

  // The dialog waits for its answer (it is the modal owner).
  bool WaitsForAnswer() const;

 protected:
  // What Paint writes over the background.
  virtual const std::string& PromptText() const { return Caption; }
  // The caller's "not confirmed" answer (Cancel without the hide).
  virtual void AnswerNotConfirmed() {}
  // Centres a one-line prompt of fewer than LineChars bytes in the column starting
  // Margin pixels right of the window's edge; TextY := Top.
  void PlacePrompt(const std::string& prompt, int32_t margin = 18, int32_t top = 24);
  // The common start of every opening: an earlier caller still waiting is answered,
  // a queued hide is dropped and the buttons show released.
  void BeginOpening(Twb_Button* a, Twb_Button* b = nullptr);
  // A child button at (X, Y) against the client origin, 48 x 20, with its picture.
  Twb_Button* PlaceButton(Twb_Button* button, int32_t x, int32_t y, const char* picture);
};
