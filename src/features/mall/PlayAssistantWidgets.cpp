/*
 * Supplies the controls and the window frame for the assistant's pages. The Assistant functions
 * create and set up labels, edits and tick boxes, so page code gives little more than place and
 * text. TPlugInButton paints itself and calls OnClick when pressed. TPlugInHotkeyEdit keeps no key
 * logic of its own: it forwards keys to the owning form, which writes the combination back into
 * its Text. PaintToolWindow and AddToolCloseBox share the title height and belong together.
 */
#include "features/mall/PlayAssistantWidgets.h"

#include "features/mall/PlayAssistantForm.h"
#include "text/LocaleText.h"
#include "ui/CheckBox.h"
#include "ui/CloseButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/WidgetPaint.h"
#include "ui/WindowLook.h"

namespace {
constexpr uint16_t kPlugInButtonFace = 0xC618;
constexpr uint16_t kPlugInButtonEdge = 0x8410;
constexpr uint16_t kPlugInButtonGrey = 0x8410;
constexpr int32_t kPlugInButtonHeight = 20;
}  // namespace

TPlugInButton::TPlugInButton(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                             const std::string& caption)
    : Twb_GrBasic(parent) {
  SetBounds(left, top, width, kPlugInButtonHeight);
  Caption = caption;
  FontColor = kWindowText;
  Visible = true;
  Enabled = true;
}

void TPlugInButton::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  // The edge colour fills the whole button; the face, drawn one pixel inside it, leaves a
  // one-pixel border.
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, kPlugInButtonEdge);
  p.FillRect(TRect{o.X + 1, o.Y + 1, o.X + Width - 1, o.Y + Height - 1}, kPlugInButtonFace);
  const int32_t w = p.TextWidth(0, Caption, 0);
  // Centres the caption: in an 80 by 20 button a 48-pixel text starts 16 pixels in and 2 down.
  p.DrawText(0, o.X + (Width - w) / 2, o.Y + (Height - 15) / 2, 1, Caption, 15, 0, 0,
             Enabled ? FontColor : kPlugInButtonGrey, 0);
}

void TPlugInButton::MouseDown(TShiftState, int, int) {
  // Acts on the press, not the release. A button without a handler does nothing.
  if (Enabled && OnClick) OnClick();
}

TPlugInHotkeyEdit::TPlugInHotkeyEdit(Twb_GrBasic* parent, TForm3& owner, int32_t number)
    : Twb_Editor(parent), Number(number), FOwner(owner) {
  // Together with the empty InputChar this keeps typed characters out of the text; KeyDown fills
  // it instead.
  Editable = 0;
  Visible = true;
  Enabled = true;
}

void TPlugInHotkeyEdit::KeyDown(uint16_t& key, TShiftState shift) {
  FOwner.RecordHotkey(Number, key, shift);
  // Must follow RecordHotkey, which sets Text. Passing Number keeps the field from clearing
  // itself, and an empty text has no duplicates to look for.
  if (!Text.empty()) FOwner.ClearDuplicateHotkey(Text, Number);
}

void TPlugInHotkeyEdit::KeyUp(uint16_t&, TShiftState) { FOwner.HotkeyKeyUp(); }

Twb_Label* AssistantLabel(Twb_GrBasic* parent, int32_t left, int32_t top, const std::string& text) {
  auto* label = new Twb_Label(parent);
  label->Visible = true;
  label->Enabled = true;
  label->Transparent = 1;
  label->SetFontColor(kWindowText);
  label->SetPosition(left, top);
  label->SetCaption(LocalText(text));
  return label;
}

Twb_Editor* AssistantEdit(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, const std::string& text,
                          bool digits) {
  auto* edit = new Twb_Editor(parent);
  edit->Visible = true;
  edit->Enabled = true;
  edit->SetBounds(left, top, width, 18);
  edit->SetBackColor(0xFFFF);
  edit->SetFontColor(kWindowText);
  edit->SetMaxLength(10);
  if (digits) edit->SetNumeric(1);
  edit->SetText(text);
  return edit;
}

Twb_CheckBox* AssistantCheck(Twb_GrBasic* parent, int32_t left, int32_t top, const std::string& text,
                             int32_t width) {
  auto* box = new Twb_CheckBox(parent);
  box->SetBounds(left, top, width, 16);
  box->SetCaption(LocalText(text));
  return box;
}

void PaintToolWindow(const Twb_Form& form) {
  constexpr uint16_t kToolFace = kWindowFace, kToolTitle = 0x0010, kToolTitleText = 0xFFFF;
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{form.Left, form.Top, form.Left + form.Width, form.Top + form.Height}, kToolFace);
  // Drawn after the face, which covers the bar's area as well.
  p.FillRect(TRect{form.Left, form.Top, form.Left + form.Width, form.Top + kToolTitleHeight}, kToolTitle);
  p.DrawText(0, form.Left + 8, form.Top + 4, 1, form.Caption, 15, 0, 0, kToolTitleText, 0);
}

Twb_CloseButton* AddToolCloseBox(Twb_Form& form) {
  // With a 22-pixel bar the top comes to -19, and the left is 20 pixels short of the form's width.
  auto* box = AddCloseButton(&form, form.Width - 20, 3 - kToolTitleHeight);
  // Widgets start hidden: without this the box could never be pressed.
  box->Visible = true;
  return box;
}
