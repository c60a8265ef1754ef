// The martial-art effect over a character on the map: the figure asks, the martial
// arts' effect cache draws.
#include "battle/KFManager.h"
#include "shell/stage/GameSeams.h"
#include "world/KongFuEffectLink.h"

void InstallKongFuEffectDraw() {
  SetKongFuEffectDraw([](int32_t EffectNo, int32_t X, int32_t Y, uint8_t Variant) {
    TSC_KFManager* kf = wb_KFManager;
    if (!kf) return;
    int32_t actionKind = 0;
    const int32_t index = kf->LoadMoveEffect(EffectNo, actionKind, 0, 0);
    // Outside a battle the effects play at their own pace.
    kf->EffectDelay = 10;
    if (Variant != 0) kf->DrawMoveEffect(X, Y, X, Y, index);
    else kf->DrawMoveEffectEx(X, Y, X, Y, index);
  });
}
