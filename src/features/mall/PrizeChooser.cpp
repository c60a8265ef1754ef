/*
 * Shows a modal window of prize columns in which entries are marked up to a limit per column.
 * AddColumn builds a column with its arrows and thumb, and ShowColumns then fixes the visible rows
 * and opens the window. A mouse press becomes a Toggle of one entry's mark, and Draw and the
 * counting methods read those marks. The arrows and the thumb both work on the column's Top, the
 * first visible entry, and must keep it and the thumb's position in agreement.
 */
#include "features/mall/PrizeChooser.h"

#include <algorithm>

#include "engine/util/GameNotice.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

namespace {

// Strips spaces at both ends; a name of nothing but spaces becomes empty.
std::string TrimmedSpaces(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

int32_t TPrizeColumn::Chosen() const { return static_cast<int32_t>(std::count(Marks.begin(), Marks.end(), 1)); }

TPrizeChooser::TPrizeChooser() {
  SetBounds(150, 60, 600, 400);
  // Its close button frees it; the button must not hide it afterwards.
  ClosesItself = true;
  SetBorderWidth(8);
  IWidgetPaint& p = WidgetPaint();
  FBackground = p.PictureNo("ash005");
  FTrack = p.PictureNo("scr004");
  FCloseButton = AddCloseButton(this, 565, 5);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FConfirmButton = new Twb_Button(this);
  SetButtonPicture(*FConfirmButton, IsSimplifiedChinese(false) ? "log011s" : "log011");
  FConfirmButton->SetBounds(506, 24, 20, 48);
  FConfirmButton->OnPress = [this](TShiftState, int) { Confirm(); };
}

TPrizeChooser::~TPrizeChooser() {
  if (wb_GameSession) wb_GameSession->Release(this);
}

TPrizeColumn& TPrizeChooser::AddColumn(int32_t RowX, int32_t RowY, int32_t Rows, int32_t ArrowX, int32_t UpY,
                                       int32_t DownY, int32_t ThumbMin, int32_t ThumbMax) {
  IWidgetPaint& p = WidgetPaint();
  const size_t i = FColumns.size();
  // The handlers below hold the column's index, not this reference, so they stay valid if a later
  // AddColumn moves the columns in memory.
  TPrizeColumn& c = FColumns.emplace_back();
  c.RowX = RowX, c.RowY = RowY, c.Rows = Rows, c.ThumbMin = ThumbMin, c.ThumbMax = ThumbMax;
  c.Up = new Twb_Button(this);
  SetButtonPicture(*c.Up, "scr007");
  c.Up->SetBounds(ArrowX, UpY, 12, 12);
  c.Up->OnPress = [this, i](TShiftState, int) { ScrollUp(i); };
  c.Down = new Twb_Button(this);
  SetButtonPicture(*c.Down, "scr008");
  c.Down->SetBounds(ArrowX, DownY, 12, 12);
  c.Down->OnPress = [this, i](TShiftState, int) { ScrollDown(i); };
  c.Thumb = new Twb_ScrollButton(this);
  c.Thumb->Picture = p.PictureNo("scr005");
  c.Thumb->Orientation = 1;
  c.Thumb->SetBounds(ArrowX + 1, ThumbMin, 10, 10);
  c.Thumb->MinPos = ThumbMin;
  c.Thumb->MaxPos = ThumbMax;
  c.Thumb->OnMove = [this, i] { ThumbMoved(i); };
  c.Thumb->OnRelease = [this, i](TShiftState, int) { PlaceThumb(i); };
  return c;
}

void TPrizeChooser::ShowColumns() {
  // Needs the names in place: from the top, 3 entries in 10 rows show 3, and 12 entries show 10.
  for (TPrizeColumn& c : FColumns) c.Shown = c.Size() < c.Top + c.Rows ? c.Size() : c.Rows;
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Unmarking works even at the limit; the limit is checked just for a new mark. With a limit of 2,
// a third entry brings the notice and stays unmarked.
void TPrizeChooser::Toggle(size_t Column, int32_t Entry) {
  if (Column >= FColumns.size()) return;
  TPrizeColumn& c = FColumns[Column];
  if (Entry < 0 || Entry >= c.Size()) return;
  uint8_t& mark = c.Marks[static_cast<size_t>(Entry)];
  if (mark == 1) {
    mark = 0;
    return;
  }
  if (c.Chosen() >= c.Limit) return AddNotice(c.LimitNotice, 0);
  mark = 1;
}

int32_t TPrizeChooser::ChosenCount() const {
  int32_t n = 0;
  for (const TPrizeColumn& c : FColumns) n += c.Chosen();
  return n;
}

int32_t TPrizeChooser::LimitSum() const {
  int32_t n = 0;
  for (const TPrizeColumn& c : FColumns) n += c.Limit;
  return n;
}

void TPrizeChooser::ScrollUp(size_t Column) {
  TPrizeColumn& c = FColumns.at(Column);
  if (c.Top < 1) return;
  --c.Top;
  PlaceThumb(Column);
}

void TPrizeChooser::ScrollDown(size_t Column) {
  TPrizeColumn& c = FColumns.at(Column);
  // Stops with the last page full: 12 entries in 10 rows let Top run from 0 to 2. A list that fits
  // never scrolls.
  if (c.Top >= c.Size() - c.Rows) return;
  ++c.Top;
  PlaceThumb(Column);
}

// Turns the thumb's place into Top, rounding down: with 30 entries, 10 rows and a track from 100
// to 200, a thumb at 153 gives 20 * 53 / 100 = 10.
void TPrizeChooser::ThumbMoved(size_t Column) {
  TPrizeColumn& c = FColumns.at(Column);
  if (c.Size() <= c.Rows) return;
  c.Top = (c.Size() - c.Rows) * (c.Thumb->Top - c.ThumbMin) / (c.ThumbMax - c.ThumbMin);
}

// The reverse of ThumbMoved. On release it snaps the thumb to the place belonging to Top, so 153
// in that example becomes 150. The size test also keeps the division from having a zero divisor.
void TPrizeChooser::PlaceThumb(size_t Column) {
  TPrizeColumn& c = FColumns.at(Column);
  c.Thumb->Top = c.Size() <= c.Rows ? c.ThumbMin
                                    : c.ThumbMin + (c.ThumbMax - c.ThumbMin) * c.Top / (c.Size() - c.Rows);
}

// Runs inside the close button's own OnPress, so freeing is put off; freeing at once would destroy
// the button during its call.
void TPrizeChooser::Close() {
  Forget();
  FreeFormLater(this);
}

void TPrizeChooser::MouseDown(TShiftState, int X, int Y) {
  const int32_t x = X - Left, y = Y - Top;
  for (size_t i = 0; i < FColumns.size(); ++i) {
    const TPrizeColumn& c = FColumns[i];
    if (x < c.RowX || x > c.RowX + 132 || y < c.RowY) continue;
    const int32_t r = (y - c.RowY) / 21;
    // Rows are 21 pixels apart but 16 high, and a press in the gap hits nothing: with RowY 60, y =
    // 100 falls in row 1, which ends at 97.
    if (y > c.RowY + 21 * r + 16) continue;
    const int32_t entry = c.EntryAt(r);
    if (entry >= 0) return Toggle(i, entry);
  }
}

void TPrizeChooser::PaintTitle(const std::string& Title) {
  WidgetPaint().DrawText(1, Left + 230, Top + 12, 1, Title, 30, 250, 0, 0xFC00, 0);
}

void TPrizeChooser::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(FBackground, Left, Top, TRect{0, 0, 400, Height}, false);
  p.DrawPictureRect(FBackground, Left + 400, Top, TRect{300, 0, 550, Height}, false);
  PaintOwn();
}

void TPrizeChooser::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  for (const TPrizeColumn& c : FColumns)
    for (int32_t r = 0; r < c.Shown; ++r) {
      const int32_t entry = c.EntryAt(r);
      if (entry < 0) break;
      const int32_t x = Left + c.RowX, y = Top + c.RowY + 21 * r;
      // The same area MouseDown accepts, so the highlighted row is the one a press would toggle.
      // The highlight takes precedence over the marked colour.
      const bool under = handler.MouseX >= x && handler.MouseX <= x + 132 && handler.MouseY >= y && handler.MouseY <= y + 16;
      const uint16_t colour = under ? 0xFFE0 : c.Marks[static_cast<size_t>(entry)] == 1 ? 0x001F : 0x0841;
      p.DrawText(0, x, y, 1, TrimmedSpaces(c.Names[static_cast<size_t>(entry)]), 20, 192, 0, colour, 0);
    }
  HoverIfInside(handler);
  // Children come last so that the buttons lie over the background and rows.
  DrawChildren(handler);
}
