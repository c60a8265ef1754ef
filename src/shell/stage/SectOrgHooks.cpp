// What the sect tables ask of the stage: the listed ids (they hold no honour title).
#include <algorithm>

#include "shell/stage/StageContext.h"

bool TStageContext::IsListedId(int32_t id) const {
  const auto count = static_cast<std::ptrdiff_t>(std::clamp<int32_t>(FIdCount, 0, static_cast<int32_t>(FIds.size())));
  return std::find(FIds.begin(), FIds.begin() + count, static_cast<uint32_t>(id)) != FIds.begin() + count;
}
