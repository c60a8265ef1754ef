// Go and five-in-a-row at a hall table in the game stage: the colour and first turn by
// the seat, the requests of clicks and of the message form's answers, the clocks on
// the frame clock, the five test against a plain scan, the server's messages that are
// dropped, the player-gone notice and the panel's portrait and hint rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "features/minigames/B_GoGame.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "ui/MenuHandler.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

namespace {

using worldstage::U16;
using worldstage::U32;

constexpr int32_t kOwn = 10001, kRival = 20002;

std::string B(std::initializer_list<int> bytes) { return ByteString(bytes); }

std::string Hex(const std::vector<std::string>& all) {
  std::string out;
  for (const std::string& m : all) out += (out.empty() ? "" : " | ") + sender_test::ToHex(m);
  return out;
}

struct StoneGames : WorldStage {
  void SetUp() override {
    WorldStage::SetUp();
    wb_MsgSender = FSender.get();
    Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(kRival));
    ASSERT_NE(p, nullptr);
    p->FName = "阿明";
    p->FFigure = 12;
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
  }
  void TearDown() override {
    WorldStage::TearDown();
    wb_MsgSender = nullptr;
  }
  TOwnSender FSender;

  // The hall's table 7 with the seats in this order, then small game Game.
  void Start(uint32_t game, std::vector<int32_t> seats, uint8_t moveTime) {
    wb_SceneCtrl->FTablePlayers = std::move(seats);
    wb_SceneCtrl->FTableNo = 7;
    wb_SceneCtrl->FTableMoveMinutes = moveTime;
    wb_SceneCtrl->FTableValue3 = 1;
    wb_SceneCtrl->StartSmallGame(game);
    Taken();
  }
  void Answer(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  // A frame: the stage's tick, then the game's paint (the stage's drawing is not run
  // here).
  void Frame(uint32_t ms = 20) {
    const std::vector<std::string> queued = Sent();
    FTaken.insert(FTaken.end(), queued.begin(), queued.end());
    TickAt(wb_NowTime + ms);
    if (wb_SceneCtrl->FSceneKind == 3) wb_SceneCtrl->DrawSmallGame();
  }
  std::vector<std::string> Taken() {
    std::vector<std::string> out = std::move(FTaken);
    FTaken.clear();
    const std::vector<std::string> queued = Sent();
    out.insert(out.end(), queued.begin(), queued.end());
    return out;
  }
  std::vector<std::string> FTaken;
  // A left press at (x, y) as the player makes it: the mouse rests there for a frame.
  void Click(int x, int y) {
    wb_MenuHandler->UpdateMousePos(x, y);
    Frame();
    wb_SceneCtrl->SmallGameMouseDown(0, 0, x, y);
  }
  // The shown form's yes (or OK) or no button, pressed and held past its frame.
  void AnswerForm(TB_StoneGame& game, bool yes) {
    const TB_SGameBtn& b = yes ? *game.FForm->YesButton : *game.FForm->NoButton;
    Click(b.X + 5, b.Y + 5);
    for (int i = 0; i < 14; ++i) Frame();
  }
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    return all;
  }
  static std::string FormText(const TB_StoneGame& game) {
    std::string all;
    for (const auto& l : game.FForm->Lines) all += l.Text;
    return all;
  }
  static int PointX(int x) { return 285 + 21 * x + 10; }
  static int PointY(int y) { return 45 + 21 * y + 10; }
};

TEST_F(StoneGames, TheColourAndTheFirstTurnFollowTheFirstMoverAndTheSeat) {
  struct Case {
    uint32_t Game;
    std::vector<int32_t> Seats;
    uint8_t First;
    uint8_t OwnColour;
    bool OwnTurn;
  } const kCases[] = {
      {36, {kOwn, kRival}, 1, 1, true},  {36, {kOwn, kRival}, 2, 2, false},
      {36, {kRival, kOwn}, 1, 2, false}, {36, {kRival, kOwn}, 2, 1, true},
      {39, {kOwn, kRival}, 1, 1, true},  {39, {kOwn, kRival}, 2, 2, false},
      {39, {kRival, kOwn}, 1, 2, false}, {39, {kRival, kOwn}, 2, 1, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Game) + " seat " + std::to_string(c.Seats[0] == kOwn ? 0 : 1) + " first " +
                 std::to_string(c.First));
    Start(c.Game, c.Seats, 10);
    Answer(184, B({c.Game == 36 ? 100 : 110, c.First}) + U32(1200) + U32(1100));
    TB_StoneGame* game = c.Game == 36 ? static_cast<TB_StoneGame*>(GoGame()) : GoBangGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->FOwnColour, c.OwnColour);
    const bool ownTurn =
        c.Game == 36 ? GoGame()->FTurn[GoGame()->FOwnSeat] : GoBangGame()->FClocks[game->FOwnSeat].Running;
    EXPECT_EQ(ownTurn, c.OwnTurn);
    EXPECT_EQ(game->FLabel.Shown, c.OwnTurn);
    // The own panel shows the own seat's score and the name of the own character.
    EXPECT_EQ(game->FPanels[0].Items[TB_PlayerPanel::kScore].Text, c.Seats[0] == kOwn ? "1200" : "1100");
    EXPECT_EQ(game->FPanels[1].Items[TB_PlayerPanel::kName].Text, "阿明");
    wb_SceneCtrl->EndSmallGameQuietly();
  }
}

TEST_F(StoneGames, GoStonesClocksAndTheKoPoint) {
  Start(36, {kOwn, kRival}, 1);
  Answer(184, B({100, 2}) + U32(1) + U32(2));
  TB_GoGame& go = *GoGame();
  EXPECT_EQ(go.FPanels[0].Items[TB_PlayerPanel::kMoves].Text, "25手");
  EXPECT_EQ(go.FPanels[0].Items[TB_PlayerPanel::kCaptures].Text, "食子:0");
  EXPECT_EQ(go.FTimeLeft[0], 60'000u);
  // The rules come first; OK closes them.
  ASSERT_TRUE(go.FForm->Shown);
  AnswerForm(go, true);
  ASSERT_FALSE(go.FForm->Shown);
  Click(PointX(3), PointY(4));  // not the player's turn
  EXPECT_TRUE(Taken().empty());
  Answer(184, B({101, 2, 1, 9, 9}) + U16(20));
  EXPECT_EQ(go.FTimeLeft[1], 40'000u);
  EXPECT_EQ(go.FPanels[1].Items[TB_PlayerPanel::kMoves].Text, "24手");
  ASSERT_TRUE(go.FTurn[0]);
  Click(PointX(3), PointY(4));
  EXPECT_EQ(Hex(Taken()), "98 50 07 01 02 03 04");
  EXPECT_EQ(go.Stone(3, 4), 2);
  EXPECT_FALSE(go.FTurn[0]);
  // The server takes the stone and names its point the ko point.
  Answer(184, B({101, 1, 2, 3, 4}) + U16(1));
  Answer(184, B({101, 2, 1, 4, 4}) + U16(2));
  Answer(184, B({102, 3, 4}));
  EXPECT_EQ(go.FPanels[1].Items[TB_PlayerPanel::kCaptures].Text, "食子:1");
  Answer(184, B({106, 3}));  // one byte: no ko
  EXPECT_FALSE(go.FKo);
  Answer(184, B({106, 3, 4}));
  Click(PointX(3), PointY(4));
  EXPECT_EQ(Notices(), "此点为打劫点，下一手才能下");
  EXPECT_TRUE(Taken().empty());
  // The own clock runs out after exactly its minute, not before.
  go.FTimeLeft[0] = 60'000;
  const uint32_t start = go.FLastTick[0];
  Frame(start + 60'000 - wb_NowTime);
  EXPECT_TRUE(go.FActive);
  EXPECT_EQ(go.FPanels[0].Items[TB_PlayerPanel::kClock].Text, "0:00");
  Frame(1);
  EXPECT_FALSE(go.FActive);
  EXPECT_EQ(Hex(Taken()), "98 52 07 01 04 00");
  EXPECT_EQ(go.FEndReason[0], 6);
}

TEST_F(StoneGames, TheTwentyFifthMoveOfABlockStartsTheNextBlock) {
  Start(36, {kRival, kOwn}, 10);
  Answer(184, B({100, 1}) + U32(1) + U32(2));
  for (int i = 0; i < 25; ++i) Answer(184, B({101, 1, 1, i % 19, i / 19}) + U16(1));
  EXPECT_EQ(GoGame()->FPanels[1].Items[TB_PlayerPanel::kMoves].Text, "25手");
  // A pass of the player's own is not announced; the opponent's is.
  Answer(184, B({103, 2}));
  EXPECT_NE(FormText(*GoGame()), "对方放弃这一手");
  Answer(184, B({103, 1}));
  EXPECT_EQ(FormText(*GoGame()), "对方放弃这一手");
}

// Each question of the form, answered, sends its bytes; the answers that leave end the
// game once the button's own drawing is over.
TEST_F(StoneGames, TheFormsAnswersSendTheirRequests) {
  struct Case {
    const char* Name;
    uint32_t Game;
    std::function<void()> Ask;
    bool Yes;
    std::string Sent;
    bool Ends;
  } const kCases[] = {
      {"go resign", 36, [] { GoGame()->ResignClick(); }, true, "98 52 07 01 01 00", false},
      {"go resign no", 36, [] { GoGame()->ResignClick(); }, false, "", false},
      {"go draw", 36, [] { GoGame()->DrawClick(); }, true, "98 52 07 01 02 00", false},
      {"go pass", 36, [] { GoGame()->PassClick(); }, true, "98 51 07 01", false},
      {"go stop", 36, [] { GoGame()->StopClick(); }, true, "98 52 07 01 03 00", false},
      {"go their draw yes", 36, [] { GoGame()->HandleRequest(1, 2, 0); }, true, "98 52 07 01 02 01", false},
      {"go their draw no", 36, [] { GoGame()->HandleRequest(1, 2, 0); }, false, "98 52 07 01 02 02", false},
      {"go their stop no", 36, [] { GoGame()->HandleRequest(1, 3, 0); }, false, "98 52 07 01 03 02", false},
      {"go again", 36, [] { GoGame()->HandleRequest(1, 1, 0), GoGame()->ShowGameOver(); }, true, "98 53 07 01",
       false},
      {"go no more", 36, [] { GoGame()->HandleRequest(1, 1, 0), GoGame()->ShowGameOver(); }, false,
       "98 53 07 02 | 98 BE 07 03 | 98 16 05 00 | 24 05 01", true},
      // (The note of the opponent gone sends the two leave requests at once, too.)
      {"go they left", 36, [] { GoGame()->HandleRequest(1, 6, 0); }, true, "98 BE 07 03 | 98 16 05 00 | 24 05 01",
       true},
      {"five resign", 39, [] { GoBangGame()->OnResignClick(); }, true, "98 6F 07 01 01 00", false},
      {"five draw", 39, [] { GoBangGame()->OnDrawClick(); }, true, "98 6F 07 01 02 00", false},
      {"five their draw no", 39, [] { GoBangGame()->HandleStatus(1, 2, 0); }, false, "98 6F 07 01 02 02", false},
      {"five again", 39, [] { GoBangGame()->ShowResult(); GoBangGame()->GameOver(0); }, true, "", false},
      {"five no more", 39, [] { GoBangGame()->HandleStatus(1, 1, 0), GoBangGame()->ShowResult(); }, false,
       "98 70 07 02 | 98 BE 07 03 | 98 16 05 00 | 24 05 01", true},
      {"five they left", 39, [] { GoBangGame()->HandleStatus(1, 5, 0); }, true,
       "98 BE 07 03 | 98 16 05 00 | 98 6F 07 01 00 00 | 24 05 01", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    Start(c.Game, {kOwn, kRival}, 10);
    Answer(184, B({c.Game == 36 ? 100 : 110, 1}) + U32(1) + U32(2));
    TB_StoneGame* game = c.Game == 36 ? static_cast<TB_StoneGame*>(GoGame()) : GoBangGame();
    game->FForm->Shown = false;
    c.Ask();
    if (std::string(c.Name) == "five again") {
      // The play-again question waits more than 3000 ms after the game over.
      Frame(3000);
      EXPECT_FALSE(game->FForm->Shown);
      Frame(1);
    }
    ASSERT_TRUE(game->FForm->Shown);
    Taken();
    AnswerForm(*game, c.Yes);
    EXPECT_EQ(Hex(Taken()), c.Name == std::string("five again") ? "98 70 07 01" : c.Sent);
    const void* left = c.Game == 36 ? static_cast<void*>(GoGame()) : static_cast<void*>(GoBangGame());
    EXPECT_EQ(left == nullptr, c.Ends);
    EXPECT_EQ(wb_SceneCtrl->FSceneKind == 3, !c.Ends);
    if (!c.Ends) wb_SceneCtrl->EndSmallGameQuietly();
  }
}

TEST_F(StoneGames, TheFourthDrawProposalIsRefusedAndSendsNothing) {
  Start(36, {kOwn, kRival}, 10);
  Answer(184, B({100, 1}) + U32(1) + U32(2));
  TB_GoGame& go = *GoGame();
  go.FForm->Shown = false;
  for (int i = 0; i < 3; ++i) {
    go.DrawClick();
    AnswerForm(go, true);
  }
  EXPECT_EQ(Taken().size(), 3u);
  go.DrawClick();
  EXPECT_EQ(FormText(go), "求和的次数已超过三次，无法再使用");
  EXPECT_EQ(go.FForm->Mode, 0);
  EXPECT_TRUE(Taken().empty());
}

TEST_F(StoneGames, FiveInARowMovesClocksAndTheFive) {
  Start(39, {kOwn, kRival}, 90);
  Answer(184, B({110, 1}) + U32(5) + U32(6));
  TB_GoBang& g = *GoBangGame();
  Frame(0);
  EXPECT_EQ(g.FPanels[0].Items[TB_PlayerPanel::kClock].Text, "剩余30秒");
  EXPECT_EQ(g.FPanels[0].Items[TB_PlayerPanel::kMoves].Text, "第0手");
  for (int x = 5; x < 9; ++x) g.FOwner[static_cast<size_t>(9 * 19 + x)] = 1;
  Click(PointX(9), PointY(9));
  EXPECT_EQ(Hex(Taken()), "98 6E 07 01 01 09 09 | 98 71 07 01 01 09 09 02");
  EXPECT_EQ(g.FPanels[0].Items[TB_PlayerPanel::kMoves].Text, "第1手");
  // The own stone relayed back leaves the board alone but sets the mover's clock.
  Answer(184, B({111, 1, 1, 9, 9}) + U16(30));
  EXPECT_FALSE(g.FMarker->Shown);
  EXPECT_EQ(g.FClocks[0].Seconds, 0);  // 60 of 90 seconds left: the seconds field is 0
  EXPECT_EQ(g.FClocks[0].Minutes, 1);
  // The winning row blinks for five seconds, then stays.
  Frame(260);
  bool hidden = false;
  for (int i = 0; i < 60; ++i, Frame(20)) hidden = hidden || !g.FVisible[9 * 19 + 7];
  EXPECT_TRUE(hidden);
  Frame(5000);
  EXPECT_TRUE(g.FVisible[9 * 19 + 7]);
  EXPECT_TRUE(std::all_of(g.FBlinks.begin(), g.FBlinks.end(), [](const auto& t) { return !t; }));
}

TEST_F(StoneGames, TheOwnFiveInARowClockRunsOut) {
  Start(39, {kRival, kOwn}, 5);
  Answer(184, B({110, 2}) + U32(5) + U32(6));
  TB_GoBang& g = *GoBangGame();
  ASSERT_TRUE(g.FClocks[1].Running);
  Frame(5000);
  EXPECT_TRUE(g.FActive);
  Frame(10);
  EXPECT_EQ(Hex(Taken()), "98 6F 07 02 03 00");
  EXPECT_FALSE(g.FActive);
  EXPECT_EQ(FormText(g), "时间到！是否再玩一局？");
  // The stopped clock shows the full move time again.
  EXPECT_EQ(g.FClocks[1].Seconds, 5);
}

// FindFive against a plain scan of the whole line through the stone, near the edges.
TEST_F(StoneGames, FindFiveAgreesWithAPlainScanNearTheEdges) {
  Start(39, {kOwn, kRival}, 10);
  TB_GoBang& g = *GoBangGame();
  std::mt19937 rng(224);
  static constexpr int kDx[4] = {0, -1, 1, 1}, kDy[4] = {1, 1, 0, 1};
  int found = 0;
  for (int round = 0; round < 3000; ++round) {
    for (uint8_t& p : g.FOwner) p = rng() % 3 == 0 ? 0 : static_cast<uint8_t>(1 + rng() % 2 * (rng() % 4 == 0));
    const int x = static_cast<int>(rng() % 19 < 10 ? rng() % 4 : 18 - rng() % 4);
    const int y = static_cast<int>(rng() % 19);
    const int px = round % 2 ? y : x, py = round % 2 ? x : y;
    g.FOwner[static_cast<size_t>(py * 19 + px)] = 1;
    int expected = -1;
    for (int d = 0; d < 4 && expected < 0; ++d) {
      int run = 1;
      for (int s : {-1, 1})
        for (int k = 1;; ++k) {
          const int qx = px + s * kDx[d] * k, qy = py + s * kDy[d] * k;
          if (qx < 0 || qy < 0 || qx > 18 || qy > 18 || g.FOwner[static_cast<size_t>(qy * 19 + qx)] != 1) break;
          ++run;
        }
      if (run >= 5) expected = d;
    }
    found += expected >= 0;
    ASSERT_EQ(g.FindFive(static_cast<uint8_t>(px), static_cast<uint8_t>(py), 1), expected) << px << "," << py;
  }
  EXPECT_GT(found, 100);
}

TEST_F(StoneGames, MessagesWithABadSeatOrPointAreDropped) {
  Start(36, {kOwn, kRival}, 10);
  Answer(184, B({100, 1}) + U32(1) + U32(2));
  TB_GoGame& go = *GoGame();
  Answer(184, B({101, 3, 1, 2, 2}) + U16(1));
  Answer(184, B({101, 2, 1, 19, 2}) + U16(1));
  EXPECT_EQ(go.FMovesLeft[1], 25);
  Answer(184, B({101, 2, 2, 2, 2}) + U16(1));
  Answer(184, B({101, 2, 2, 3, 2}) + U16(1));
  Answer(184, B({102, 2, 2, 19, 0, 3}));  // a pair off the board and an odd last byte
  EXPECT_EQ(go.Stone(2, 2), 0);
  EXPECT_EQ(go.Stone(3, 2), 2);
  EXPECT_EQ(go.FCaptures[0], 1u);
  Start(39, {kOwn, kRival}, 10);
  Answer(184, B({110, 1}) + U32(1) + U32(2));
  Answer(184, B({111, 0, 2, 4, 4}) + U16(1));
  Answer(184, B({112, 7}));
  EXPECT_EQ(GoBangGame()->Stone(4, 4), 0);
  EXPECT_FALSE(GoBangGame()->FEndPending);
}

TEST_F(StoneGames, APlayerWhoCannotGoOnIsNotedAndEndsTheGame) {
  struct Case {
    uint32_t Game;  // 0: no game runs
    uint8_t Type;
    int32_t Id;
    uint8_t Reason;
    std::string Note;
  } const kCases[] = {
      {36, 1, kRival, 1, "阿明筹码不足，无法进行游戏..."},
      {39, 4, kOwn, 2, "Hero离开游戏"},
      {0, 1, kRival, 2, "阿明离开游戏"},
      {0, 4, 30333, 1, "筹码不足，无法进行游戏..."},
      {36, 4, kRival, 2, "阿明离开游戏"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Game) + " type " + std::to_string(c.Type));
    wb_NoteForm->FMessages.clear();
    if (c.Game) {
      Start(c.Game, {kOwn, kRival}, 10);
      Answer(184, B({c.Game == 36 ? 100 : 110, 1}) + U32(1) + U32(2));
    }
    Answer(184, B({198, c.Type}) + U32(static_cast<uint32_t>(c.Id)) + B({c.Reason}));
    EXPECT_EQ(Notices(), c.Note);
    const bool ends = c.Game && (c.Game == 36) == (c.Type == 1);
    // The end of the table's small game closes the talk (24 05 01).
    EXPECT_EQ(Hex(Taken()), ends ? "98 BE 07 03 | 98 16 05 00 | 24 05 01" : "");
    if (ends) {
      EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
    }
    if (c.Game && !ends) wb_SceneCtrl->EndSmallGameQuietly();
  }
  EXPECT_EQ(GoGame(), nullptr);
  EXPECT_EQ(GoBangGame(), nullptr);
}

TEST(StonePanel, PortraitsHintsAndCoins) {
  struct Case {
    uint8_t Look;
    const char* Key;
  } const kCases[] = {{1, "man01"},    {4, "man04"},    {5, ""},         {12, "bman02"}, {128, "woman01"},
                      {132, "woman05"}, {133, ""},      {140, "bwoman03"}, {142, "bwoman05"}, {0, ""}};
  for (const Case& c : kCases) EXPECT_EQ(PortraitKeyForLook(c.Look), c.Key) << int(c.Look);
  EXPECT_EQ(PlaceHint(760, 10).TextX, 718);
  EXPECT_EQ(PlaceHint(760, 10).Width, 84);
  EXPECT_EQ(PlaceHint(711, 8).TextX, 713);
  EXPECT_EQ(CoinKindName(0), "岚霄币");
  EXPECT_EQ(CoinKindName(1), "岚霄币");
  EXPECT_EQ(CoinKindName(2), "娱乐币");
}

}  // namespace
