// The house view's model definition pack ("pic\Qor_Kcbs.pkb") of any length and
// content: the count is cut to the 1001 offsets, every model id reads (an id without a
// definition reads empty, a definition cut short stops where it ends) and no model
// has more than 51 parts.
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
  static auto view = std::make_unique<TQOR_KDraw>();
  view->LoadModelDefinitions(in.Rest());
  FUZZ_CHECK(view->ModelCount() >= 0 && view->ModelCount() <= TQOR_KDraw::kModelIds);
  for (uint32_t id = 0; id <= 0xFFFF; id += id < 1'100 ? 1 : 977) {
    view->ReadModel(static_cast<uint16_t>(id));
    const TQOR_KDraw::TModel& m = view->FModel;
    FUZZ_CHECK(m.PartCount <= TQOR_KDraw::kMaxParts);
    if (static_cast<int32_t>(id) >= view->ModelCount()) FUZZ_CHECK(m.PartCount == 0 && m.Width == 0);
  }
  return 0;
}
