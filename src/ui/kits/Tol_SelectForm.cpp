/*
 * Lays out a title and option rows, follows the mouse over them and reports the picked row. Open
 * computes the geometry once and makes the form modal; Draw paints and then updates HoverRow, so a
 * new highlight shows at the next drawing; MouseDown passes the remembered row to Choose. Choose
 * hides the form before it calls the handler.
 */
#include "ui/kits/Tol_SelectForm.h"

#include <utility>

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

TTol_SelectForm* wb_SelectForm = nullptr;

namespace {
constexpr uint16_t kTitleColor = 0x001F;
constexpr uint16_t kRowColor = 0x0841;
constexpr uint16_t kHoverColor = 0x07E0, kHoverBack = 0xF800;
constexpr int32_t kSelectRowHeight = 20;
}  // namespace

TTol_SelectForm::TTol_SelectForm() {
  SetBounds(300, 200, 194, 195);
  Picture = WidgetPaint().PictureNo("add001");
}

void TTol_SelectForm::Open(const std::vector<std::string>& texts, TOnChoose onChoose) {
  Shown = true;
  if (wb_MenuHandler) {
    wb_MenuHandler->SetModal(1, this);
    wb_MenuHandler->SetFocus(this);
  }
  HoverRow = 0;
  OnChoose = std::move(onChoose);
  Rows.clear();
  int32_t offset = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    TRow row;
    row.Text = texts[i];
    row.Y = 40 + kSelectRowHeight * static_cast<int32_t>(i) + offset;
    // A byte counts as 8 pixels, so a double-byte character takes 16. In the width of 194, 24
    // bytes (192) stay on one line and 25 (200) take two. If row 1 is that long, it starts at 60
    // and row 2 at 100 instead of 80.
    const auto textWidth = static_cast<int32_t>(row.Text.size()) * 8;
    if (textWidth > Width) {
      // Two lines across the form; the rows below move down by one line.
      row.X = 12;
      row.Width = Width - 24;
      row.Height = 2 * kSelectRowHeight;
      offset += kSelectRowHeight;
    } else {
      row.X = (Width - textWidth) / 2;
      row.Width = textWidth;
      row.Height = kSelectRowHeight;
    }
    row.Color = i == 0 ? kTitleColor : kRowColor;
    Rows.push_back(std::move(row));
  }
}

void TTol_SelectForm::Choose() {
  Shown = false;
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  // The modal state is released first, so the handler may open this form or another one. It runs
  // from a copy because Open replaces OnChoose.
  if (TOnChoose choose = OnChoose) choose(1, HoverRow);
}

void TTol_SelectForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  for (size_t i = 0; i < Rows.size(); ++i) {
    const TRow& r = Rows[i];
    const bool hover = i != 0 && i == HoverRow;
    p.DrawText(0, Left + r.X, Top + r.Y, 1, r.Text, kSelectRowHeight, r.Width, hover ? kHoverBack : 0,
               hover ? kHoverColor : r.Color, 0);
  }
}

void TTol_SelectForm::Draw(Twb_MenuHandler& handler) {
  if (!Shown) return;
  Paint();
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
  // A row once crossed stays the hover row until another is crossed.
  for (size_t i = 1; i < Rows.size() && i <= 255; ++i) {
    const TRow& r = Rows[i];
    if (at.X >= r.X && at.X < r.X + r.Width && at.Y >= r.Y && at.Y < r.Y + r.Height)
      HoverRow = static_cast<uint8_t>(i);
  }
  DrawChildren(handler);
}

void TTol_SelectForm::MouseDown(TShiftState, int, int) {
  if (HoverRow != 0) Choose();
}
