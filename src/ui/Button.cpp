/*
 * A press and its end are split between two calls: MouseDown starts the pressed frame through
 * StartPress, and a later Paint ends it through ReleasePressed. The button kinds differ in what
 * they hang on those two moments, firing events at the first or hiding the parent at the second.
 * State selects the frame for both drawing and the hit test. The caption position is stored, not
 * computed while drawing, so the setters that move, resize or recaption the button work it out
 * again.
 */
#include "ui/Button.h"

#include <string>
#include <string_view>
#include <utility>

#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"
#include "ui/PictureButton.h"
#include "ui/PictureStrip.h"
#include "ui/WidgetPaint.h"

namespace {
// The shared answer pictures and the words they show.
const char* AnswerWord(std::string_view Key) {
  if (Key == "yes001") return "确定";
  if (Key == "yes002") return "取消";
  return "";
}

// Without a parent or a menu handler this does nothing, and the button merely returns to its
// normal frame.
void HideParentLater(Twb_GrBasic* parent) {
  if (parent && wb_MenuHandler) wb_MenuHandler->HideLater(parent);
}
}  // namespace

Twb_Button::Twb_Button(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Picture = -1;
  Enabled = true;
  FontColor = 2113;
}

bool Twb_Button::ReleasePressed() { return EndPressedFrame(State, PressTime); }

void Twb_Button::DrawFrame(uint8_t transparent) {
  if (!StripMissing(*this, PictureKeyMissing)) return DrawStripFrame(*this, State, transparent != 0);
  // The caption, where there is one, draws over the stand-in itself.
  DrawStandInFrame(*this, State, Caption.empty() ? PictureText : std::string(), FontSize);
}

void Twb_Button::DrawCaption() {
  if (Caption.empty()) return;
  const TPoint o = ParentOrigin();
  WidgetPaint().DrawText(0, o.X + TextX, o.Y + TextY, 1, Caption, CellHeight, Width, BackColor, FontColor, 0);
}

void Twb_Button::Paint() {
  ReleasePressed();
  DrawFrame(1);
  DrawCaption();
}

bool Twb_Button::OverFrame(const Twb_MenuHandler& handler) const {
  return OverFrameOrStandIn(*this, State, PictureKeyMissing, handler);
}

void Twb_Button::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Painting comes first because it may end the pressed frame, and the hit test must use the frame
  // now on screen.
  Paint();
  if (OverFrame(handler)) handler.Hover = this;
}

bool Twb_Button::StartPress() { return StartPressedFrame(Enabled, State, PressTime); }

void Twb_Button::MouseDown(TShiftState shift, int x, int) {
  // A refused press, disabled or still in the pressed frame, fires neither event.
  if (!StartPress()) return;
  if (OnPress) OnPress(shift, x);
  if (OnClickTag) OnClickTag(Tag);
}

void Twb_Button::RightMouseDown(TShiftState shift, int x, int) {
  if (Enabled && OnRightPress) OnRightPress(shift, x);
}

// The width counts bytes, so a double-byte character takes two cells. With Left 100, Width 48,
// CellWidth 8 and a 4-byte caption, TextX is 100 + (48 - 32) / 2 = 108.
void Twb_Button::CentreCaption() {
  TextY = Top + (Height - CellHeight) / 2;
  TextX = Left + (Width - static_cast<int32_t>(Caption.size()) * CellWidth) / 2;
}

void Twb_Button::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  CentreCaption();
}

// This leaves TextX and TextY alone; a later SetCaption or SetBounds centres the caption with the
// new cell size.
void Twb_Button::SetFontSize(uint8_t size) {
  FontSize = size;
  TPoint cell{CellWidth, CellHeight};
  GetFontCellSize(size, cell);
  CellWidth = cell.X;
  CellHeight = cell.Y;
}

void Twb_Button::SetCaption(const std::string& text) {
  Caption = text;
  CentreCaption();
}

void Twb_Button::SetLeft(int32_t v) {
  Twb_GrBasic::SetLeft(v);
  CentreCaption();
}

void Twb_Button::SetTop(int32_t v) {
  Twb_GrBasic::SetTop(v);
  CentreCaption();
}

void Twb_Button::SetWidth(int32_t v) {
  Twb_GrBasic::SetWidth(v);
  CentreCaption();
}

void Twb_Button::SetHeight(int32_t v) {
  Twb_GrBasic::SetHeight(v);
  CentreCaption();
}

void Twb_ModalButton::Paint() {
  // The dialog's handler ran at the press; the dialog goes once the press was seen.
  if (ReleasePressed()) HideParentLater(Parent);
  DrawFrame(1);
  DrawCaption();
}

// The result of ReleasePressed is dropped, which is what keeps the window open.
void Twb_ModalButton2::Paint() {
  ReleasePressed();
  DrawFrame(Transparent);
  DrawCaption();
}

// Only the frame starts here; OnPress waits for the Paint that ends it.
void Twb_DoCloseButton::MouseDown(TShiftState, int, int) { StartPress(); }

void Twb_DoCloseButton::Paint() {
  if (ReleasePressed()) {
    HideParentLater(Parent);
    // The shift state and mouse position of the press were not kept, so the event gets zeros.
    if (OnPress) OnPress(0, 0);
  }
  DrawFrame(1);
}

void SetButtonPicture(Twb_Button& Button, const std::string& Key) { SetButtonPicture(Button, Key, AnswerWord(Key)); }

void SetButtonPicture(Twb_Button& Button, const std::string& Key, std::string Word) {
  Button.Picture = WidgetPaint().PictureNo(Key);
  Button.PictureKeyMissing = Button.Picture < 0;
  Button.PictureText = std::move(Word);
}

Twb_ModalButton* AddModalButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, const char* Key) {
  auto* b = new Twb_ModalButton(Parent);
  b->SetBounds(X, Y, 48, 20);
  SetButtonPicture(*b, Key);
  return b;
}

Twb_Button* AddPictureButton(Twb_GrBasic* Parent, int32_t Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                             TNotify Act) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  b->Picture = Picture;
  // OnPress stays empty without an Act; a wrapper would pass the test in MouseDown and then call
  // an empty Act.
  if (Act) b->OnPress = [Act = std::move(Act)](TShiftState, int) { Act(); };
  b->SetVisible(true);
  return b;
}
