#include "world/LittleGhostLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
std::function<void()>& LittleGhostItemUse() {
  static std::function<void()> use;
  return use;
}
}  // namespace

void SetLittleGhostItemUse(std::function<void()> Use) { LittleGhostItemUse() = std::move(Use); }

void UseLittleGhostItem() {
  if (LittleGhostItemUse()) return LittleGhostItemUse()();
  NotBuilt("features/pets", "the little-ghost window from its item");
}
