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

// The parts a changed frame is presented in: bands of kPartRows rows cut into steps
// of kPartColumns pixels. Each band presents the runs of steps in which a row differs,
// narrowed to the rows and columns of the band that do: a few falling flakes then
// cost their own steps, not the box around all of them.
constexpr int kPartRows = 8;
constexpr int kPartColumns = 32;

// Makes shown equal to the frame; the rectangle where they differed (empty when they
// did not), and in parts the rectangles that hold every pixel that differed. Each row
// is compared whole first: a still frame costs one memcmp a row.
TRect TakeChanged(std::vector<uint16_t>& shown, const TDirectDrawSurface& frame, std::vector<TRect>& parts,
                  std::vector<uint8_t>& steps) {
  // The back buffer's rows follow each other without a gap (Pitch is Width * 2).
  const int width = frame.Width(), height = frame.Height();
  const size_t count = static_cast<size_t>(width) * height;
  parts.clear();
  if (shown.size() != count) {
    shown.assign(frame.Bits(), frame.Bits() + count);
    return Bounds(0, 0, width, height);
  }
  const int stepCount = (width + kPartColumns - 1) / kPartColumns;
  steps.assign(static_cast<size_t>(stepCount), 0);
  TRect changed{width, height, 0, 0};
  for (int top = 0; top < height; top += kPartRows) {
    const int bottom = std::min(top + kPartRows, height);
    TRect band{width, height, 0, 0};
    for (int y = top; y < bottom; ++y) {
      const uint16_t* row = frame.Bits() + static_cast<size_t>(y) * width;
      uint16_t* kept = shown.data() + static_cast<size_t>(y) * width;
      if (std::memcmp(kept, row, static_cast<size_t>(width) * 2) == 0) continue;
      int left = 0, right = 0;
      DifferingColumns(kept, row, width, left, right);
      for (int step = left / kPartColumns; step * kPartColumns < right; ++step) {
        const int from = step * kPartColumns, n = std::min(kPartColumns, width - from);
        if (!steps[step] && std::memcmp(kept + from, row + from, static_cast<size_t>(n) * 2) != 0) steps[step] = 1;
      }
      std::memcpy(kept + left, row + left, static_cast<size_t>(right - left) * 2);
      band.Left = std::min(band.Left, left);
      band.Right = std::max(band.Right, right);
      band.Top = std::min(band.Top, y);
      band.Bottom = y + 1;
    }
    if (band.IsEmpty()) continue;
    for (int step = 0; step < stepCount;) {
      if (!steps[step]) {
        ++step;
        continue;
      }
      const int first = step;
      while (step < stepCount && steps[step]) steps[step++] = 0;
      parts.push_back(TRect{std::max(band.Left, first * kPartColumns), band.Top,
                            std::min(band.Right, step * kPartColumns), band.Bottom});
    }
    changed.Left = std::min(changed.Left, band.Left);
    changed.Right = std::max(changed.Right, band.Right);
    changed.Top = std::min(changed.Top, band.Top);
    changed.Bottom = band.Bottom;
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
  TRect changed = TakeChanged(FShown, FBackBuffer, FParts, FSteps);
  if (!Host().FrameKept()) {
    changed = Bounds(0, 0, FBackBuffer.Width(), FBackBuffer.Height());
    FParts.clear();
  } else if (changed.IsEmpty()) {
    return;
  }
  Host().Present(FBackBuffer.Bits(), FBackBuffer.Width(), FBackBuffer.Height(), FBackBuffer.Pitch(), changed, FParts);
}
