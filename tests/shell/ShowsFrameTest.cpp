// The shows in the whole client on the headless host: the demo game folder, the
// character in the world, then the server's fireworks, two sky lanterns (with the
// lights option on) and a light overlay on the character; after 20 frames the
// presented frame shows each lantern's sender and label above it, and the sky round
// the fireworks' point lit where it was not before (WB_SCREENSHOT=shows.png writes it
// out to look at).
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "world/SingleFlashPicDraw.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"
#include "world/cs_AirLightManager.h"
#include "world/Ozm_ItemNpcManager.h"

namespace {

using ShowsFrame = TDemoClientTest;

// The pixels of the burst's box that change while the fireworks burst.
constexpr int kBurstPixels = 1000;

TEST_F(ShowsFrame, FireworksLanternsAndAnOverlayOverTheMap) {
  // The frame clock goes on from wherever an earlier test left it; the shows time
  // their waves and steps by it.
  wb_NowTime = 5'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 1200;
  s.Y = 900;
  s.Clock = 68;  // day 0, the ninth period: the light of full day, no plane darkens the frame
  EnterWorld(s);
  Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_NE(wb_ManManager->FOwnMan, nullptr);
  ASSERT_NE(wb_MapCtrl, nullptr);
  ASSERT_NE(wb_GameSet, nullptr);
  wb_GameSet->FOptions[kOptionShowLights] = 1;
  SetRandSeed(20'240'101);
  const std::vector<uint16_t> before = host.FrontBuffer();
  // One group of fireworks over the character, a styled show, two lanterns beside
  // him, and the golden ring on him for good.
  Receive(177, OneByte(1) + IntToBytes(1200) + IntToBytes(780) + OneByte(2) + OneByte(5));
  Receive(177, OneByte(5) + IntToBytes(0) + IntToBytes(0) + OneByte(0) + OneByte(2));
  const std::string label("ABCDEFGH");
  Receive(184, OneByte(1) + WordToBytes(40498) + WordToBytes(1000) + IntToBytes(9) + IntToBytes(1100) + IntToBytes(950) + label + "Lantern");
  Receive(184, OneByte(1) + WordToBytes(40497) + WordToBytes(1000) + IntToBytes(8) + IntToBytes(1320) + IntToBytes(980) + label + "Other");
  Receive(50, OneByte(130) + OneByte(2) + IntToBytes(10001) + WordToBytes(1) + IntToBytes(0));
  Frames(20);
  ASSERT_EQ(wb_MapCtrl->FFireworks.On, 1);
  ASSERT_NE(SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(1), nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan->FFlash1->Key(), 1);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), 1000);
  EXPECT_EQ(RoleOption(kOptionShowLights), 1);
  EXPECT_TRUE(SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(1)->OnOwnMap());
  MaybeSaveFrame();
  const std::vector<uint16_t>& after = host.FrontBuffer();
  const int vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;
  // Each lantern rises from its point with the sender's name in yellow under the
  // label in red, both centred on its column: the label's eight bytes from 30 left of
  // the lantern, the name on a 60-pixel field from 35 left of it, 6 pixels a byte.
  for (const auto& [x, sender] : {std::pair{1100, "Lantern"}, std::pair{1320, "Other"}}) {
    SCOPED_TRACE(sender);
    const int nameX = x - vx - 35 + (60 - 6 * static_cast<int>(std::string(sender).size())) / 2;
    const TPoint name = FindText(after, TRect{nameX, 0, nameX + 1, 480}, sender, 0xFFE0);
    ASSERT_NE(name.X, -1);
    const TPoint label = FindText(after, TRect{x - vx - 30, 0, x - vx - 29, name.Y}, "ABCDEFGH", 0xF800);
    EXPECT_NE(label.X, -1);
  }
  // The fireworks burst over (1200, 780): the sky round the point changed, in a box
  // clear of the lanterns' columns (35 either side of 1100 and 1320) and of the
  // character below it (his figure and its light ring reach 110 up from his feet at
  // 900). Checked by hand: without the fireworks' message this box changes in no pixel
  // (the bursts change about 3,400), while a 200-pixel box round the point changed in
  // some 2,000 from the lanterns and the ring alone.
  const TRect burst{1150 - vx, std::max(680 - vy, 0), 1250 - vx, 780 - vy};
  EXPECT_GT(CountChanged(before, after, burst), kBurstPixels) << "the fireworks' burst";
}

// The night on the map: the game clock in the first two-hour period, the player's
// campfire beside him. Its glow lifts the dark light plane around the fire: on the
// presented frame the ground around the fire is brighter than the same ground was
// before the fire, and far from it nothing changed (WB_SCREENSHOT=night.png writes it
// out).
TEST_F(ShowsFrame, ACampfireGlowsInTheNight) {
  wb_NowTime = 6'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 1200;
  s.Y = 900;
  s.Clock = 4;  // day 0, period 0, its fifth quarter: full night, no dusk blending
  EnterWorld(s);
  Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_EQ(wb_SceneCtrl->FHour, 0);
  SetRandSeed(20'240'102);
  Frames(10);
  const std::vector<uint16_t> before = host.FrontBuffer();
  // The player's campfire left of him: its picture's corner at (1028, 824).
  Receive(184, OneByte(21) + IntToBytes(10001) + WordToBytes(1080) + WordToBytes(900));
  Frames(10);
  ASSERT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);
  ASSERT_GE(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(10001, TOzm_ItemNpc::kCampfire), 0);
  const int32_t cx = 1028 + 45 - wb_MapCtrl->FViewX, cy = 824 + 60 - wb_MapCtrl->FViewY;
  ASSERT_TRUE(cx >= 0 && cx < 800 && cy >= 0 && cy < 490);
  const int32_t night = wb_SceneCtrl->FLight;
  EXPECT_EQ(night, 22);
  // The glow's mask peaks on the fire; far from it the plane keeps the night's level.
  EXPECT_GT(wb_LightPic->At(cx, cy), 70);
  EXPECT_EQ(wb_LightPic->At(cx + 200, cy), night);
  MaybeSaveFrame();
  // Above and below the glow's peak, 12 to 36 pixels off (the fire's own picture
  // stands to the right): lit.
  const std::vector<uint16_t>& after = host.FrontBuffer();
  const auto luminance = [](uint16_t c) { return ((c >> 11) & 31) * 2 + ((c >> 5) & 63) + (c & 31) * 2; };
  int ring = 0, brighter = 0;
  for (int dy = -36; dy <= 36; dy += 4)
    for (int dx = -20; dx <= 20; dx += 4) {
      const int x = cx + dx, y = cy + dy;
      if (std::abs(dy) < 12 || x < 0 || x >= 800 || y < 0 || y >= 440) continue;
      ++ring;
      const size_t i = static_cast<size_t>(y) * 800 + x;
      brighter += luminance(after[i]) > luminance(before[i]) ? 1 : 0;
    }
  ASSERT_GT(ring, 20);
  EXPECT_GT(brighter, ring * 8 / 10) << brighter << " of " << ring;
  // Far to the right of the fire the night is as dark as before.
  const TRect far{std::min(cx + 230, 760), std::max(cy - 20, 0), std::min(cx + 270, 800), std::min(cy + 20, 440)};
  EXPECT_LT(CountChanged(before, after, far), (far.Right - far.Left) * (far.Bottom - far.Top) / 10);
}

}  // namespace
