#pragma once
// The host is what stands in for the window system: the window and its frame, input
// events, message boxes, clipboard, cursors, the audio device and URLs. Two exist:
// the headless host (tests, --headless) and the SDL host (the real run). Everything
// above the platform layer reaches them only through this interface.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

enum class THostEventKind : uint8_t {
  Quit,        // the window was closed
  Activate,    // the application gained the focus
  Deactivate,  // the application lost the focus
  KeyDown,
  KeyUp,
  KeyPress,    // one byte of typed text in the client's code page
  MouseDown,
  MouseUp,
  MouseMove,
  DblClick,
};

struct THostEvent {
  THostEventKind Kind = THostEventKind::Quit;
  uint16_t Key = 0;     // virtual-key number (KeyDown, KeyUp)
  uint8_t Char = 0;     // one GBK byte (KeyPress)
  TShiftState Shift = 0;
  TMouseButton Button = TMouseButton::mbLeft;
  int X = 0;            // frame coordinates (0..799, 0..599)
  int Y = 0;
};

// A cursor picture in 32-bit ARGB (alpha in the top byte).
struct TCursorImage {
  int Width = 0;
  int Height = 0;
  int HotX = 0;
  int HotY = 0;
  std::vector<uint32_t> Pixels;
};

// A long text to read and answer with one of two buttons: the first agrees (IDOK),
// the second declines (IDCANCEL). Texts in the system code page as for MessageBox;
// the buttons' left edges in an 800-pixel-wide dialog.
struct TTextDialog {
  std::string Caption;
  std::vector<std::string> Lines;
  std::string OkLabel, CancelLabel;
  int OkLeft = 0, CancelLeft = 0;
};

class IHost {
 public:
  virtual ~IHost() = default;
  virtual const char* Name() const = 0;
  // True when time passes only when the host waits (the headless host on a manual clock).
  virtual bool VirtualTime() const { return false; }

  // Window and frame.
  virtual bool OpenWindow(int width, int height, bool fullScreen) = 0;
  virtual void CloseWindow() = 0;
  virtual void SetCaption(const std::string& gbkText) = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool FullScreen() const = 0;
  // False while the window is minimised or hidden: nothing can be drawn then.
  virtual bool CanDraw() const = 0;
  // Shows a finished RGB565 frame; pitch in bytes. Only the pixels inside changed
  // differ from the frame presented before (changed is the whole frame the first time
  // and whenever FrameKept was false), so a host that keeps the last frame copies only
  // that part; pixels is the whole frame all the same. parts, when not empty, narrows
  // it further: rectangles inside changed that do not overlap and hold every pixel
  // that differs (falling snow changes a few pixels all over the frame: the box around
  // them is nearly the frame, the parts are a small share of it).
  virtual void Present(const uint16_t* pixels, int width, int height, int pitchBytes, const TRect& changed,
                       const std::vector<TRect>& parts) = 0;
  // Whether the window still shows the frame presented last: false before the first
  // and once the window system may have lost it (exposed, resized, restored, another
  // mode), so that the next frame is presented even when it is the same.
  virtual bool FrameKept() const = 0;

  // Input: the next pending event, or false.
  virtual bool PollEvent(THostEvent& event) = 0;
  // Waits up to ms for input (the headless host just lets the time pass).
  virtual void WaitForEvents(uint32_t ms) = 0;
  virtual TPoint MousePosition() const = 0;

  // Modal message box. The texts are in the system code page: GBK, or Big5 on a
  // traditional-Chinese locale (the client converts them then). Returns IDOK,
  // IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags) = 0;
  // Modal dialog of a scrolling text and two buttons, drawn by the host in its window:
  // IDOK or IDCANCEL. 0 where the host has no such dialog (the headless one): the
  // caller asks through MessageBox then.
  virtual int TextDialog(const TTextDialog&) { return 0; }

  // Clipboard text in GBK.
  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& gbkText) = 0;

  // Cursors in numbered slots; slot 0 is the system arrow, slot -1 shows no pointer.
  virtual void SetCursorImage(int slot, const std::vector<TCursorImage>& frames, uint32_t frameMs) = 0;
  virtual void ShowCursorSlot(int slot) = 0;
  virtual void ShowCursor(bool visible) = 0;

  // Audio device: 16-bit signed stereo samples pushed from the main thread.
  virtual bool OpenAudio(int sampleRate) = 0;
  virtual void CloseAudio() = 0;
  virtual void QueueAudio(const int16_t* interleavedStereo, size_t frames) = 0;
  // Frames queued and not yet played.
  virtual size_t QueuedAudioFrames() = 0;

  // Opens a web page outside the client.
  virtual void OpenURL(const std::string& url) = 0;
};

// The host in use; the headless one until main installs another.
IHost& Host();
void SetHost(IHost* host);
