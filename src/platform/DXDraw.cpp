#include "platform/DXDraw.h"

#include <algorithm>
#include <cstring>

#include "platform/Host.h"

namespace {

// The parts a changed frame is presented in: bands of kPartRows rows cut into steps
// of kPartColumns pixels. Each band presents the runs of steps in which a row differs,
// narrowed to the rows and columns of the band that do: a few falling flakes then
// cost their own steps, not the box around all of them.
constexpr int kPartRows = 8;
constexpr int kPartColumns = 32;

// Whether two steps of kPartColumns pixels differ: the words of four pixels XORed and
// ORed together, which the compiler turns into a few vector steps without a call.
bool StepDiffers(const uint16_t* a, const uint16_t* b) {
  uint64_t any = 0;
  for (int i = 0; i < kPartColumns / 4; ++i) {
    uint64_t x, y;
    std::memcpy(&x, a + 4 * i, 8);
    std::memcpy(&y, b + 4 * i, 8);
    any |= x ^ y;
  }
  return any != 0;
}

// The pixels of a step that differs as words of four, XORed: a word not 0 holds a
// pixel that differs, in its low bits the first one.
struct TStepDiff {
  uint64_t Words[kPartColumns / 4];
};

void DiffStep(const uint16_t* a, const uint16_t* b, TStepDiff& d) {
  for (int i = 0; i < kPartColumns / 4; ++i) {
    uint64_t x, y;
    std::memcpy(&x, a + 4 * i, 8);
    std::memcpy(&y, b + 4 * i, 8);
    d.Words[i] = x ^ y;
  }
}

// The first and one past the last pixel of a step that differ (the step differs).
int FirstDiffering(const TStepDiff& d) {
  int i = 0;
  while (d.Words[i] == 0) ++i;
  return 4 * i + __builtin_ctzll(d.Words[i]) / 16;
}
int EndDiffering(const TStepDiff& d) {
  int i = kPartColumns / 4 - 1;
  while (d.Words[i] == 0) --i;
  return 4 * i + 4 - __builtin_clzll(d.Words[i]) / 16;
}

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
      // One pass over the row's steps: each that differs is marked and taken into
      // shown; the row's columns run from the first differing pixel of the first such
      // step to the last of the last.
      int left = -1, right = 0;
      for (int step = 0; step < stepCount; ++step) {
        const int from = step * kPartColumns, n = std::min(kPartColumns, width - from);
        int first = 0, end = 0;
        if (n == kPartColumns) {
          if (!StepDiffers(kept + from, row + from)) continue;
          TStepDiff d;
          DiffStep(kept + from, row + from, d);
          first = left < 0 ? FirstDiffering(d) : 0;
          end = EndDiffering(d);
        } else {
          while (first < n && kept[from + first] == row[from + first]) ++first;
          if (first == n) continue;
          end = n;
          while (kept[from + end - 1] == row[from + end - 1]) --end;
        }
        steps[step] = 1;
        if (left < 0) left = from + first;
        right = from + end;
        std::memcpy(kept + from, row + from, static_cast<size_t>(n) * 2);
      }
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
