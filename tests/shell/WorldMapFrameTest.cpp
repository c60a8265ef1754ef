// The world map in the whole client on the headless host: Ctrl+M on the demo's tile
// map opens it on the map's page with the listed positions cleared, the server's list
// (149) fills them, the presented frame shows sheets, labels and markers (checked by
// its checksum; WB_SCREENSHOT=worldmap.png writes it out), and any key closes it.
#include <gtest/gtest.h>

#include <string>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "hud/MapForm.h"
#include "platform/Host.h"
#include "ui/MenuHandler.h"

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
  ASSERT_NE(wb_MapForm, nullptr);
  wb_MapForm->FMarkCount = 3;  // from an earlier showing
  THostEvent key;
  key.Kind = THostEventKind::KeyDown;
  key.Key = 'M';
  key.Shift = ssCtrl;
  host.PushEvent(key);
  Frames(2);
  ASSERT_TRUE(wb_MapForm->Visible);
  EXPECT_EQ(wb_MapForm->FMarkCount, 0);
  EXPECT_EQ(wb_MapForm->FPageCol, 1);
  Receive(149, Mark(1000, 1200, 900) + Mark(13005, 100, 100) + Mark(2450, 300, 200));
  Frames(2);
  EXPECT_EQ(wb_MapForm->FMarkCount, 3);
  EXPECT_EQ(wb_MapForm->FMarks[1].Map, 13005);
  // A frame with the markers.
  if (wb_MapForm->FBlink == 0) Frames(1);
  ASSERT_EQ(wb_MapForm->FBlink, 1);
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 0xa5eed9cbu) << std::hex << FrameHash();
  key.Key = 'A';
  key.Shift = 0;
  host.PushEvent(key);
  Frames(2);
  EXPECT_FALSE(wb_MapForm->Visible);
  // Fewer than six bytes hold no record.
  Receive(149, Mark(1000, 1, 1).substr(0, 5));
  Frames(1);
  EXPECT_EQ(wb_MapForm->FMarkCount, 0);
}

}  // namespace
