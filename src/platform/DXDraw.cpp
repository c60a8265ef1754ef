#include "platform/DXDraw.h"

#include <algorithm>
#include <cstring>

#include "platform/Host.h"

namespace {

// Makes shown equal to the pixels; whether they differed.
bool TakeIfChanged(std::vector<uint16_t>& shown, const uint16_t* pixels, size_t count) {
  if (shown.size() != count) {
    shown.assign(pixels, pixels + count);
    return true;
  }
  // In blocks, so that a changed frame copies only what changed.
  constexpr size_t kBlock = 2048;
  bool changed = false;
  for (size_t at = 0; at < count; at += kBlock) {
    const size_t n = std::min(kBlock, count - at);
    if (std::memcmp(shown.data() + at, pixels + at, n * 2) != 0) {
      std::memcpy(shown.data() + at, pixels + at, n * 2);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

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
  FShown.clear();
  if (OnFinalizeSurface) OnFinalizeSurface();
  if (OnFinalize) OnFinalize();
  FBackBuffer.SetSize(0, 0);
}

bool TDXDraw::CanDraw() const { return FInitialized && Host().CanDraw(); }

void TDXDraw::Flip() {
  if (!CanDraw()) return;
  const size_t count = static_cast<size_t>(FBackBuffer.Width()) * FBackBuffer.Height();
  if (!TakeIfChanged(FShown, FBackBuffer.Bits(), count) && Host().FrameKept()) return;
  Host().Present(FBackBuffer.Bits(), FBackBuffer.Width(), FBackBuffer.Height(), FBackBuffer.Pitch());
}
