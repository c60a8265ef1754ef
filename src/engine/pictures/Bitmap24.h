#pragma once
// A 24-bit picture as the screenshots keep it: rows top to bottom, three bytes a pixel
// in the order blue, green, red, and its file form, an uncompressed bottom-up BMP whose
// rows are padded to four bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TDirectDrawSurface;

struct TBitmap24 {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;  // Width * Height * 3

  TBitmap24() = default;
  TBitmap24(int32_t width, int32_t height);
  uint8_t* PixelAt(int32_t x, int32_t y) { return &Pixels[(static_cast<size_t>(y) * Width + x) * 3]; }
  const uint8_t* PixelAt(int32_t x, int32_t y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 3]; }
};

// The surface's RGB565 pixels widened to eight bits a channel by repeating their top
// bits (so 0 stays 0 and a full channel becomes 255).
TBitmap24 Bitmap24FromSurface(const TDirectDrawSurface& surface);
// The BMP file bytes: file header, information header, the rows bottom-up.
std::string EncodeBmp24(const TBitmap24& bitmap);
// Writes the BMP file; false (and a line in the error log) when it cannot be written.
bool SaveBmp24(const std::string& fileName, const TBitmap24& bitmap);
// The picture of a BMP file: uncompressed, 24 bits a pixel, rows bottom-up (a
// positive height) or top-down (a negative one), each padded to four bytes. Nothing
// when the bytes are no such file, its sides are not positive or above 4096, or its
// rows end before the last one.
std::optional<TBitmap24> DecodeBmp24(std::string_view bytes);
