#include "engine/pictures/ScreenPics.h"

#include <algorithm>
#include <memory>

#include "engine/pictures/RowBlit.h"

Twb_PlainPic* wb_ScreenPic = nullptr;
Twb_PlainPic* wb_LightPic = nullptr;

namespace {
std::unique_ptr<Twb_PlainPic> gScreenPic;
std::unique_ptr<Twb_PlainPic> gLightPic;

// The marks and the pixels they describe; and per row the word of the last fill with
// the steps written since.
int32_t gRowMarks[kScreenPicHeight];
TLightRowKnown gRowsKnown[kScreenPicHeight];
const uint16_t* gMarked = nullptr;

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
}
}  // namespace

void FillLightPic(uint16_t Light) {
  if (!wb_LightPic || !wb_LightPic->Pixels) return;
  FillRows800(wb_LightPic->Pixels, Light, kScreenPicHeight);
  MarkRows(Light);
}

void FillLightPicDiagonal(uint16_t Light) {
  if (!wb_LightPic || !wb_LightPic->Pixels) return;
  FillRowsDiagonal800(wb_LightPic->Pixels, Light, kScreenPicHeight);
  MarkRows(kLightRowMixed);
}

void LightPicRowsChanged(int Top, int Bottom) { MarkArea(0, Top, kScreenPicWidth, Bottom); }

void LightPicAreaChanged(int Left, int Top, int Right, int Bottom) { MarkArea(Left, Top, Right, Bottom); }

const int32_t* LightRowMarks() {
  return wb_LightPic && wb_LightPic->Pixels && wb_LightPic->Pixels == gMarked ? gRowMarks : nullptr;
}

const TLightRowKnown* LightRowsKnown() { return LightRowMarks() ? gRowsKnown : nullptr; }

void CreateScreenPictures() {
  gMarked = nullptr;
  gScreenPic = std::make_unique<Twb_PlainPic>();
  gScreenPic->SetSize(kScreenPicWidth, kScreenPicHeight);
  gLightPic = std::make_unique<Twb_PlainPic>();
  gLightPic->SetSize(kScreenPicWidth, kScreenPicHeight);
  wb_ScreenPic = gScreenPic.get();
  wb_LightPic = gLightPic.get();
}

void FreeScreenPictures() {
  gMarked = nullptr;
  wb_ScreenPic = nullptr;
  wb_LightPic = nullptr;
  gScreenPic.reset();
  gLightPic.reset();
}
