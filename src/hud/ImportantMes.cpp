/*
 * Scrolls queued announcements through a strip, counting one column per byte of text. Announce and
 * Add put entries on FQueue, each with its blank lead-in. Paint draws the background and calls
 * DrawTicker, which steps FScroll by the frame clock, drops the first entry once it has passed and
 * draws what Pieces lays out. FScroll counts columns into the first entry alone, lead-in included.
 */
#include "hud/ImportantMes.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm2.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

bool TickerLeadByte(char c) { return static_cast<uint8_t>(c) >= 0x81; }

}  // namespace

Twix_ImportantMes::Twix_ImportantMes(int32_t mode)
    : Twix_FloatForm(static_cast<uint8_t>(mode == 1 ? 1 : 0)), FMode(mode) {
  SetBounds(549, 570, 270, 34);
  SetBorderWidth(8);
  FBack = Picture = WidgetPaint().PictureNo("GamePost");
  // The width of 270 gives (270 - 32) / 8 = 29 columns; the bounds must be set before this.
  FColumns = (Width - 32) / kColumnWidth;
  FStepTime = wb_NowTime;
}

uint16_t Twix_ImportantMes::ColourOf(uint8_t Index) {
  static constexpr uint16_t kColours[5] = {65535, 65504, 2113, 0, 0};
  return Index < 5 ? kColours[Index] : 0;
}

// Three double-byte characters cut to 5 bytes leave 4. A lead byte at the very end counts as a
// single byte, and a limit of 0 or less gives an empty text.
std::string Twix_ImportantMes::CutToWidth(const std::string& Text, int32_t Bytes) {
  size_t n = 0;
  const size_t limit = Bytes > 0 ? static_cast<size_t>(Bytes) : 0;
  while (n < Text.size()) {
    const size_t step = TickerLeadByte(Text[n]) && n + 1 < Text.size() ? 2 : 1;
    if (n + step > limit) break;
    n += step;
  }
  return Text.substr(0, n);
}

void Twix_ImportantMes::Add(const std::string& Text, uint8_t Colour) {
  int32_t sum = 0;
  for (const TEntry& e : FQueue) sum += static_cast<int32_t>(e.Text.size()) + e.LeadIn;
  if (FQueue.empty()) {
    FScroll = 0;
    FStepTime = wb_NowTime;
  }
  // What still has to pass before the new text. With 29 columns, an empty queue gives a lead-in of
  // 29, 19 remaining columns give 10, and 29 or more give 6.
  const int32_t remaining = sum - FScroll;
  const int32_t lead = remaining >= FColumns ? kMinLeadIn : std::max(FColumns - remaining, kMinLeadIn);
  FQueue.push_back({Text, lead, Colour});
}

void Twix_ImportantMes::Announce(const std::string& Text) {
  FCurrent = Text;
  Add(Text, 0);
}

std::vector<Twix_ImportantMes::TPiece> Twix_ImportantMes::Pieces() const {
  std::vector<TPiece> out;
  int32_t free = FColumns;
  int32_t end = 0;
  for (size_t i = 0; i < FQueue.size(); ++i) {
    const TEntry& e = FQueue[i];
    TPiece piece{std::string(), 0, e.Colour};
    if (i == 0) {
      // The cut counts from the start of the text, so scrolled-off bytes are included: lead-in 29
      // and scroll 31 cut at 31 bytes, then drop the first 2.
      const std::string cut = CutToWidth(e.Text, free + FScroll - e.LeadIn);
      if (FScroll < e.LeadIn) {
        piece.Text = cut;
        piece.X = (e.LeadIn - FScroll) * kColumnWidth;
      } else {
        const auto gone = static_cast<size_t>(FScroll - e.LeadIn);
        piece.Text = gone < cut.size() ? cut.substr(gone) : std::string();
      }
    } else {
      // A lead-in wider than the free columns gives an empty piece whose end lies past the strip,
      // which ends the loop.
      piece.Text = CutToWidth(e.Text, free - e.LeadIn);
      piece.X = end + e.LeadIn * kColumnWidth;
    }
    end = piece.X + static_cast<int32_t>(piece.Text.size()) * kColumnWidth;
    out.push_back(std::move(piece));
    if (end >= FColumns * kColumnWidth) break;
    // What is left of the strip after this piece: the next one counts its lead-in
    // from the piece's end.
    free = FColumns - end / kColumnWidth;
  }
  return out;
}

void Twix_ImportantMes::DrawTicker() {
  if (FQueue.empty()) {
    // Nothing announced yet: nothing to scroll again.
    if (!FCurrent.empty()) Add(FCurrent, 0);
    return;
  }
  const TEntry& first = FQueue.front();
  // The lead-in becomes spaces so that FScroll can index blanks and text alike; the byte it points
  // at decides between a step of one and of two.
  const std::string data = std::string(static_cast<size_t>(first.LeadIn), ' ') + first.Text;
  if (FScroll < static_cast<int32_t>(data.size())) {
    const bool wide = TickerLeadByte(data[static_cast<size_t>(FScroll)]);
    if (!wide && TimePassed(FStepTime, kStepMs)) {
      FScroll += 1;
      FStepTime = wb_NowTime;
    } else if (wide && TimePassed(FStepTime, 2 * kStepMs)) {
      FScroll += 2;
      FStepTime = wb_NowTime;
    }
  }
  if (FScroll >= static_cast<int32_t>(data.size())) {
    // The erase ends the life of first, so nothing below may use it.
    FQueue.erase(FQueue.begin());
    FScroll = 0;
  }
  // The return comes after the stepping, so messages keep moving while the map covers the strip.
  if (wb_MenuHandler && wb_MenuHandler->MapOpen) return;
  // The strip follows the control panel's second log: above it while it shows, at
  // the screen's foot while it is hidden, and not at all at the last step.
  const uint8_t layout = wb_ControlForm ? wb_ControlForm->FLogStep : 0;
  int32_t y = 0;
  if (layout == 0) {
    if (!wb_NoteForm2) return;
    y = wb_NoteForm2->Top - 22;
  } else if (layout == 1) {
    y = 578;
  } else {
    return;
  }
  IWidgetPaint& p = WidgetPaint();
  for (const TPiece& piece : Pieces())
    if (!piece.Text.empty())
      p.DrawText(0, Left + 10 + piece.X, y, 1, piece.Text, kFontHeight, 270, kShadow, ColourOf(piece.Colour), 0);
}

void Twix_ImportantMes::Paint() {
  WidgetPaint().DrawPicture(FBack, Left, Top, true);
  if (FActive) DrawTicker();
}
