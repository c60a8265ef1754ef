#pragma once
// The headless host: no window, no device. Tests read the presented frame, inject
// input, script the answers of message boxes and inspect the mixed audio.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/SystemBox.h"

class THostNull : public IHost {
 public:
  THostNull() = default;
  const char* Name() const override { return "headless"; }
  bool VirtualTime() const override;

  bool OpenWindow(int width, int height, bool fullScreen) override;
  void CloseWindow() override {
    FWindowOpen = false;
    FKept = false;
  }
  void SetCaption(const std::string& gbkText) override { FCaption = gbkText; }
  void SetFullScreen(bool fullScreen) override {
    FFullScreen = fullScreen;
    FKept = false;
  }
  bool FullScreen() const override { return FFullScreen; }
  bool CanDraw() const override { return FWindowOpen && !FMinimized; }
  void Present(const uint16_t* pixels, int width, int height, int pitchBytes, const TRect& changed,
               const std::vector<TRect>& parts) override;
  bool FrameKept() const override { return FKept; }

  bool PollEvent(THostEvent& event) override;
  void WaitForEvents(uint32_t ms) override;
  TPoint MousePosition() const override { return FMouse; }

  int MessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags) override;

  std::string GetClipboardText() override { return FClipboard; }
  void SetClipboardText(const std::string& gbkText) override { FClipboard = gbkText; }

  void SetCursorImage(int slot, const std::vector<TCursorImage>& frames, uint32_t frameMs) override;
  void ShowCursorSlot(int slot) override { FCursorSlot = slot; }
  void ShowCursor(bool visible) override { FCursorVisible = visible; }

  bool OpenAudio(int sampleRate) override;
  void CloseAudio() override { FAudioOpen = false; }
  void QueueAudio(const int16_t* interleavedStereo, size_t frames) override;
  size_t QueuedAudioFrames() override { return 0; }  // the sink plays instantly

  void OpenURL(const std::string& url) override { FOpenedUrls.push_back(url); }

  // --- test controls ---
  void PushEvent(const THostEvent& event) { FEvents.push_back(event); }
  // Answers for the next message boxes, in order; without one a box answers with its
  // first button (OK or Yes).
  void QueueMessageBoxAnswer(int answer) { FAnswers.push_back(answer); }
  // Minimising or restoring loses the window's picture, as does LoseFrame.
  void SetMinimized(bool minimized) {
    FMinimized = minimized;
    FKept = false;
  }
  void LoseFrame() { FKept = false; }
  void SetAudioAvailable(bool available) { FAudioAvailable = available; }
  void SetMousePosition(TPoint p) { FMouse = p; }
  // The headless client run writes every message box to stderr (as UTF-8).
  bool EchoMessageBoxes = false;
  // Mixed audio is kept in the sink for the tests to read; a headless client run, which
  // may last for hours, turns this off so the sink does not grow without end.
  bool KeepAudio = true;

  struct TShownBox {
    std::string Text, Caption;
    int Flags;
    int Answer;
    // What the desktop's box would show (SystemBoxTexts): UTF-8, with a title.
    TSystemBoxTexts Shown;
  };
  const std::vector<TShownBox>& MessageBoxes() const { return FBoxes; }
  const std::string& Caption() const { return FCaption; }
  // The last presented frame, 800x600 RGB565 rows without padding.
  const std::vector<uint16_t>& FrontBuffer() const { return FFront; }
  int FrontWidth() const { return FFrontW; }
  int FrontHeight() const { return FFrontH; }
  uint64_t PresentCount() const { return FPresents; }
  // The part the last present copied into the front buffer, as a window's texture
  // would take it: what lies outside it stays from the frames before.
  const TRect& PresentedRect() const { return FPresentedRect; }
  // The rectangles inside it that the last present copied; only PresentedRect when the
  // present came without parts.
  const std::vector<TRect>& PresentedParts() const { return FPresentedParts; }
  const std::vector<int16_t>& AudioSink() const { return FAudio; }
  void ClearAudioSink() { FAudio.clear(); }
  int CursorSlot() const { return FCursorSlot; }
  // The frames a slot holds (0: empty, the arrow shows), and every slot set, in order.
  size_t CursorFrames(int slot) const;
  const std::vector<int>& CursorSlotsSet() const { return FCursorSlotsSet; }
  bool CursorVisible() const { return FCursorVisible; }
  const std::vector<std::string>& OpenedUrls() const { return FOpenedUrls; }
  bool WindowOpen() const { return FWindowOpen; }

 private:
  bool FWindowOpen = false;
  bool FFullScreen = false;
  bool FMinimized = false;
  bool FKept = false;
  bool FAudioOpen = false;
  bool FAudioAvailable = true;
  bool FCursorVisible = true;
  int FCursorSlot = 0;
  std::map<int, size_t> FCursorFrames;
  std::vector<int> FCursorSlotsSet;
  TPoint FMouse{};
  std::string FCaption, FClipboard;
  std::deque<THostEvent> FEvents;
  std::deque<int> FAnswers;
  std::vector<TShownBox> FBoxes;
  std::vector<uint16_t> FFront;
  int FFrontW = 0, FFrontH = 0;
  uint64_t FPresents = 0;
  TRect FPresentedRect{};
  std::vector<TRect> FPresentedParts;
  std::vector<int16_t> FAudio;
  std::vector<std::string> FOpenedUrls;
};
