/*
 * Owns the pixel memory behind a picture and answers whether a point in it shows. Allocate obtains
 * the new block before releasing the old one, so a failure leaves size, pitch and pixels
 * untouched. FreePixels keeps the size fields, so the point tests must check Pixels as well as the
 * bounds.
 */
#include "engine/pictures/MemSur.h"

#include <cstdint>
#include <limits>
#include <new>

#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"

bool Twb_MemSur::IsTransparentAt(int X, int Y, uint16_t Key) const {
  if (X < 0 || X >= Width || Y < 0 || Y >= Height || Pixels == nullptr) return true;
  return At(X, Y) == Key;
}

bool Twb_MemSur::IsDitherTransparentAt(int X, int Y, uint16_t Key) const {
  if (X < 0 || X >= Width || Y < 0 || Y >= Height || Pixels == nullptr) return true;
  if (((X + Y) & 1) == 0) return true;
  return At(X, Y) == Key;
}

bool Twb_MemSur::Allocate(int64_t width, int64_t height) {
  // Dividing by width avoids an overflowing product: width 65536 allows height 16383, while 16384
  // is refused.
  if (width < 0 || height < 0 ||
      (width != 0 && height > (std::numeric_limits<int32_t>::max() - 8) / 2 / width)) {
    EngineLogError("picture size out of range: " + IntToStr(width) + " x " + IntToStr(height));
    return false;
  }
  const int64_t words = width * height + 4;  // the 8 spare bytes
  std::unique_ptr<uint16_t[]> store(new (std::nothrow) uint16_t[static_cast<size_t>(words)]);
  if (!store) {
    EngineLogError("picture memory not available: " + IntToStr(width) + " x " + IntToStr(height));
    return false;
  }
  FStore = std::move(store);
  Pixels = FStore.get();
  OwnsPixels = true;
  Width = static_cast<int32_t>(width);
  Height = static_cast<int32_t>(height);
  Pitch = static_cast<int32_t>(width * 2);
  return true;
}

void Twb_MemSur::FreePixels() {
  if (OwnsPixels) {
    FStore.reset();
    Pixels = nullptr;
    OwnsPixels = false;
  }
}
