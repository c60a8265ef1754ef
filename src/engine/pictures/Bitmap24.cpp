/*
 * Turns RGB565 surface pixels into 24-bit pictures and converts those to and from BMP file bytes.
 * In memory the rows run top to bottom without padding; the encoder writes them last row first and
 * pads each, and the decoder undoes both. Both work on bytes in memory; SaveBmp24 passes the
 * encoded bytes on to a file.
 */
#include "engine/pictures/Bitmap24.h"

#include <climits>

#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "platform/Files.h"
#include "platform/Surface.h"

// Negative sides become 0. Pixels is sized from the clamped members, which relies on Width and
// Height being declared before it.
TBitmap24::TBitmap24(int32_t width, int32_t height)
    : Width(width > 0 ? width : 0), Height(height > 0 ? height : 0),
      Pixels(static_cast<size_t>(Width) * Height * 3, 0) {}

TBitmap24 Bitmap24FromSurface(const TDirectDrawSurface& surface) {
  TBitmap24 out(surface.Width(), surface.Height());
  for (int32_t y = 0; y < out.Height; ++y)
    for (int32_t x = 0; x < out.Width; ++x) {
      const uint16_t c = surface.Pixel(x, y);
      const uint32_t r = c >> 11, g = (c >> 5) & 0x3F, b = c & 0x1F;
      uint8_t* p = out.PixelAt(x, y);
      // Five bits widen by repeating the top three: 16 becomes 128 | 4 = 132. Green has six bits
      // and repeats the top two: 32 becomes 128 | 2 = 130.
      p[0] = static_cast<uint8_t>((b << 3) | (b >> 2));
      p[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
      p[2] = static_cast<uint8_t>((r << 3) | (r >> 2));
    }
  return out;
}

std::string EncodeBmp24(const TBitmap24& bitmap) {
  // Rounds up to a multiple of four: a width of 5 has 15 data bytes and a row of 16.
  const uint32_t rowBytes = (static_cast<uint32_t>(bitmap.Width) * 3 + 3) & ~3u;
  const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(bitmap.Height);
  constexpr uint32_t kHeaders = 14 + 40;
  std::string out;
  out.reserve(kHeaders + imageBytes);
  out += "BM";
  out += IntToBytes(kHeaders + imageBytes);
  out += IntToBytes(0);
  out += IntToBytes(kHeaders);
  out += IntToBytes(40);
  out += IntToBytes(static_cast<uint32_t>(bitmap.Width));
  out += IntToBytes(static_cast<uint32_t>(bitmap.Height));
  out += WordToBytes(1);   // planes
  out += WordToBytes(24);  // bits a pixel
  out += IntToBytes(0);   // no compression
  out += IntToBytes(imageBytes);
  out += IntToBytes(0);
  out += IntToBytes(0);
  out += IntToBytes(0);
  out += IntToBytes(0);
  const size_t rowData = static_cast<size_t>(bitmap.Width) * 3;
  for (int32_t y = bitmap.Height - 1; y >= 0; --y) {
    // A width of 0 leaves Pixels empty, and PixelAt would then index past its end.
    if (rowData) out.append(reinterpret_cast<const char*>(bitmap.PixelAt(0, y)), rowData);
    out.append(rowBytes - rowData, '\0');
  }
  return out;
}

bool SaveBmp24(const std::string& fileName, const TBitmap24& bitmap) {
  if (WriteWholeFile(fileName, EncodeBmp24(bitmap))) return true;
  WriteErrorLog("cannot write the picture " + fileName);
  return false;
}

namespace {
// Needs four bytes from at on. The casts through uint8_t keep bytes of 0x80 and up from
// sign-extending.
uint32_t BmpU32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
constexpr int32_t kBmpMaxSide = 4096;
}  // namespace

std::optional<TBitmap24> DecodeBmp24(std::string_view bytes) {
  constexpr size_t kHeaders = 14 + 40;
  if (bytes.size() < kHeaders || bytes.substr(0, 2) != "BM") return std::nullopt;
  const uint32_t dataAt = BmpU32(bytes, 10);
  const uint32_t infoSize = BmpU32(bytes, 14);
  const int32_t width = static_cast<int32_t>(BmpU32(bytes, 18));
  const int32_t rawHeight = static_cast<int32_t>(BmpU32(bytes, 22));
  const uint32_t planesAndBits = BmpU32(bytes, 26);
  const uint32_t compression = BmpU32(bytes, 30);
  if (infoSize < 40 || planesAndBits != (1u | 24u << 16) || compression != 0) return std::nullopt;
  // Negating INT32_MIN overflows, so it is refused before the sign is taken off.
  if (rawHeight == INT32_MIN) return std::nullopt;
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width > kBmpMaxSide || height > kBmpMaxSide) return std::nullopt;
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  // The first test keeps the subtraction from wrapping, and dividing avoids a large product. The
  // padding of the last row has to be present as well.
  if (dataAt > bytes.size() || (bytes.size() - dataAt) / rowBytes < static_cast<size_t>(height)) return std::nullopt;
  TBitmap24 out(width, height);
  const size_t rowData = static_cast<size_t>(width) * 3;
  for (int32_t row = 0; row < height; ++row) {
    // In a bottom-up file of height 3, file row 0 lands in y 2 and file row 2 in y 0.
    const int32_t y = topDown ? row : height - 1 - row;
    bytes.substr(dataAt + rowBytes * static_cast<size_t>(row), rowData).copy(reinterpret_cast<char*>(out.PixelAt(0, y)), rowData);
  }
  return out;
}
