// The house view's picture property pack ("pic\Qor_Kbjs.pkb") of any length and
// content: at most 2001 records are read, every picture number reaches a record, and
// pictures of the records placed on cells keep every layer sorted and within its 2500
// items.
//
// Input: the file whole.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "scene/QOR_KDraw.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string file = in.Rest();
  static auto view = std::make_unique<TQOR_KDraw>();
  view->ClearDrawLists();
  view->LoadPictureProperties(file);
  FUZZ_CHECK(view->RecordCount() == static_cast<int32_t>(std::min<size_t>(file.size() / 9, 2001)));
  for (int32_t i = 0; i < view->RecordCount() && i < 3000; ++i) {
    const uint16_t picture = static_cast<uint16_t>(static_cast<uint8_t>(file[9 * i]) |
                                                   static_cast<uint8_t>(file[9 * i + 1]) << 8);
    const TQOR_KDraw::TPicRecord& r = view->RecordOf(picture);
    FUZZ_CHECK(r.Picture == picture);
    view->AddDrawItem(picture, i % 300 - 5, i / 7, i % 3, static_cast<int16_t>(i % 120));
  }
  for (int32_t layer = 0; layer < 3; ++layer) {
    const TQOR_KDraw::TLayer& l = view->Layer(layer);
    FUZZ_CHECK(l.Count >= 0 && l.Count <= TQOR_KDraw::kLayerItems);
    for (int32_t i = 1; i < l.Count; ++i) {
      const auto& a = l.Items[static_cast<size_t>(i - 1)];
      const auto& b = l.Items[static_cast<size_t>(i)];
      FUZZ_CHECK(a.DepthKey < b.DepthKey || (a.DepthKey == b.DepthKey && a.XKey <= b.XKey));
    }
  }
  return 0;
}
