#include "platform/sdl/HostSdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/BoxSignals.h"
#include "platform/DrawnMessageBox.h"
#include "platform/DrawnTextDialog.h"
#include "platform/Surface.h"
#include "platform/SystemBox.h"
#include "platform/sdl/HostSdlInput.h"

namespace {

// The frames of one cursor slot as SDL cursors.
struct TCursorSlot {
  std::vector<SDL_Cursor*> Frames;
  uint32_t FrameMs = 0;
};

SDL_Cursor* MakeColorCursor(const TCursorImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height)
    return nullptr;
  // SDL copies the pixels, so the surface may borrow them for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(image.Pixels.data()), image.Width, image.Height, 32, image.Width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(image.HotX, 0, image.Width - 1),
                                             std::clamp(image.HotY, 0, image.Height - 1));
  SDL_FreeSurface(surface);
  return cursor;
}

// The name of the GL driver behind a GL renderer when that driver rasterises on the
// processor (Mesa's llvmpipe and softpipe, on a machine without a GPU); null for any
// other renderer, and when SDL_RENDER_DRIVER chose the renderer.
const char* GlDriverOnProcessor(SDL_Renderer* renderer) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) return nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
  // The GL renderer's context is current once it is made.
  using TGetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return nullptr;
  for (const char* onProcessor : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
    if (std::strstr(name, onProcessor)) return onProcessor;
  return nullptr;
}

class THostSdl final : public IHost {
 public:
  // invisible: the video driver shows nothing (dummy, offscreen), so a box drawn in
  // the window cannot be answered by anyone.
  explicit THostSdl(bool invisible)
      : FInput([](std::string_view utf8) { return Utf8ToGbk(utf8); }), FInvisible(invisible) {}
  ~THostSdl() override {
    CloseAudio();
    SDL_SetCursor(nullptr);
    for (auto& [slot, cursors] : FCursors) FreeSlot(cursors);
    if (FArrow) SDL_FreeCursor(FArrow);
    CloseWindow();
    SDL_Quit();
  }
  const char* Name() const override { return "sdl"; }

  bool OpenWindow(int width, int height, bool fullScreen) override {
    if (FWindow) return true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto makeWindow = [&] {
      FWindow = SDL_CreateWindow(FCaption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 flags);
      return FWindow != nullptr;
    };
    if (!makeWindow()) return Failed("window");
    FRenderer = SDL_CreateRenderer(FWindow, -1, 0);
    if (!FRenderer) return Failed("renderer");
    if (const char* driver = GlDriverOnProcessor(FRenderer)) {
      // Without a GPU the GL driver's threads cost more than the frame: one 800x600
      // picture a changed frame goes faster through SDL's own renderer into a shared
      // memory image of the window system. The window is made anew for it, as the GL
      // renderer has made it a GL window.
      std::fprintf(stderr, "sdl: the GL driver %s draws on the processor: SDL's software renderer instead\n", driver);
      SDL_DestroyRenderer(FRenderer);
      SDL_DestroyWindow(FWindow);
      FRenderer = nullptr;
      FWindow = nullptr;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (!makeWindow()) return Failed("window");
      FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
      if (!FRenderer) return Failed("renderer");
    }
    FFullScreen = fullScreen;
    if (!MakeTexture(width, height)) return Failed("texture");
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(FRenderer, &info) == 0) std::fprintf(stderr, "sdl: renderer %s\n", info.name);
    FKeepsTarget = info.name && std::strcmp(info.name, "software") == 0;
    SDL_StartTextInput();
    return true;
  }
  void CloseWindow() override {
    FKept = false;
    if (FTexture) SDL_DestroyTexture(FTexture);
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    if (FWindow) SDL_DestroyWindow(FWindow);
    FTexture = nullptr;
    FRenderer = nullptr;
    FWindow = nullptr;
  }
  void SetCaption(const std::string& gbkText) override {
    FCaption = GbkToUtf8(gbkText);
    if (FWindow) SDL_SetWindowTitle(FWindow, FCaption.c_str());
  }
  void SetFullScreen(bool fullScreen) override {
    FFullScreen = fullScreen;
    FKept = false;
    if (FWindow) SDL_SetWindowFullscreen(FWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  bool FullScreen() const override { return FFullScreen; }
  bool CanDraw() const override {
    return FWindow && !(SDL_GetWindowFlags(FWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  }
  void Present(const uint16_t* pixels, int width, int height, int pitchBytes, const TRect& changed,
               const std::vector<TRect>& parts) override {
    if (!FRenderer || !pixels || width <= 0 || height <= 0) return;
    const TRect whole = Bounds(0, 0, width, height);
    TRect part = IntersectRect(changed, whole);
    bool fresh = !FKept;
    if (width != FTextureW || height != FTextureH) {
      if (!MakeTexture(width, height)) return;
      part = whole;  // a new texture holds nothing yet
      fresh = true;
    }
    auto upload = [&](const TRect& r) {
      if (r.IsEmpty()) return;
      const SDL_Rect at{r.Left, r.Top, r.Width(), r.Height()};
      const auto* first = reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(r.Top) * pitchBytes +
                          static_cast<size_t>(r.Left) * 2;
      SDL_UpdateTexture(FTexture, &at, first, pitchBytes);
    };
    // SDL's software renderer draws into the window system's image of the window,
    // which keeps the frame before: at one window pixel a frame pixel, only the parts
    // that changed are converted to the window's format and drawn again. Any other
    // renderer's picture is gone after a present: the whole texture goes each time.
    if (!fresh && FKeepsTarget && OneToOne(width, height)) {
      auto redraw = [&](const TRect& r) {
        const TRect inside = IntersectRect(r, part);
        if (inside.IsEmpty()) return;
        upload(inside);
        const SDL_Rect at{inside.Left, inside.Top, inside.Width(), inside.Height()};
        SDL_RenderCopy(FRenderer, FTexture, &at, &at);
      };
      if (parts.empty()) redraw(part);
      for (const TRect& r : parts) redraw(r);
      SDL_RenderPresent(FRenderer);
      FKept = true;
      return;
    }
    // The texture keeps the frame before: only the changed part goes up to it.
    if (fresh || parts.empty()) {
      upload(part);
    } else {
      for (const TRect& r : parts) upload(IntersectRect(r, part));
    }
    SDL_RenderClear(FRenderer);
    SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
    SDL_RenderPresent(FRenderer);
    FKept = true;
  }
  // The window's pixels are the frame's, without scaling.
  bool OneToOne(int width, int height) const {
    int w = 0, h = 0;
    return SDL_GetRendererOutputSize(FRenderer, &w, &h) == 0 && w == width && h == height;
  }
  bool FrameKept() const override { return FKept; }

  bool PollEvent(THostEvent& event) override {
    SDL_Event e;
    while (FPending.empty() && SDL_PollEvent(&e)) {
      // Any change to the window (exposed, resized, shown, restored) may have lost
      // its picture.
      if (e.type == SDL_WINDOWEVENT) FKept = false;
      FInput.Translate(e, FPending);
    }
    if (FPending.empty()) {
      // Once a tick, whether or not a frame is presented.
      StepCursorAnimation();
      return false;
    }
    event = FPending.front();
    FPending.pop_front();
    return true;
  }
  void WaitForEvents(uint32_t ms) override {
    if (FPending.empty()) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  }
  TPoint MousePosition() const override { return FInput.MousePosition(); }

  int MessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags) override {
    // The system's box (or ours, in its own loop) keeps the main loop waiting: a
    // signal has to end the client from here.
    const TModalBoxScope up;
    // On a traditional-Chinese locale the client has turned these texts into Big5.
    const TSystemBoxTexts texts = SystemBoxTexts(gbkText, gbkCaption, FWindow ? SDL_GetWindowTitle(FWindow) : "");
    const std::string& text = texts.Text;
    const std::string& caption = texts.Caption;
    // The system's box may lack a font for Chinese (X11's draws '?'): the terminal gets
    // the text too, in UTF-8.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::vector<SDL_MessageBoxButtonData> buttons;
    const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    int unanswered = IDOK;
    switch (flags & 0xF) {
      case MB_OKCANCEL:
        buttons = {{enter, IDOK, "OK"}, {escape, IDCANCEL, "Cancel"}};
        unanswered = IDCANCEL;
        break;
      case MB_YESNO:
        buttons = {{enter, IDYES, "Yes"}, {escape, IDNO, "No"}};
        unanswered = IDNO;
        break;
      default:
        buttons = {{enter | escape, IDOK, "OK"}};
        break;
    }
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    switch (flags & 0xF0) {
      case MB_ICONERROR: kind = SDL_MESSAGEBOX_ERROR; break;
      case MB_ICONWARNING: kind = SDL_MESSAGEBOX_WARNING; break;
      default: break;
    }
    const SDL_MessageBoxData data{kind | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, FWindow, caption.c_str(), text.c_str(),
                                  static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&data, &answer) != 0) {
      // No box of the system's (no zenity, no message-box service): the client draws
      // its own in its window, so that a halt is always seen.
      std::fprintf(stderr, "sdl: message box not shown (%s), drawn in the window: %s: %s\n", SDL_GetError(),
                   caption.c_str(), text.c_str());
      return DrawnMessageBox(Utf8ToGbk(text), Utf8ToGbk(caption), flags, unanswered);
    }
    // Closed without a button: the cautious answer rather than a yes.
    return answer > 0 ? answer : unanswered;
  }

  int TextDialog(const TTextDialog& dialog) override {
    const TModalBoxScope up;
    // The lines come in the system code page; the box font reads GBK.
    TTextDialog gbk = dialog;
    for (std::string* text : {&gbk.Caption, &gbk.OkLabel, &gbk.CancelLabel}) *text = Utf8ToGbk(SystemTextToUtf8(*text));
    for (std::string& line : gbk.Lines) line = Utf8ToGbk(SystemTextToUtf8(line));
    TDrawnTextDialog box(gbk);
    return DrawnModal(
        TDrawnTextDialog::kWidth, TDrawnTextDialog::kHeight, [&](TDirectDrawSurface& picture) { box.Paint(picture); },
        [&](const SDL_Event& e, int x, int y, bool& changed) {
          const int top = box.TopLine();
          int answer = 0;
          switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
              if (e.button.button == SDL_BUTTON_LEFT) answer = box.Click(x, y);
              break;
            case SDL_MOUSEWHEEL:
              box.Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
              break;
            case SDL_KEYDOWN: {
              static const std::pair<SDL_Keycode, int> keys[] = {
                  {SDLK_UP, VK_UP},     {SDLK_DOWN, VK_DOWN}, {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT},
                  {SDLK_HOME, VK_HOME}, {SDLK_END, VK_END},   {SDLK_ESCAPE, VK_ESCAPE}};
              for (const auto& [sym, vk] : keys)
                if (e.key.keysym.sym == sym) answer = box.Key(vk);
              break;
            }
            default: break;
          }
          changed = box.TopLine() != top;
          return answer;
        },
        IDCANCEL);
  }

  std::string GetClipboardText() override {
    char* utf8 = SDL_GetClipboardText();
    if (!utf8) return {};
    std::string gbk = Utf8ToGbk(utf8);
    SDL_free(utf8);
    return gbk;
  }
  void SetClipboardText(const std::string& gbkText) override {
    SDL_SetClipboardText(GbkToUtf8(gbkText).c_str());
  }

  void SetCursorImage(int slot, const std::vector<TCursorImage>& frames, uint32_t frameMs) override {
    if (slot == 0) return;  // slot 0 is always the system arrow
    TCursorSlot fresh;
    fresh.FrameMs = frameMs;
    for (const TCursorImage& image : frames) {
      SDL_Cursor* c = MakeColorCursor(image);
      if (!c) {
        std::fprintf(stderr, "sdl: cursor slot %d: %s\n", slot, SDL_GetError());
        FreeSlot(fresh);
        return;
      }
      fresh.Frames.push_back(c);
    }
    auto it = FCursors.find(slot);
    TCursorSlot old;
    if (it != FCursors.end()) old = std::move(it->second);
    if (fresh.Frames.empty())
      FCursors.erase(slot);
    else
      FCursors[slot] = std::move(fresh);
    if (slot == FShownSlot) ApplyCursor(true);  // before the old cursors go
    FreeSlot(old);
  }
  void ShowCursorSlot(int slot) override {
    if (slot == FShownSlot) return;
    // Slot -1 hides the pointer (a game that draws its own); any other brings it back,
    // -2 as the arrow.
    if ((slot == -1) != (FShownSlot == -1)) SDL_ShowCursor(slot == -1 ? SDL_DISABLE : SDL_ENABLE);
    FShownSlot = slot;
    if (slot != -1) ApplyCursor(true);
  }
  void ShowCursor(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

  bool OpenAudio(int sampleRate) override {
    CloseAudio();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "sdl: no audio (%s): running silent\n", SDL_GetError());
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts whatever the device wants from our format.
    FAudio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (FAudio == 0) {
      std::fprintf(stderr, "sdl: audio device not opened (%s): running silent\n", SDL_GetError());
      return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::fprintf(stderr, "sdl: audio driver %s, %d Hz\n", driver ? driver : "(none)", sampleRate);
    SDL_PauseAudioDevice(FAudio, 0);
    return true;
  }
  void CloseAudio() override {
    if (FAudio) SDL_CloseAudioDevice(FAudio);
    FAudio = 0;
  }
  void QueueAudio(const int16_t* interleavedStereo, size_t frames) override {
    if (!FAudio || !interleavedStereo || frames == 0) return;
    SDL_QueueAudio(FAudio, interleavedStereo, static_cast<Uint32>(frames * 4));
  }
  size_t QueuedAudioFrames() override { return FAudio ? SDL_GetQueuedAudioSize(FAudio) / 4 : 0; }

  void OpenURL(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "sdl: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
  }

 private:
  // The box drawn over the frame (in a window of its own when none is open yet), in a
  // loop of its own until a button, Enter or Escape answers it.
  int DrawnMessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags, int unanswered) {
    const TDrawnMessageBox box(gbkText, gbkCaption, flags);
    return DrawnModal(
        box.Width(), box.Height(), [&](TDirectDrawSurface& picture) { box.Paint(picture); },
        [&](const SDL_Event& e, int x, int y, bool&) {
          if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) return box.AnswerAt(x, y);
          if (e.type != SDL_KEYDOWN) return 0;
          const SDL_Keycode key = e.key.keysym.sym;
          if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) return box.AnswerForEnter();
          return key == SDLK_ESCAPE ? box.AnswerForEscape() : 0;
        },
        unanswered);
  }

  // A picture painted by paint, shown centred over the frame (in a window of its own
  // when none is open yet), in a loop of its own until handle answers an event (its
  // coordinates already in the picture) or the window closes: then unanswered.
  // handle marks a picture that must be painted again.
  template <class TPaint, class THandle>
  int DrawnModal(int width, int height, TPaint paint, THandle handle, int unanswered) {
    const bool hadWindow = FWindow != nullptr;
    if (!hadWindow && !OpenWindow(800, 600, false)) return unanswered;
    TDirectDrawSurface picture(width, height);
    paint(picture);
    SDL_Texture* texture =
        SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC, width, height);
    int answer = 0;
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, picture.Bits(), picture.Pitch());
      const SDL_Rect at{(FTextureW - width) / 2, (FTextureH - height) / 2, width, height};
      auto show = [&] {
        SDL_RenderClear(FRenderer);
        if (hadWindow) SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
        SDL_RenderCopy(FRenderer, texture, nullptr, &at);
        SDL_RenderPresent(FRenderer);
      };
      show();
      SDL_ShowCursor(SDL_ENABLE);
      bool quit = false;
      while (answer == 0 && !quit) {
        SDL_Event e;
        // Where nobody can see the box, only what is already queued may answer it.
        const bool got = FInvisible ? SDL_PollEvent(&e) != 0 : SDL_WaitEventTimeout(&e, 250) != 0;
        if (!got) {
          if (FInvisible) break;
          continue;
        }
        if (e.type == SDL_QUIT) {
          quit = true;
        } else if (e.type == SDL_WINDOWEVENT) {
          show();
        } else {
          int x = 0, y = 0;
          if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            x = e.button.x - at.x;
            y = e.button.y - at.y;
          }
          bool changed = false;
          answer = handle(e, x, y, changed);
          if (changed && answer == 0) {
            paint(picture);
            SDL_UpdateTexture(texture, nullptr, picture.Bits(), picture.Pitch());
            show();
          }
        }
      }
      SDL_DestroyTexture(texture);
      if (quit) {
        // The window was closed over the box: the cautious answer, and the program
        // still hears of the close.
        SDL_Event again{};
        again.type = SDL_QUIT;
        SDL_PushEvent(&again);
      }
    }
    if (!hadWindow) {
      CloseWindow();
    } else {
      SDL_RenderClear(FRenderer);
      SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
      SDL_RenderPresent(FRenderer);
    }
    return answer != 0 ? answer : unanswered;
  }

  bool Failed(const char* what) {
    std::fprintf(stderr, "sdl: no %s (%s)\n", what, SDL_GetError());
    CloseWindow();
    return false;
  }
  bool MakeTexture(int width, int height) {
    FKept = false;
    if (FTexture) SDL_DestroyTexture(FTexture);
    // Nearest scaling keeps the pixel art sharp at any window size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!FTexture) return false;
    // The logical size also turns mouse positions into frame coordinates.
    SDL_RenderSetLogicalSize(FRenderer, width, height);
    FTextureW = width;
    FTextureH = height;
    FInput.SetFrameSize(width, height);
    return true;
  }
  static void FreeSlot(TCursorSlot& slot) {
    for (SDL_Cursor* c : slot.Frames) SDL_FreeCursor(c);
    slot.Frames.clear();
  }
  void ApplyCursor(bool restart) {
    if (restart) {
      FAnimStart = Clock().MonotonicMs();
      FShownFrame = 0;
    }
    auto it = FCursors.find(FShownSlot);
    if (it == FCursors.end()) {
      // Slot 0 and every slot without a picture show the arrow.
      if (!FArrow) FArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      if (FArrow) SDL_SetCursor(FArrow);
      return;
    }
    SDL_SetCursor(it->second.Frames[FShownFrame % it->second.Frames.size()]);
  }
  void StepCursorAnimation() {
    auto it = FCursors.find(FShownSlot);
    if (it == FCursors.end() || it->second.Frames.size() < 2 || it->second.FrameMs == 0) return;
    const uint64_t elapsed = Clock().MonotonicMs() - FAnimStart;
    const size_t frame = static_cast<size_t>((elapsed / it->second.FrameMs) % it->second.Frames.size());
    if (frame == FShownFrame) return;
    FShownFrame = frame;
    SDL_SetCursor(it->second.Frames[frame]);
  }

  SDL_Window* FWindow = nullptr;
  SDL_Renderer* FRenderer = nullptr;
  SDL_Texture* FTexture = nullptr;
  int FTextureW = 0, FTextureH = 0;
  bool FFullScreen = false;
  bool FKept = false;  // the window shows the frame presented last
  bool FKeepsTarget = false;  // the renderer's picture lasts from one present to the next
  std::string FCaption;
  TSdlInputTranslator FInput;
  std::deque<THostEvent> FPending;
  std::map<int, TCursorSlot> FCursors;
  SDL_Cursor* FArrow = nullptr;
  int FShownSlot = 0;
  size_t FShownFrame = 0;
  uint64_t FAnimStart = 0;
  SDL_AudioDeviceID FAudio = 0;
  bool FInvisible = false;
};

}  // namespace

std::unique_ptr<IHost> CreateSdlHost(std::string& whyNot) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    whyNot = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  const bool asked = requested && *requested;
  const bool invisible = name == "offscreen" || name == "dummy" || name == "evdev";
  if (invisible && !asked) {
    // With no display and no SDL_VIDEODRIVER, SDL can settle on a driver that shows
    // nothing; that is no display for us.
    std::fprintf(stderr, "sdl: video driver %s picked without a display (no SDL_VIDEODRIVER set)\n",
                 name.c_str());
    whyNot = "SDL picked the " + name + " video driver: no display";
    SDL_Quit();
    return nullptr;
  }
  std::fprintf(stderr, "sdl: video driver %s%s\n", name.empty() ? "(none)" : name.c_str(),
               asked ? " (set by SDL_VIDEODRIVER)" : "");
  // In front of SDL's own handlers, which only queue a quit event.
  InstallBoxSignals();
  return std::make_unique<THostSdl>(invisible);
}
