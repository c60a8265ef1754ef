// The game master's overlay as it paints over a frame: the lines recorded for a world
// with the own figure, other characters, known players and ground items, a battle whose
// fighter thinks, and a window under the mouse; and only the frame rate without them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "battle/MoveTiming.h"
#include "features/ships/Ozm_BoatManager.h"
#include "platform/Surface.h"
#include "shell/GMOverlay.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "support/ModuleSession.h"

// A window of its own class under the mouse.
class TGMOverlayProbeForm : public Twb_Form {};

namespace {

std::vector<std::string> Texts(const std::vector<TGMOverlayLine>& lines) {
  std::vector<std::string> out;
  for (const TGMOverlayLine& l : lines) out.push_back(std::to_string(l.X) + "," + std::to_string(l.Y) + " " + l.Text);
  return out;
}

TEST(GMOverlay, TheLinesOfAWorldInBattle) {
  TModuleSession tables;  // the world the test lends its tables to
  NoteFrameRate(48);
  Twb_ManManager mans;
  Twb_PlayerManager players;
  Twb_GdItemManager ground;
  Twb_MenuHandler stack;
  TGMOverlayProbeForm form;
  auto fight = std::make_unique<TDZ_Fight>();
  mans.FOwnMan = mans.GetByIndex(mans.AddMan(70'001));
  ASSERT_NE(mans.FOwnMan, nullptr);
  mans.FOwnMan->PlaceAt(1'320, 930, 0);
  mans.FOwnMan->SetMapNo(1'000);
  mans.AddMan(70'002);
  players.AddPlayer(70'002);
  fight->FUnitCount = 3;
  fight->FAutoOn = 1;
  fight->FAutoHold = 2;
  fight->FAiThinking = 1;
  stack.Hover = &form;
  wb_ManManager = &mans;
  wb_PlayerManager = &players;
  SessionValue(&TWorldState::wb_GdItemManager) = &ground;
  wb_MenuHandler = &stack;
  wb_DZ_Fight = fight.get();

  const std::vector<std::string> want = {
      "20,20 48",
      "36,20 人数:2/1   地上物:0",
      "20,40 (1000  1320,930)",
      "20,60 CJ:1 ,CI:2",
      "20,80 战斗:思考人",
      std::to_string(400 - 4 * static_cast<int>(std::string("TGMOverlayProbeForm").size())) +
          ",20 TGMOverlayProbeForm",
  };
  EXPECT_EQ(Texts(GMOverlayLines()), want);

  // The thinking line goes with the thinking; a battle without units shows neither.
  fight->FAiThinking = 0;
  EXPECT_EQ(Texts(GMOverlayLines()).size(), want.size() - 1);
  fight->FUnitCount = 0;
  EXPECT_EQ(Texts(GMOverlayLines()).size(), want.size() - 2);

  // Painted in pen colour 255 with the pen restored: the frame rate's digits land
  // at (20, 20).
  TDirectDrawSurface back(800, 600);
  back.Fill(0);
  back.PenColor = 0x1234;
  DrawGMOverlay(back);
  EXPECT_EQ(back.PenColor, 0x1234);
  bool drawn = false;
  for (int y = 20; y < 28; ++y)
    for (int x = 20; x < 36; ++x) drawn = drawn || back.Pixel(x, y) == 255;
  EXPECT_TRUE(drawn);

  wb_DZ_Fight = nullptr;
  wb_MenuHandler = nullptr;
  SessionValue(&TWorldState::wb_GdItemManager) = nullptr;
  wb_PlayerManager = nullptr;
  wb_ManManager = nullptr;
}

// At sea the zone's name and the own ship's point close the lines; before the ship
// has entered a zone neither shows.
TEST(GMOverlay, AtSeaTheZoneAndTheShipsPoint) {
  NoteFrameRate(40);
  TOzm_BoatManager boats;
  wb_BoatManager = &boats;
  boats.FOwnShipId = 70'001;
  boats.AddBoat(70'001, 3, 100, 100, 1'318, 4'869, "own");
  EXPECT_EQ(Texts(GMOverlayLines()), std::vector<std::string>{"20,20 40"});
  boats.FSeaZoneName = "第四海域";
  EXPECT_EQ(Texts(GMOverlayLines()), (std::vector<std::string>{"20,20 40", "20,360 海域：第四海域", "20,380 座标：1318_4869"}));
  wb_BoatManager = nullptr;
}

TEST(GMOverlay, WithoutAWorldOnlyTheFrameRate) {
  NoteFrameRate(50);
  EXPECT_EQ(Texts(GMOverlayLines()), std::vector<std::string>{"20,20 50"});
}

}  // namespace
