/*
 * Raises the drawing as a game event and reports it as not built when unanswered.
 */
#include "world/KongFuEffectLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void DrawKongFuEffect(int32_t EffectNo, int32_t X, int32_t Y, uint8_t Variant) {
  if (!RaiseGameEvent(TKongFuEffectDrawn{EffectNo, X, Y, Variant}))
    NotBuilt("features/martial", "the martial-art effect over a character");
}
