// A player's frames on the meadow are the same whether the client copies what it kept
// composed or composes it anew: the same session (logged in as demo / demo1, standing
// in the snow, walking east so that the view scrolls, opening the system menu,
// standing again) is played twice, first with every frame composed whole (the ground
// tile by tile, the light filled over the whole picture), then as the client runs,
// and each presented frame of the second run is compared byte for byte with the same
// frame of the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/pictures/ScreenPics.h"
#include "hud/SysButton.h"
#include "scene/Fep_Draw.h"
#include "shell/DemoServerClient.h"
#include "shell/SysForm.h"
#include "shell/ShellState.h"

namespace {

// One session of its own: its own server, client, clock and window.
struct TSession : TDemoServerClient {
  void TestBody() override {}
};

// The frames of a run as the 32-pixel steps that changed from the frame before: a
// frame whole would take a megabyte.
struct TFrames {
  static constexpr size_t kStep = 32;
  struct TFrame {
    std::vector<uint32_t> Steps;   // the first pixel of each step that changed
    std::vector<uint16_t> Pixels;  // kStep pixels of each
  };
  std::vector<TFrame> Frames;
  std::vector<uint16_t> Last;

  void Take(const std::vector<uint16_t>& front) {
    Last.resize(front.size(), 0);
    TFrame f;
    for (size_t at = 0; at < front.size(); at += kStep) {
      if (std::equal(front.begin() + at, front.begin() + at + kStep, Last.begin() + at)) continue;
      f.Steps.push_back(static_cast<uint32_t>(at));
      f.Pixels.insert(f.Pixels.end(), front.begin() + at, front.begin() + at + kStep);
      std::copy(front.begin() + at, front.begin() + at + kStep, Last.begin() + at);
    }
    Frames.push_back(std::move(f));
  }
  // Frame i of the run applied onto the frame before it.
  void Apply(size_t i, std::vector<uint16_t>& frame) const {
    frame.resize(Last.size(), 0);
    const TFrame& f = Frames[i];
    for (size_t k = 0; k < f.Steps.size(); ++k)
      std::copy(f.Pixels.begin() + k * kStep, f.Pixels.begin() + (k + 1) * kStep, frame.begin() + f.Steps[k]);
  }
};

// What the run saw along the way, so that the comparison covers what it should.
struct TSeen {
  int ChangedFrames = 0;   // frames that differed from the one before
  int ViewMoves = 0;       // frames whose view stood elsewhere than the one before
  bool MenuOpened = false;
  bool LayerCopied = false;
};

// Plays the session, calling Frame after each frame with the presented frame.
template <typename F>
void Play(F&& Frame, TSeen& seen) {
  TSession s;
  s.SetUp();
  if (!::testing::Test::HasFatalFailure()) {
    s.EnterWorldAs("demo", "demo1");
    int32_t viewX = wb_MapCtrl->FViewX, viewY = wb_MapCtrl->FViewY;
    uint64_t presents = s.host.PresentCount();
    const auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        s.Frames(1);
        if (s.host.PresentCount() != presents) ++seen.ChangedFrames;
        presents = s.host.PresentCount();
        if (wb_MapCtrl->FViewX != viewX || wb_MapCtrl->FViewY != viewY) ++seen.ViewMoves;
        viewX = wb_MapCtrl->FViewX;
        viewY = wb_MapCtrl->FViewY;
        if (wb_Draw) seen.LayerCopied |= wb_Draw->GroundLayerKept();
        Frame(s.host.FrontBuffer());
      }
    };
    s.MoveTo(799, 0);  // the pointer off the map
    frames(60);
    const Twb_Man& own = *wb_ManManager->FOwnMan;
    s.ClickMap(own.GetX() - wb_MapCtrl->FViewX - 300, own.GetY() - wb_MapCtrl->FViewY);
    frames(120);
    s.MoveTo(799, 0);
    frames(30);
    s.ClickOn(wb_SysButtons[4]);
    seen.MenuOpened = SessionSlot(&TShellState::wb_SysForm) && SessionSlot(&TShellState::wb_SysForm)->Visible;
    frames(30);
  }
  s.TearDown();
}

TEST(StandingFrames, KeptLayersPresentTheFramesComposedWhole) {
  TFrames whole;
  TSeen seenWhole, seenKept;
  TFep_Draw::KeepGroundLayer = false;
  RefillReportedLight = false;
  Play([&](const std::vector<uint16_t>& front) { whole.Take(front); }, seenWhole);
  TFep_Draw::KeepGroundLayer = true;
  RefillReportedLight = true;
  ASSERT_FALSE(::testing::Test::HasFailure());
  // Snow falls and the view scrolls along the walk.
  EXPECT_GT(seenWhole.ChangedFrames, 200);
  EXPECT_GT(seenWhole.ViewMoves, 20);
  EXPECT_TRUE(seenWhole.MenuOpened);
  EXPECT_FALSE(seenWhole.LayerCopied);

  std::vector<uint16_t> expected;
  size_t frame = 0;
  int mismatched = 0;
  Play(
      [&](const std::vector<uint16_t>& front) {
        ASSERT_LT(frame, whole.Frames.size());
        whole.Apply(frame, expected);
        if (front != expected && ++mismatched <= 3) {
          size_t at = 0;
          while (at < front.size() && front[at] == expected[at]) ++at;
          ADD_FAILURE() << "frame " << frame << " differs first at (" << at % 800 << ", " << at / 800 << ")";
        }
        ++frame;
      },
      seenKept);
  EXPECT_EQ(frame, whole.Frames.size());
  EXPECT_EQ(mismatched, 0);
  EXPECT_TRUE(seenKept.LayerCopied);
  EXPECT_EQ(seenKept.ChangedFrames, seenWhole.ChangedFrames);
}

}  // namespace
