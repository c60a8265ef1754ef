// The map's music and the lightning's flash as the player meets them: the whole client
// on the headless host against the demo's local game server.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/SysForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "shell/ShellState.h"

namespace {

struct MapMusic : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    CreateTestLogs();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  void TearDown() override {
    TDemoServerClient::TearDown();
    FreeLogs();
  }
  // Walks through the door east of the start (or back west) and waits for the entry.
  void CrossDoorTo(uint16_t map, int x) {
    const Twb_Man* own = wb_ManManager->FOwnMan;
    ClickMap(x - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == map && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  // The mixed sound of the next frames.
  std::vector<int16_t> HeardOver(int frames) {
    host.ClearAudioSink();
    Frames(frames);
    return host.AudioSink();
  }
  static bool Silent(const std::vector<int16_t>& s) {
    for (int16_t v : s)
      if (v != 0) return false;
    return true;
  }
};

// Music switched on in the system menu plays the start map's piece; through the door
// the village's own piece takes over, and back on the meadow one of its two pieces.
TEST_F(MapMusic, TheMapsPieceFollowsTheMapChanges) {
  const int32_t meadowKind = wb_SceneCtrl->FMusicKind;
  ASSERT_TRUE(meadowKind == 1 || meadowKind == 4) << meadowKind;
  EXPECT_EQ(PlayingMusicName, "") << "music starts switched off";
  ASSERT_NE(SessionSlot(&TShellState::wb_SysForm), nullptr);
  SessionSlot(&TShellState::wb_SysForm)->ToggleMusic();
  EXPECT_EQ(PlayingMusicName, meadowKind == 1 ? "BAK001" : "SCENE2");
  ASSERT_NE(wb_SoundPlayer->MusicStream(), nullptr) << "the demo's sound files hold the piece";
  EXPECT_FALSE(Silent(HeardOver(20)));

  ASSERT_NO_FATAL_FAILURE(CrossDoorTo(1305, 1400));
  EXPECT_EQ(wb_SceneCtrl->FMusicKind, 2);
  EXPECT_EQ(PlayingMusicName, "SCENE1");
  EXPECT_FALSE(Silent(HeardOver(20)));

  ASSERT_NO_FATAL_FAILURE(CrossDoorTo(1000, 1000));
  const int32_t back = wb_SceneCtrl->FMusicKind;
  EXPECT_TRUE(back == 1 || back == 4) << back;
  EXPECT_EQ(PlayingMusicName, back == 1 ? "BAK001" : "SCENE2");
}

// The server's lightning over the start map: a frame that comes late in the burst is a
// flash, far brighter than the frame before it, and the next frame is plain again.
TEST_F(MapMusic, TheServersLightningFlashesTheScreen) {
  ASSERT_EQ(wb_SceneCtrl->FLightning, 1) << "the demo's weather brings lightning";
  const auto brightness = [&] {
    uint64_t sum = 0;
    for (uint16_t px : host.FrontBuffer()) sum += (px >> 11) + ((px >> 5) & 63) / 2 + (px & 31);
    return sum;
  };
  Frames(1);
  const uint64_t before = brightness();
  // The burst's flash comes when more than 300 ms passed since its last step.
  server->Step(0);
  clock.Advance(400);
  app->Step();
  EXPECT_EQ(wb_SceneCtrl->FFlashShown, 1);
  const uint64_t flash = brightness();
  EXPECT_GT(flash, before + before / 2) << before << " -> " << flash;
  Frames(1);
  EXPECT_EQ(wb_SceneCtrl->FFlashShown, 0);
  EXPECT_LT(brightness(), flash);
}

}  // namespace
