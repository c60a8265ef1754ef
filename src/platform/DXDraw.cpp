#include "platform/DXDraw.h"

#include <algorithm>
#include <cstring>

#include "platform/Host.h"

namespace {

// Of two rows of n pixels that differ, the first and one past the last column where
// they do: in steps of 32 pixels from either end, then pixel by pixel in the step.
void DifferingColumns(const uint16_t* a, const uint16_t* b, int n, int& left, int& right) {
  constexpr int kStep = 32;
  int l = 0;
  while (l + kStep <= n && std::memcmp(a + l, b + l, kStep * 2) == 0) l += kStep;
  while (a[l] == b[l]) ++l;
  int r = n;
  while (r - kStep >= l && std::memcmp(a + r - kStep, b + r - kStep, kStep * 2) == 0) r -= kStep;
  while (a[r - 1] == b[r - 1]) --r;
  left = l;
  right = r;
}

// Makes shown equal to the frame; the rectangle where they differed (empty when they
// did not). Each row is compared whole first: a still frame costs one memcmp a row.
TRect TakeChanged(std::vector<uint16_t>& shown, const TDirectDrawSurface& frame) {
  // The back buffer's rows follow each other without a gap (Pitch is Width * 2).
  const int width = frame.Width(), height = frame.Height();
  const size_t count = static_cast<size_t>(width) * height;
  if (shown.size() != count) {
    shown.assign(frame.Bits(), frame.Bits() + count);
    return Bounds(0, 0, width, height);
  }
  TRect changed{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    const uint16_t* row = frame.Bits() + static_cast<size_t>(y) * width;
    uint16_t* kept = shown.data() + static_cast<size_t>(y) * width;
    if (std::memcmp(kept, row, static_cast<size_t>(width) * 2) == 0) continue;
    int left = 0, right = 0;
    DifferingColumns(kept, row, width, left, right);
    std::memcpy(kept + left, row + left, static_cast<size_t>(right - left) * 2);
    changed.Left = std::min(changed.Left, left);
    changed.Right = std::max(changed.Right, right);
    changed.Top = std::min(changed.Top, y);
    changed.Bottom = y + 1;
  }
  return changed.IsEmpty() ? TRect{} : changed;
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
  TRect changed = TakeChanged(FShown, FBackBuffer);
  if (!Host().FrameKept()) {
    changed = Bounds(0, 0, FBackBuffer.Width(), FBackBuffer.Height());
  } else if (changed.IsEmpty()) {
    return;
  }
  Host().Present(FBackBuffer.Bits(), FBackBuffer.Width(), FBackBuffer.Height(), FBackBuffer.Pitch(), changed);
}
