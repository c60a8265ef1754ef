#pragma once
// Headless driving of the widget toolkit: a painter that records what the widgets
// draw and answers picture numbers and opaque pixels from a small table, and a
// fixture that owns the window stack and a stage past its intro, moves
// the mouse, presses and releases through the real routers and runs frames on the
// manual clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "FakeStage.h"
#include "ui/Cursor.h"
#include "ui/Form.h"
#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"
#include "ui/SharedInterface.h"
#include "ui/WidgetPaint.h"

struct TRecordingPaint final : IWidgetPaint {
  struct TText {
    int X, Y;
    std::string Text;
    uint16_t Back, Color;
    int FontSize = 0;
    uint8_t Transparent = 1;
    int LineHeight = 0;
    int Wrap = 0;
  };
  struct TPicture {
    int PicNo, X, Y;
    TRect Src;
    bool Transparent = true;
    bool Whole = false;  // drawn with DrawPicture
  };
  // Picture key -> number; per number, the opaque rectangles of the whole strip.
  std::map<std::string, int> Numbers;
  std::map<int, std::vector<TRect>> Opaque;
  std::vector<TText> Texts;
  std::vector<TPicture> Pictures;
  std::vector<TPoint> Icons;
  std::vector<TRect> Fills;

  int PictureNo(const std::string& Key) override {
    auto it = Numbers.find(Key);
    return it == Numbers.end() ? -1 : it->second;
  }
  void DrawPictureRect(int PicNo, int X, int Y, const TRect& Src, bool Transparent) override {
    if (PicNo >= 0) Pictures.push_back({PicNo, X, Y, Src, Transparent});
  }
  void DrawPicture(int PicNo, int X, int Y, bool Transparent) override {
    if (PicNo >= 0) Pictures.push_back({PicNo, X, Y, TRect{}, Transparent, true});
  }
  bool IsOpaqueAt(int PicNo, int X, int Y) override {
    for (const TRect& r : Opaque[PicNo])
      if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return true;
    return false;
  }
  int DrawText(int FontSize, int X, int Y, uint8_t Transparent, std::string_view Text, int LineHeight, int Wrap,
               uint16_t Back, uint16_t Color, uint8_t) override {
    Texts.push_back({X, Y, std::string(Text), Back, Color, FontSize, Transparent, LineHeight, Wrap});
    return Y + LineHeight;
  }
  int TextWidth(int FontSize, std::string_view Text, uint8_t) override {
    return static_cast<int>(Text.size()) * (FontSize == 1 ? 10 : FontSize == 2 ? 12 : 8);
  }
  void DrawItemIcon(int X, int Y, uint16_t) override { Icons.push_back({X, Y}); }
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect& Rect, uint16_t) override { Fills.push_back(Rect); }
  void Clear() {
    Texts.clear();
    Pictures.clear();
    Icons.clear();
    Fills.clear();
  }
};

class TUiDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&Clock);
    SetHost(&Host);
    SetFrameClockStart(432'000);
    SetWidgetPaint(&Paint);
    CreateSharedInterface();
    H = wb_MenuHandler;
    SetStageRoutes(&Stage);  // past the intro, where presses reach the widgets
    Frame();
  }
  void TearDown() override {
    for (Twb_GrBasic* w : Owned) delete w;  // each takes itself off the stack
    SetStageRoutes(nullptr);
    FreeSharedInterface();
    SetWidgetPaint(nullptr);
    SetHost(nullptr);
    SetClock(nullptr);
  }

  // A top-level window on the stack, shown.
  template <class T = Twb_Form>
  T* Window(int left, int top, int width, int height) {
    auto* w = new T();
    w->SetBounds(left, top, width, height);
    H->AddForm(w);
    H->ShowForm(w, true);
    Owned.push_back(w);
    return w;
  }

  // One frame tick as far as the toolkit takes part: the clock, the queues, the stage
  // drawing's fresh hover, then the windows.
  void Frame() {
    wb_NowTime = GetNowTime();
    H->ProcessQueues();
    H->Hover = nullptr;
    H->DrawAll();
  }
  void Advance(uint32_t ms) {
    Clock.Advance(ms);
    Frame();
  }
  // The host reports a move only when the mouse really moved.
  void MoveTo(int x, int y) {
    if (x != H->MouseX || y != H->MouseY) H->MouseMove(0, x, y);
    Frame();
  }
  void Press(int x, int y, TMouseButton b = TMouseButton::mbLeft) {
    MoveTo(x, y);
    H->MouseDown(b, 0, x, y);
  }
  void Release(int x, int y, TMouseButton b = TMouseButton::mbLeft) {
    MoveTo(x, y);
    H->MouseUp(b, 0, x, y);
  }

  TManualClock Clock;
  THostNull Host;
  TRecordingPaint Paint;
  Twb_MenuHandler* H = nullptr;
  TFakeStage Stage;
  std::vector<Twb_GrBasic*> Owned;
};
