// 8-bit run-length picture entries (engine/pictures/Mem8bit.h), against a plain
// decoder: header and palette checks, then the rows unpacked into an index stream that
// grows as the runs say, read back through the palette. The input is the entry as a
// part, then a script of draws.
#include <string>
#include <vector>

#include "common/DrawCheck.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/pictures/Mem8bit.h"

namespace {

// What the loader is expected to produce. The other fields mean something only when Ok is true,
// because a refused entry returns with whatever had been read by then.
struct TPlain {
  bool Ok = false;
  uint32_t W = 0, H = 0;
  int32_t OX = 0, OY = 0;
  std::vector<uint16_t> Pixels;
};

// Reads the header, the palette and the packed length in file order, and returns with Ok false at
// the first check that fails. Ok is set before the rows are unpacked, so rows that end early do
// not make an entry bad.
TPlain PlainDecode(const std::string& e) {
  TPlain p;
  size_t at = 0;
  auto u32 = [&](uint32_t& v) {
    // at never passes the end of e, so the subtraction cannot wrap round.
    if (e.size() - at < 4) return false;
    v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(e[at + i]);
    at += 4;
    return true;
  };
  uint32_t ox = 0, oy = 0, paletteBytes = 0, packedBytes = 0;
  if (!u32(p.W) || !u32(p.H) || !u32(ox) || !u32(oy) || !u32(paletteBytes)) return p;
  if (p.W > INT32_MAX || p.H > INT32_MAX || paletteBytes > 512 || e.size() - at < paletteBytes) return p;
  uint16_t palette[256] = {};
  // Entries the palette does not reach stay 0, and an odd last byte is dropped: three palette
  // bytes set entry 0 alone.
  for (uint32_t k = 0; k + 1 < paletteBytes; k += 2)
    palette[k / 2] = static_cast<uint16_t>(static_cast<uint8_t>(e[at + k]) | static_cast<uint8_t>(e[at + k + 1]) << 8);
  at += paletteBytes;
  if (!u32(packedBytes) || e.size() - at < packedBytes) return p;
  // A run's two bytes fill at most 255 pixels, so this ties the picture's size to the input before
  // memory is taken for it. Seven packed bytes allow 892 pixels, as 2 * 892 = 1784 is within 255 *
  // 7 = 1785.
  if (2 * uint64_t{p.W} * p.H > 255 * uint64_t{packedBytes}) return p;
  p.Ok = true;
  p.OX = static_cast<int32_t>(ox);
  p.OY = static_cast<int32_t>(oy);
  const std::string packed = e.substr(at, packedBytes);
  // The index stream: a run passing its row pushes the next rows on; what no run
  // reaches stays index 0.
  std::vector<uint8_t> stream;
  auto put = [&](size_t i, uint8_t v) {
    if (i >= stream.size()) stream.resize(i + 1, 0);
    stream[i] = v;
  };
  size_t in = 0, out = 0;
  if (p.W > 0)
    for (uint32_t y = 0; y < p.H && in < packed.size(); ++y) {
      uint64_t count = 0;
      while (count < p.W && in < packed.size()) {
        const uint8_t n = static_cast<uint8_t>(packed[in++]);
        if (n != 0) {
          // A count that ends the data has no value byte and is ignored.
          if (in >= packed.size()) break;
          const uint8_t v = static_cast<uint8_t>(packed[in++]);
          for (int k = 0; k < n; ++k)
            if (out + k < size_t{p.W} * p.H) put(out + k, v);
          // The whole run is counted, and out is not set back at the next row. With W = 4 and H =
          // 3, the bytes 6, 1, 2, 0, 0, 1, 2 put six 1s at 0 to 5; the second row then starts at 6
          // with two 0s, and its literals 1 and 2 land at 8 and 9. Places 10 and 11 stay 0.
          out += n;
          count += n;
        } else {
          // A zero count makes the rest of the row literal; the loop's condition keeps this at
          // least 1.
          const uint64_t want = p.W - count;
          for (uint64_t k = 0; k < want && in < packed.size(); ++k) {
            const uint8_t v = static_cast<uint8_t>(packed[in++]);
            if (out + k < size_t{p.W} * p.H) put(out + k, v);
          }
          out += want;
          break;
        }
      }
    }
  stream.resize(size_t{p.W} * p.H, 0);
  for (uint8_t index : stream) p.Pixels.push_back(palette[index]);
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string entry = in.Part();
  const TPlain plain = PlainDecode(entry);

  Twb_Mem8bit pic;
  // A marker: a refused entry must leave it alone, and a loaded one must replace it with its own
  // offset.
  pic.OffsetX = 77;
  const bool ok = pic.LoadFromBytes(entry);
  FUZZ_CHECK_MSG(ok == plain.Ok, ok ? "loaded a damaged entry" : "refused a sound entry");
  if (!ok) {
    FUZZ_CHECK(pic.Width == 0 && pic.Height == 0 && pic.Pixels == nullptr && pic.OffsetX == 77);
  } else {
    FUZZ_CHECK(pic.Width == static_cast<int32_t>(plain.W) && pic.Height == static_cast<int32_t>(plain.H));
    FUZZ_CHECK(pic.OffsetX == plain.OX && pic.OffsetY == plain.OY);
    if (pic.Width > 0)
      for (int y = 0; y < pic.Height; ++y)
        for (int x = 0; x < pic.Width; ++x)
          FUZZ_CHECK_MSG(pic.At(x, y) == plain.Pixels[static_cast<size_t>(y) * pic.Width + x],
                         "pixel " + std::to_string(x) + "," + std::to_string(y));
  }
  // The rows alone, into buffers of other shapes than the header's.
  const int w = in.Between(-1, 40), h = in.Between(-1, 40);
  // For larger shapes this is only about half of w * h, so the unpacking must respect the buffer's
  // end as well as the shape. A side of -1 counts as 0 here and leaves one byte.
  std::vector<uint8_t> indexes(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) / 2 + 1, 0xEE);
  // Takes the entry from its first byte, header included, even when it was refused. The output is
  // not compared; the call only has to stay within both buffers.
  Twb_Mem8bit::UnpackRows({reinterpret_cast<const uint8_t*>(entry.data()), entry.size()}, indexes, w, h);
  if (ok) {
    pic.SetKeyFlags(1);
    pic.SetKeyColor(0);
    fuzz::DrawEveryWay(in, pic);
  }
  return 0;
}
