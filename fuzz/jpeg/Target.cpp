// JPEG pictures: open, then decode a rectangle the input chooses, as blue-green-red rows
// and as RGB565. A rectangle decodes exactly as the same part of a whole-picture decode
// (the decoder crops and skips rows, and widens the crop so that chroma smoothing sees
// the same neighbours), and the RGB565 words are those rows converted.
//
// Input: the rectangle (four u16), then the JPEG bytes.
#include <algorithm>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Jpeg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 150000) return 0;
  fuzz::TInput in(data, size);
  const int l = in.U16() % 512, t = in.U16() % 512, w = 1 + in.U16() % 96, h = 1 + in.U16() % 96;
  const std::string bytes = in.Rest();
  TIJL_JpgToBmp dec;
  if (!dec.Open(bytes)) {
    FUZZ_CHECK(!dec.FOpen && dec.Width == 0 && dec.Height == 0);
    std::vector<uint8_t> rows(64);
    FUZZ_CHECK(!dec.Decode(rows, TRect{0, 0, 1, 1}));
    return 0;
  }
  FUZZ_CHECK(dec.Width > 0 && dec.Height > 0 && dec.Channels == 3);
  const TRect rect{std::min(l, dec.Width - 1), std::min(t, dec.Height - 1), 0, 0};
  const TRect r{rect.Left, rect.Top, std::min(rect.Left + w, dec.Width), std::min(rect.Top + h, dec.Height)};
  const int stride = TIJL_JpgToBmp::RowBytes(r.Width());
  std::vector<uint8_t> part(static_cast<size_t>(stride) * r.Height() + 7, 0xEE);
  const bool ok = dec.Decode(part, r);
  FUZZ_CHECK(part.back() == 0xEE);
  if (!ok) {
    FUZZ_CHECK(!dec.FOpen);
    return 0;
  }
  // Rectangles outside the picture, and buffers too small, are refused before decoding.
  std::vector<uint8_t> tiny(3);
  FUZZ_CHECK(!dec.Decode(tiny, TRect{0, 0, 2, 2}));
  FUZZ_CHECK(!dec.Decode(part, TRect{0, 0, dec.Width + 1, 1}));
  FUZZ_CHECK(!dec.Decode(part, TRect{-1, 0, 1, 1}));

  std::vector<uint16_t> words(static_cast<size_t>(r.Width()) * r.Height() + 3, 0x1234);
  FUZZ_CHECK(dec.Open(bytes));
  if (dec.DecodeToRGB565(r, words, r.Width())) {
    std::vector<uint16_t> converted(static_cast<size_t>(r.Width()) * r.Height());
    FUZZ_CHECK(TIJL_JpgToBmp::BitmapToRGB565(part, r.Width(), r.Height(), stride, converted));
    FUZZ_CHECK(std::equal(converted.begin(), converted.end(), words.begin()));
  }
  FUZZ_CHECK(words.back() == 0x1234);

  // The whole picture, where it is small enough to decode at every run.
  if (int64_t{dec.Width} * dec.Height > 256 * 256) return 0;
  FUZZ_CHECK(dec.Open(bytes));
  const int wholeStride = TIJL_JpgToBmp::RowBytes(dec.Width);
  std::vector<uint8_t> whole(static_cast<size_t>(wholeStride) * dec.Height);
  if (!dec.Decode(whole, TRect{0, 0, dec.Width, dec.Height})) return 0;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width() * 3; ++x)
      FUZZ_CHECK_MSG(part[static_cast<size_t>(y) * stride + x] ==
                         whole[static_cast<size_t>(r.Top + y) * wholeStride + r.Left * 3 + x],
                     "rectangle byte " + std::to_string(x) + " of row " + std::to_string(y));
  return 0;
}
