#pragma once
// Picture buttons. The picture is a horizontal strip of frames of the button's size
// (frame 0 normal, frame 1 pressed); a press shows the pressed frame for 250 ms and a
// second press within it is ignored. The hit test takes only the opaque pixels of the
// frame shown, so irregular buttons react on their visible part alone.
//
// A button whose picture is missing stands in for it with a framed rectangle and its
// text (ui/PictureStrip.h).
//
// Twb_Button fires its events at the press. Twb_ModalButton (a dialog's OK or
// Cancel) also hides its window when the pressed frame ends; Twb_ModalButton2 keeps
// its window; Twb_DoCloseButton hides its window first and fires its event after.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/GrBasic.h"

class Twb_Button : public Twb_GrBasic {
 public:
  explicit Twb_Button(Twb_GrBasic* parent = nullptr);

  uint8_t FontSize = 0;
  uint32_t PressTime = 0;
  // Set at creation and never read.
  uint8_t FValue1 = 1;
  int32_t FValue2 = 2;
  int32_t State = 0;  // frame shown: 0 normal, 1 pressed
  std::function<void(TShiftState, int)> OnPress;
  std::function<void(TShiftState, int)> OnRightPress;
  std::function<void(int32_t)> OnClickTag;
  int32_t CellWidth = 8, CellHeight = 15;
  // What the button's picture says (确定 on an OK button), drawn in the frame that
  // stands in for the picture when it is missing; empty for a picture without words.
  std::string PictureText;
  // The key the picture was asked for named none (SetButtonPicture).
  bool PictureKeyMissing = false;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState, int, int) override {}
  void RightMouseDown(TShiftState shift, int x, int y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void SetFontSize(uint8_t size);
  void SetCaption(const std::string& text);
  // Back to the normal frame; a pending end of the pressed frame (and what a modal
  // button does then) is dropped.
  void Release() { State = 0; }
  void SetLeft(int32_t v);
  void SetTop(int32_t v);
  void SetWidth(int32_t v);
  void SetHeight(int32_t v);

 protected:
  // Ends the pressed frame once it has been shown long enough; true when it ended now.
  bool ReleasePressed();
  // Starts the pressed frame; false when disabled or still pressed.
  bool StartPress();
  // Frame State of the strip, or the stand-in when the strip is missing.
  void DrawFrame(uint8_t transparent);
  // The mouse is over the frame shown: its opaque pixels, or anywhere inside the
  // stand-in.
  bool OverFrame(const Twb_MenuHandler& handler) const;
  void DrawCaption();
  // The caption centred on the button, as a position against the parent's origin.
  void CentreCaption();
};

// Gives the button the picture of Key and, for an answer button's picture, its word.
// A button whose picture is missing (a damaged or missing interface archive) is drawn
// as a frame with its word or caption and takes the mouse anywhere inside it, so that
// a dialog stays answerable and the way out of the game stays in reach. Every button
// that takes its picture by key takes it here.
void SetButtonPicture(Twb_Button& Button, const std::string& Key);
// The same with the word the picture would show, drawn in the frame that stands in
// for it.
void SetButtonPicture(Twb_Button& Button, const std::string& Key, std::string Word);

class Twb_ModalButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void Paint() override;
};

// A dialog's answer button (48 x 20, the picture of Key) at (X, Y) on Parent.
Twb_ModalButton* AddModalButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, const char* Key);

class Twb_ModalButton2 : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void Paint() override;
};

class Twb_DoCloseButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
};
