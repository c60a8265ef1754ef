/*
 * Lays out a message box once in the constructor and then paints it and tests clicks against that
 * layout. The text is split into paragraphs and wrapped by the advance of each glyph, and the
 * widest of the text, the caption and the button row sets the width. Paint repeats the vertical
 * steps of the constructor, so the two must change together. The static text helpers keep no state
 * and also serve other dialogs.
 */
#include "platform/DrawnMessageBox.h"

#include <algorithm>

#include "platform/BoxFont.h"

namespace {

constexpr int kPad = 14;
constexpr int kButtonWidth = 80;
constexpr int kBoxButtonHeight = 24;
constexpr int kButtonGap = 14;
constexpr int kMinWidth = 260;

}  // namespace

TDrawnMessageBox::TDrawnMessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags)
    : FCaption(gbkCaption) {
  // Paragraphs at CR LF, CR or LF.
  std::string paragraph;
  std::vector<std::string> lines;
  // The loop runs one step past the end and sees a line feed there, which closes the last
  // paragraph. An empty text therefore gives one empty line, and a text ending in a line break
  // gets an empty line after it.
  for (size_t i = 0; i <= gbkText.size(); ++i) {
    const char c = i < gbkText.size() ? gbkText[i] : '\n';
    if (c != '\r' && c != '\n') {
      paragraph.push_back(c);
      continue;
    }
    // The line feed of a CR LF pair is skipped here, or it would end a second, empty paragraph.
    if (c == '\r' && i + 1 < gbkText.size() && gbkText[i + 1] == '\n') ++i;
    Wrap(paragraph, kTextWidth, lines);
    paragraph.clear();
  }
  if (lines.size() > static_cast<size_t>(kMaxLines)) {
    // One place is kept for the dots: of 30 lines the first 23 stay and "..." is the 24th.
    lines.resize(kMaxLines - 1);
    lines.push_back("...");
  }
  FLines = std::move(lines);

  // The low four bits choose the buttons; an unknown kind gets OK alone, so the list is never
  // empty and front and back can be taken from it.
  switch (flags & 0xF) {
    case MB_OKCANCEL: FButtons = {{{}, IDOK, "OK"}, {{}, IDCANCEL, "Cancel"}}; break;
    case MB_YESNO: FButtons = {{{}, IDYES, "Yes"}, {{}, IDNO, "No"}}; break;
    default: FButtons = {{{}, IDOK, "OK"}}; break;
  }

  const IBoxFont& font = BoxFont();
  FLineHeight = font.Height() + 4;
  int textWidth = TextWidth(FCaption);
  for (const std::string& l : FLines) textWidth = std::max(textWidth, TextWidth(l));
  const int buttons = static_cast<int>(FButtons.size());
  const int buttonsWidth = buttons * kButtonWidth + (buttons - 1) * kButtonGap;
  FWidth = std::max({kMinWidth, textWidth + 2 * kPad, buttonsWidth + 2 * kPad});
  const int titleHeight = FLineHeight + 6;
  const int textTop = titleHeight + kPad;
  const int buttonTop = textTop + static_cast<int>(FLines.size()) * FLineHeight + kPad;
  FHeight = buttonTop + kBoxButtonHeight + kPad;
  // The row of buttons is centred: two take 2 * 80 + 14 = 174 pixels, so in a box 260 wide the
  // first starts at 43.
  int x = (FWidth - buttonsWidth) / 2;
  for (TButton& b : FButtons) {
    b.Rect = Bounds(x, buttonTop, kButtonWidth, kBoxButtonHeight);
    x += kButtonWidth + kButtonGap;
  }
}

void TDrawnMessageBox::Wrap(const std::string& paragraph, int width, std::vector<std::string>& lines) {
  std::string line;
  size_t i = 0;
  const IBoxFont& font = BoxFont();
  int used = 0;
  while (i < paragraph.size()) {
    const IBoxFont::TGlyph g = font.Glyph(std::string_view(paragraph).substr(i));
    // At least one byte is taken, so the loop ends whatever length the font reports, and never
    // more than the paragraph still has.
    const size_t n = std::max<size_t>(1, std::min(g.Bytes, paragraph.size() - i));
    // A glyph wider than the whole width still goes on an empty line, since breaking there would
    // only add empty lines.
    if (used + g.Advance > width && !line.empty()) {
      lines.push_back(line);
      line.clear();
      used = 0;
    }
    line.append(paragraph, i, n);
    used += g.Advance;
    i += n;
  }
  // The last line is added even when empty, which keeps blank paragraphs visible.
  lines.push_back(line);
}

void TDrawnMessageBox::FrameRect(TDirectDrawSurface& s, const TRect& r, uint16_t colour) {
  s.FillRect(TRect{r.Left, r.Top, r.Right, r.Top + 1}, colour);
  s.FillRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, colour);
  s.FillRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, colour);
  s.FillRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom}, colour);
}

int TDrawnMessageBox::TextWidth(const std::string& line) {
  const IBoxFont& font = BoxFont();
  int width = 0;
  for (size_t i = 0; i < line.size();) {
    const IBoxFont::TGlyph g = font.Glyph(std::string_view(line).substr(i));
    width += g.Advance;
    i += std::max<size_t>(1, std::min(g.Bytes, line.size() - i));
  }
  return width;
}

void TDrawnMessageBox::DrawText(TDirectDrawSurface& surface, int x, int y, const std::string& text,
                                uint16_t colour) {
  const IBoxFont& font = BoxFont();
  // A glyph row is read as 16 bits with the leftmost pixel in the top bit, so rows and columns are
  // both held to 16.
  const int rows = std::min(font.Height(), 16);
  for (size_t i = 0; i < text.size();) {
    const IBoxFont::TGlyph g = font.Glyph(std::string_view(text).substr(i));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < std::min(g.Advance, 16); ++c)
        if (g.Rows[static_cast<size_t>(r)] & (0x8000 >> c)) surface.SetPixel(x + c, y + r, colour);
    x += g.Advance;
    i += std::max<size_t>(1, std::min(g.Bytes, text.size() - i));
  }
}

void TDrawnMessageBox::Paint(TDirectDrawSurface& s) const {
  s.Fill(kFace);
  // Title height and text top must match those of the constructor, which placed the buttons below
  // the text by them.
  const int titleHeight = FLineHeight + 6;
  s.FillRect(TRect{0, 0, FWidth, titleHeight}, kTitle);
  DrawText(s, kPad / 2 + 2, (titleHeight - BoxFont().Height()) / 2, FCaption, kTitleText);
  FrameRect(s, TRect{0, 0, FWidth, FHeight}, kFrame);
  int y = titleHeight + kPad;
  for (const std::string& line : FLines) {
    DrawText(s, kPad, y, line, kText);
    y += FLineHeight;
  }
  for (const TButton& b : FButtons) {
    s.FillRect(b.Rect, kButtonFace);
    FrameRect(s, b.Rect, kFrame);
    const std::string label = b.Label;
    DrawText(s, b.Rect.Left + (b.Rect.Width() - TextWidth(label)) / 2,
             b.Rect.Top + (b.Rect.Height() - BoxFont().Height()) / 2, label, kText);
  }
}

int TDrawnMessageBox::AnswerAt(int x, int y) const {
  for (const TButton& b : FButtons)
    if (b.Rect.Contains(x, y)) return b.Answer;
  return 0;
}
