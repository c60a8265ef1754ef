// Raw RGB565 picture entries: u32 width, u32 height, the pixels. A picture that loads
// holds exactly the input's words; a refused one leaves the picture it replaced whole.
// The input is the key colour (u16), the entry as a part, then a script of draws.
#include <string>

#include "common/DrawCheck.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/pictures/PlainPic.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint16_t key = in.U16();
  const std::string entry = in.Part();
  auto le32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(entry[at + i]);
    return v;
  };
  const bool fits = entry.size() >= 8 && le32(0) <= INT32_MAX && le32(4) <= INT32_MAX &&
                    uint64_t{le32(0)} * le32(4) * 2 <= entry.size() - 8;

  Twb_PlainPic kept;
  FUZZ_CHECK(kept.SetSize(3, 2));
  for (int i = 0; i < 6; ++i) kept.At(i % 3, i / 3) = static_cast<uint16_t>(i + 1);
  Twb_PlainPic pic;
  for (Twb_PlainPic* p : {&pic, &kept}) {
    const bool ok = p->LoadFromBytes(entry);
    FUZZ_CHECK_MSG(ok == fits, ok ? "loaded an entry too short for its size" : "refused an entry that fits");
  }
  if (!fits) {
    FUZZ_CHECK(kept.Width == 3 && kept.Height == 2);
    for (int i = 0; i < 6; ++i) FUZZ_CHECK(kept.At(i % 3, i / 3) == i + 1);
    return 0;
  }
  FUZZ_CHECK(pic.Width == static_cast<int32_t>(le32(0)) && pic.Height == static_cast<int32_t>(le32(4)));
  for (int y = 0; y < (pic.Width > 0 ? pic.Height : 0); ++y)
    for (int x = 0; x < pic.Width; ++x) {
      const size_t at = 8 + 2 * (static_cast<size_t>(y) * pic.Width + x);
      const uint16_t word = static_cast<uint16_t>(static_cast<uint8_t>(entry[at]) | static_cast<uint8_t>(entry[at + 1]) << 8);
      FUZZ_CHECK(pic.At(x, y) == word);
      FUZZ_CHECK(kept.At(x, y) == word);
    }
  pic.SetKeyFlags(1);
  pic.SetKeyColor(key);
  fuzz::DrawEveryWay(in, pic);
  return 0;
}
