/*
 * Supplies the common parts of a paged window: its frame with two buttons, the page arrows and
 * text, hit tests and an animated figure. Build runs once per form, PaintFrame and DrawFigure on
 * each draw; the animation state belongs to the caller.
 */
#include "features/contests/RolePickParts.h"

#include <tuple>

#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"

namespace rolepick {
namespace {
constexpr int32_t kArrowCell = 25;
constexpr uint8_t kFigureFrames = 7;
constexpr uint32_t kFigureStepMs = 150;
}  // namespace

bool Inside(const TRect& R, int32_t X, int32_t Y) { return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom; }

TRect NameRect(int32_t X, int32_t Y, const std::string& Name) {
  return {X, Y, X + 16 * static_cast<int32_t>(Name.size()), Y + 16};
}

void Build(Twb_Form& Form, std::function<void()> LeftButton, std::function<void()> RightButton) {
  Form.SetBounds(100, 60, 599, 422);
  IWidgetPaint& p = WidgetPaint();
  Form.Picture = p.PictureNo("merc02");
  // Each button keeps its own copy of its callback. Neither callback may be empty, as calling an
  // empty std::function throws.
  for (auto [x, key, click] : {std::tuple{165, "saf001", std::move(LeftButton)}, std::tuple{365, "saf002", std::move(RightButton)}}) {
    auto* b = new Twb_Button(&Form);
    b->SetBounds(x, 350, 56, 30);
    SetButtonPicture(*b, key);
    b->Visible = true;
    b->OnPress = [Click = click](TShiftState, int) { Click(); };
  }
}

void PaintFrame(const Twb_Form& Form, const std::string& PageText) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Form.Picture, Form.Left, Form.Top, true);
  const TRect cell{0, 0, kArrowCell, kArrowCell};
  // The arrows and the page text use fixed screen positions, so they do not follow the form if its
  // bounds change.
  p.DrawPictureRect(p.PictureNo("map013"), kPrevArrow.Left, kPrevArrow.Top, cell, true);
  p.DrawPictureRect(p.PictureNo("map014"), kNextArrow.Left, kNextArrow.Top, cell, true);
  p.DrawText(0, 586, 155, 1, PageText, 12, 40, 0, 0xFFFF, 0);
}

void DrawFigure(uint8_t& Frame, uint32_t& FrameTime, uint32_t Sprite) {
  // Moves on at most one frame per call, 6 wrapping to 0, even when nothing can be drawn. Each
  // figure needs its own Frame and FrameTime.
  if (wb_NowTime - FrameTime > kFigureStepMs) {
    Frame = static_cast<uint8_t>((Frame + 1) % kFigureFrames);
    FrameTime = wb_NowTime;
  }
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole)
    wb_MainRole->DrawNpcSpriteInWindow(525, 300, nullptr, Sprite, 1, 4, Frame, *back, TRect{}, 0);
}

}  // namespace rolepick
