/*
 * Runs the figure's animation off the frame clock and ties showing and hiding to the menu
 * handler's focus and modal state. StartFigure resets the animation, and AnimateFigure has to be
 * called for each drawing, as it both steps and draws.
 */
#include "features/pets/PetFigureForm.h"

#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"
#include "engine/util/BackBuffer.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"

TPetFigureForm::TPetFigureForm(int32_t X, int32_t Y, int32_t W, int32_t H, const char* Background) {
  SetBounds(X, Y, W, H);
  Picture = WidgetPaint().PictureNo(Background);
}

void TPetFigureForm::ShowModal() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TPetFigureForm::HideWindow() {
  SetVisible(false);
  // Modal state is ended only if this window holds it, so hiding never releases another window's.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void TPetFigureForm::StartFigure(int32_t Figure) {
  FFigure = Figure;
  FInterval = 150;
  FLastFrame = wb_NowTime;
  FFrame = 0;
  FFacing = 5;
}

void TPetFigureForm::AnimateFigure(uint8_t Sick, uint8_t Emotion, pet_rules::TFigureWindow Window) {
  if (FFigure <= 0) return;
  FInterval = pet_rules::FrameInterval(Sick, Emotion);
  // At most one frame is stepped per call, however long the pause, because the clock restarts from
  // now.
  if (TimePassed(FLastFrame, FInterval)) {
    FLastFrame = wb_NowTime;
    if (++FFrame > 7) FFrame = 0;
  }
  TDirectDrawSurface* back = GameBackBuffer();
  if (!wb_MainRole || !back) return;
  const TPoint at = pet_rules::FigureAnchor(Window, FFigure);
  wb_MainRole->DrawNpcSpriteInWindow(Left + at.X, Top + at.Y, nullptr, static_cast<uint32_t>(FFigure), 2, FFacing,
                                     FFrame, *back, TRect{}, 0);
}

void TPetFigureForm::DrawAt(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int Font) const {
  // The width grows with the bytes of the text: 5 bytes in font 2 make 120 pixels.
  const int cell = Font == 2 ? 24 : 12;
  WidgetPaint().DrawText(Font, Left + X, Top + Y, 1, Text, cell, cell * static_cast<int>(Text.size()), 0, Colour, 0);
}

void TPetFigureForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
