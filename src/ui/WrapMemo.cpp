/*
 * Keeps the text as terminated lines and edits it through CurrentLine, a working copy of the caret
 * line. Before a key or typed byte changes the text, Settle repairs the state and KeepCaretShown
 * scrolls to the caret; after the edit FinishMove tells the parent form if FirstLine changed. Each
 * edit keeps Lines, CurrentLine and the length counts in step, because the next one builds on
 * them. Paint draws the text from Lines, so an edit shows once it is written back there.
 */
#include "ui/WrapMemo.h"

#include <algorithm>
#include <utility>

#include "engine/util/FrameClock.h"
#include "ui/Form.h"
#include "ui/MarkupText.h"
#include "ui/WidgetPaint.h"

Twb_WrapMemo::Twb_WrapMemo(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  FontColor = 0xFFFF;
  BackColor = 0;
  CaptionColor = 2016;
  CaretPicture = WidgetPaint().PictureNo("crt002");
  Lines.assign(1, std::string(1, kEditedEnd));
}

// ---- Layout and loading ----

void Twb_WrapMemo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  // Reset places the text from Left and Top, so the base has to take the new bounds first.
  Reset();
  // Eight pixels are kept back: a Width of 200 with 8-pixel cells gives (200 - 8) / 8 = 24 bytes.
  // The inner max keeps a zero cell width from dividing.
  LineWidth = std::max((Width - 8) / std::max(CharWidth, 1), 0);
  PageRows = std::max((Height - 8) / std::max(RowHeight + 2, 1), 0);
  Wrap = 1;
}

void Twb_WrapMemo::Reset() {
  const int32_t before = FirstLine;
  FirstLine = CaretColumn = CaretRow = 0;
  TextLeft = Left + 4;
  TextTop = Top + 8;
  Lines.assign(1, std::string(1, kEditedEnd));
  TotalLength = 1;
  LineCount = 1;
  // The caret line is empty now, so the copy of it is too.
  CurrentLine.clear();
  CurrentLength = 0;
  FinishMove(before);
}

void Twb_WrapMemo::Clear() { Reset(); }

// LineWidth and PageRows are worked out in SetBounds alone, so they follow a new cell size only
// from the next SetBounds, which also empties the text.
void Twb_WrapMemo::SetFontSize(uint8_t size) {
  static constexpr int32_t kRowHeights[3] = {18, 22, 27};
  if (size > 2) return;
  FontSize = size;
  TPoint cell{CharWidth, RowHeight};
  GetFontCellSize(size, cell);
  CharWidth = cell.X;
  RowHeight = kRowHeights[size];
}

// Takes the lines as they come, without cutting them to LineWidth or holding them to MaxLength. A
// FirstLineChanged set off by Clear still finds the single empty line.
void Twb_WrapMemo::LoadLines(std::vector<std::string> lines) {
  Clear();
  if (lines.empty()) return;
  Lines = std::move(lines);
  LineCount = static_cast<int32_t>(Lines.size());
  TotalLength = 0;
  for (const std::string& l : Lines) TotalLength += static_cast<int32_t>(l.size());
  CurrentLine = Shown(Lines[0]);
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
}

// ---- Caret and rows ----

void Twb_WrapMemo::Settle() {
  if (Lines.empty()) Lines.assign(1, std::string(1, kEditedEnd));
  const auto count = static_cast<int64_t>(Lines.size());
  LineCount = static_cast<int32_t>(count);
  // The sum is made in 64 bits because values set by an owner could overflow 32. With 3 lines,
  // FirstLine 5 and CaretRow 2, the line becomes 2, then FirstLine 2 and CaretRow 0.
  const auto line = static_cast<int32_t>(std::clamp<int64_t>(int64_t{FirstLine} + CaretRow, 0, count - 1));
  // The first shown line is never below the caret line, nor above the text.
  FirstLine = std::clamp(FirstLine, 0, line);
  CaretRow = line - FirstLine;
  TotalLength = 0;
  for (const std::string& l : Lines) TotalLength += static_cast<int32_t>(l.size());
  CurrentLine = Shown(Lines[static_cast<size_t>(line)]);
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
  CaretColumn = GbkCharStart(CurrentLine, std::clamp(CaretColumn, 0, CurrentLength));
}

void Twb_WrapMemo::KeepCaretShown() {
  if (CaretRow < 0) {
    FirstLine += CaretRow;
    CaretRow = 0;
  } else if (PageRows > 0 && CaretRow >= PageRows) {
    FirstLine += CaretRow + 1 - PageRows;
    CaretRow = PageRows - 1;
  }
}

void Twb_WrapMemo::RowUp() {
  if (CaretRow == 0)
    --FirstLine;
  else
    --CaretRow;
}

void Twb_WrapMemo::RowDown() {
  ++CaretRow;
  if (CaretRow == PageRows) {
    ++FirstLine;
    --CaretRow;
  }
}

void Twb_WrapMemo::LoadCaretLine() {
  CurrentLine = Shown(Lines[static_cast<size_t>(CaretLine())]);
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
  CaretColumn = GbkCharStart(CurrentLine, std::min(CaretColumn, CurrentLength));
}

void Twb_WrapMemo::StoreCurrent() { Lines[static_cast<size_t>(CaretLine())] = CurrentLine + kEditedEnd; }

void Twb_WrapMemo::FinishMove(int32_t firstLineBefore) {
  if (FirstLine == firstLineBefore) return;
  if (auto* form = dynamic_cast<Twb_Form*>(Parent)) form->FirstLineChanged();
}

// ---- Keys ----

void Twb_WrapMemo::KeyDown(uint16_t& key, TShiftState) {
  const int32_t before = FirstLine;
  Settle();
  KeepCaretShown();
  EditKey(key);
  FinishMove(before);
}

void Twb_WrapMemo::EditKey(uint16_t key) {
  if (MoveInLine(key, CurrentLine, CaretColumn)) return;
  const int32_t line = CaretLine();
  switch (key) {
    case VK_BACK:
      if (!ReadOnly) Backspace();
      break;
    case VK_RETURN:
      // A split adds one terminator, so one free byte is enough: with a MaxLength of 225 it goes
      // through at 224 but not at 225.
      if (!ReadOnly && TotalLength < MaxLength) SplitAtCaret();
      break;
    case VK_UP:
      if (line == 0) break;
      RowUp();
      LoadCaretLine();
      break;
    case VK_DOWN:
      if (line + 1 >= LineCount) break;
      RowDown();
      LoadCaretLine();
      break;
    case VK_INSERT:
      InsertMode = InsertMode ? 0 : 1;
      break;
    case VK_DELETE:
      // Lines are never joined: nothing before the terminator.
      if (!ReadOnly && CaretColumn < CurrentLength) DeleteAtCaret();
      break;
    default:
      break;
  }
}

void Twb_WrapMemo::Backspace() {
  if (CaretColumn > 0) {
    const int32_t w = GbkWidthBefore(CurrentLine, CaretColumn);
    CaretColumn -= w;
    CurrentLine.erase(static_cast<size_t>(CaretColumn), static_cast<size_t>(w));
    CurrentLength -= w;
    TotalLength -= w;
    StoreCurrent();
    return;
  }
  const int32_t line = CaretLine();
  if (line == 0) return;
  // At the start of a line the line above loses its last character; an empty line
  // above goes, and the caret stays at the start of its own line.
  std::string& above = Lines[static_cast<size_t>(line - 1)];
  if (above.size() <= 1) {
    TotalLength -= static_cast<int32_t>(above.size());
    // The caret line slides into the erased index, so CurrentLine stays right and the RowUp below
    // only brings CaretLine after it.
    Lines.erase(Lines.begin() + (line - 1));
    --LineCount;
  } else {
    const std::string_view shown = Shown(above);
    const int32_t w = GbkWidthBefore(shown, static_cast<int32_t>(shown.size()));
    const char end = above.back();
    // shown looks into above, so CurrentLine has to be built before above is overwritten.
    CurrentLine = shown.substr(0, shown.size() - static_cast<size_t>(w));
    above = CurrentLine + end;
    CurrentLength = static_cast<int32_t>(CurrentLine.size());
    CaretColumn = CurrentLength;
    TotalLength -= w;
  }
  RowUp();
}

// With the caret at column 2, abcd becomes ab and cd, each ended by CR, and the caret goes to the
// start of cd. TotalLength grows by one, for the added terminator.
void Twb_WrapMemo::SplitAtCaret() {
  const size_t line = static_cast<size_t>(CaretLine());
  const std::string right = CurrentLine.substr(static_cast<size_t>(CaretColumn));
  Lines[line] = CurrentLine.substr(0, static_cast<size_t>(CaretColumn)) + kEditedEnd;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(line + 1), right + kEditedEnd);
  ++LineCount;
  ++TotalLength;
  CurrentLine = right;
  CurrentLength = static_cast<int32_t>(right.size());
  CaretColumn = 0;
  RowDown();
}

void Twb_WrapMemo::DeleteAtCaret() {
  const int32_t w = GbkCharWidth(CurrentLine, CaretColumn);
  CurrentLine.erase(static_cast<size_t>(CaretColumn), static_cast<size_t>(w));
  CurrentLength -= w;
  TotalLength -= w;
  StoreCurrent();
}

// ---- Typing ----

void Twb_WrapMemo::InputChar(uint8_t ch) {
  if (!LeadPending && IsEditingControl(ch)) return;
  if (ReadOnly) return;
  const int32_t before = FirstLine;
  Settle();
  KeepCaretShown();
  const bool digit = ch >= '0' && ch <= '9';
  // The digit test comes first, so with Numeric set a lead byte is dropped before it can wait for
  // its second half.
  if ((!Numeric || digit) && TakeTypedByte(ch, LeadPending, Pending)) TypePending();
  FinishMove(before);
}

void Twb_WrapMemo::TypePending() {
  const auto n = static_cast<int32_t>(Pending.size());
  // Overwriting replaces the character at the caret; at the line's end it inserts.
  const bool overwrite = !InsertMode && CaretColumn < CurrentLength;
  const int32_t replaced = overwrite ? GbkCharWidth(CurrentLine, CaretColumn) : 0;
  // Negative when a single byte overwrites a double-byte character: 1 - 2 = -1.
  const int32_t grow = n - replaced;
  const bool wraps = Wrap && CurrentLength + grow > LineWidth;
  // Tested before anything changes, so a character that does not fit is dropped whole. At 224 of
  // 225 a single inserted byte fits, but not if it also wraps, which takes two.
  if (TotalLength + grow + (wraps ? 1 : 0) > MaxLength) return;

  CurrentLine.replace(static_cast<size_t>(CaretColumn), static_cast<size_t>(replaced), Pending);
  CurrentLength += grow;
  const int32_t after = CaretColumn + n;
  if (!wraps) {
    CaretColumn = after;
    TotalLength += grow;
    StoreCurrent();
    return;
  }

  // The overflow goes onto a new line after the caret line, cut on a character
  // boundary within the line width.
  const size_t line = static_cast<size_t>(CaretLine());
  // With LineWidth 10, a double-byte character typed after 9 single bytes makes 11, so the cut
  // falls at 9; after is 11, and the caret lands at column 2 of the new line.
  const int32_t cut = GbkCutWithin(CurrentLine, LineWidth);
  const std::string rest = CurrentLine.substr(static_cast<size_t>(cut));
  CurrentLine.resize(static_cast<size_t>(cut));
  Lines[line] = CurrentLine + kEditedEnd;
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(line + 1), rest + kEditedEnd);
  ++LineCount;
  TotalLength += grow + 1;
  if (after > cut) {
    // The caret follows the typed character onto the new line.
    CurrentLine = rest;
    CaretColumn = after - cut;
    RowDown();
  } else {
    CaretColumn = after;
  }
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
}

// ---- Drawing ----

void Twb_WrapMemo::Paint() {
  const TPoint o = ParentOrigin();
  IWidgetPaint& p = WidgetPaint();
  const int32_t rowStep = RowHeight + 2;
  const auto count = static_cast<int64_t>(Lines.size());
  for (int32_t r = 0; r < PageRows; ++r) {
    const int64_t line = int64_t{FirstLine} + r;
    if (line < 0) continue;
    if (line >= count) break;
    p.DrawText(FontSize, o.X + TextLeft, o.Y + TextTop + r * rowStep, 1, Shown(Lines[static_cast<size_t>(line)]),
               RowHeight, Width, BackColor, FontColor, 0);
  }
  if (wb_NowTime - BlinkTime > kCaretBlinkMs) {
    BlinkTime = wb_NowTime;
    BlinkOn = BlinkOn ? 0 : 1;
  }
  if (CaretRow < 0 || CaretRow >= PageRows) return;
  // Only a focused memo that can be edited blinks; any other shows a steady caret.
  const bool steady = !Focused || ReadOnly;
  if (!steady && !BlinkOn) return;
  // Each byte counts as one cell, so a double-byte character moves the caret by two: column 3 with
  // 8-pixel cells is 24 pixels in.
  p.DrawPictureRect(CaretPicture, o.X + TextLeft + CaretColumn * CharWidth, o.Y + TextTop + CaretRow * rowStep - 1,
                    TRect{0, 0, 1, RowHeight}, false);
}
