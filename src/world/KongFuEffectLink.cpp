#include "world/KongFuEffectLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TKongFuEffectDraw& KongFuEffectDrawRef() {
  static TKongFuEffectDraw draw;
  return draw;
}
}  // namespace

TKongFuEffectDraw SetKongFuEffectDraw(TKongFuEffectDraw Draw) { return std::exchange(KongFuEffectDrawRef(), std::move(Draw)); }

void DrawKongFuEffect(int32_t EffectNo, int32_t X, int32_t Y, uint8_t Variant) {
  if (KongFuEffectDrawRef()) return KongFuEffectDrawRef()(EffectNo, X, Y, Variant);
  NotBuilt("features/martial", "the martial-art effect over a character");
}
