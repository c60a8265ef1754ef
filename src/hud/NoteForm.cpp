/*
 * Keeps two independent displays: a queue of notices that scrolls through one line by the frame
 * clock, and a bounded chat history already broken into rows. A chat line passes through
 * ExpandLinks, which turns its item markers into names, then a break point is sought, and AddRow
 * stores the pieces as rows for DrawRows to paint. LinkWrapPoint reads the link and shift lists
 * left by the last ExpandLinks call, so the two must run as a pair on the same text. Break points
 * always index the raw text, since each row expands its own markers again. Text is measured in
 * bytes, one byte to a cell.
 */
#include "hud/NoteForm.h"

#include <algorithm>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "text/GlyphRender.h"
#include "ui/WidgetPaint.h"

Twb_NoteForm* wb_NoteForm = nullptr;
INoteSettings* wb_NoteSettings = nullptr;

// RGB 5-6-5 words indexed by channel. DrawRows uses the two tables just for channels 0, 2, 8 and
// 10 to 12, so channels 15 and 16, which lie past the end, must not be looked up here.
const std::array<uint16_t, 15> Twb_NoteForm::kChannelA = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0,
                                                          0xF816, 0xF800, 0xFFE0, 0x07E0, 0x07FF, 0xFFE0, 0xFFE0};
const std::array<uint16_t, 15> Twb_NoteForm::kChannelB = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0,
                                                          0xF816, 0xF800, 0xF800, 0x001F, 0xF800, 0xFFE0, 0x001F};

namespace {

// The ticker always walks in cells of the small font.
constexpr int32_t kTickerCell = 8;
constexpr int32_t kFollowingGap = 6;
// Length of a link without the 0 byte that marks it in a chat text; a whole marker is therefore 1
// + 5 = 6 bytes.
constexpr size_t kLinkBytes = 5;
constexpr uint16_t kLinkColour = 0xFFE0;

struct TTickerColours {
  uint16_t Text, Second;
};
constexpr std::array<TTickerColours, 5> kTickerColours = {
    TTickerColours{0xFFFF, 0x0000}, {0xFFE0, 0xF800}, {0x0841, 0x07FF}, {0x0000, 0x0000}, {0x0000, 0x0000}};

// The cast matters where char is signed: without it no byte would compare as 0x80 or above.
bool Lead(char c) { return static_cast<uint8_t>(c) >= 0x80; }

// The last character boundary at or before `limit` bytes (a byte of 0x80 or above
// starts a two-byte character).
size_t Boundary(std::string_view text, size_t limit) {
  // With two-byte characters at bytes 0, 2 and 4, a limit of 5 gives 4. The callers pass a limit
  // below text.size(), which keeps the result inside the text even when it ends in a lone lead
  // byte.
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t step = Lead(text[pos]) ? 2 : 1;
    if (pos + step > limit) break;
    pos += step;
  }
  return pos;
}

// Reads the five bytes after `at`, low byte first: 0x34 0x12 gives item 0x1234. The caller must
// have checked that they exist.
Twb_NoteForm::TItemLink LinkAt(std::string_view text, size_t at) {
  const auto b = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
  return Twb_NoteForm::TItemLink{static_cast<uint16_t>(b(1) | b(2) << 8), static_cast<uint16_t>(b(3) | b(4) << 8),
                                 b(5)};
}

// The brackets are added even to an empty name, so a test for a nameless item has to look at
// NameText and not at this result.
std::string LinkName(uint16_t item) { return "【" + GetItemRecord(item).NameText() + "】"; }

bool SystemMessagesShown() { return !wb_NoteSettings || wb_NoteSettings->SystemMessagesShown(); }

}  // namespace

Twb_NoteForm::Twb_NoteForm() {
  Left = 0;
  Top = 64;
  Width = 280;
  Height = 368;
  SetBorderWidth(8);
  FontColor = 31;
  FBackPicture = WidgetPaint().PictureNo("add015");
  FTrackPicture = WidgetPaint().PictureNo("scr004");
  // Needs Width and Height set above: (280 - 32) / 8 gives 31 cells a line and (368 - 44) / 16
  // gives 20 rows.
  SetFontSize(0);
  CreateControls();
}

// Refuses sizes outside 0..2 and leaves everything as it was. Size 2 in the initial window gives
// 248 / 12 = 20 cells and 324 / 25 = 12 rows. Rows already stored keep their breaks; the new line
// length applies to lines added later.
void Twb_NoteForm::SetFontSize(int32_t size) {
  static constexpr std::array<int32_t, 3> widths = {8, 10, 12};
  static constexpr std::array<int32_t, 3> heights = {15, 19, 24};
  if (size < 0 || size > 2) return;
  FFontSize = size;
  FCharWidth = widths[static_cast<size_t>(size)];
  FLineHeight = heights[static_cast<size_t>(size)];
  // A window narrower than its margins still keeps one cell, so breaking progresses.
  FCharsPerLine = std::max(1, (Width - 32) / FCharWidth);
  FVisibleRows = std::max(0, (Height - 44) / (FLineHeight + 1));
  // A smaller font shows more rows: the first row shown moves up so the view still
  // ends at most at the last row, as a taller window does.
  FFirstRow = std::clamp(FFirstRow, 0, std::max(0, static_cast<int32_t>(FRows.size()) - FVisibleRows));
  UpdateThumb();
}

// ---- the ticker ----

void Twb_NoteForm::AddMessage(const std::string& text, uint8_t colour) { TickerAdd(Ticker(), text, colour, FCharsPerLine); }

void Twb_NoteForm::TickerAdd(const TTicker& t, const std::string& text, uint8_t colour, int32_t columns) {
  // An idle ticker starts afresh; with an old StepTime the first step would come at once.
  if (t.Messages.empty()) {
    t.QueuedBytes = 0;
    t.Scrolled = 0;
    t.StepTime = wb_NowTime;
  }
  // What is still to scroll in: the queued texts and gaps less what left already.
  const int64_t waiting = t.QueuedBytes - t.Scrolled;
  // With 31 columns, an empty queue gives a gap of 31, so the text starts just outside the right
  // edge. With 21 cells still to scroll in the gap is 10; with 28 it would be 3 and is raised to
  // 6.
  int64_t gap = waiting < columns ? columns - waiting : kFollowingGap;
  if (gap < kFollowingGap) gap = kFollowingGap;
  t.Messages.push_back(TNotice{text, colour, static_cast<int32_t>(gap)});
  // Must grow by exactly the length TickerStep subtracts when the notice leaves, or later gaps
  // come out wrong.
  t.QueuedBytes += static_cast<int64_t>(text.size()) + gap;
}

void Twb_NoteForm::TickerStep(const TTicker& t) {
  if (t.Messages.empty()) return;
  const TNotice& head = t.Messages.front();
  const size_t length = static_cast<size_t>(head.Gap) + head.Text.size();
  const size_t s = static_cast<size_t>(t.Scrolled);
  // The gap scrolls away first; after it, Scrolled - Gap is the byte at the left edge, which
  // decides between a step of one cell and one of two.
  const bool lead = s >= static_cast<size_t>(head.Gap) && s < length && Lead(head.Text[s - head.Gap]);
  // Unsigned subtraction stays right when the clock wraps round.
  const uint32_t elapsed = wb_NowTime - t.StepTime;
  const uint32_t interval = static_cast<uint32_t>(t.Interval);
  if (!lead && elapsed > interval) {
    t.Scrolled += 1;
    t.StepTime = wb_NowTime;
  } else if (lead && elapsed > 2 * interval) {
    // A double-byte character leaves in one jump, so the line never shows half of it.
    t.Scrolled += 2;
    t.StepTime = wb_NowTime;
  }
  if (static_cast<size_t>(t.Scrolled) < length) return;
  t.QueuedBytes -= static_cast<int64_t>(length);
  t.Messages.pop_front();
  t.Scrolled = 0;
  // Speed is chosen only when a head leaves: 4 left give 100, 5 give 50, 21 give 0. Even at 0 the
  // clock must have moved on before the next step, and one call takes at most one step.
  const size_t waiting = t.Messages.size();
  t.Interval = waiting <= 4 ? 100 : waiting <= 9 ? 50 : waiting <= 14 ? 20 : waiting <= 20 ? 10 : 0;
}

void Twb_NoteForm::DrawTicker() {
  if (FMessages.empty()) return;
  // Steps before the option is tested, so notices run out even while hidden. The step may also
  // remove the last notice, hence the second test for an empty queue.
  TickerStep(Ticker());
  if (FMessages.empty() || !SystemMessagesShown()) return;
  TickerDraw(Ticker(), FCharsPerLine, Left + note_layout::kTextLeft, Top + note_layout::kTickerTop, FLineHeight, Width);
}

void Twb_NoteForm::TickerDraw(const TTicker& t, int32_t columns, int32_t x0, int32_t y, int32_t lineHeight,
                              int32_t width) {
  IWidgetPaint& paint = WidgetPaint();
  const int32_t w = columns;
  // `room` is the number of free cells and `p` the pixel offset already used from x0.
  int32_t room = w;
  int32_t p = 0;
  bool first = true;
  for (const TNotice& notice : t.Messages) {
    std::string piece;
    if (first) {
      const int32_t s = t.Scrolled;
      // Still entering: with 31 columns, gap 31 and 5 cells scrolled, 5 bytes of text are drawn
      // from pixel 26 * 8 = 208. A width of 0 or less yields an empty piece.
      if (notice.Gap > s) {
        piece = CutToWidth(notice.Text, room + s - notice.Gap);
        p = (notice.Gap - s) * kTickerCell;
      } else {
        // Partly gone: the cut is widened by the bytes that have left, which are then erased from
        // the front, so the piece still fills the room. With gap 31 and 33 scrolled, 33 bytes are
        // cut and 2 erased.
        piece = CutToWidth(notice.Text, room + s - notice.Gap);
        piece.erase(0, std::min(piece.size(), static_cast<size_t>(s - notice.Gap)));
        p = 0;
      }
      first = false;
    } else {
      p += notice.Gap * kTickerCell;
      piece = CutToWidth(notice.Text, room - notice.Gap);
    }
    if (!piece.empty()) {
      const TTickerColours colours = notice.Colour < kTickerColours.size() ? kTickerColours[notice.Colour]
                                                                           : TTickerColours{0, 0};
      paint.DrawText(0, x0 + p, y, 1, piece, lineHeight, width, colours.Second, colours.Text, tsPlain);
    }
    p += static_cast<int32_t>(piece.size()) * kTickerCell;
    if (p >= w * kTickerCell) break;
    room = w - p / kTickerCell;
  }
}

void Twb_NoteForm::DrawTickerOnTop() {
  if (!FInteractive) DrawTicker();
}

std::string Twb_NoteForm::CutToWidth(std::string_view text, int32_t n) {
  // Has to come before the cast below, which would turn a negative width into a huge one and
  // return the whole text. TickerDraw relies on this when a gap exceeds the room.
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(0, Boundary(text, static_cast<size_t>(n))));
}

// ---- the chat history ----

bool Twb_NoteForm::ReadItemLinks(std::string& text) {
  if (text.empty()) return false;
  // A count past the table's room is refused like a text that ends inside its links:
  // the links would otherwise be read as chat text.
  const size_t count = static_cast<uint8_t>(text[0]);
  if (count > kItemLinkLimit || text.size() < 1 + count * kLinkBytes) return false;
  std::vector<TItemLink> links;
  // The count byte stands where LinkAt expects a marker, so offsets 0 and 5 read bytes 1..5 and
  // 6..10. A count of 2 thus needs 11 bytes.
  for (size_t i = 0; i < count; ++i) links.push_back(LinkAt(text, i * kLinkBytes));
  // The table is replaced, not extended; a count of 0 empties it.
  FItemLinks = std::move(links);
  text.erase(0, 1 + count * kLinkBytes);
  return true;
}

bool Twb_NoteForm::HasItemLink(const TItemLink& link) const {
  return std::find(FItemLinks.begin(), FItemLinks.end(), link) != FItemLinks.end();
}

// Rewrites the text and records how to get back to raw positions. For "ab", a marker and "cd" with
// an 8-byte name, the link has Pos 2 and Raw 2, and delta becomes 6 - 8 = -2 from position 10 on:
// expanded 10 is raw 8, the "c". Dropped markers do not count towards the limit of links.
std::string Twb_NoteForm::ExpandLinks(std::string_view text, bool linkCheck) {
  FExpanded.clear();
  FRawShifts.clear();
  std::string t(text);
  // Raw bytes taken out so far less bytes put in: the raw position of an expanded one.
  int64_t delta = 0;
  size_t from = 0;
  while (FExpanded.size() < kItemLinkLimit) {
    const size_t at = t.find('\0', from);
    if (at == std::string::npos) break;
    // A marker cut short (at the end of the text, or by a row break before it) ends
    // the expansion: the text as rewritten so far stands, its 0 byte and tail too.
    if (t.size() - at - 1 < kLinkBytes) break;
    const TItemLink link = LinkAt(t, at);
    if (linkCheck && !HasItemLink(link)) {
      t.erase(at, 1 + kLinkBytes);
      delta += 1 + kLinkBytes;
      FRawShifts.push_back(TRawShift{at, delta});
      from = at;
      continue;
    }
    std::string name = LinkName(link.Item);
    // Uses delta before this link changes it, so Raw is where the marker itself begins.
    FExpanded.push_back(TExpandedLink{name, link.Item, at, static_cast<size_t>(static_cast<int64_t>(at) + delta)});
    t.replace(at, 1 + kLinkBytes, name);
    delta += static_cast<int64_t>(1 + kLinkBytes) - static_cast<int64_t>(name.size());
    FRawShifts.push_back(TRawShift{at + name.size(), delta});
    from = at + name.size();
  }
  return t;
}

int32_t Twb_NoteForm::WrapPoint(std::string_view text) const {
  // At 31 cells a line, 27 bytes still fit and 28 are broken.
  const int32_t limit = FCharsPerLine - 4;
  if (limit < 1 || text.size() <= static_cast<size_t>(limit)) return 0;
  return static_cast<int32_t>(Boundary(text, static_cast<size_t>(limit)));
}

int32_t Twb_NoteForm::LinkWrapPoint(std::string_view expanded) const {
  if (expanded.size() <= static_cast<size_t>(FCharsPerLine)) return 0;
  // Uses the full line, unlike WrapPoint. With 31 cells and a 10-byte name at position 25, the
  // break falls inside the name and moves to its marker.
  const size_t b = Boundary(expanded, static_cast<size_t>(FCharsPerLine));
  // A break inside a link moves before the link.
  for (const TExpandedLink& link : FExpanded)
    if (link.Pos <= b && b < link.Pos + link.Text.size()) return static_cast<int32_t>(link.Raw);
  // Elsewhere every change before b shifts it: the links' names against their six
  // bytes, and the markers taken out (unannounced ones too, so no marker is cut).
  int64_t offset = 0;
  // Shifts are in ascending order of From, so the last one at or before b holds. With From 10 and
  // Delta -2, a break at 31 becomes raw 29.
  for (const TRawShift& shift : FRawShifts) {
    if (shift.From > b) break;
    offset = shift.Delta;
  }
  return static_cast<int32_t>(static_cast<int64_t>(b) + offset);
}

std::string Twb_NoteForm::ExtractRowLinks(std::string_view row, bool linkCheck, std::array<TRowLink, 4>& links) const {
  std::string t(row);
  size_t found = 0;
  size_t from = 0;
  while (found < kRowLinkLimit) {
    const size_t at = t.find('\0', from);
    if (at == std::string::npos) break;
    // As in the expansion: a marker cut short ends the scan and stays in the row.
    if (t.size() - at - 1 < kLinkBytes) break;
    const TItemLink link = LinkAt(t, at);
    if (linkCheck && !HasItemLink(link)) {
      t.erase(at, 1 + kLinkBytes);
      from = at;
      continue;
    }
    // An item without a name ends the scan; its marker stays.
    if (GetItemRecord(link.Item).NameText().empty()) break;
    std::string name = LinkName(link.Item);
    // `at` counts in the row as rewritten so far, so names put in earlier are part of the offset.
    // Slots not filled keep an empty Text, by which DrawRows skips them.
    links[found] = TRowLink{name, link, static_cast<int32_t>(at) * kTickerCell};
    t.replace(at, 1 + kLinkBytes, name);
    from = at + name.size();
    ++found;
  }
  return t;
}

void Twb_NoteForm::AddRow(const std::string& row, int32_t channel, bool linkCheck, int32_t speaker) {
  if (FRows.size() >= static_cast<size_t>(kCapacity)) FRows.pop_front();
  TRow r;
  r.Text = ExtractRowLinks(row, linkCheck, r.Links);
  r.Channel = static_cast<uint8_t>(channel);
  r.Speaker = speaker;
  // Points at the newest copy, so AddChatLine has to push the copy before it adds rows.
  r.Copy = FCopies.empty() ? 0 : static_cast<uint32_t>(FCopies.size() - 1);
  FRows.push_back(std::move(r));
}

void Twb_NoteForm::AddChatLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker) {
  if (channel == 9) speaker = -1;
  FExpandedText = ExpandLinks(text, linkCheck);

  // Dropping the oldest copy moves the others down one, and the rows' indexes must follow: a row
  // of copy 7 now refers to 6.
  if (FCopies.size() >= static_cast<size_t>(kCapacity)) {
    FCopies.pop_front();
    FChatLines.pop_front();
    for (TRow& row : FRows)
      if (row.Copy > 0) --row.Copy;
  }
  // Taken before the loop below, which overwrites FExpandedText with the expansion of each
  // remainder.
  FCopies.push_back(FExpandedText.substr(0, kCopyBytes));
  FChatLines.push_back(TChatLine{text, channel, linkCheck, speaker});

  const int32_t rowsBefore = static_cast<int32_t>(FRows.size());
  // These channels break by the width of the expanded names, the others by raw bytes less four.
  const bool linked = (channel >= 0 && channel <= 9) || channel == 13;
  std::string rest = text;
  bool continuation = false;
  while (!rest.empty()) {
    const int32_t b = linked ? LinkWrapPoint(FExpandedText) : WrapPoint(rest);
    FExpanded.clear();
    FRawShifts.clear();
    // A continuation row that would break inside its own four-space prefix (a link
    // wider than the line) could never get shorter: the rest stays on one row.
    if (b <= 0 || static_cast<size_t>(b) >= rest.size() || (continuation && b <= 4)) {
      AddRow(rest, channel, linkCheck, speaker);
      break;
    }
    AddRow(rest.substr(0, static_cast<size_t>(b)), channel, linkCheck, speaker);
    // The prefix counts towards the next row's width. On a plain channel with 31 cells, 60
    // single-byte characters give rows of 27, 27 and 14 bytes, the last two including four spaces.
    rest = note_layout::kContinuation + rest.substr(static_cast<size_t>(b));
    // Only the first row of a line carries its speaker.
    speaker = -1;
    continuation = true;
    FExpandedText = ExpandLinks(rest, linkCheck);
  }
  // Follows new text only if the view reached the old end: with 50 rows and 20 visible, first row
  // 30 scrolls on, while 29 stays for someone reading back.
  if (FFirstRow + FVisibleRows >= rowsBefore) ScrollToEnd();
}

void Twb_NoteForm::ScrollToEnd() {
  FFirstRow = std::max(0, static_cast<int32_t>(FRows.size()) - FVisibleRows);
  UpdateThumb();
}

void Twb_NoteForm::ClearChat() {
  FRows.clear();
  FCopies.clear();
  FChatLines.clear();
  FExpanded.clear();
  FRawShifts.clear();
  FFirstRow = 0;
  UpdateThumb();
}

uint16_t Twb_NoteForm::ChannelColour(int32_t channel) const {
  // Maps a channel to one of the eight settings entries. Channels 9 and 13 share entry 6, and a
  // channel not listed takes entry 0, the one of channel 1.
  int entry = 0;
  switch (channel) {
    case 1: entry = 0; break;
    case 3: entry = 1; break;
    case 7: entry = 2; break;
    case 4: entry = 3; break;
    case 5: entry = 4; break;
    case 6: entry = 5; break;
    case 9:
    case 13: entry = 6; break;
    case 15: entry = 7; break;
    default: entry = 0; break;
  }
  return wb_NoteSettings ? wb_NoteSettings->ChannelColourEntry(entry) : 0;
}

void Twb_NoteForm::DrawRows() {
  // SetFirstRow has no upper bound, so the first row may lie past the end; n is then 0 or less and
  // nothing is drawn.
  const int32_t n = std::min(static_cast<int32_t>(FRows.size()) - FFirstRow, FVisibleRows);
  if (n <= 0 || FFirstRow < 0) return;
  IWidgetPaint& paint = WidgetPaint();
  const int32_t h = FLineHeight + 1;
  const int32_t x = Left + note_layout::kTextLeft;
  int32_t y = Top + note_layout::kLinesTop;
  const bool systemShown = SystemMessagesShown();
  for (int32_t i = 0; i < n; ++i) {
    const int32_t t = FFirstRow + i;
    const TRow& row = FRows[static_cast<size_t>(t)];
    const uint8_t c = row.Channel;
    if (c >= 10 && c <= 12) {
      // The hidden row leaves no gap, as y stays put, but it still uses up one of the n rows.
      if (c == 12 && !systemShown) continue;
      paint.DrawText(FFontSize, x, y, 0, row.Text, h, Width, kChannelB[c], kChannelA[c], tsBold);
      y += h;
      continue;
    }
    const bool hovered = i == FHoverRow;
    const bool highlight = FInteractive && hovered;
    const uint16_t colour = (c == 0 || c == 2 || c == 8) ? kChannelA[c] : ChannelColour(c);
    // In mode 3 rows of channels 10 to 12 have been drawn above; the others stay out, except rows
    // not under the mouse while the window is interactive.
    bool drawn = true;
    if (highlight) {
      if (FDisplayMode == 3)
        drawn = false;
      else if (c == 14)
        paint.DrawText(FFontSize, x, y, 0, row.Text, h, Width, 0xFFE0, 0x001F, tsPlain);
      else if (c == 16)
        paint.DrawText(FFontSize, x, y, 0, row.Text, h, Width, 0x07E0, 0x001F, tsPlain);
      else
        paint.DrawText(FFontSize, x, y, 0, row.Text, h, Width, BackColor, colour, tsPlain);
    } else if (FDisplayMode == 3 && !FInteractive) {
      drawn = false;
    } else if (c == 14) {
      paint.DrawText(FFontSize, x, y, 0, row.Text, h, Width, 0x001F, 0xFFE0, tsBold);
    } else if (c == 16) {
      paint.DrawText(FFontSize, x, y, 0, row.Text, h, Width, 0x001F, 0x07E0, tsPlain);
    } else {
      paint.DrawText(FFontSize, x, y, 1, row.Text, h, Width, 0, colour, tsPlain);
    }
    if (drawn) {
      // Link names are painted over the same words in the row text, so they must come after it.
      for (size_t k = 0; k < row.Links.size(); ++k) {
        const TRowLink& link = row.Links[k];
        if (link.Text.empty()) continue;
        if (highlight)
          paint.DrawText(FFontSize, x + link.X, y, 0, link.Text, h, Width, BackColor, kLinkColour, tsPlain);
        else
          paint.DrawText(FFontSize, x + link.X, y, 1, link.Text, h, Width, 0, kLinkColour, tsPlain);
        if (!hovered) continue;
        // Once a link is found its row, slot and place are kept, and the following draws use them
        // instead of testing the mouse again. This method sets the flag but does not clear it.
        if (FLinkHovered) {
          if (FHoverLinkRow == t && FHoverLink == static_cast<int32_t>(k))
            paint.DrawText(FFontSize, FHoverLinkX, FHoverLinkY, 0, link.Text, h, Width,
                           highlight ? 0x0015 : BackColor, kLinkColour, tsPlain);
        } else {
          const int32_t left = x + link.X;
          const int32_t right = left + static_cast<int32_t>(link.Text.size()) * FCharWidth;
          // Right and bottom edges are exclusive. Rows are FLineHeight + 1 apart, so the pixel
          // line between two rows hits no link.
          if (FMouseX >= left && FMouseX < right && FMouseY >= y && FMouseY < y + FLineHeight) {
            FLinkHovered = true;
            FHoverLinkRow = t;
            FHoverLink = static_cast<int32_t>(k);
            FHoverLinkX = left;
            FHoverLinkY = y;
          }
        }
      }
    }
    // Also for a row left undrawn in mode 3, which keeps its space.
    y += h;
  }
}
