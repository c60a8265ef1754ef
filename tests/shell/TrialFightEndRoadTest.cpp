// How the trial fight ends, as a player plays it in the running client against the
// local game server in this process, driven only by pointer and key events: the
// envoy's click and his first answer start it. Struck down by Ctrl+A and clicks on the
// waiter, the foe falls and the battle is won: the result board tells the points, the
// top line counts the seconds down and offers the way out, whose click leads back to
// the map. Left standing, the player falls to the waiter's blows, each struck from a
// cell the own plain blow reaches too: the battle is lost, the top line counts down,
// and the battle ends by itself with the player back on the map. Alt+F4 and the
// window's close leave the client in the middle of the fight.
// WB_SCREENSHOT_WON and WB_SCREENSHOT_LOST name PNG files of the result frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FrameShot.h"
#include "FrameText.h"
#include "SummitEnvoyClient.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "world/DZCells.h"

namespace {

struct TrialFightEnd : TSummitEnvoyClient {
  // The envoy's offer taken: in the trial fight, the foe standing beside the own unit.
  void JoinTrialFight() {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenEnvoyTalk());
    Answer(1);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
    const TDZ_Fight& f = *wb_DZ_Fight;
    ASSERT_TRUE(Until([&] { return f.FPlayers[0].Placed != 0 && f.FNpcs[0].Placed != 0; }));
  }
  // The top line's way out, in white while the mouse is elsewhere: the keyboard's
  // wording and the seconds left (at most 15).
  bool OffersTheWayOut() const {
    for (int s = 0; s <= 15; ++s)
      if (TopLineWhite("按键盘任何键离开战场 " + std::to_string(s) + " 秒")) return true;
    return false;
  }
  // The line blinks: frames until it shows.
  bool WayOutShows(int Frames) { return Until([&] { return OffersTheWayOut(); }, Frames); }
  // A line of the result board at (335, Y), in yellow: full red and green, little blue.
  bool BoardLineShows(int Y, const std::string& Text) const {
    return InkedAt(335, Y, Text, [](uint16_t c) { return (c >> 11) >= 28 && ((c >> 5) & 0x3F) >= 56 && (c & 0x1F) <= 8; });
  }
  bool BoardShows() const { return BoardLineShows(230, "得到学点: 0"); }
  // Whether a battle command named Name went out since From.
  bool SentSince(size_t From, const std::string& Name) const { return SeenFrom(From, Name) > 0; }
};

TEST_F(TrialFightEnd, WonByAttacksTheResultShowsAndItsLineLeadsBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(JoinTrialFight());
  TDZ_Fight& f = *wb_DZ_Fight;
  const Human& own = f.FPlayers[0];
  ASSERT_NO_FATAL_FAILURE(StrikeDownTheFoe());
  EXPECT_GT(own.Life, 0);

  // The battle is won: the board of the points and the way out, with the mouse away.
  MoveTo(600, 300);
  ASSERT_TRUE(WayOutShows(150)) << "the top line counts down";
  EXPECT_EQ(f.FEndCode, 22);
  ASSERT_TRUE(Until([&] { return BoardShows(); }, 50)) << "the result board";
  EXPECT_TRUE(BoardLineShows(250, "累积学点: 500"));
  EXPECT_TRUE(BoardLineShows(270, "得到实战经验: 0"));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 2) << "the result stays until the player leaves";
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_WON");

  // The player reads the board a while; under the mouse the line tells in blue that a
  // click leaves, and the click does.
  Frames(100);
  MoveTo(380, 12);
  bool blue = false;
  for (int i = 0; i < 20 && !blue; ++i, Frames(1))
    for (int s = 0; s <= 15 && !blue; ++s) blue = TopLineBlue("点选滑鼠左键离开战场 " + std::to_string(s) + " 秒");
  EXPECT_TRUE(blue) << "the mouse's wording";
  const size_t leave = server->Seen().size();
  Click(380, 12);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 150)) << "back on the map";
  EXPECT_TRUE(SentSince(leave, "battle command 229 (end request)"));
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), homeMap);
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the map is drawn again";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TrialFightEnd, LostByWaitingTheResultShowsAndTheBattleEndsByItself) {
  ASSERT_NO_FATAL_FAILURE(JoinTrialFight());
  TDZ_Fight& f = *wb_DZ_Fight;
  const Human& own = f.FPlayers[0];
  const Human& foe = f.FNpcs[0];
  const int32_t lifeAtStart = own.Life;
  EXPECT_EQ(lifeAtStart, 150) << "the role's vitality, the life the server wears down";

  // The waiter's blows come every three seconds, each from a cell that the own plain
  // blow reaches, until the own unit falls.
  int blows = 0;
  for (int32_t life = own.Life; own.Down == 0 && blows < 20; life = own.Life) {
    ASSERT_TRUE(Until([&] { return own.Life < life; }, 200)) << "a blow after " << blows;
    ++blows;
    EXPECT_LE(std::abs(foe.Y - own.Y), 1) << "the waiter strikes from reach";
    EXPECT_LE(std::abs(foe.X - own.X), 1) << "the waiter strikes from reach";
  }
  ASSERT_EQ(own.Down, 1) << "the own unit falls";
  EXPECT_EQ(blows, (lifeAtStart + 11) / 12);

  // The battle is lost: the countdown and the way out, no points board.
  MoveTo(600, 300);
  ASSERT_TRUE(WayOutShows(150)) << "the top line counts down";
  EXPECT_EQ(f.FEndCode, 11);
  Frames(60);
  EXPECT_FALSE(BoardShows());
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_LOST");

  // Nobody presses anything: when the seconds run out the battle ends by itself.
  const size_t leave = server->Seen().size();
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 900)) << "back on the map";
  EXPECT_TRUE(SentSince(leave, "battle command 229 (end request)"));
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), homeMap);
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the map is drawn again";
  EXPECT_EQ(logs.Text(), "");
}

// Alt+F4 and the window's close button end the client in the middle of the fight.
struct TrialFightClose : TrialFightEnd, ::testing::WithParamInterface<bool> {};

TEST_P(TrialFightClose, TheClientEndsInTheFight) {
  ASSERT_NO_FATAL_FAILURE(JoinTrialFight());
  Frames(20);
  ASSERT_FALSE(app->Terminated());
  CloseTheWindow(GetParam());
  EXPECT_TRUE(app->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Ways, TrialFightClose, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "AltF4" : "WindowClose"; });

}  // namespace
