#include "engine/pictures/Mem8bit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"

namespace {

// A bounded reader over the entry.
struct TReader {
  std::span<const uint8_t> Data;
  size_t Pos = 0;
  bool U32(uint32_t& v) {
    if (Data.size() - Pos < 4) return false;
    std::memcpy(&v, Data.data() + Pos, 4);
    Pos += 4;
    return true;
  }
  bool Bytes(size_t n, std::span<const uint8_t>& out) {
    if (Data.size() - Pos < n) return false;
    out = Data.subspan(Pos, n);
    Pos += n;
    return true;
  }
};

constexpr uint32_t kMaxPaletteBytes = 512;

}  // namespace

bool Twb_Mem8bit::LoadFromBytes(const std::string& Entry) {
  return LoadFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(Entry.data()), Entry.size()));
}

bool Twb_Mem8bit::AllocPixels() { return Allocate(Width, Height); }

bool Twb_Mem8bit::LoadFromBytes(std::span<const uint8_t> Entry) {
  TReader in{Entry};
  uint32_t w = 0, h = 0, ox = 0, oy = 0, paletteBytes = 0, packedBytes = 0;
  std::span<const uint8_t> paletteData, packed;
  const auto fail = [&](const std::string& why) {
    EngineLogError("8-bit picture entry damaged (" + IntToStr(static_cast<int64_t>(Entry.size())) +
                    " bytes): " + why);
    return false;
  };
  if (!in.U32(w) || !in.U32(h) || !in.U32(ox) || !in.U32(oy) || !in.U32(paletteBytes))
    return fail("short header");
  if (w > INT32_MAX || h > INT32_MAX) return fail("size out of range");
  if (paletteBytes > kMaxPaletteBytes)
    return fail("palette of " + IntToStr(paletteBytes) + " bytes");
  if (!in.Bytes(paletteBytes, paletteData)) return fail("short palette");
  if (!in.U32(packedBytes) || !in.Bytes(packedBytes, packed)) return fail("short packed rows");
  // Two packed bytes make at most 255 pixels, so a size beyond that is a damaged
  // header; it would otherwise have us allocate and fill up to 2 GB.
  if (2 * uint64_t{w} * h > 255 * uint64_t{packedBytes})
    return fail(IntToStr(w) + " x " + IntToStr(h) + " pixels from " + IntToStr(packedBytes) +
                " packed bytes");

  // Validated: only now is the old picture replaced.
  const int32_t oldW = Width, oldH = Height;
  Width = static_cast<int32_t>(w);
  Height = static_cast<int32_t>(h);
  if (!AllocPixels()) {
    Width = oldW;
    Height = oldH;
    return false;
  }
  OffsetX = static_cast<int32_t>(ox);
  OffsetY = static_cast<int32_t>(oy);

  // Colours past P / 2 are 0, as are the words of an odd last byte.
  uint16_t palette[256] = {};
  for (size_t k = 0; k + 1 < paletteData.size(); k += 2)
    palette[k / 2] = static_cast<uint16_t>(paletteData[k] | (paletteData[k + 1] << 8));

  if (Width == 0) return true;  // no pixels, however many rows
  std::vector<uint8_t> indexes(static_cast<size_t>(Width) * Height, 0);
  UnpackRows(packed, indexes, Width, Height);
  const uint8_t* idx = indexes.data();
  for (int y = 0; y < Height; ++y) {
    uint16_t* row = Row(y);
    for (int x = 0; x < Width; ++x) row[x] = palette[*idx++];
  }
  return true;
}

void Twb_Mem8bit::UnpackRows(std::span<const uint8_t> Packed, std::span<uint8_t> Indexes, int Width,
                             int Height) {
  if (Width <= 0) return;  // rows of no pixels consume nothing
  size_t in = 0, out = 0;
  const size_t inEnd = Packed.size(), outEnd = Indexes.size();
  for (int y = 0; y < Height && in < inEnd; ++y) {
    int64_t count = 0;
    while (count < Width && in < inEnd) {
      const uint8_t n = Packed[in++];
      if (n != 0) {
        if (in >= inEnd) return;
        const uint8_t v = Packed[in++];
        // A run may pass its row: the output runs on, so the next rows start later.
        const size_t fill = std::min<size_t>(n, outEnd - std::min(out, outEnd));
        if (fill > 0) std::memset(Indexes.data() + out, v, fill);
        out += n;
        count += n;
      } else {
        const size_t want = static_cast<size_t>(Width - count);
        const size_t have = std::min(want, inEnd - in);
        const size_t copy = std::min(have, outEnd - std::min(out, outEnd));
        if (copy > 0) std::memcpy(Indexes.data() + out, Packed.data() + in, copy);
        in += have;
        out += want;
        break;
      }
    }
  }
}
