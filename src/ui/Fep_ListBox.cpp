/*
 * Keeps row texts and their marks, draws one page of them and turns clicks into read requests or
 * toggled marks. Draw and MouseDown work out a row's place with the same formula, so a change to
 * one must be made in the other. Rows are absolute indices throughout, and FirstRow is subtracted
 * only for the position on the screen.
 */
#include "ui/Fep_ListBox.h"

#include <algorithm>
#include <cstdint>

#include "engine/util/FileLog.h"
#include "net/requests/BankRequests.h"
#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
// The request carries the row in one byte.
constexpr int32_t kLastMailRow = 255;
}  // namespace

TFep_ListBox::TFep_ListBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Width = 20;
  Height = 20;
}

void TFep_ListBox::Clear() {
  Items.clear();
  Marks.clear();
  Selected = -1;
}

void TFep_ListBox::SetFontSize(uint8_t size) {
  FontSize = size;
  // Starts from the current cell, so a size for which GetFontCellSize writes nothing keeps it.
  TPoint cell{CharWidth, RowHeight};
  GetFontCellSize(size, cell);
  CharWidth = cell.X;
  RowHeight = cell.Y;
}

void TFep_ListBox::AddItem(const std::string& text) {
  Items.push_back(text);
  if (!AutoSize) return;
  Height += RowHeight + 5;
  // Counts bytes, so a double-byte character takes two cells: 10 bytes at 8 pixels ask for 96. The
  // width only grows here.
  Width = std::max<int32_t>(Width, static_cast<int32_t>(text.size()) * CharWidth + 16);
}

const std::string& TFep_ListBox::MarkOf(int32_t row) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kUnmarked = "0";
  return row >= 0 && row < static_cast<int32_t>(Marks.size()) ? Marks[static_cast<size_t>(row)] : kUnmarked;
}

bool TFep_ListBox::Shown(int32_t row) const {
  // The test against 0 also turns away Selected = -1 when FirstRow is negative.
  return row >= FirstRow && row < FirstRow + PageRows && row >= 0 && row < static_cast<int32_t>(Items.size());
}

void TFep_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Drawn against the same origin the clicks are tested against.
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  const int32_t count = static_cast<int32_t>(Items.size());
  for (int32_t i = std::max(FirstRow, 0); i < FirstRow + PageRows && i < count; ++i) {
    const int32_t y = o.Y + 10 + (i - FirstRow) * RowHeight;
    if (i != Selected)
      p.DrawText(0, o.X + 20, y, 1, Items[static_cast<size_t>(i)], RowHeight, Width, 0, 0xF800, 0);
  }
  // The loop above skipped this row. It is drawn afterwards with a filled background, so no other
  // row's text covers it.
  if (Shown(Selected)) {
    const int32_t y = o.Y + 10 + (Selected - FirstRow) * RowHeight;
    p.DrawText(0, o.X + 20, y, 0, Items[static_cast<size_t>(Selected)], RowHeight, Width, 0x001F, 0xFFE0, 0);
  }
  for (int32_t i = std::max(FirstRow, 0); i < FirstRow + PageRows && i < count; ++i) {
    const int32_t y = o.Y + 10 + (i - FirstRow) * RowHeight;
    p.DrawText(0, o.X + 5, y, 1, MarkOf(i) == "0" ? "_" : "X", RowHeight, Width, 0, 0xF800, 0);
  }
  HoverIfInside(handler);
}

void TFep_ListBox::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ScreenOrigin();
  const int32_t count = static_cast<int32_t>(Items.size());
  for (int32_t i = 0; i < count; ++i) {
    if (!Shown(i)) continue;
    const int32_t top = o.Y + 10 + (i - FirstRow) * RowHeight;
    if (y < top || y >= top + RowHeight) continue;
    const int32_t textRight = o.X + 20 + static_cast<int32_t>(Items[static_cast<size_t>(i)].size()) * CharWidth;
    // The text is drawn from 20 but answers from 40: 10 bytes at 8 pixels react from 40 to 99.
    if (x >= o.X + 40 && x < textRight) {
      Selected = i;
      // Cast to a byte, row 256 would become 0 and ask for another mail. The row stays selected
      // although nothing is sent.
      if (i > kLastMailRow) {
        WriteLog("mail list: row " + std::to_string(i) + " does not fit the read request");
        return;
      }
      const uint8_t index = static_cast<uint8_t>(i);
      if (wb_MsgSender) SendReadMail(*wb_MsgSender, std::span<const uint8_t>(&index, 1));
      return;
    }
    if (x >= o.X && x < o.X + 20) {
      Selected = i;
      // Marks may be shorter than Items. Ticking row 3 with no marks yet first makes four entries
      // of "0".
      if (Marks.size() <= static_cast<size_t>(i)) Marks.resize(static_cast<size_t>(i) + 1, "0");
      std::string& mark = Marks[static_cast<size_t>(i)];
      mark = mark == "1" ? "0" : "1";
      return;
    }
  }
}
