#pragma once
// The display: an 800x600 RGB565 back buffer presented by the host. Initialize runs
// OnInitialize then OnInitializeSurface; Finalize runs OnFinalizeSurface then
// OnFinalize. The frame is shown by Flip.
//
// Every tick draws the whole frame anew, so whether anything changed is told by the
// pixels: Flip keeps a copy of the frame it presented last and presents again only a
// frame that differs from it, with the rectangle around what differs, or any frame
// whole once the window may have lost its picture (the host says so) or the display
// was stopped. A still picture then costs one comparison a tick instead of an upload
// and a draw of the window, and a walking figure or a blinking caret uploads its own
// part of the frame, not all of it; scattered changes (snow) go up as the few parts of
// the frame they touch.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Surface.h"

class TDXDraw {
 public:
  TDXDraw() = default;
  ~TDXDraw();
  TDXDraw(const TDXDraw&) = delete;
  TDXDraw& operator=(const TDXDraw&) = delete;

  int DisplayWidth = 800;
  int DisplayHeight = 600;
  bool FullScreen = false;

  // Opens the window the first time and makes the back buffer. False when the host
  // cannot show a window.
  bool Initialize();
  void Finalize();
  bool Initialized() const { return FInitialized; }
  // Drawing is possible: initialised and the window not minimised.
  bool CanDraw() const;

  TDirectDrawSurface& Surface() { return FBackBuffer; }
  void Flip();
  // The pixel format of the display; ours is always 16-bit RGB565.
  static constexpr uint32_t RedMask = 0xF800;
  static constexpr int BitCount = 16;

  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;
  std::function<void()> OnInitializeSurface;
  std::function<void()> OnFinalizeSurface;

 private:
  bool FInitialized = false;
  bool FWindowOpen = false;
  TDirectDrawSurface FBackBuffer;
  // The frame presented last; empty when there is none to compare with.
  std::vector<uint16_t> FShown;
  // The parts of the frame presented last that changed, and the scratch of their search.
  std::vector<TRect> FParts;
  std::vector<uint8_t> FSteps;
};
