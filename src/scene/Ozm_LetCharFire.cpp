/*
 * Writes texts over the map with animated sparks, one for each dot of the glyphs. TTextFireShow
 * gives a text a free slot; Prepare sets the origin and the line tables, and SetText then lays out
 * the characters and creates the sparks of all lines. Run takes the text through a wait, the
 * flight of the first line's sparks, the lines shown in turn as pages at the same place, and the
 * removal of the sparks in random order. Launching and removal share one cursor, which therefore
 * returns to 0 in between.
 */
#include "scene/Ozm_LetCharFire.h"

#include <algorithm>
#include <cmath>

#include "engine/pictures/CachePicDB.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/FlightStep.h"
#include "scene/MapCtrl.h"
#include "scene/ParticleSystem.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "scene/SceneStayState.h"

namespace {

constexpr int32_t kDotSpacing = 5;
constexpr uint32_t kWaitBeforeFlight = 2000;
constexpr uint32_t kBatchInterval = 60;
constexpr uint32_t kFrameInterval = 300;
// A page whose line has no dot of its own has no spark to flip it: it flips after
// about the time four frame steps take.
constexpr uint32_t kBarePageTime = 1200;

struct TStyle {
  int32_t FullW, FullH, HalfW, HalfH;  // glyph dots
  int32_t FullCell, HalfCell, CellRows;
  int32_t OriginDX, OriginDY;
  int32_t FlightDX, FlightDY;
  int32_t FlightSpeed;
  size_t RemoveBatch;
};
// The origin offsets roughly centre a line on X: four full cells of style 1 take 4 * 18 * 5 = 360
// pixels against an offset of -185, those of style 2 take 4 * 24 * 5 = 480 against -250. Style 1
// cells are larger than their glyphs, which leaves gaps between characters.
constexpr TStyle kStyles[2] = {
    {16, 15, 8, 15, 18, 10, 17, -185, -260, 170, -20, 120, 30},
    {24, 24, 16, 24, 24, 16, 24, -250, -300, 210, -20, 250, 50},
};
const TStyle& StyleOf(uint8_t Style) { return kStyles[Style == 2 ? 1 : 0]; }

int32_t ViewX() { return wb_MapCtrl ? wb_MapCtrl->FViewX : 0; }
int32_t ViewY() { return wb_MapCtrl ? wb_MapCtrl->FViewY : 0; }

// Every number 0..N-1 once, in the order Random(N) first draws them.
std::vector<int32_t> RandomOrder(int32_t N) {
  std::vector<int32_t> order;
  order.reserve(static_cast<size_t>(N));
  std::vector<bool> seen(static_cast<size_t>(N));
  // Numbers already seen are drawn again, so this usually takes more than N draws. With N 0 the
  // loop is skipped.
  while (static_cast<int32_t>(order.size()) < N) {
    const int32_t k = Random(N);
    if (seen[static_cast<size_t>(k)]) continue;
    seen[static_cast<size_t>(k)] = true;
    order.push_back(k);
  }
  return order;
}

// One laid-out character: its line (0-based), cell width and dots (row by row).
struct TCharCell {
  int32_t Line = 0;
  int32_t Width = 0;
  std::vector<uint8_t> Dots;
};

// The cell of a glyph whose rows are Bits (each row in whole bytes, leftmost dot in
// bit 0x80); null bits give an empty cell.
std::vector<uint8_t> CellOf(const uint8_t* Bits, int32_t GlyphW, int32_t GlyphH, int32_t CellW, int32_t CellH) {
  std::vector<uint8_t> cell(static_cast<size_t>(CellW * CellH));
  if (!Bits) return cell;
  // A 24-dot row takes 3 bytes. Dot x = 10 is in byte 1 under the mask 0x80 >> 2 = 0x20.
  const int32_t rowBytes = (GlyphW + 7) / 8;
  for (int32_t y = 0; y < GlyphH && y < CellH; ++y)
    for (int32_t x = 0; x < GlyphW && x < CellW; ++x)
      if (Bits[y * rowBytes + x / 8] & (0x80 >> (x % 8))) cell[static_cast<size_t>(y * CellW + x)] = 1;
  return cell;
}

}  // namespace

uint16_t CharFireGlyphIndex(uint8_t Lead, uint8_t Trail) { return GlyphIndex(Lead, Trail); }

// ---- One dot ----

TOzm_CharFire::TOzm_CharFire(uint8_t Colour, uint8_t Variant, int Picture)
    : FRow(static_cast<uint8_t>(Variant == 2 || Variant == 4 ? Colour + 6 : Colour)), FVariant(Variant),
      FPicture(Picture) {}

void TOzm_CharFire::Fly() {
  if (FState != 2) return;
  if (FlightStep(FFromX, FFromY, FTargetX, FTargetY, FSpeed, wb_NowTime - FLaunchTime, FX, FY)) FState = 1;
}

// Draws with the rectangle left by the previous call, then works out the next one. The frames
// advance even without a target, because the returned wrap is what turns the pages.
bool TOzm_CharFire::Draw(int32_t ViewX, int32_t ViewY, TDirectDrawSurface* Target) {
  if (Target && wb_CachePicDB) wb_CachePicDB->DrawPictureRect(FPicture, *Target, FX - ViewX, FY - ViewY, FSrcRect, true);
  bool wrapped = false;
  if (TimePassed(FFrameTime, kFrameInterval)) {
    FFrameTime = wb_NowTime;
    if (++FFrame >= FFrameCount) {
      FFrame = 0;
      wrapped = true;
    }
  }
  const int32_t c = CellSize();
  // FRow counts from 1. Variants 2 and 4 use the row six below the colour's own: colour 5 gives
  // row 5 or row 11.
  FSrcRect = TRect{FFrame * c, (FRow - 1) * c, (FFrame + 1) * c, FRow * c};
  return wrapped;
}

// ---- One text ----

TOzm_LetCharFire::TOzm_LetCharFire(uint8_t Slot) : FSlot(Slot) {}
TOzm_LetCharFire::~TOzm_LetCharFire() = default;

// Must run before SetText, which relies on the origin and adds to the line widths zeroed here. The
// text's length must already be in the stay's show, as the number of lines is taken from it.
void TOzm_LetCharFire::Prepare(uint8_t Style, int32_t X, int32_t Y) {
  FStyle = Style == 2 ? 2 : 1;
  const size_t slot = static_cast<size_t>(std::clamp<int>(FSlot, 1, TTextFireShow::kSlots) - 1);
  // Read without a blank outside the world: the show starting this fire may be that blank.
  const TSceneStayState* stay = SessionState<TSceneStayState>();
  const int32_t n = stay ? stay->wb_TextFireShow.TextLength[slot] : 0;
  // Rounds up, so 9 bytes give two lines; an empty text still gets one, which keeps the line
  // tables from being empty.
  FLines = static_cast<uint8_t>(std::clamp((n + kBytesPerLine - 1) / kBytesPerLine, 1, kMaxLines));
  const TStyle& s = StyleOf(FStyle);
  FOriginX = X + s.OriginDX;
  FOriginY = Y + s.OriginDY;
  // The large style's offsets can push the origin off the map's top or left edge; that axis then
  // starts at the given point itself: X 200 would give -50, so 200 is used.
  if (FStyle == 2) {
    if (FOriginX < 1) FOriginX = X;
    if (FOriginY < 1) FOriginY = Y;
  }
  FLineWidths.assign(static_cast<size_t>(FLines), 0);
  FLineEnds.assign(static_cast<size_t>(FLines), -1);
  FLineStarts.assign(static_cast<size_t>(FLines), 0);
}

void TOzm_LetCharFire::SetText(uint8_t Colour, uint8_t Style, const std::string& Text) {
  FStyle = Style == 2 ? 2 : 1;
  FColour = FStyle == 2 ? 5 : Colour;
  FStartTime = wb_NowTime;
  const TStyle& s = StyleOf(FStyle);
  const bool large = FStyle == 2;

  // Layout: a character belongs to the line within whose eight bytes it ends.
  std::vector<TCharCell> cells;
  const size_t length = Text.size();
  size_t p = 0;  // 0-based position of the next character
  int32_t line = 0;
  while (p < length) {
    const uint8_t a = static_cast<uint8_t>(Text[p]);
    // A character Big5 lacks (the ideographic space) is a full-width gap of no dots.
    const TGlyphRead read = ReadGlyph(Text.data() + p, length - p);
    const bool blank = read.Blank;
    const auto glyph = static_cast<uint16_t>(read.Glyph);
    const bool full = blank || glyph <= kLastGlyph;
    const size_t end = p + (full ? 2 : 1);
    // Texts longer than twelve lines are cut on a character boundary.
    if (end > static_cast<size_t>(kMaxBytes)) break;
    // Lines are counted in bytes from the start of the text. A two-byte character starting at byte
    // 7 ends at 9, past 8, and moves whole to the next line, whose limit stays 16. No character is
    // longer than two bytes, so one step is enough.
    if (static_cast<int32_t>(end) > (line + 1) * kBytesPerLine) ++line;
    // Prepare sized the tables from the stored length; they grow here if the text turns out to
    // need more lines.
    if (line >= static_cast<int32_t>(FLineWidths.size())) {
      FLineWidths.resize(static_cast<size_t>(line) + 1, 0);
      FLineEnds.resize(static_cast<size_t>(line) + 1, -1);
      FLineStarts.resize(static_cast<size_t>(line) + 1, 0);
    }
    TCharCell c;
    c.Line = line;
    if (full) {
      c.Width = s.FullCell;
      c.Dots = CellOf(blank ? nullptr : FullGlyphBits(large, glyph), s.FullW, s.FullH, s.FullCell, s.CellRows);
      ++FFullCount;
    } else {
      c.Width = s.HalfCell;
      c.Dots = CellOf(HalfGlyphBits(large, a), s.HalfW, s.HalfH, s.HalfCell, s.CellRows);
      ++FHalfCount;
    }
    FLineWidths[static_cast<size_t>(line)] += c.Width;
    cells.push_back(std::move(c));
    ++FCharCount;
    p = end;
  }
  FLines = static_cast<uint8_t>(std::max<size_t>(FLineWidths.size(), 1));

  // The strips: the cells of all characters side by side in text order.
  FStripWidth = 0;
  for (const TCharCell& c : cells) FStripWidth += c.Width;
  // One strip per dot row, running through the whole text. Lines are cut out of it later by their
  // widths, so the widths must add up to the strip's width.
  FStrips.assign(static_cast<size_t>(s.CellRows), std::vector<uint8_t>(static_cast<size_t>(FStripWidth)));
  int32_t left = 0;
  for (const TCharCell& c : cells) {
    for (int32_t y = 0; y < s.CellRows; ++y)
      std::copy_n(c.Dots.begin() + y * c.Width, c.Width, FStrips[static_cast<size_t>(y)].begin() + left);
    left += c.Width;
  }

  // The sparks, line by line, row by row, column by column within the line.
  const int picSmall = wb_CachePicDB ? wb_CachePicDB->GetPictureNo("cfr001") : -1;
  const int picLarge = wb_CachePicDB ? wb_CachePicDB->GetPictureNo("cfr002") : -1;
  FSparks.clear();
  FSparkLines.clear();
  int32_t lineLeft = 0;
  // Sparks are stored line by line, so those of the first line come first and the last spark of a
  // line can be found by its index. Run and DrawSpark both depend on this order.
  for (size_t l = 0; l < FLineWidths.size(); ++l) {
    FLineStarts[l] = static_cast<int32_t>(FSparks.size());
    for (int32_t row = 0; row < s.CellRows; ++row)
      for (int32_t col = 0; col < FLineWidths[l]; ++col) {
        if (!FStrips[static_cast<size_t>(row)][static_cast<size_t>(lineLeft + col)]) continue;
        const uint8_t variant = static_cast<uint8_t>(Random(4) + 1);
        auto spark = std::make_unique<TOzm_CharFire>(FColour, variant, variant <= 2 ? picSmall : picLarge);
        // Only the column within the line counts and the line number does not, so every line is
        // laid over the same place and only one may be active at a time.
        spark->FTargetX = FOriginX + col * kDotSpacing;
        spark->FTargetY = FOriginY + row * kDotSpacing;
        // The first line's sparks all wait at one launch point. The other lines are never flown
        // in: they sit on their targets, inactive until their page comes.
        if (l == 0) {
          spark->FX = spark->FFromX = FOriginX + s.FlightDX;
          spark->FY = spark->FFromY = FOriginY + s.FlightDY;
          spark->FActive = true;
          spark->FSpeed = s.FlightSpeed;
        } else {
          spark->FX = spark->FFromX = spark->FTargetX;
          spark->FY = spark->FFromY = spark->FTargetY;
        }
        FSparks.push_back(std::move(spark));
        FSparkLines.push_back(static_cast<int32_t>(l));
      }
    // A line without dots keeps -1, which tells Run to turn its page by time.
    if (static_cast<int32_t>(FSparks.size()) > FLineStarts[l]) FLineEnds[l] = static_cast<int32_t>(FSparks.size()) - 1;
    lineLeft += FLineWidths[l];
  }
  FRemoveOrder = RandomOrder(static_cast<int32_t>(FSparks.size()));
  FLaunchOrder = RandomOrder(FirstLineCount());
  // A first line without dots has nothing to fly in: the pages start at once.
  if (FLaunchOrder.empty()) FLaunched = FShowing = true;
  FPageTime = wb_NowTime;
}

void TOzm_LetCharFire::DrawSpark(int32_t Index, TDirectDrawSurface* Target) {
  TOzm_CharFire* spark = FSparks[static_cast<size_t>(Index)].get();
  if (!spark || !spark->FActive) return;
  const bool wrapped = spark->Draw(ViewX(), ViewY(), Target);
  const int32_t line = FSparkLines[static_cast<size_t>(Index)];
  // The last spark of a line acts as the page's clock: when its frames wrap, a flip is due. During
  // the flight nobody takes the flip up, so a second wrap cancels the first.
  if (wrapped && FLineEnds[static_cast<size_t>(line)] == Index) FFlipPending = !FFlipPending;
}

void TOzm_LetCharFire::ShowNextPage() {
  ++FPage;
  if (FPage >= static_cast<int32_t>(FLineWidths.size())) FPage = 0;
  // Removed sparks leave null entries, as the indexes must keep matching FSparkLines.
  for (size_t i = 0; i < FSparks.size(); ++i)
    if (FSparks[i]) FSparks[i]->FActive = FSparkLines[i] == FPage;
  FPageTime = wb_NowTime;
}

// Returns false only once the text is finished, so the call that removes the last sparks still
// returns true.
bool TOzm_LetCharFire::Run(TDirectDrawSurface* Target) {
  if (FFinished) return false;
  if (!TimePassed(FStartTime, kWaitBeforeFlight - 1)) return true;
  if (!Target) Target = GameBackBuffer();
  const int32_t firstCount = FirstLineCount();

  if (!FShowing) {
    if (!FLaunched && TimePassed(FBatchTime, kBatchInterval)) {
      // Up to 30 sparks start per batch, at least about 60 ms apart: a line of 100 dots needs four
      // batches. Nothing has been removed yet, so the pointers are not null here.
      for (int n = 0; n < 30 && FCursor < FLaunchOrder.size(); ++n, ++FCursor) {
        TOzm_CharFire* spark = FSparks[static_cast<size_t>(FLaunchOrder[FCursor])].get();
        spark->FState = 2;
        spark->FLaunchTime = wb_NowTime;
      }
      if (FCursor >= FLaunchOrder.size()) {
        FLaunched = true;
        // Removal starts from the beginning of its own order with the same cursor.
        FCursor = 0;
      }
      FBatchTime = wb_NowTime;
    }
    bool allRest = true;
    for (int32_t i = 0; i < firstCount; ++i) {
      TOzm_CharFire* spark = FSparks[static_cast<size_t>(i)].get();
      if (!spark || !spark->FActive) continue;
      spark->Fly();
      DrawSpark(i, Target);
      allRest = allRest && spark->FState == 1;
    }
    // Both tests are needed: the sparks must all have been launched and all have arrived. Sparks
    // still waiting are not in state 1 and hold the phase back too.
    if (allRest && FLaunched) {
      FShowing = true;
      FPageTime = wb_NowTime;
    }
    return true;
  }

  for (int32_t i = 0; i < static_cast<int32_t>(FSparks.size()); ++i) DrawSpark(i, Target);
  // The line shown (the first line before the first flip) may have no spark to flip it.
  const int32_t shown = FPage < 0 ? 0 : FPage;
  // Without this a line of blanks would stay up for good, and the flips needed for the removal
  // would not be reached.
  if (FLineEnds[static_cast<size_t>(shown)] < 0 && TimePassed(FPageTime, kBarePageTime)) FFlipPending = true;
  if (FFlipPending) {
    FFlipPending = false;
    ShowNextPage();
    // Stops at 255 so that the counter cannot wrap to 0 and halt the removal; the highest number
    // needed is 4 * 12 = 48.
    if (FPageFlips < 255) ++FPageFlips;
  }

  // The large style shows each line about four times, so three lines need 12 flips; the small
  // style takes 10 flips whatever its length.
  const int32_t flipsNeeded = FStyle == 2 ? 4 * FLines : 10;
  // Pages may go on turning while sparks of all lines disappear, so the text thins out evenly.
  // 1000 sparks of style 1 go in 34 batches, some two seconds.
  if (FPageFlips >= flipsNeeded && TimePassed(FBatchTime, kBatchInterval)) {
    const size_t batch = StyleOf(FStyle).RemoveBatch;
    for (size_t n = 0; n < batch && FCursor < FRemoveOrder.size(); ++n, ++FCursor)
      FSparks[static_cast<size_t>(FRemoveOrder[FCursor])].reset();
    // With no sparks at all the order is empty and the text finishes on the first pass through
    // here.
    if (FCursor >= FRemoveOrder.size()) FFinished = true;
    FBatchTime = wb_NowTime;
  }
  return true;
}

// ---- The show ----

int TTextFireShow::FreeSlot() const {
  for (int i = 0; i < kSlots; ++i)
    if (!Fires[static_cast<size_t>(i)]) return i;
  return -1;
}

bool TTextFireShow::Start(uint8_t Style, int32_t X, int32_t Y, uint8_t Colour, const std::string& Text,
                          int32_t Rockets) {
  const int slot = FreeSlot();
  // Checked before the rockets go up, so a refused text leaves no trace.
  if (slot < 0) return false;
  if (Rockets > 0 && wb_ParticleSystem) wb_ParticleSystem->Burst(X, Y, 0, Rockets);
  const size_t i = static_cast<size_t>(slot);
  // Stored before Prepare runs, which reads it back through the slot number; that number counts
  // from 1, hence the slot + 1 below.
  TextLength[i] = static_cast<int32_t>(std::min<size_t>(Text.size(), 0x7FFFFFFF));
  Fires[i] = std::make_unique<TOzm_LetCharFire>(static_cast<uint8_t>(slot + 1));
  Fires[i]->Prepare(Style, X, Y);
  Fires[i]->SetText(Colour, Style, Text);
  Active = 1;
  return true;
}

int32_t TTextFireShow::RocketsForLength(size_t Length) {
  // Whole groups of eight bytes count: 31 bytes make 3 and give 8 rockets, 32 bytes make 4 and
  // give 16, and from 96 bytes on it is 32.
  const size_t eighths = Length / 8;
  return eighths < 4 ? 8 : eighths < 8 ? 16 : eighths < 12 ? 24 : 32;
}

// Frees running texts at once, whatever their phase, and leaves every slot open for Start.
void TTextFireShow::Clear() {
  for (auto& f : Fires) f.reset();
  TextLength.fill(0);
  Active = 0;
}
