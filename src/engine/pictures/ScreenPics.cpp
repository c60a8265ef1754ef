#include "engine/pictures/ScreenPics.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>

#include "engine/pictures/RowBlit.h"

Twb_PlainPic* wb_ScreenPic = nullptr;
Twb_PlainPic* wb_LightPic = nullptr;

namespace {
std::unique_ptr<Twb_PlainPic> gScreenPic;
std::unique_ptr<Twb_PlainPic> gLightPic;
// The light narrowed to bytes where reported, and whether every word narrowed since
// the last fill fitted.
std::unique_ptr<uint8_t[]> gLightBytes;
bool gBytesFit = false;
// The bits of every word narrowed since the last fill, ORed: a bound of the bytes.
uint16_t gBytesBits = 0;

// The marks and the pixels they describe; and per row the word of the last fill with
// the steps written since.
int32_t gRowMarks[kScreenPicHeight];
TLightRowKnown gRowsKnown[kScreenPicHeight];
const uint16_t* gMarked = nullptr;
// The word of the last plain fill of the marked picture, kLightRowMixed after the
// dimmed pattern.
int32_t gFilledWord = kLightRowMixed;

const int32_t* MarksOfThePicture() {
  return wb_LightPic && wb_LightPic->Pixels && wb_LightPic->Pixels == gMarked ? gRowMarks : nullptr;
}

// Narrows the words of columns [Left, Right) of rows [Top, Bottom) into the bytes;
// only while the marks describe the picture (a picture put in place of ours may be
// of another size, and its light is read as words anyway).
void Narrow(int Left, int Top, int Right, int Bottom) {
  if (!gLightBytes || !gBytesFit || !MarksOfThePicture()) return;
  const Twb_PlainPic& pic = *wb_LightPic;
  uint16_t widest = 0;
  for (int r = Top; r < Bottom; ++r) {
    const uint16_t* w = pic.Pixels + static_cast<ptrdiff_t>(r) * kScreenPicWidth;
    uint8_t* b = gLightBytes.get() + static_cast<ptrdiff_t>(r) * kScreenPicWidth;
    for (int c = Left; c < Right; ++c) {
      widest |= w[c];
      b[c] = static_cast<uint8_t>(w[c]);
    }
  }
  gBytesBits |= widest;
  if (widest > 0xFF) gBytesFit = false;
}

void MarkRows(int32_t mark) {
  std::fill(std::begin(gRowMarks), std::end(gRowMarks), mark);
  std::fill(std::begin(gRowsKnown), std::end(gRowsKnown), TLightRowKnown{mark, 0});
  gMarked = wb_LightPic->Pixels;
}

void MarkArea(int Left, int Top, int Right, int Bottom) {
  Top = std::max(Top, 0);
  Bottom = std::min(Bottom, kScreenPicHeight);
  Left = std::max(Left, 0);
  Right = std::min(Right, kScreenPicWidth);
  if (Left >= Right) return;
  // The steps the columns touch.
  const int first = Left / kLightRowStep, last = (Right - 1) / kLightRowStep;
  const uint32_t steps = static_cast<uint32_t>((uint64_t{1} << (last + 1)) - (uint64_t{1} << first));
  for (int r = Top; r < Bottom; ++r) {
    gRowMarks[r] = kLightRowMixed;
    gRowsKnown[r].Read |= steps;
  }
  // Whole steps: the rest of a step holds the fill's word, which is read with it.
  Narrow(first * kLightRowStep, Top, std::min((last + 1) * kLightRowStep, kScreenPicWidth), Bottom);
}

// Writes Light into the steps of each row reported since the last fill.
void RefillReported(uint16_t Light) {
  for (int r = 0; r < kScreenPicHeight; ++r) {
    uint32_t steps = gRowsKnown[r].Read;
    uint16_t* row = wb_LightPic->Pixels + static_cast<ptrdiff_t>(r) * kScreenPicWidth;
    while (steps != 0) {
      const int first = std::countr_zero(steps);
      const int past = first + std::countr_one(steps >> first);
      std::fill(row + first * kLightRowStep, row + std::min(past * kLightRowStep, kScreenPicWidth), Light);
      steps = past < 32 ? steps & ~((uint32_t{1} << past) - 1) : 0;
    }
  }
}
}  // namespace

void FillLightPic(uint16_t Light) {
  if (!wb_LightPic || !wb_LightPic->Pixels) return;
  if (RefillReportedLight && MarksOfThePicture() && gFilledWord == Light)
    RefillReported(Light);
  else
    FillRows800(wb_LightPic->Pixels, Light, kScreenPicHeight);
  MarkRows(Light);
  gFilledWord = Light;
  // Every row is one word: no byte is read until a report narrows its steps.
  gBytesFit = Light <= 0xFF;
  gBytesBits = 0;
}

void FillLightPicDiagonal(uint16_t Light) {
  if (!wb_LightPic || !wb_LightPic->Pixels) return;
  FillRowsDiagonal800(wb_LightPic->Pixels, Light, kScreenPicHeight);
  MarkRows(kLightRowMixed);
  gFilledWord = kLightRowMixed;
  gBytesFit = true;
  gBytesBits = 0;
  Narrow(0, 0, kScreenPicWidth, kScreenPicHeight);
}

void LightPicRowsChanged(int Top, int Bottom) { MarkArea(0, Top, kScreenPicWidth, Bottom); }

void LightPicAreaChanged(int Left, int Top, int Right, int Bottom) { MarkArea(Left, Top, Right, Bottom); }

const int32_t* LightRowMarks() { return MarksOfThePicture(); }

const TLightRowKnown* LightRowsKnown() { return LightRowMarks() ? gRowsKnown : nullptr; }

const uint8_t* LightBytes() { return LightRowMarks() && gBytesFit ? gLightBytes.get() : nullptr; }

uint8_t LightBytesBound() { return static_cast<uint8_t>(std::min<uint16_t>(gBytesBits, 0xFF)); }

void CreateScreenPictures() {
  gMarked = nullptr;
  gScreenPic = std::make_unique<Twb_PlainPic>();
  gScreenPic->SetSize(kScreenPicWidth, kScreenPicHeight);
  gLightPic = std::make_unique<Twb_PlainPic>();
  gLightPic->SetSize(kScreenPicWidth, kScreenPicHeight);
  wb_ScreenPic = gScreenPic.get();
  gLightBytes = std::make_unique<uint8_t[]>(static_cast<size_t>(kScreenPicWidth) * kScreenPicHeight);
  gBytesFit = false;
  gBytesBits = 0xFF;
  wb_LightPic = gLightPic.get();
}

void FreeScreenPictures() {
  gMarked = nullptr;
  wb_ScreenPic = nullptr;
  wb_LightPic = nullptr;
  gScreenPic.reset();
  gLightPic.reset();
  gLightBytes.reset();
  gBytesFit = false;
}
