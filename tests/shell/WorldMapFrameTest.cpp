// The world map in the whole client on the headless host: Ctrl+M on the demo's tile
// map opens it on the map's page with the listed positions cleared, the server's list
// (149) fills them, the presented frame shows the own marker and the listed one of the
// page where the map's sheet scale puts them, blinking, and the scroll arrows
// (WB_SCREENSHOT=worldmap.png writes the frame out), and any key closes it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/util/FrameClock.h"
#include "hud/MapForm.h"
#include "platform/Host.h"
#include "ui/MenuHandler.h"
#include "hud/HudState.h"

namespace {

using WorldMapFrame = TDemoClientTest;

std::string Mark(uint16_t map, uint16_t x, uint16_t y) {
  std::string r;
  for (uint16_t v : {map, x, y}) r += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  return r;
}

TEST_F(WorldMapFrame, CtrlMOpensTheMapOnThePlayersPageAndAnyKeyClosesIt) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 560, 700);
  ASSERT_NE(SessionSlot(&THudState::wb_MapForm), nullptr);
  SessionSlot(&THudState::wb_MapForm)->FMarkCount = 3;  // from an earlier showing
  THostEvent key;
  key.Kind = THostEventKind::KeyDown;
  key.Key = 'M';
  key.Shift = ssCtrl;
  host.PushEvent(key);
  Frames(2);
  ASSERT_TRUE(SessionSlot(&THudState::wb_MapForm)->Visible);
  EXPECT_EQ(SessionSlot(&THudState::wb_MapForm)->FMarkCount, 0);
  EXPECT_EQ(SessionSlot(&THudState::wb_MapForm)->FPageCol, 1);
  Receive(149, Mark(1000, 1200, 900) + Mark(13005, 100, 100) + Mark(2450, 300, 200));
  Frames(2);
  EXPECT_EQ(SessionSlot(&THudState::wb_MapForm)->FMarkCount, 3);
  EXPECT_EQ(SessionSlot(&THudState::wb_MapForm)->FMarks[1].Map, 13005);
  // A frame with the markers.
  if (SessionSlot(&THudState::wb_MapForm)->FBlink == 0) Frames(1);
  ASSERT_EQ(SessionSlot(&THudState::wb_MapForm)->FBlink, 1);
  MaybeSaveFrame();
  // The map's page is the second column (400 pixels on, none down). Map 1000 lies
  // 12816 pixels east on the world sheet, scaled by 0.0313 and 6 up and left: the
  // player at (560, 700) at (412, 15), the first listed place (1200, 900) at (432, 22);
  // each marker is the right half of its 24 x 12 strip.
  const TRect rightHalf{12, 0, 24, 12};
  const auto marked = [&] {
    return std::pair{ProbePicture(host.FrontBuffer(), 412 - 400, 15, "inf005", rightHalf).Shown(),
                     ProbePicture(host.FrontBuffer(), 432 - 400, 22, "inf006", rightHalf).Shown()};
  };
  EXPECT_EQ(marked(), std::pair(true, true));
  EXPECT_TRUE(ProbePicture(host.FrontBuffer(), 25, 270, "map011", TRect{0, 0, 25, 25}).Shown());
  EXPECT_TRUE(ProbePicture(host.FrontBuffer(), 750, 270, "map012", TRect{0, 0, 25, 25}).Shown());
  // The markers blink: none in the next frame.
  Frames(1);
  EXPECT_EQ(marked(), std::pair(false, false));
  key.Key = 'A';
  key.Shift = 0;
  host.PushEvent(key);
  Frames(2);
  EXPECT_FALSE(SessionSlot(&THudState::wb_MapForm)->Visible);
  // Fewer than six bytes hold no record.
  Receive(149, Mark(1000, 1, 1).substr(0, 5));
  Frames(1);
  EXPECT_EQ(SessionSlot(&THudState::wb_MapForm)->FMarkCount, 0);
}

}  // namespace
