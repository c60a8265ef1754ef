// The martial-art attribute table "dat\KFAtr.dat": a u16 count and 77-byte records.
// Whatever the file holds, the manager keeps the whole records present up to the
// count; a missing file or one without a whole count is shown in a message box and
// leaves the table empty. The lookups find the first record of an art, as a plain
// scan of the file does, and never answer for ids that are not 4 or 6 digits long.
//
// Input: flags byte (file present), the file as a part, then ids (i32) and levels (i32).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "battle/KFManager.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

namespace {

constexpr size_t kRecord = 77;

int32_t IdAt(const std::string& file, size_t i) {
  int32_t id = 0;
  std::memcpy(&id, file.data() + 2 + kRecord * i, 4);
  return id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/KFAtr.dat", present);
  TSC_KFManager kf;
  size_t whole = 0;
  if (file.size() >= 2) {
    const size_t count = static_cast<uint8_t>(file[0]) | static_cast<size_t>(static_cast<uint8_t>(file[1])) << 8;
    whole = std::min(count, (file.size() - 2) / kRecord);
  }
  FUZZ_CHECK(kf.AtrCount == whole && kf.Atrs.size() == whole);
  for (size_t i = 0; i < whole; ++i) FUZZ_CHECK(std::memcmp(&kf.Atrs[i], file.data() + 2 + kRecord * i, kRecord) == 0);
  bool told = false;
  for (const auto& box : host.Host().MessageBoxes()) told = told || box.Text == "no KFAtr.dat";
  FUZZ_CHECK(told == (file.size() < 2));
  for (int k = 0; k < 8 && !in.Empty(); ++k) {
    const int32_t id = static_cast<int32_t>(in.U32());
    const int32_t level = static_cast<int32_t>(in.U32());
    const size_t length = id < 0 ? 0 : std::to_string(id).size();
    const int32_t art = length == 6 ? id / 100 : id;
    int32_t expected = -1;
    if (length == 4 || length == 6)
      for (size_t i = 0; i < whole; ++i)
        if (IdAt(file, i) == art) {
          expected = static_cast<int32_t>(i);
          break;
        }
    const int32_t index = kf.FindArtAttrIndex(id);
    if (length == 4 || length == 6 || length == 0 || length > 7) FUZZ_CHECK(index == expected);
    const double value = kf.GetArtLevelValue(id, level);
    if (index < 0) FUZZ_CHECK(value == -1.0);
    if (expected >= 0) {
      const TKFAtrRec& r = kf.Atrs[static_cast<size_t>(expected)];
      FUZZ_CHECK(kf.GetArtClass(id) == r.ArtClass && kf.GetArtListFlag(id) == r.ListFlag &&
                 kf.GetArtSubKind(id) == r.SubKind);
    } else if (length != 4 && length != 6) {
      FUZZ_CHECK(kf.GetArtClass(id) == 3 && kf.GetArtListFlag(id) == 7 && kf.GetArtSubKind(id) == 0);
    }
    const int32_t stage = TSC_KFManager::GetArtEffectStage(id, level);
    FUZZ_CHECK(stage >= 1 && stage <= 18);
  }
  return 0;
}
