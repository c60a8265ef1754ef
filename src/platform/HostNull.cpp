/*
 * Stands in for a desktop by keeping window, input, message box and audio state in memory. Present
 * copies changed pixels into FFront, PollEvent drains the queue that PushEvent fills, and
 * MessageBox takes scripted answers and records each box. Host() is the way in for callers and
 * falls back to a static instance while no other host is set.
 */
#include "platform/HostNull.h"

#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/CodePage.h"

namespace {
THostNull gDefaultHost;
IHost* gHost = nullptr;

// The low four bits of flags choose the buttons, so other bits combined with MB_YESNO still give
// IDYES.
int FirstButton(int flags) { return (flags & 0xF) == MB_YESNO ? IDYES : IDOK; }
}  // namespace

IHost& Host() { return gHost ? *gHost : static_cast<IHost&>(gDefaultHost); }
// The pointer is not owned, so the host must outlive its use; nullptr brings the default back.
void SetHost(IHost* host) { gHost = host; }

bool THostNull::VirtualTime() const {
  return dynamic_cast<TManualClock*>(&Clock()) != nullptr;
}

bool THostNull::OpenWindow(int width, int height, bool fullScreen) {
  FWindowOpen = true;
  FFullScreen = fullScreen;
  FKept = false;
  FFront.assign(static_cast<size_t>(width) * height, 0);
  FFrontW = width;
  FFrontH = height;
  return true;
}

void THostNull::Present(const uint16_t* pixels, int width, int height, int pitchBytes, const TRect& changed,
                        const std::vector<TRect>& parts) {
  TRect copy = IntersectRect(changed, Bounds(0, 0, width, height));
  FPresentedParts.clear();
  // The width is compared too because equal pixel counts can hide a new shape: 800x600 and 600x800
  // both have 480000.
  if (FFront.size() != static_cast<size_t>(width) * height || width != FFrontW) {
    // A new size holds nothing of the frames before.
    FFront.assign(static_cast<size_t>(width) * height, 0);
    copy = Bounds(0, 0, width, height);
  } else {
    for (const TRect& part : parts) {
      const TRect inside = IntersectRect(part, copy);
      if (!inside.IsEmpty()) FPresentedParts.push_back(inside);
    }
  }
  // Without usable parts the whole changed rectangle is copied; after a size change that is the
  // full frame.
  if (FPresentedParts.empty() && !copy.IsEmpty()) FPresentedParts.push_back(copy);
  FFrontW = width;
  FFrontH = height;
  for (const TRect& part : FPresentedParts) {
    for (int y = part.Top; y < part.Bottom; ++y) {
      // The source steps by pitch in bytes, the target by width in pixels: with pitch 1616 and
      // width 800, row 2 starts at byte 3232 and at pixel 1600.
      const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                          static_cast<size_t>(y) * pitchBytes);
      std::memcpy(&FFront[static_cast<size_t>(y) * width + part.Left], row + part.Left,
                  static_cast<size_t>(part.Width()) * 2);
    }
  }
  FPresentedRect = copy;
  ++FPresents;
  FKept = true;
}

bool THostNull::PollEvent(THostEvent& event) {
  if (FEvents.empty()) return false;
  event = FEvents.front();
  FEvents.pop_front();
  // The position moves when an event is taken, not when it is pushed, so MousePosition ignores
  // events still queued.
  if (event.Kind == THostEventKind::MouseMove || event.Kind == THostEventKind::MouseDown ||
      event.Kind == THostEventKind::MouseUp)
    FMouse = TPoint{event.X, event.Y};
  return true;
}

void THostNull::WaitForEvents(uint32_t ms) {
  // On the manual clock this advances time; on the real clock it paces the loop.
  if (FEvents.empty()) Sleep(ms);
}

int THostNull::MessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags) {
  int answer = FirstButton(flags);
  if (!FAnswers.empty()) {
    answer = FAnswers.front();
    FAnswers.pop_front();
  }
  FBoxes.push_back(TShownBox{gbkText, gbkCaption, flags, answer, SystemBoxTexts(gbkText, gbkCaption, SystemTextToUtf8(FCaption))});
  if (EchoMessageBoxes)
    std::fprintf(stderr, "[%s] %s\n", FBoxes.back().Shown.Caption.c_str(), FBoxes.back().Shown.Text.c_str());
  return answer;
}

void THostNull::SetCursorImage(int slot, const std::vector<TCursorImage>& frames, uint32_t) {
  FCursorSlotsSet.push_back(slot);
  // An empty list frees the slot, so CursorFrames gives 0, though the call is still logged.
  if (frames.empty())
    FCursorFrames.erase(slot);
  else
    FCursorFrames[slot] = frames.size();
}

size_t THostNull::CursorFrames(int slot) const {
  const auto it = FCursorFrames.find(slot);
  return it == FCursorFrames.end() ? 0 : it->second;
}

bool THostNull::OpenAudio(int) {
  FAudioOpen = FAudioAvailable;
  return FAudioOpen;
}

void THostNull::QueueAudio(const int16_t* interleavedStereo, size_t frames) {
  if (!FAudioOpen || !KeepAudio) return;
  // Each frame is a left and right sample, so 480 frames append 960 values.
  FAudio.insert(FAudio.end(), interleavedStereo, interleavedStereo + frames * 2);
}
