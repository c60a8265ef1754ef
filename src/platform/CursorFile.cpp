#include "platform/CursorFile.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "platform/Bytes.h"

namespace {

int32_t I32(const uint8_t* p) { return static_cast<int32_t>(LoadU32(p)); }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct TDecoded {
  TCursorFileResult Result = TCursorFileResult::Ok;
  std::string Error;
};

TDecoded Bad(TCursorFileResult r, std::string why) { return TDecoded{r, std::move(why)}; }

// One image of an icon directory: BITMAPINFOHEADER (or a later, larger header), the
// palette, the colour rows and the AND mask rows, both bottom-up and padded to 4 bytes.
TDecoded DecodeDib(const uint8_t* data, size_t size, TCursorImage& out) {
  if (size < 40) return Bad(TCursorFileResult::Truncated, "image header cut short");
  const uint32_t headerSize = LoadU32(data);
  if (headerSize < 40) return Bad(TCursorFileResult::Unsupported, "old-style bitmap header");
  if (headerSize > size) return Bad(TCursorFileResult::Truncated, "image header cut short");
  const int32_t width = I32(data + 4);
  const int32_t doubledHeight = I32(data + 8);
  const uint16_t bitCount = LoadU16(data + 14);
  const uint32_t compression = LoadU32(data + 16);
  const uint32_t colorsUsed = LoadU32(data + 32);
  // The height counts the colour rows and the mask rows together.
  if (width <= 0 || width > TCursorFile::MaxSide || doubledHeight <= 0 || doubledHeight % 2 != 0 ||
      doubledHeight / 2 > TCursorFile::MaxSide)
    return Bad(TCursorFileResult::BadFormat, "image size out of range");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
    return Bad(TCursorFileResult::Unsupported, "unsupported bit depth " + std::to_string(bitCount));
  if (compression != 0) return Bad(TCursorFileResult::Unsupported, "compressed image");
  const int height = doubledHeight / 2;

  size_t paletteCount = 0;
  if (bitCount <= 8) {
    const size_t full = size_t{1} << bitCount;
    if (colorsUsed > full) return Bad(TCursorFileResult::BadFormat, "palette larger than the bit depth allows");
    paletteCount = colorsUsed ? colorsUsed : full;
  }
  const size_t paletteOff = headerSize;
  const size_t colorStride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
  const size_t maskStride = (static_cast<size_t>(width) + 31) / 32 * 4;
  const size_t colorOff = paletteOff + paletteCount * 4;
  const size_t maskOff = colorOff + colorStride * height;
  const size_t end = maskOff + maskStride * height;
  if (end > size) return Bad(TCursorFileResult::Truncated, "image rows cut short");

  out.Width = width;
  out.Height = height;
  out.Pixels.assign(static_cast<size_t>(width) * height, 0);
  bool anyAlpha = false;
  for (int row = 0; row < height; ++row) {
    const uint8_t* colors = data + colorOff + colorStride * row;
    uint32_t* dst = out.Pixels.data() + static_cast<size_t>(height - 1 - row) * width;  // bottom-up
    for (int x = 0; x < width; ++x) {
      uint32_t bgra = 0;
      if (bitCount <= 8) {
        const size_t bit = static_cast<size_t>(x) * bitCount;
        const unsigned shift = 8 - bitCount - (bit % 8);
        const unsigned index = (colors[bit / 8] >> shift) & ((1u << bitCount) - 1);
        // An index past a short palette shows black.
        if (index < paletteCount) bgra = LoadU32(data + paletteOff + index * 4) & 0x00FFFFFF;
      } else if (bitCount == 24) {
        const uint8_t* p = colors + x * 3;
        bgra = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16);
      } else {
        bgra = LoadU32(colors + x * 4);
        anyAlpha = anyAlpha || (bgra >> 24) != 0;
      }
      dst[x] = bgra;  // little-endian B, G, R, A is already 0xAARRGGBB
    }
  }
  // A 32-bit image with an alpha channel ignores its mask; every other image takes
  // its transparency from the mask.
  if (bitCount == 32 && anyAlpha) return {};
  for (int row = 0; row < height; ++row) {
    const uint8_t* mask = data + maskOff + maskStride * row;
    uint32_t* dst = out.Pixels.data() + static_cast<size_t>(height - 1 - row) * width;
    for (int x = 0; x < width; ++x) {
      const bool screen = (mask[x / 8] >> (7 - x % 8)) & 1;
      const uint32_t rgb = dst[x] & 0x00FFFFFF;
      if (!screen)
        dst[x] = 0xFF000000 | rgb;
      else if (rgb == 0)
        dst[x] = 0;  // shows the screen
      else
        // Inverts the screen under it, which a colour cursor cannot do: drawn black
        // so that the shape (an I-beam is made of these) stays visible.
        dst[x] = 0xFF000000;
    }
  }
  return {};
}

// An icon directory (cursor type 2, icon type 1): 6-byte header and 16-byte entries.
TDecoded DecodeDirectory(const uint8_t* data, size_t size, TCursorImage& out) {
  if (size < 6) return Bad(TCursorFileResult::Truncated, "directory cut short");
  const uint16_t reserved = LoadU16(data), type = LoadU16(data + 2), count = LoadU16(data + 4);
  if (reserved != 0 || (type != 1 && type != 2)) return Bad(TCursorFileResult::BadFormat, "not a cursor file");
  if (count == 0) return Bad(TCursorFileResult::BadFormat, "no images in the directory");
  if (6 + size_t{count} * 16 > size) return Bad(TCursorFileResult::Truncated, "directory cut short");
  bool sawPng = false;
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t* entry = data + 6 + size_t{i} * 16;
    const uint32_t bytes = LoadU32(entry + 8), offset = LoadU32(entry + 12);
    if (offset > size || bytes > size - offset) return Bad(TCursorFileResult::Truncated, "image outside the file");
    const uint8_t* image = data + offset;
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes >= 8 && std::memcmp(image, kPng, 8) == 0) {
      sawPng = true;
      continue;
    }
    // The first bitmap image is the one we show.
    TDecoded d = DecodeDib(image, bytes, out);
    if (d.Result != TCursorFileResult::Ok) return d;
    if (type == 2) {
      // A hot spot off the picture is clamped onto it (colour cursors refuse it).
      out.HotX = std::min<int>(LoadU16(entry + 4), out.Width - 1);
      out.HotY = std::min<int>(LoadU16(entry + 6), out.Height - 1);
    }
    return {};
  }
  return Bad(sawPng ? TCursorFileResult::Unsupported : TCursorFileResult::BadFormat,
             sawPng ? "only PNG images, which are not supported" : "no image");
}

uint32_t JiffiesToMs(uint32_t jiffies) {
  // Rates count 1/60 s; a rate of 0 is taken as the shortest step.
  const uint64_t ms = (uint64_t{std::max<uint32_t>(jiffies, 1)} * 1000 + 30) / 60;
  return static_cast<uint32_t>(std::min<uint64_t>(ms, UINT32_MAX));
}

}  // namespace

TCursorFileResult TCursorFile::Fail(TCursorFileResult result, std::string why) {
  FFrames.clear();
  FFrameMs = 0;
  FError = std::move(why);
  return result;
}

TCursorFileResult TCursorFile::Load(const uint8_t* data, size_t size) {
  FFrames.clear();
  FFrameMs = 0;
  FError.clear();
  if (!data && size) return Fail(TCursorFileResult::BadFormat, "no data");
  if (size >= 4 && Tag(data, "RIFF")) return LoadAnimated(data, size);
  return LoadStill(data, size);
}

TCursorFileResult TCursorFile::LoadStill(const uint8_t* data, size_t size) {
  TCursorImage image;
  TDecoded d = DecodeDirectory(data, size, image);
  if (d.Result != TCursorFileResult::Ok) return Fail(d.Result, d.Error);
  FFrames.push_back(std::move(image));
  return TCursorFileResult::Ok;
}

TCursorFileResult TCursorFile::LoadAnimated(const uint8_t* data, size_t size) {
  if (size < 12) return Fail(TCursorFileResult::Truncated, "RIFF header cut short");
  if (!Tag(data + 8, "ACON")) return Fail(TCursorFileResult::BadFormat, "RIFF file that is not an animated cursor");
  // Writers get the RIFF length wrong often enough that the file's own end is the limit.
  const size_t end = std::min<size_t>(size, size_t{LoadU32(data + 4)} + 8);

  bool haveHeader = false;
  // The header's frame count is not trusted: the frames present are what we show.
  uint32_t displayRate = 0, flags = 0;
  std::vector<uint32_t> rates, sequence;
  std::vector<TCursorImage> images;

  auto readArray = [&](const uint8_t* p, uint32_t len, std::vector<uint32_t>& into) {
    into.clear();
    for (uint32_t i = 0; i + 4 <= len && into.size() < 65536; i += 4) into.push_back(LoadU32(p + i));
  };

  size_t pos = 12;
  while (pos + 8 <= end) {
    const uint8_t* chunk = data + pos;
    const uint32_t len = LoadU32(chunk + 4);
    if (len > end - pos - 8) return Fail(TCursorFileResult::Truncated, "chunk runs past the end of the file");
    const uint8_t* body = chunk + 8;
    if (Tag(chunk, "anih")) {
      if (len < 36) return Fail(TCursorFileResult::BadFormat, "animation header too short");
      haveHeader = true;
      displayRate = LoadU32(body + 28);
      flags = LoadU32(body + 32);
    } else if (Tag(chunk, "rate")) {
      readArray(body, len, rates);
    } else if (Tag(chunk, "seq ")) {
      readArray(body, len, sequence);
    } else if (Tag(chunk, "LIST") && len >= 4 && Tag(body, "fram")) {
      size_t sub = 4;
      while (sub + 8 <= len) {
        const uint8_t* frame = body + sub;
        const uint32_t frameLen = LoadU32(frame + 4);
        if (frameLen > len - sub - 8) return Fail(TCursorFileResult::Truncated, "frame runs past its list");
        if (Tag(frame, "icon")) {
          if (images.size() >= MaxFrames) return Fail(TCursorFileResult::BadFormat, "too many frames");
          TCursorImage image;
          TDecoded d = DecodeDirectory(frame + 8, frameLen, image);
          if (d.Result != TCursorFileResult::Ok)
            return Fail(d.Result, "frame " + std::to_string(images.size()) + ": " + d.Error);
          images.push_back(std::move(image));
        }
        sub += 8 + size_t{frameLen} + (frameLen & 1);
      }
    }
    pos += 8 + size_t{len} + (len & 1);  // chunks are padded to even lengths
  }

  if (!haveHeader) return Fail(TCursorFileResult::BadFormat, "no animation header");
  if (!(flags & 1)) return Fail(TCursorFileResult::Unsupported, "frames stored as raw bitmaps");
  if (images.empty()) return Fail(TCursorFileResult::BadFormat, "no frames");
  std::vector<uint32_t> steps = sequence;
  if (steps.empty())
    for (uint32_t i = 0; i < images.size(); ++i) steps.push_back(i);
  for (uint32_t index : steps)
    if (index >= images.size()) return Fail(TCursorFileResult::BadFormat, "step names a missing frame");
  std::vector<uint32_t> stepJiffies(steps.size(), std::max<uint32_t>(displayRate, 1));
  if (rates.size() >= steps.size())
    for (size_t i = 0; i < steps.size(); ++i) stepJiffies[i] = std::max<uint32_t>(rates[i], 1);

  // The host shows every frame for one time: steps of different lengths become
  // repeats of a common unit, as long as that stays within the frame limit.
  uint32_t unit = 0;
  for (uint32_t j : stepJiffies) unit = std::gcd(unit, j);
  uint64_t total = 0;
  for (uint32_t j : stepJiffies) total += j / unit;
  if (total > MaxFrames) {
    uint64_t sum = 0;
    for (uint32_t j : stepJiffies) sum += j;
    unit = static_cast<uint32_t>(sum / stepJiffies.size());
    for (uint32_t& j : stepJiffies) j = unit;
    if (steps.size() > MaxFrames) return Fail(TCursorFileResult::BadFormat, "too many steps");
  }
  for (size_t i = 0; i < steps.size(); ++i)
    for (uint32_t r = 0; r < stepJiffies[i] / unit; ++r) FFrames.push_back(images[steps[i]]);
  FFrameMs = JiffiesToMs(unit);
  return TCursorFileResult::Ok;
}
