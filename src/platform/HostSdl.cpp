/*
 * Puts software-drawn frames on screen through SDL: one window, one renderer and one streaming
 * RGB565 texture. CreateSdlHost starts SDL before it makes the host, and the host's destructor
 * closes the window and shuts SDL down, so the host's lifetime is SDL's. Present and CanDraw rest
 * on what OpenWindow built and do no drawing work without it.
 */
#include "platform/HostSdl.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

class THostSdl final : public IHost {
 public:
  ~THostSdl() override {
    CloseWindow();
    SDL_Quit();
  }
  const char* Name() const override { return "sdl"; }

  bool OpenWindow(int width, int height, bool fullScreen) override {
    if (FWindow) return true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    FWindow = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!FWindow) return false;
    FRenderer = SDL_CreateRenderer(FWindow, -1, 0);
    if (!FRenderer) return false;
    // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // SDL scales this logical size to the window and keeps its shape: 800x600 in a 1600x900 window
    // is shown at 1200x900 with a 200-pixel bar on each side.
    SDL_RenderSetLogicalSize(FRenderer, width, height);
    FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    FFullScreen = fullScreen;
    return FTexture != nullptr;
  }
  // Goes from the dependent object to its owner: texture, renderer, window. The pointers are
  // cleared because the destructor calls this again after an explicit close.
  void CloseWindow() override {
    if (FTexture) SDL_DestroyTexture(FTexture);
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    if (FWindow) SDL_DestroyWindow(FWindow);
    FTexture = nullptr;
    FRenderer = nullptr;
    FWindow = nullptr;
  }
  void SetCaption(const std::string& gbkText) override {
    if (FWindow) SDL_SetWindowTitle(FWindow, gbkText.c_str());
  }
  void SetFullScreen(bool fullScreen) override {
    FFullScreen = fullScreen;
    if (FWindow) SDL_SetWindowFullscreen(FWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  bool FullScreen() const override { return FFullScreen; }
  bool CanDraw() const override {
    return FWindow && !(SDL_GetWindowFlags(FWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  }
  void Present(const uint16_t* pixels, int, int, int pitchBytes) override {
    if (!FTexture) return;
    // The null rectangle means the whole texture, so pixels must cover the full size given to
    // OpenWindow, whatever size is passed here.
    SDL_UpdateTexture(FTexture, nullptr, pixels, pitchBytes);
    SDL_RenderClear(FRenderer);
    SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
    SDL_RenderPresent(FRenderer);
  }
  bool PollEvent(THostEvent& event) override {
    SDL_Event e;
    // Events other than quit are taken off the queue and dropped, so false means the queue is
    // empty.
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        event = THostEvent{};
        event.Kind = THostEventKind::Quit;
        return true;
      }
    }
    return false;
  }
  // With a null event SDL leaves what arrived in the queue, for PollEvent to fetch.
  void WaitForEvents(uint32_t ms) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)); }
  TPoint MousePosition() const override { return FMouse; }
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return (flags & 0xF) == MB_YESNO ? IDYES : IDOK;
  }
  std::string GetClipboardText() override { return {}; }
  void SetClipboardText(const std::string&) override {}
  void SetCursorImage(int, const std::vector<TCursorImage>&, uint32_t) override {}
  void ShowCursorSlot(int) override {}
  void ShowCursor(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  bool OpenAudio(int) override { return false; }
  void CloseAudio() override {}
  void QueueAudio(const int16_t*, size_t) override {}
  size_t QueuedAudioFrames() override { return 0; }
  void OpenURL(const std::string&) override {}

 private:
  SDL_Window* FWindow = nullptr;
  SDL_Renderer* FRenderer = nullptr;
  SDL_Texture* FTexture = nullptr;
  bool FFullScreen = false;
  TPoint FMouse{};
};

}  // namespace

std::unique_ptr<IHost> CreateSdlHost(std::string& whyNot) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  std::fprintf(stderr, "video driver: %s\n", driver ? driver : "(none)");
  return std::make_unique<THostSdl>();
}
