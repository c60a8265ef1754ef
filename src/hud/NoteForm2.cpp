/*
 * Notices are cut into lines as they arrive, kept in FLines, and painted as a slice of
 * FVisibleLines lines starting at FFirstLine. The scroll buttons and the auto-follow move
 * FFirstLine and then call UpdateThumb to place the thumb; OnThumbMoved goes the other way and
 * sets FFirstLine from the thumb. Dragging the top edge runs through MouseDown, MouseMove and
 * ApplyHeight, which recomputes the visible count. The ticker is separate state, handed through
 * Ticker() to helpers of Twb_NoteForm and stepped by Paint.
 */
#include "hud/NoteForm2.h"

#include <algorithm>
#include <array>

#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "text/GlyphRender.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/StreamRecord.h"
#include "ui/WidgetPaint.h"

namespace {

constexpr int32_t kStartLeft = 548, kStartWidth = 252, kStartHeight = 108;
constexpr int32_t kScreenBottom = 600;
constexpr int32_t kCharWidth = 8, kSecondLineHeight = 15;
// Must equal kSecondLineHeight + 1: VisibleFor counts lines with that sum and DrawLines spaces
// them by this step.
constexpr int32_t kLineStep = 16;
constexpr int32_t kButtonX = 230;
constexpr int32_t kTrackX = 779;
// The background's upper band: the rest of the picture stays at the screen's bottom.
constexpr int32_t kBackBand = 98;

struct TKindColours {
  uint16_t Text, Second;
  uint8_t Style;
};
// Line kinds 21..28.
constexpr std::array<TKindColours, 8> kKindColours = {
    TKindColours{0x07E0, 0x001F, tsBold}, {0xFFE0, 0, tsPlain}, {0xFFFF, 0, tsPlain}, {0xF800, 0, tsPlain},
    {0x0418, 0, tsPlain}, {0x07E0, 0, tsPlain}, {0xFC00, 0, tsPlain}, {0x87FF, 0, tsPlain}};

// Kind 21 is entry 0, so kind 24 gives entry 3 with text 0xF800. The range check guards the array
// index, and a kind outside it still gets colours to draw with.
TKindColours ColoursOf(int32_t kind) {
  if (kind < 21 || kind > 28) return TKindColours{0xFFFF, 0, tsPlain};
  return kKindColours[static_cast<size_t>(kind - 21)];
}

Twb_Button* MakeButton(Twb_NoteForm2* form, const char* picture, int32_t y) {
  auto* b = new Twb_Button(form);
  SetButtonPicture(*b, picture);
  b->SetBounds(kButtonX, y, 12, 12);
  return b;
}

// 44 pixels of the height are kept from the lines and each line takes 16: a height of 108 gives 64
// / 16 = 4 lines, 198 gives 154 / 16 = 9 with the remainder dropped. Under 44 the result is 0, not
// a negative count.
int32_t VisibleFor(int32_t height) { return std::max(0, (height - 44) / (kSecondLineHeight + 1)); }

}  // namespace

Twb_NoteForm2::Twb_NoteForm2() {
  // Comes first because the columns, visible lines, down button and thumb range below are computed
  // from Width and Height. At the start size that is (252 - 32) / 8 = 27 columns, 4 lines, the
  // down button at 76 and the thumb's MaxPos at 62.
  SetBounds(kStartLeft, kLowestTop, kStartWidth, kStartHeight);
  SetBorderWidth(8);
  LoadFrame2();
  SetFontColor(0x001F);
  FBackPicture = WidgetPaint().PictureNo("yu005");
  FTrackPicture = WidgetPaint().PictureNo("scr004");
  FColumns = (Width - 32) / kCharWidth;
  FVisibleLines = VisibleFor(Height);
  FClearButton = MakeButton(this, "scr009", 6);
  FClearButton->OnPress = [this](TShiftState, int) { ClearClick(); };
  FUpButton = MakeButton(this, "scr007", 20);
  FUpButton->OnPress = [this](TShiftState, int) { LineUp(); };
  FDownButton = MakeButton(this, "scr008", Height - 32);
  FDownButton->OnPress = [this](TShiftState, int) { LineDown(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Picture = WidgetPaint().PictureNo("scr005");
  FThumb->Orientation = 1;
  FThumb->SetBounds(kButtonX, note_layout::kThumbTop, 10, 10);
  FThumb->MinPos = note_layout::kThumbTop;
  FThumb->MaxPos = Height - 46;
  FThumb->OnMove = [this] { OnThumbMoved(); };
}

// ---- History ----

void Twb_NoteForm2::AppendLine(const std::string& text, int32_t kind, int32_t value) {
  // Full, the oldest goes and the first line shown keeps its index.
  if (FLines.size() >= static_cast<size_t>(kCapacity)) FLines.pop_front();
  FLines.push_back(TLine{kind, value, text});
}

void Twb_NoteForm2::AddChatLine(const std::string& text, int32_t kind, int32_t value) {
  // Counted before the new lines go in, so the test at the end asks whether the old last line was
  // in view. With 20 lines and 4 visible, a first line of 16 follows the new text and 15 stays
  // put.
  const int32_t before = static_cast<int32_t>(FLines.size());
  const int32_t width = FColumns - 4;
  std::string rest = text;
  while (!rest.empty()) {
    // Zero ends the loop: either the rest fits, or CutToWidth took nothing and the rest goes in
    // whole. Fifty single-byte characters give a line of 23, then 4 blanks with 19 more, then 4
    // blanks with the last 8.
    const size_t w = rest.size() <= static_cast<size_t>(width) ? 0 : Twb_NoteForm::CutToWidth(rest, width).size();
    if (w == 0) {
      AppendLine(rest, kind, value);
      break;
    }
    AppendLine(rest.substr(0, w), kind, value);
    rest = note_layout::kContinuation + rest.substr(w);
    value = -1;
  }
  if (FFirstLine + FVisibleLines >= before) ScrollToEnd();
}

void Twb_NoteForm2::ClearChat() {
  FLines.clear();
  FFirstLine = 0;
  if (FThumb) FThumb->Top = FThumb->MinPos;
}

void Twb_NoteForm2::ClearClick() {
  ClearChat();
  AddMessage("荧幕对话清除", 0);
}

void Twb_NoteForm2::ScrollToEnd() {
  FFirstLine = std::max(0, static_cast<int32_t>(FLines.size()) - FVisibleLines);
  UpdateThumb();
}

void Twb_NoteForm2::LineUp() {
  if (FFirstLine < 1) return;
  --FFirstLine;
  UpdateThumb();
}

void Twb_NoteForm2::LineDown() {
  if (FFirstLine >= static_cast<int32_t>(FLines.size()) - FVisibleLines) return;
  ++FFirstLine;
  UpdateThumb();
}

void Twb_NoteForm2::UpdateThumb() {
  Twb_NoteForm::PlaceThumb(FThumb, FFirstLine, static_cast<int32_t>(FLines.size()), FVisibleLines);
}

void Twb_NoteForm2::OnThumbMoved() {
  Twb_NoteForm::FollowThumb(FThumb, FFirstLine, static_cast<int32_t>(FLines.size()), FVisibleLines);
}

// ---- Ticker ----

void Twb_NoteForm2::AddMessage(const std::string& text, uint8_t colour) {
  Twb_NoteForm::TickerAdd(Ticker(), text, colour, FColumns);
}

// ---- Drawing ----

void Twb_NoteForm2::DrawLines() {
  // Negative when SetFirstLine was given an index past the end, as it only corrects values below
  // 0; nothing is drawn then.
  const int32_t n = std::min(static_cast<int32_t>(FLines.size()) - FFirstLine, FVisibleLines);
  if (n <= 0 || FFirstLine < 0) return;
  IWidgetPaint& paint = WidgetPaint();
  for (int32_t i = 0; i < n; ++i) {
    const TLine& line = FLines[static_cast<size_t>(FFirstLine + i)];
    const TKindColours c = ColoursOf(line.Kind);
    paint.DrawText(0, Left + note_layout::kTextLeft, Top + note_layout::kLinesTop + i * kLineStep, 0, line.Text, kLineStep, Width, c.Second,
                   c.Text, c.Style);
  }
}

void Twb_NoteForm2::Paint() {
  IWidgetPaint& paint = WidgetPaint();
  // The whole picture at the screen's bottom, its upper band at the dragged top.
  paint.DrawPicture(FBackPicture, Left, kLowestTop, true);
  // At the highest top, 402, this band of 98 reaches down to 500 and so overlaps the picture that
  // starts at 492, leaving no gap between the two.
  paint.DrawPictureRect(FBackPicture, Left, Top, TRect{0, 0, Width, kBackBand}, true);
  paint.DrawPictureRect(FTrackPicture, kTrackX, Top + 44, TRect{0, 0, 10, Height - 80}, true);
  paint.DrawPictureRect(FTrackPicture, kTrackX, Top + Height - 36, TRect{0, 288, 10, 296}, true);
  if (!FMessages.empty()) {
    Twb_NoteForm::TickerStep(Ticker());
    if (!FMessages.empty())
      Twb_NoteForm::TickerDraw(Ticker(), FColumns, Left + note_layout::kTextLeft, Top + note_layout::kTickerTop, kSecondLineHeight, Width);
  }
  DrawLines();
}

void Twb_NoteForm2::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hover = this;
  DrawChildren(handler);
  WidgetPaint().DrawText(0, kTrackX, Top + 11, 1, "c", 16, 16, 0, 0x528A, tsPlain);
}

// ---- Resizing ----

int32_t Twb_NoteForm2::GetCursor() {
  if (wb_MenuHandler && Twb_NoteForm::OnEdgeStrip(*this, wb_MenuHandler->MouseX, wb_MenuHandler->MouseY))
    return note_layout::kResizeCursor;
  return Twb_Form::GetCursor();
}

void Twb_NoteForm2::MouseDown(TShiftState, int x, int y) {
  // Only the top edge stretches the window: its bottom is the screen's.
  if (x >= Left && x < Left + Width && y >= Top && y < Top + note_layout::kEdgeStrip) FResizing = true;
}

// The visible count and MaxPos must be new before UpdateThumb, which places the thumb from both. A
// height of 150 gives 106 / 16 = 6 lines, the down button at 118 and MaxPos at 104.
void Twb_NoteForm2::ApplyHeight(int32_t height) {
  Height = height;
  FVisibleLines = VisibleFor(Height);
  if (FDownButton) FDownButton->Top = Height - 32;
  if (FThumb) FThumb->SetMaxPos(Height - 46);
  UpdateThumb();
}

void Twb_NoteForm2::MouseMove(TShiftState, int, int y) {
  // A y outside the range is ignored, not clamped, so a fast drag past a limit leaves the window
  // at the last accepted position.
  if (!FResizing || y < kHighestTop || y > kLowestTop) return;
  Top = y;
  // The panel's log switches stay beside the window's top.
  if (Twb_ControlForm* panel = wb_ControlForm) {
    if (panel->FLogSwitch) panel->FLogSwitch->SetBounds(761, Top - 657, 19, 19);
    if (panel->FBirdModeSwitch) panel->FBirdModeSwitch->SetBounds(743, Top - 652, 19, 18);
  }
  ApplyHeight(kScreenBottom - y);
}

void Twb_NoteForm2::MouseUp(TShiftState, int, int) {
  if (!FResizing) return;
  if (wb_Cursor) wb_Cursor->SetHolding(0);
  FResizing = false;
}

void Twb_NoteForm2::SaveToStream(TStream& stream) {
  TStreamRecordWriter w(stream);
  w.I32(Height);
}

void Twb_NoteForm2::LoadFromStream(TStream& stream) {
  TStreamRecordReader r(stream);
  // Only the height: the top and the children stay where they are. A layout from
  // elsewhere is kept to the heights the top edge can give.
  Height = std::clamp(r.I32(), kScreenBottom - kLowestTop, kScreenBottom - kHighestTop);
  FVisibleLines = VisibleFor(Height);
}
