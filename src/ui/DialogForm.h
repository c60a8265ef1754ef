#pragma once
// What the shared dialogs have in common: a background picture drawn at the window's
// corner, a prompt drawn over it in the small font and wrapped at LineChars columns of
// 8 pixels, and the modal opening that every dialog goes through.
//
// An opening takes back a hide that an earlier answer queued (a dialog asked again
// from its own callback stays open).
//
// The answer boxes (the message box, the questions and the prompts) take turns: one
// asked while an answer box waits for the player, or while this one waits under
// another window, opens once the player has answered what was there first. Nothing
// is answered for the player by a box that comes later.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Form.h"
#include "ui/Notify.h"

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

  // The dialog waits for its answer (it is the modal owner).
  bool WaitsForAnswer() const;
  // One of the boxes that take turns.
  bool AnswerBox() const { return FAnswerBox; }

 protected:
  // What Paint writes over the background.
  virtual const std::string& PromptText() const { return Caption; }
  // An answer box runs Opening now when it is its turn, else once the boxes before
  // it are answered; true when it ran now.
  bool OpenNowOrInTurn(const TNotify& opening);
  bool FAnswerBox = false;
  // Centres a one-line prompt of fewer than LineChars bytes in the column starting
  // Margin pixels right of the window's edge; TextY := Top.
  void PlacePrompt(const std::string& prompt, int32_t margin = 18, int32_t top = 24);
  // The common start of every opening: a queued hide is dropped and the buttons show
  // released.
  void BeginOpening(Twb_Button* a, Twb_Button* b = nullptr);
  // A child button at (X, Y) against the client origin, 48 x 20, with its picture.
  Twb_Button* PlaceButton(Twb_Button* button, int32_t x, int32_t y, const char* picture);
};
