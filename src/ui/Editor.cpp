#include "ui/Editor.h"

#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
bool IsLeadByte(char c) { return static_cast<uint8_t>(c) >= 0x80; }

// Scrolling keeps the caret this many columns inside the edge it passed.
constexpr int32_t kScrollMargin = 4;

// The value of the digits at the start of a text; saturates far above any bound.
int64_t DigitsValue(const std::string& text) {
  int64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    v = std::min<int64_t>(v * 10 + (c - '0'), int64_t{1} << 40);
  }
  return v;
}
}  // namespace

Twb_Editor::Twb_Editor(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  FontColor = 0xFFFF;
  BackColor = 0;
  CaptionColor = 2016;
  Picture = -1;
  CaretPicture = WidgetPaint().PictureNo("crt003");
}

// ---- Text and links ----

std::string Twb_Editor::BuildDisplay() {
  Links.fill(TEditorLink{});
  LinkCount = 0;
  std::string shown = Text;
  size_t from = 0;
  int32_t rawShift = 0;  // DisplayText minus Text length so far
  while (LinkCount < kMaxLinks) {
    const size_t marker = shown.find('\0', from);
    // Only a whole token converts: a marker in the last five bytes stays as it is.
    if (marker == std::string::npos || marker + kLinkTokenSize > shown.size()) break;
    TEditorLink& link = Links[LinkCount];
    for (size_t i = 0; i < link.Data.size(); ++i) link.Data[i] = static_cast<uint8_t>(shown[marker + 1 + i]);
    const uint16_t itemNo = static_cast<uint16_t>(link.Data[0] | (link.Data[1] << 8));
    const uint16_t index = GetItemRecordIndex(itemNo);
    if (index == 0 || index >= ItemTableSize) {
      link = TEditorLink{};
      break;
    }
    link.Display = "【" + ItemTable[index].NameText() + "】";
    link.Position = static_cast<int32_t>(marker);
    link.RawPosition = static_cast<int32_t>(marker) - rawShift;
    shown.replace(marker, kLinkTokenSize, link.Display);
    rawShift += static_cast<int32_t>(link.Display.size()) - kLinkTokenSize;
    // Searched on after the name, which may hold any byte.
    from = marker + link.Display.size();
    ++LinkCount;
  }
  LinksAllowed = LinkCount < kMaxLinks ? 1 : 0;
  HasLinks = LinkCount > 0 ? 1 : 0;
  return shown;
}

void Twb_Editor::RebuildDisplay() {
  DisplayText = BuildDisplay();
  DisplayLength = static_cast<int32_t>(DisplayText.size());
  RawLength = static_cast<int32_t>(Text.size());
}

int Twb_Editor::LinkStartingAt(int32_t pos) const {
  for (int i = 0; i < LinkCount; ++i)
    if (Links[i].Position == pos) return i;
  return -1;
}

int32_t Twb_Editor::UnitLength(int32_t pos) const {
  const int link = LinkStartingAt(pos);
  if (link >= 0) return static_cast<int32_t>(Links[link].Display.size());
  return IsLeadByte(DisplayText[pos]) && pos + 1 < DisplayLength ? 2 : 1;
}

Twb_Editor::TStep Twb_Editor::StepBefore(int32_t pos) const {
  // Boundaries are found by walking from the start.
  for (int32_t q = 0; q < pos;) {
    const int32_t u = UnitLength(q);
    if (q + u >= pos) return TStep{pos - q, LinkStartingAt(q) >= 0};
    q += u;
  }
  return TStep{};
}

Twb_Editor::TStep Twb_Editor::StepAfter(int32_t pos) const {
  if (pos >= DisplayLength) return TStep{};
  for (int32_t q = 0;;) {
    const int32_t u = UnitLength(q);
    if (q + u > pos) return TStep{q + u - pos, q == pos && LinkStartingAt(q) >= 0};
    q += u;
  }
}

bool Twb_Editor::IsMidChar(int32_t pos) const {
  int32_t q = 0;
  while (q < pos && q < DisplayLength) q += IsLeadByte(DisplayText[q]) && q + 1 < DisplayLength ? 2 : 1;
  return q > pos;
}

int32_t Twb_Editor::RawOf(int32_t displayPos) const {
  int32_t raw = displayPos;
  for (int i = 0; i < LinkCount; ++i) {
    const TEditorLink& l = Links[i];
    const int32_t len = static_cast<int32_t>(l.Display.size());
    if (l.Position + len <= displayPos)
      raw -= len - kLinkTokenSize;
    else if (l.Position < displayPos)
      raw -= displayPos - l.Position;  // inside a link: its start
  }
  return raw;
}

int32_t Twb_Editor::DisplayOf(int32_t rawPos) const {
  int32_t shown = rawPos;
  for (int i = 0; i < LinkCount; ++i) {
    const TEditorLink& l = Links[i];
    const int32_t len = static_cast<int32_t>(l.Display.size());
    if (l.RawPosition + kLinkTokenSize <= rawPos)
      shown += len - kLinkTokenSize;
    else if (l.RawPosition < rawPos)
      shown += len - (rawPos - l.RawPosition);  // inside a token: after its link
  }
  return std::min(shown, DisplayLength);
}

// ---- Layout and the visible window ----

void Twb_Editor::UpdateLayout() {
  const int32_t captionWidth = static_cast<int32_t>(Caption.size()) * CellWidth;
  TextX = Left + 2;
  const int32_t room = Width - (captionWidth + 4) - 2;
  VisibleColumns = std::max(room / CellWidth, 0);
  const int32_t spare = room % CellWidth;
  if (Alignment == 2) {
    TextStartX = Left + Width - spare - 2;
    MoveEnd();
  } else {
    TextStartX = Left + captionWidth + 4;
    Caret = RawCaret = CaretColumn = 0;
  }
  CaretY = Top + (Height - CellHeight) / 2;
  TextY = CaretY;
}

int32_t Twb_Editor::ColumnX(int32_t column) const {
  if (Alignment == 2) return TextStartX - (VisibleColumns - column) * CellWidth;
  return TextStartX + column * CellWidth;
}

void Twb_Editor::KeepColumnWhole(int32_t column) {
  column = std::clamp(column, 0, std::min(VisibleColumns, Caret));
  // The window never starts on the second half of a character.
  if (column > 0 && IsMidChar(Caret - column)) --column;
  CaretColumn = column;
}

void Twb_Editor::ScrollRight() {
  // A right-aligned text that fits ends at the right edge.
  if (Alignment == 2 && Fits()) {
    CaretColumn = VisibleColumns - (DisplayLength - Caret);
    return;
  }
  if (CaretColumn > VisibleColumns) KeepColumnWhole(VisibleColumns - kScrollMargin);
}

void Twb_Editor::ScrollLeft() {
  if (Alignment == 2 && Fits()) {
    CaretColumn = VisibleColumns - (DisplayLength - Caret);
    return;
  }
  if (CaretColumn >= 0) return;
  if (Caret < kScrollMargin)
    CaretColumn = std::min(Caret, VisibleColumns);
  else
    KeepColumnWhole(kScrollMargin);
}

// ---- Keys ----

void Twb_Editor::MoveLeft() {
  const TStep step = StepBefore(Caret);
  if (step.Size == 0) return;
  CaretOnLink = step.Link ? 1 : 0;
  Caret -= step.Size;
  RawCaret = RawOf(Caret);
  CaretColumn -= step.Size;
  ScrollLeft();
}

void Twb_Editor::MoveRight() {
  const TStep step = StepAfter(Caret);
  if (step.Size == 0) return;
  CaretOnLink = step.Link ? 1 : 0;
  Caret += step.Size;
  RawCaret = RawOf(Caret);
  CaretColumn += step.Size;
  ScrollRight();
}

void Twb_Editor::MoveHome() {
  Caret = RawCaret = 0;
  CaretColumn = Alignment == 2 && Fits() ? VisibleColumns - DisplayLength : 0;
}

void Twb_Editor::MoveEnd() {
  Caret = DisplayLength;
  RawCaret = RawLength;
  if (Fits())
    CaretColumn = Alignment == 2 ? VisibleColumns : DisplayLength;
  else
    KeepColumnWhole(VisibleColumns);
}

void Twb_Editor::AfterEdit(int32_t rawCaretAfter) {
  const int32_t before = Caret;
  RebuildDisplay();
  // The raw caret is what the edit decided; the display caret follows it, also when
  // the edit made a token whole or a sixth link one of five.
  Caret = DisplayOf(std::clamp(rawCaretAfter, 0, RawLength));
  RawCaret = RawOf(Caret);
  CaretColumn += Caret - before;
  if (Caret >= before)
    ScrollRight();
  else
    ScrollLeft();
}

void Twb_Editor::Backspace() {
  const TStep step = StepBefore(Caret);
  if (step.Size == 0) return;
  const int32_t raw = step.Link ? kLinkTokenSize : step.Size;
  const int32_t from = std::max(RawCaret - raw, 0);
  Text.erase(static_cast<size_t>(from), static_cast<size_t>(RawCaret - from));
  CaretOnLink = step.Link ? 1 : 0;
  AfterEdit(from);
}

void Twb_Editor::DeleteForward() {
  const TStep step = StepAfter(Caret);
  if (step.Size == 0) return;
  const int32_t raw = step.Link ? kLinkTokenSize : step.Size;
  Text.erase(static_cast<size_t>(RawCaret), static_cast<size_t>(raw));
  AfterEdit(RawCaret);
}

void Twb_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  if (!Editable) return;
  switch (key) {
    case VK_BACK:
      if (DisplayLength >= 1) Backspace();
      break;
    case VK_TAB:
      if (OnTab) OnTab(key, shift);
      break;
    case VK_RETURN:
      if (OnEnter) OnEnter(key, shift);
      break;
    case VK_ESCAPE:
      Clear();
      break;
    case VK_PRIOR:
      if (OnPageUp) OnPageUp(key, shift);
      break;
    case VK_NEXT:
      if (OnPageDown) OnPageDown(key, shift);
      break;
    case VK_UP:
      if (OnUp) OnUp(key, shift);
      break;
    case VK_DOWN:
      if (OnDown) OnDown(key, shift);
      break;
    case VK_END:
      MoveEnd();
      break;
    case VK_HOME:
      MoveHome();
      break;
    case VK_LEFT:
      MoveLeft();
      break;
    case VK_RIGHT:
      MoveRight();
      break;
    case VK_INSERT:
      InsertMode = InsertMode ? 0 : 1;
      break;
    case VK_DELETE:
      if (DisplayLength >= 1) DeleteForward();
      break;
    default:
      break;
  }
}

// ---- Typing ----

void Twb_Editor::InputChar(uint8_t ch) {
  if (!Editable) return;
  if (!LeadPending && IsEditingControl(ch)) return;
  if (InputKind == 1 && (ch < '0' || ch > '9')) return;
  if (TakeTypedByte(ch, LeadPending, Pending)) Type(Pending);
}

void Twb_Editor::Type(const std::string& chars) {
  const int32_t length = static_cast<int32_t>(chars.size());
  if (InsertMode || Caret >= DisplayLength) {
    if (LimitOn && DisplayLength + length > MaxLength) return;
    Text.insert(static_cast<size_t>(RawCaret), chars);
  } else {
    // Overwrite: the character (or whole link) at the caret gives way.
    const TStep step = StepAfter(Caret);
    if (LimitOn && DisplayLength - step.Size + length > MaxLength) return;
    Text.replace(static_cast<size_t>(RawCaret), static_cast<size_t>(step.Link ? kLinkTokenSize : step.Size), chars);
  }
  AfterEdit(RawCaret + length);
  if (InputKind == 1) ClampNumber();
}

void Twb_Editor::ClampNumber() {
  if (NumMin != 0 && DigitsValue(Text) < NumMin) SetText(std::to_string(NumMin));
  if (NumMax != 0 && DigitsValue(Text) > NumMax) SetText(std::to_string(NumMax));
}

// ---- Setters ----

void Twb_Editor::SetText(const std::string& text) {
  Text = text;
  RebuildDisplay();
  MoveEnd();
}

void Twb_Editor::Clear() {
  Text.clear();
  Pending.clear();
  LeadPending = 0;
  RebuildDisplay();
  UpdateLayout();
}

void Twb_Editor::SetMaxLength(int32_t n) {
  // A negative length is no limit to store: the one in force stays.
  if (n < 0) return;
  MaxLength = n;
  LimitOn = n > 0 ? 1 : 0;
}

void Twb_Editor::SetFontSize(uint8_t size) {
  FontSize = size;
  TPoint cell{CellWidth, CellHeight};
  GetFontCellSize(size, cell);
  CellWidth = cell.X;
  CellHeight = cell.Y;
}

void Twb_Editor::SetLeft(int32_t v) {
  Twb_GrBasic::SetLeft(v);
  UpdateLayout();
}

void Twb_Editor::SetTop(int32_t v) {
  Twb_GrBasic::SetTop(v);
  UpdateLayout();
}

void Twb_Editor::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  UpdateLayout();
}

void Twb_Editor::LoadFromStream(TStream& stream) {
  Twb_GrBasic::LoadFromStream(stream);
  UpdateLayout();
}

// ---- Drawing ----

void Twb_Editor::PaintBackground() {
  // The background reaches 10 pixels left of the editor.
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPicture(Picture, o.X - 10, o.Y, true);
}

void Twb_Editor::PaintText(const std::string& shown, bool withLinks) {
  const int32_t start = Caret - CaretColumn;
  int32_t first = std::max(start, 0);
  if (IsMidChar(first)) ++first;
  int32_t end = std::min({start + VisibleColumns, DisplayLength, static_cast<int32_t>(shown.size())});
  if (end > first && IsMidChar(end)) --end;
  if (end <= first) return;
  const TPoint o = ParentOrigin();
  IWidgetPaint& p = WidgetPaint();
  const int y = o.Y + CaretY;
  p.DrawText(FontSize, o.X + ColumnX(first - start), y, 1,
             std::string_view(shown).substr(static_cast<size_t>(first), static_cast<size_t>(end - first)), CellHeight,
             Width, BackColor, FontColor, 0);
  if (!withLinks) return;
  for (int i = 0; i < LinkCount; ++i) {
    const TEditorLink& l = Links[i];
    const int32_t a = std::max(l.Position, first);
    const int32_t b = std::min(l.Position + static_cast<int32_t>(l.Display.size()), end);
    if (a >= b) continue;
    p.DrawText(FontSize, o.X + ColumnX(a - start), y, 1,
               std::string_view(shown).substr(static_cast<size_t>(a), static_cast<size_t>(b - a)), CellHeight, Width,
               BackColor, 0xFFE0, 0);
  }
}

void Twb_Editor::PaintCaret() {
  if (!CaretPhase) return;
  const TPoint o = ParentOrigin();
  WidgetPaint().DrawPictureRect(CaretPicture, o.X + ColumnX(CaretColumn), o.Y + CaretY, TRect{0, 0, 1, CellHeight},
                                false);
}

void Twb_Editor::Paint() {
  PaintBackground();
  if (!Caption.empty()) {
    const TPoint o = ParentOrigin();
    WidgetPaint().DrawText(FontSize, o.X + TextX, o.Y + TextY, 1, Caption, CellHeight, Width, 0, CaptionColor, 0);
  }
  PaintText(DisplayText, true);
  if (!Focused) return;
  if (wb_NowTime - BlinkTime >= kCaretBlinkMs) {
    CaretPhase = CaretPhase ? 0 : 1;
    BlinkTime = wb_NowTime;
  }
  PaintCaret();
}

void Twb_Editor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TPoint at;
  if (Picture == -1) {
    if (MouseInside(handler, at)) handler.Hover = this;
    return;
  }
  MouseInside(handler, at);
  if (WidgetPaint().IsOpaqueAt(Picture, at.X + 10, at.Y)) handler.Hover = this;
}
