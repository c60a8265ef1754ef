#include "ui/Ozm_Memo.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/MarkupText.h"
#include "ui/WidgetPaint.h"

namespace {
struct TCut {
  std::vector<std::string> Pieces;
  std::string Rest;
};

// While the text is longer than the wrap width, a piece of at least wrap width - 1
// bytes (one more when a double-byte character starts at its last byte) comes off
// its front; a rest of exactly the wrap width stays whole.
TCut CutIntoLines(std::string_view text, int32_t wrapWidth) {
  TCut cut;
  while (static_cast<int64_t>(text.size()) > wrapWidth) {
    // At least one character, so that a tiny wrap width still moves on.
    const auto piece = static_cast<size_t>(std::max(GbkCoverAtLeast(text, wrapWidth - 1), GbkCharWidth(text, 0)));
    cut.Pieces.emplace_back(text.substr(0, piece));
    text.remove_prefix(piece);
  }
  cut.Rest = text;
  return cut;
}

bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}
}  // namespace

TOzm_Memo::TOzm_Memo(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  FontColor = 0xFFFF;
  BackColor = 0;
  CaptionColor = 2016;
  CaretPicture = WidgetPaint().PictureNo("crt002");
  Lines.assign(1, std::string());
}

// ---- Layout and setters ----

void TOzm_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  UpdateLayout();
  MaxLineLength = Width / std::max(CharWidth, 1);
  LastRow = Height / std::max(RowHeight + 2, 1) - 1;
  LimitOn = 1;
}

void TOzm_Memo::UpdateLayout() {
  CaretPos = 0;
  TextX = Left + 2;
  TextY = Top + 2;
  // The caption is not drawn here; its room only moves the text to the right.
  TextLeft = Left + static_cast<int32_t>(Caption.size()) * CharWidth + 4;
  TextTop = Top + 2;
}

void TOzm_Memo::SetMaxLength(int32_t n) {
  MaxLineLength = n;
  if (n > 0)
    LimitOn = 1;
  else if (n == 0)
    LimitOn = 0;
}

void TOzm_Memo::SetLineText(const std::string& text) {
  CurrentLine = text;
  CurrentLength = static_cast<int32_t>(text.size());
  CaretPos = CurrentLength;
}

void TOzm_Memo::SetFontSize(uint8_t size) {
  if (size > 2) return;
  FontSize = size;
  TPoint cell{CharWidth, RowHeight};
  GetFontCellSize(size, cell);
  CharWidth = cell.X;
  RowHeight = cell.Y;
}

void TOzm_Memo::Reflow(int32_t index) {
  if (index == -1) {
    std::string all;
    for (const std::string& l : Lines) all += l;
    TCut cut = CutIntoLines(all, WrapWidth);
    Lines = std::move(cut.Pieces);
    if (!cut.Rest.empty()) Lines.push_back(std::move(cut.Rest));
    if (Lines.empty()) Lines.emplace_back();
    return;
  }
  if (index < 0 || static_cast<size_t>(index) >= Lines.size()) return;
  const auto at = static_cast<size_t>(index);
  const bool hasNext = at + 1 < Lines.size();
  const std::string joined = Lines[at] + (hasNext ? Lines[at + 1] : std::string());
  TCut cut = CutIntoLines(joined, WrapWidth);
  if (cut.Pieces.empty()) {
    // Fits one line (a blank one stays as one blank line).
    Lines[at] = joined;
    if (hasNext) Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(at + 1));
    return;
  }
  // Every piece gets a line of its own: the first takes line Index, more pieces go in
  // after it, and the rest takes the place of the line that was joined.
  Lines[at] = std::move(cut.Pieces[0]);
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(at + 1), std::make_move_iterator(cut.Pieces.begin() + 1),
               std::make_move_iterator(cut.Pieces.end()));
  const size_t next = at + cut.Pieces.size();
  if (!IsBlank(cut.Rest)) {
    if (hasNext)
      Lines[next] = std::move(cut.Rest);
    else
      Lines.push_back(std::move(cut.Rest));
  } else if (hasNext) {
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(next));
  }
}

// ---- Caret ----

void TOzm_Memo::Settle() {
  if (Lines.empty()) Lines.emplace_back();
  CaretLine = std::clamp(CaretLine, 0, static_cast<int32_t>(Lines.size()) - 1);
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
  CaretPos = GbkCharStart(CurrentLine, std::clamp(CaretPos, 0, CurrentLength));
}

void TOzm_Memo::LoadCaretLine() {
  if (Lines.empty()) Lines.emplace_back();
  CaretLine = std::clamp(CaretLine, 0, static_cast<int32_t>(Lines.size()) - 1);
  CurrentLine = Lines[static_cast<size_t>(CaretLine)];
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
  CaretPos = GbkCharStart(CurrentLine, std::clamp(CaretPos, 0, CurrentLength));
}

void TOzm_Memo::StoreCurrent() { Lines[static_cast<size_t>(CaretLine)] = CurrentLine; }

// ---- Keys ----

void TOzm_Memo::KeyDown(uint16_t& key, TShiftState shift) {
  Settle();
  if (MoveInLine(key, CurrentLine, CaretPos)) return;
  switch (key) {
    case VK_BACK:
      Backspace();
      break;
    case VK_RETURN:
      Enter(key, shift);
      break;
    case VK_UP:
      CaretLine = std::max(CaretLine - 1, 0);
      LoadCaretLine();
      break;
    case VK_DOWN:
      if (CaretLine >= LastRow) break;
      CaretLine = std::min(CaretLine + 1, static_cast<int32_t>(Lines.size()) - 1);
      LoadCaretLine();
      break;
    case VK_INSERT:
      InsertMode = InsertMode ? 0 : 1;
      break;
    case VK_DELETE:
      DeleteAtCaret();
      break;
    default:
      break;
  }
}

void TOzm_Memo::Backspace() {
  const auto line = static_cast<size_t>(CaretLine);
  if (CurrentLine.empty()) {
    // An empty line goes (the only line stays, empty); the caret to the end of the
    // line above.
    if (Lines.size() == 1)
      Lines[0].clear();
    else
      Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(line));
    CaretLine = std::max(CaretLine - 1, 0);
    CaretPos = INT32_MAX;
    LoadCaretLine();
    return;
  }
  if (CaretPos == 0) {
    // At the start of a line it joins the line above when that has room.
    if (line == 0 || Lines[line - 1].size() >= WrapWidth) return;
    CaretPos = static_cast<int32_t>(Lines[line - 1].size());
    Reflow(CaretLine - 1);
    --CaretLine;
    LoadCaretLine();
    return;
  }
  const int32_t w = GbkWidthBefore(CurrentLine, CaretPos);
  CaretPos -= w;
  CurrentLine.erase(static_cast<size_t>(CaretPos), static_cast<size_t>(w));
  CurrentLength -= w;
  StoreCurrent();
}

void TOzm_Memo::Enter(uint16_t& key, TShiftState shift) {
  if (OnEnter) {
    OnEnter(key, shift);
    Settle();  // the owner may have changed the lines
  }
  // The last two rows take no new line.
  if (CaretLine >= Rows() - 2) return;
  const auto at = Lines.begin() + CaretLine + 1;
  if (CaretPos == 0) {
    // The caret line keeps its text; an empty line opens below it.
    Lines.insert(at, std::string());
    CurrentLine.clear();
  } else {
    std::string right = CurrentLine.substr(static_cast<size_t>(CaretPos));
    CurrentLine.resize(static_cast<size_t>(CaretPos));
    *(at - 1) = CurrentLine;
    Lines.insert(at, right);
    CurrentLine = std::move(right);
  }
  ++CaretLine;
  CaretPos = 0;
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
}

void TOzm_Memo::DeleteAtCaret() {
  LoadCaretLine();
  if (!CurrentLine.empty()) {
    if (CaretPos >= CurrentLength) return;
    const int32_t w = GbkCharWidth(CurrentLine, CaretPos);
    CurrentLine.erase(static_cast<size_t>(CaretPos), static_cast<size_t>(w));
    CurrentLength -= w;
    StoreCurrent();
    return;
  }
  // Delete on an empty line removes it; lines are never joined by Delete.
  if (Lines.size() == 1)
    Lines[0].clear();
  else
    Lines.erase(Lines.begin() + CaretLine);
  const bool first = std::min(CaretLine, static_cast<int32_t>(Lines.size()) - 1) == 0;
  if (!first) CaretPos = INT32_MAX;
  LoadCaretLine();
}

// ---- Typing ----

void TOzm_Memo::InputChar(uint8_t ch) {
  if (!LeadPending && IsEditingControl(ch)) return;
  if (ReadOnly) return;
  if (Numeric && (ch < '0' || ch > '9')) return;
  if (!TakeTypedByte(ch, LeadPending, Pending)) return;
  Settle();
  TypePending();
}

void TOzm_Memo::TypePending() {
  const auto n = static_cast<int32_t>(Pending.size());
  const int32_t lastColumn = WrapWidth - 2;
  if (InsertMode || CaretPos >= CurrentLength) {
    if (LimitOn && CurrentLength + n > MaxLineLength) return;
    // No line can break on the last two rows.
    if (CaretLine >= Rows() - 2 && CaretPos + n > lastColumn) return;
    CurrentLine.insert(static_cast<size_t>(CaretPos), Pending);
    CaretPos += n;
    CurrentLength += n;
    StoreCurrent();
    if (CaretPos > lastColumn) {
      uint16_t key = VK_RETURN;
      Enter(key, 0);
    }
    if (CurrentLength > WrapWidth) {
      Reflow(-1);
      LoadCaretLine();
    }
    return;
  }
  const int32_t w = GbkCharWidth(CurrentLine, CaretPos);
  if (w == 1 && LimitOn && CurrentLength + n - 1 > MaxLineLength) return;
  CurrentLine.replace(static_cast<size_t>(CaretPos), static_cast<size_t>(w), Pending);
  CaretPos += n;
  CurrentLength = static_cast<int32_t>(CurrentLine.size());
  StoreCurrent();
}

// ---- Drawing ----

void TOzm_Memo::Paint() {
  const TPoint o = ParentOrigin();
  IWidgetPaint& p = WidgetPaint();
  const int32_t rowStep = RowHeight + 2;
  const auto rows = std::min<int64_t>(int64_t{LastRow} + 1, static_cast<int64_t>(Lines.size()));
  for (int32_t r = 0; r < rows; ++r)
    p.DrawText(FontSize, o.X + TextLeft, o.Y + TextTop + r * rowStep, 1, Lines[static_cast<size_t>(r)], RowHeight, Width,
               BackColor, FontColor, 0);
  if (!Focused) return;
  if (++BlinkCounter >= kBlinkFrames) {
    BlinkCounter = 0;
    BlinkOn = BlinkOn ? 0 : 1;
  }
  if (!BlinkOn) return;
  p.DrawPictureRect(CaretPicture, o.X + TextLeft + CaretPos * CharWidth, o.Y + TextTop + CaretLine * rowStep,
                    TRect{0, 0, 1, RowHeight}, false);
}
