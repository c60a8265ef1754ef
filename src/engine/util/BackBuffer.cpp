/*
 * Holds one global surface pointer that is handed out but never freed.
 */
#include "engine/util/BackBuffer.h"

namespace {
TDirectDrawSurface* gBackBuffer = nullptr;
}  // namespace

TDirectDrawSurface* GameBackBuffer() { return gBackBuffer; }
void SetGameBackBuffer(TDirectDrawSurface* surface) { gBackBuffer = surface; }
