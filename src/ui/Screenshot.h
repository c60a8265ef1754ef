#pragma once
// Screenshots: the free file number, the picture of the back buffer with the date
// and the server written on it in blue, and the marking that every pixel carries.
//
// Marking: the pixels are counted along the rows from the top-left one; even counts
// have phase 1 (blue odd, green even, red odd), odd counts phase 0 (blue even, green
// odd, red even). A channel of the wrong parity moves by one: up when it has to become
// odd, down when it has to become even, so 0 and 255 never overflow.
#include <cstdint>
#include <string>

#include "engine/pictures/Bitmap24.h"

class TDirectDrawSurface;

inline constexpr int32_t kFirstScreenshotNumber = 10001;
inline constexpr int32_t kLastScreenshotNumber = 99999;

// Prefix + n + ".bmp" for the first n from 10001 to 99999 whose file does not exist;
// empty when every one is taken.
std::string FreeScreenshotName(const std::string& prefix);
// One pixel, blue first.
void MarkScreenshotPixel(uint8_t* bgr, bool phase1);
void MarkScreenshot(TBitmap24& bitmap);
// The back buffer as a 24-bit picture with the two lines written at (0, 0) and
// (0, 16) in the 16-pixel font in pure blue (when the font renderer exists), marked.
TBitmap24 CaptureScreenshot(const TDirectDrawSurface& back, const std::string& line1, const std::string& line2);
