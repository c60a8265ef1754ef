#include "engine/pictures/ScreenPics.h"

#include <algorithm>
#include <memory>

#include "engine/pictures/RowBlit.h"

Twb_PlainPic* wb_ScreenPic = nullptr;
Twb_PlainPic* wb_LightPic = nullptr;

namespace {
std::unique_ptr<Twb_PlainPic> gScreenPic;
std::unique_ptr<Twb_PlainPic> gLightPic;

// The marks and the pixels they describe.
int32_t gRowMarks[kScreenPicHeight];
const uint16_t* gMarked = nullptr;

void MarkRows(int32_t mark) {
  std::fill(std::begin(gRowMarks), std::end(gRowMarks), mark);
  gMarked = wb_LightPic->Pixels;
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

void LightPicRowsChanged(int Top, int Bottom) {
  Top = std::max(Top, 0);
  Bottom = std::min(Bottom, kScreenPicHeight);
  for (int r = Top; r < Bottom; ++r) gRowMarks[r] = kLightRowMixed;
}

const int32_t* LightRowMarks() {
  return wb_LightPic && wb_LightPic->Pixels && wb_LightPic->Pixels == gMarked ? gRowMarks : nullptr;
}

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
