#include "platform/DXDraw.h"

#include "platform/Host.h"

TDXDraw::~TDXDraw() {
  // The events belong to a form that may be gone by now: finalise quietly.
  OnFinalize = nullptr;
  OnFinalizeSurface = nullptr;
  Finalize();
}

bool TDXDraw::Initialize() {
  if (FInitialized) Finalize();
  if (!FWindowOpen) {
    if (!Host().OpenWindow(DisplayWidth, DisplayHeight, FullScreen)) return false;
    FWindowOpen = true;
  } else {
    Host().SetFullScreen(FullScreen);
  }
  FBackBuffer.SetSize(DisplayWidth, DisplayHeight);
  FInitialized = true;
  if (OnInitialize) OnInitialize();
  if (OnInitializeSurface) OnInitializeSurface();
  return true;
}

void TDXDraw::Finalize() {
  if (!FInitialized) return;
  FInitialized = false;
  if (OnFinalizeSurface) OnFinalizeSurface();
  if (OnFinalize) OnFinalize();
  FBackBuffer.SetSize(0, 0);
}

bool TDXDraw::CanDraw() const { return FInitialized && Host().CanDraw(); }

void TDXDraw::Flip() {
  if (!CanDraw()) return;
  Host().Present(FBackBuffer.Bits(), FBackBuffer.Width(), FBackBuffer.Height(), FBackBuffer.Pitch());
}
