#include "world/FamousWarLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
std::function<void(int32_t)>& FamousWarOpener() {
  static std::function<void(int32_t)> opener;
  return opener;
}
}  // namespace

void SetFamousWarOpener(std::function<void(int32_t Parameter)> Opener) { FamousWarOpener() = std::move(Opener); }

void OpenFamousWarWindow(int32_t Parameter) {
  if (FamousWarOpener()) return FamousWarOpener()(Parameter);
  NotBuilt("features/contests", "the famous-sect war's hire window and shop");
}
