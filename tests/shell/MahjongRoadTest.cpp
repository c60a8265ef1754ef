// The mahjong table as a player meets it, on the headless host against the local game
// server in this process, the hall's table brought to a few seconds after the entry:
// the login by keys and clicks, then the server seats the player, the dice start play,
// the dealt hand shows, the player's client answers the discards it cannot claim,
// reports its drawn flower and gets it set aside, the player discards by clicking a
// tile, pungs with the pung button and discards again, sees the first walker's win
// with its patterns, agrees to the server's continue, sees the second hand end drawn,
// and the table closes back onto the map; a click on the table's cloth stays there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/QOR_Mj.h"
#include "hud/ImportantMes.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

std::string MjRoadJoin(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& t : l) s += (s.empty() ? "" : " ") + t;
  return s;
}

struct MahjongRoad : TDemoServerClient {
  void AdjustScenario(TScenario& s) override {
    // The scripted hand is a scheduled event of its own, alone here.
    DropScheduledEvents(s);
    s.ScheduledEvents = true;
    s.Hall.Mahjong = 3;
  }
  TErrorLogCapture logs;
  // The mahjong requests the server saw, as their action code and data.
  std::vector<std::string> MjRequests() const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == "SendMahjongMsg" && r.Message.size() >= 4) out.push_back(r.Message.substr(1, 1) + r.Message.substr(4));
    return out;
  }
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += m.Text + "|";
    return all;
  }
};

TEST_F(MahjongRoad, TwoHandsFromTheSeatToTheClose) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  // No input reaches the mahjong hall: the game-type pop-up offers no plain mahjong
  // (docs/limits.md), so the type stands as if the player had chosen it there, and the
  // server's timed hall page opens the hall.
  CasinoChosenType() = 3;
  // The hall's page shows table 7 with one free seat: the player sits down there and
  // the table starts.
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->Table(7).State == 2; }, 500));
  TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
  Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 189 + 30);  // the third table of the lower row
  ASSERT_TRUE(hall.FJoinPossible);
  Click(hall.Left + 54 + 10, hall.Top + 428 + 10);  // 加入
  ASSERT_TRUE(Until([&] { return MjTable() != nullptr; }, 500)) << "the started table opens the game";
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(MjTable()->FOwnSeat, 2);
  EXPECT_EQ(MjTable()->FState, 1);
  // The table has the screen: the HUD strip's windows and the important-message bar
  // leave it until the table closes.
  Frames(2);
  for (const Twb_SysButton* b : wb_SysButtons) EXPECT_FALSE(b && b->Visible);
  EXPECT_FALSE(wb_ImportantMes && wb_ImportantMes->Visible);
  // The dice, then play.
  ASSERT_TRUE(Until([&] { return MjTable()->FState == 0; }, 200));
  ASSERT_TRUE(Until([&] { return !MjTable()->Hand(1).empty(); }, 200));
  EXPECT_EQ(MjRoadJoin(MjTable()->Hand(1)), "11 11 12 13 15 17 22 23 24 29 33 35 36");
  // A click on the table's cloth is the table's: the character stays where it stands.
  const int32_t x = wb_ManManager->FOwnMan->FX, y = wb_ManManager->FOwnMan->FY;
  Click(700, 200);
  EXPECT_EQ(wb_ManManager->FOwnMan->FX, x);
  EXPECT_EQ(wb_ManManager->FOwnMan->FY, y);
  // The drawn flower goes back and comes back set aside with its replacement 19.
  ASSERT_TRUE(Until([&] { return MjTable()->FExposed[0] == std::vector<std::string>{"43"}; }, 400));
  EXPECT_EQ(MjRoadJoin(MjTable()->Hand(1)), "11 11 12 13 15 17 19 22 23 24 29 33 35 36");
  // The player's turn: a click on the 29 (the eleventh tile) discards it.
  ASSERT_EQ(MjTable()->FTurnSeat, 2);
  Click(MjTable()->HandX(10) + 10, 420);
  ASSERT_TRUE(Until([&] { return MjTable()->FRiver[1].Tile() == 29; }, 200));
  EXPECT_EQ(MjRoadJoin(MjTable()->Hand(1)), "11 11 12 13 15 17 19 22 23 24 33 35 36");
  // The third seat lets an 11 go: the pung button lights and takes it.
  ASSERT_TRUE(Until([&] { return MjTable()->FActions[TQOR_Mj::kPung] == 1; }, 600));
  Click(560, 460);
  ASSERT_TRUE(Until([&] { return MjRoadJoin(MjTable()->FExposed[0]) == "43 11 11 11"; }, 200));
  // The turn comes back: the player lets the 12 go.
  ASSERT_TRUE(Until([&] { return MjTable()->FTurnSeat == 2; }, 200));
  Click(MjTable()->HandX(0) + 10, 420);
  ASSERT_TRUE(Until([&] { return MjRoadJoin(MjTable()->Hand(1)) == "13 15 17 19 22 23 24 33 35 36"; }, 200));
  // The first walker's win with the dealer, dragon and concealed-hand patterns.
  ASSERT_TRUE(Until([&] { return MjTable()->FState == 2; }, 1500));
  EXPECT_EQ(MjRoadJoin(MjTable()->FExposed[0]), "43 11 11 11");
  EXPECT_EQ(MjRoadJoin(MjTable()->FConcealedKongs[2]), "27");  // seat 4 sits at view 3
  EXPECT_EQ(MjRoadJoin(MjTable()->FTaiCodes), "00 04 38");
  EXPECT_NE(Notices().find("胡牌,合计台数3台"), std::string::npos) << Notices();
  // The results, the server's continue and the second deal, which ends drawn.
  ASSERT_TRUE(Until([&] { return MjTable()->FState == 0; }, 400));
  EXPECT_EQ(MjTable()->FHandScores[0], 3000);
  EXPECT_TRUE(MjTable()->FExposed[0].empty());
  EXPECT_EQ(MjRoadJoin(MjTable()->Hand(1)), "01 02 03 05 06 07 14 15 16 26 27 28 32");
  ASSERT_TRUE(Until([&] { return MjTable()->FState == 2; }, 400));
  EXPECT_EQ(MjRoadJoin(MjTable()->FTaiCodes), "37");
  EXPECT_NE(Notices().find("流  局"), std::string::npos);
  // The server closes the table: the map is back.
  ASSERT_TRUE(Until([&] { return MjTable() == nullptr; }, 400));
  Frames(5);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  for (const Twb_SysButton* b : wb_SysButtons) EXPECT_TRUE(b && b->Visible);
  // What the player's client sent: the no-claim answers, the flower, the two discards
  // and the pung clicked, the continue.
  const std::vector<std::string> kSent = {std::string("4\x02"), std::string("+\x02\x2B"), std::string("1\x1D"),
                                          std::string("/\x0B"),  std::string("1\x0C"),     std::string("4\x02"),
                                          std::string("4\x02"), std::string("3\x02\x01"), std::string("4\x02")};
  EXPECT_EQ(MjRequests(), kSent);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
