// Cursor files: still (.cur) and animated (.ani) cursors of any bytes. A cursor loads
// into frames whose sizes, pixel counts and hot spots agree with each other and with
// the limits, or is refused with a reason and no frames.
#include <string>

#include "common/FuzzTarget.h"
#include "platform/CursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  TCursorFile file;
  const TCursorFileResult result = file.Load(data, size);
  if (result != TCursorFileResult::Ok) {
    FUZZ_CHECK(file.Frames().empty());
    FUZZ_CHECK(!file.Error().empty());
    return 0;
  }
  FUZZ_CHECK(!file.Frames().empty() && file.Frames().size() <= TCursorFile::MaxFrames);
  for (const TCursorImage& im : file.Frames()) {
    FUZZ_CHECK(im.Width > 0 && im.Width <= TCursorFile::MaxSide);
    FUZZ_CHECK(im.Height > 0 && im.Height <= TCursorFile::MaxSide);
    FUZZ_CHECK(im.Pixels.size() == static_cast<size_t>(im.Width) * im.Height);
    FUZZ_CHECK(im.HotX >= 0 && im.HotX < im.Width && im.HotY >= 0 && im.HotY < im.Height);
  }
  // The same bytes load the same way again.
  TCursorFile again;
  FUZZ_CHECK(again.Load(data, size) == TCursorFileResult::Ok && again.Frames().size() == file.Frames().size());
  return 0;
}
