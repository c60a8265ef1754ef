/*
 * Turns the release of a press into the closing of the parent window, from within painting: once
 * ReleasePressed reports true, the parent goes to the menu handler's HideLater.
 */
#include "ui/CloseButton.h"

#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kCloseButtonCursor = 9;
}  // namespace

Twb_CloseButton::Twb_CloseButton(Twb_GrBasic* parent) : Twb_Button(parent) { SetCursor(kCloseButtonCursor); }

void Twb_CloseButton::Paint() {
  if (ReleasePressed() && Parent && wb_MenuHandler) {
    const auto* window = dynamic_cast<const Twb_Form*>(Parent);
    // A parent that is no Twb_Form is hidden too.
    if (!window || !window->ClosesItself) wb_MenuHandler->HideLater(Parent);
  }
  DrawFrame(1);
}

Twb_CloseButton* AddCloseButton(Twb_GrBasic* Parent, int32_t X, int32_t Y) {
  auto* b = new Twb_CloseButton(Parent);
  SetButtonPicture(*b, "cls002");
  b->SetBounds(X, Y, 16, 16);
  return b;
}
