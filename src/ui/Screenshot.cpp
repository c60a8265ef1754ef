/*
 * Finds a file name for a screenshot, captures it and marks it. The text goes onto a copy, so the
 * back buffer stays unchanged, and marking comes last so that the text's pixels carry it too.
 */
#include "ui/Screenshot.h"

#include "platform/Files.h"
#include "platform/Surface.h"
#include "platform/SysUtils.h"
#include "text/Chinese.h"

namespace {
constexpr uint16_t kPureBlue = 0x001F;

uint8_t WithParity(uint8_t v, bool odd) {
  if (((v & 1) != 0) == odd) return v;
  return odd ? static_cast<uint8_t>(v + 1) : static_cast<uint8_t>(v - 1);
}
}  // namespace

std::string FreeScreenshotName(const std::string& prefix) {
  for (int32_t n = kFirstScreenshotNumber; n <= kLastScreenshotNumber; ++n) {
    std::string name = prefix + IntToStr(n) + ".bmp";
    if (!FileExists(name)) return name;
  }
  return {};
}

void MarkScreenshotPixel(uint8_t* bgr, bool phase1) {
  // A pixel of 10, 10, 10 becomes 11, 10, 11 in phase 1 and 10, 11, 10 in phase 0.
  bgr[0] = WithParity(bgr[0], phase1);
  bgr[1] = WithParity(bgr[1], !phase1);
  bgr[2] = WithParity(bgr[2], phase1);
}

void MarkScreenshot(TBitmap24& bitmap) {
  const size_t count = static_cast<size_t>(bitmap.Width) * bitmap.Height;
  // The count runs on across row ends: an even width gives each column one phase, an odd width a
  // checkerboard.
  for (size_t i = 0; i < count; ++i) MarkScreenshotPixel(&bitmap.Pixels[i * 3], i % 2 == 0);
}

TBitmap24 CaptureScreenshot(const TDirectDrawSurface& back, const std::string& line1, const std::string& line2) {
  TDirectDrawSurface copy(back.Width(), back.Height());
  copy.Draw(0, 0, back, false);
  if (wb_Chinese) {
    wb_Chinese->DrawText(0, 0, 1, copy, line1, 16, copy.Width(), 0, kPureBlue, 0);
    wb_Chinese->DrawText(0, 16, 1, copy, line2, 16, copy.Width(), 0, kPureBlue, 0);
  }
  TBitmap24 bitmap = Bitmap24FromSurface(copy);
  MarkScreenshot(bitmap);
  return bitmap;
}
