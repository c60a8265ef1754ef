/*
 * Dresses the editors of the top-up windows and paints the background and prompts that go with
 * them.
 */
#include "features/mall/topup/TopUpKit.h"

#include "ui/DialogForm.h"
#include "ui/Editor.h"
#include "ui/WidgetPaint.h"

void SetUpTopUpEditor(Twb_Editor& e, int32_t x, int32_t y, int32_t width, const char* picture, int32_t maxLength) {
  IWidgetPaint& p = WidgetPaint();
  e.SetBounds(x, y, width, 32);
  e.Picture = p.PictureNo(picture);
  e.CaretPicture = p.PictureNo("crt007");
  e.SetFontSize(0);
  e.SetMaxLength(maxLength);
  e.SetFontColor(0xFFE0);
  e.SetBackColor(0);
  e.UpdateLayout();
}

void PaintTopUpForm(Twb_DialogForm& form, std::string_view title, std::string_view first, std::string_view second) {
  IWidgetPaint& p = WidgetPaint();
  constexpr uint16_t color = Twb_DialogForm::kPromptColor;
  constexpr int32_t line = Twb_DialogForm::kLineHeight;
  // The background goes first, since it would cover text drawn earlier. The field prompts at 70
  // and 124 start 10 pixels above the editors that the login windows place at 80 and 134.
  p.DrawPicture(form.Background, form.Left, form.Top, true);
  p.DrawText(0, form.Left + 34, form.Top + 20, 1, title, line, 180, 0, color, 0);
  p.DrawText(0, form.Left + 34, form.Top + 70, 1, first, line, 192, 0, color, 0);
  p.DrawText(0, form.Left + 34, form.Top + 124, 1, second, line, 192, 0, color, 0);
}
