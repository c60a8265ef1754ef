// xwdcheck FILE.xwd WIDTH HEIGHT RRGGBB|any
// Reads an X window dump of the root window (xwd -root) and checks that the pixels
// that differ from the root background (the colour at 0,0) form exactly one
// WIDTH x HEIGHT rectangle, all of colour RRGGBB (or of any colours but the
// background's with "any"): the smoke test's proof that the client's frame reached
// the screen. Exit 0 when it holds, 1 when it does not, 2 on a bad dump.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t Be32(const std::vector<uint8_t>& d, size_t at) {
  return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// The position of the lowest set bit and the width of a channel mask, to scale the
// channel to 8 bits.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const uint32_t max = mask >> shift;
  return ((pixel & mask) >> shift) * 255 / max;
}

int Usage() {
  std::fprintf(stderr, "usage: xwdcheck FILE.xwd WIDTH HEIGHT RRGGBB\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Usage();
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const long wantW = std::strtol(argv[2], nullptr, 10), wantH = std::strtol(argv[3], nullptr, 10);
  const bool anyColour = std::string(argv[4]) == "any";
  const uint32_t wantRgb = anyColour ? 0 : static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 16));
  if (d.size() < 100) {
    std::fprintf(stderr, "xwdcheck: %s: not a window dump\n", argv[1]);
    return 2;
  }
  const uint32_t headerSize = Be32(d, 0), version = Be32(d, 4), format = Be32(d, 8);
  const uint32_t width = Be32(d, 16), height = Be32(d, 20), byteOrder = Be32(d, 28);
  const uint32_t bitsPerPixel = Be32(d, 44), bytesPerLine = Be32(d, 48);
  const uint32_t redMask = Be32(d, 56), greenMask = Be32(d, 60), blueMask = Be32(d, 64);
  const uint32_t colours = Be32(d, 76);
  if (version != 7 || format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || headerSize < 100 ||
      width == 0 || height == 0 || width > 16384 || height > 16384 || colours > 65536) {
    std::fprintf(stderr, "xwdcheck: %s: unsupported dump (version %u, format %u, %u bits)\n", argv[1], version,
                 format, bitsPerPixel);
    return 2;
  }
  const uint64_t dataAt = uint64_t{headerSize} + uint64_t{colours} * 12;
  if (bytesPerLine < width * (bitsPerPixel / 8) || dataAt + uint64_t{bytesPerLine} * height > d.size()) {
    std::fprintf(stderr, "xwdcheck: %s: dump cut short\n", argv[1]);
    return 2;
  }
  auto rgb = [&](uint32_t x, uint32_t y) {
    const size_t at = static_cast<size_t>(dataAt + uint64_t{y} * bytesPerLine + uint64_t{x} * (bitsPerPixel / 8));
    uint32_t p = 0;
    const uint32_t n = bitsPerPixel / 8;
    for (uint32_t i = 0; i < n; ++i) {
      const uint32_t byte = d[at + i];
      p |= byteOrder == 0 ? byte << (8 * i) : byte << (8 * (n - 1 - i));
    }
    return (Channel(p, redMask) << 16) | (Channel(p, greenMask) << 8) | Channel(p, blueMask);
  };

  const uint32_t background = rgb(0, 0);
  uint32_t left = width, top = height, right = 0, bottom = 0;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      if (rgb(x, y) != background) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  if (left >= right) {
    std::printf("xwdcheck: the screen is one colour %06X: nothing was shown\n", background);
    return 1;
  }
  uint64_t wrong = 0;
  for (uint32_t y = top; y < bottom; ++y)
    for (uint32_t x = left; x < right; ++x) wrong += anyColour ? rgb(x, y) == background : rgb(x, y) != wantRgb;
  std::printf("xwdcheck: background %06X, drawn area %ux%u at %u,%u, %llu pixels not as expected\n",
              background, right - left, bottom - top, left, top, static_cast<unsigned long long>(wrong));
  const bool ok = right - left == static_cast<uint32_t>(wantW) && bottom - top == static_cast<uint32_t>(wantH) &&
                  wrong == 0 && (anyColour || background != wantRgb);
  return ok ? 0 : 1;
}
