// The Chinese chess table in the game stage: the pieces dragged and dropped, the wire
// orientation of the second side both ways, the check request, the buttons and the two
// dialogs, the clocks and their latch on the frame clock, the end texts by reason and
// id, the timed notices and leave, the messages that are lost and the player-gone note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "features/minigames/Wix_ChessMan.h"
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
constexpr uint8_t kTable = 7;

std::string B(std::initializer_list<int> bytes) { return ByteString(bytes); }

std::string Hex(const std::vector<std::string>& all) {
  std::string out;
  for (const std::string& m : all) out += (out.empty() ? "" : " | ") + sender_test::ToHex(m);
  return out;
}

// The first Count messages; what the stage sends after a game ends is not the game's.
std::string HexFirst(std::vector<std::string> all, size_t Count) {
  if (all.size() > Count) all.resize(Count);
  return Hex(all);
}

struct ChessTable : WorldStage {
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

  // The hall's table 7 with the own character in seat 0, a time limit of Minutes, and
  // the first game with its first mover.
  Twix_ChessMan& Start(int32_t FirstMover, uint8_t Minutes = 10) {
    wb_SceneCtrl->FTablePlayers = {kOwn, kRival};
    wb_SceneCtrl->FTableNo = kTable;
    wb_SceneCtrl->FTableMoveMinutes = Minutes;
    wb_SceneCtrl->FTableValue3 = 1;
    wb_SceneCtrl->StartSmallGame(37);
    EXPECT_NE(ChessManGame(), nullptr);
    Answer(184, B({76}) + U32(static_cast<uint32_t>(FirstMover)) + U32(1500) + U32(1400));
    Taken();
    return *ChessManGame();
  }
  void Answer(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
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
  // The left button pressed and released where the main form takes the mouse: through
  // the stage's routes into the window stack, which hands the table what no window
  // takes.
  void Press(int x, int y) {
    Full().RouteMouseMove(0, x, y);
    Full().RouteMouseDown(TMouseButton::mbLeft, 0, x, y);
  }
  void Release(int x, int y) {
    Full().RouteMouseMove(0, x, y);
    Full().RouteMouseUp(TMouseButton::mbLeft, 0, x, y);
  }
  // Drags the piece on own point From to own point To, a frame between.
  void Drag(Twix_ChessMan& g, uint8_t From, uint8_t To) {
    Press(g.PointAt(From).X + 20, g.PointAt(From).Y + 20);
    Frame();
    Release(g.PointAt(To).X + 20, g.PointAt(To).Y + 20);
    Frame();
  }
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    return all;
  }
};

// The second side's horse 25 goes from own point 83 to 64, sent as 8 to 27; the first
// side's opening cannon arrives as 71 to 68 and is shown at 20 to 23.
TEST_F(ChessTable, TheSecondSideConvertsEveryPointBothWays) {
  Twix_ChessMan& g = Start(kRival);
  EXPECT_FALSE(g.FOwnSide);
  EXPECT_FALSE(g.FMyTurn);
  EXPECT_EQ(g.PieceOf(25).Position, 83);
  EXPECT_EQ(g.FOwnScore, 1500);
  EXPECT_EQ(g.FOpponentName, "阿明");
  Answer(184, B({70, 11, 71, 68}));
  EXPECT_TRUE(g.FMyTurn);
  EXPECT_EQ(g.PieceOf(11).Position, 23);
  EXPECT_TRUE(g.PieceOf(11).Highlighted);
  EXPECT_EQ(g.PointAt(23).Side, 1);
  EXPECT_EQ(g.PointAt(20).Side, 0);
  Drag(g, 83, 64);
  EXPECT_EQ(Hex(Taken()), "98 3C 07 19 08 1B 00");
  EXPECT_EQ(g.PieceOf(25).Position, 64);
  EXPECT_FALSE(g.FMyTurn);
  // The opponent's cannon takes the horse 24 on own point 89 (wire 2): the last moved
  // piece loses its highlight, the taken one leaves the board.
  Answer(184, B({70, 10, 65, 2, 24}));
  EXPECT_EQ(g.PieceOf(10).Position, 89);
  EXPECT_FALSE(g.PieceOf(11).Highlighted);
  EXPECT_TRUE(g.PieceOf(24).Captured);
  EXPECT_EQ(g.PieceOf(24).X, -100);
  EXPECT_EQ(g.PointAt(89).Side, 1);
  // The first side sends its points as they are.
  wb_SceneCtrl->EndSmallGameQuietly();
  Twix_ChessMan& first = Start(kOwn);
  EXPECT_TRUE(first.FOwnSide);
  Drag(first, 83, 64);
  EXPECT_EQ(Hex(Taken()), "98 3C 07 08 53 40 00");
}

TEST_F(ChessTable, ARefusedDropSnapsBackUnsentAndOnlyOwnPiecesOnTheTurnArePicked) {
  Twix_ChessMan& g = Start(kOwn);
  // The chariot cannot pass its own soldier.
  Drag(g, 82, 46);
  Frame();
  EXPECT_EQ(Hex(Taken()), "");
  EXPECT_EQ(g.PieceOf(6).Position, 82);
  EXPECT_FALSE(g.PieceOf(6).Dragged);
  EXPECT_TRUE(g.PieceOf(6).Highlighted);
  EXPECT_TRUE(g.FMyTurn);
  // An opponent's piece is not picked up; after the own move neither is an own one.
  Drag(g, 2, 21);
  EXPECT_EQ(g.FSelected, 0);
  Drag(g, 82, 64);
  EXPECT_EQ(Hex(Taken()), "98 3C 07 06 52 40 00");
  Drag(g, 64, 55);
  EXPECT_EQ(g.FSelected, 0);
  EXPECT_EQ(Hex(Taken()), "");
}

// A drop that gives check sends the move and then the check, both in wire orientation;
// a piece dropped back on its point sends the check alone.
TEST_F(ChessTable, TheCheckRequestAfterADrop) {
  struct Case {
    int32_t FirstMover;
    std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces;
    uint8_t From, To;
    const char* Sent;
  } const kCases[] = {
      {kOwn, {{1, 86}, {6, 49}, {17, 5}}, 49, 50, "98 3C 07 06 31 32 00 | 98 42 07 06 32 05"},
      {kRival, {{17, 86}, {22, 49}, {1, 5}}, 49, 50, "98 3C 07 16 2A 29 00 | 98 42 07 16 29 56"},
      {kOwn, {{1, 86}, {6, 50}, {17, 5}}, 50, 50, "98 42 07 06 32 05"},
      {kOwn, {{1, 85}, {6, 49}, {17, 5}}, 49, 48, "98 3C 07 06 31 30 00"},
      // Leaving the generals facing is refused: nothing is sent, not even a check.
      {kOwn, {{1, 86}, {6, 49}, {17, 5}}, 49, 48, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Sent);
    Twix_ChessMan& g = Start(c.FirstMover);
    g.Arrange(c.Pieces);
    g.FMyTurn = true;
    g.FCheckWarning = true;
    Drag(g, c.From, c.To);
    EXPECT_EQ(Hex(Taken()), c.Sent);
    // A made move ends the check warning.
    EXPECT_EQ(g.FCheckWarning, std::string(c.Sent).rfind("98 3C", 0) != 0);
    wb_SceneCtrl->EndSmallGameQuietly();
  }
}

TEST_F(ChessTable, ButtonsAndDialogs) {
  Twix_ChessMan& g = Start(kRival);
  // Resign at once, also off turn; every draw press offers.
  Press(740, 270);
  Release(740, 270);
  Press(740, 200);
  Release(740, 200);
  Press(740, 200);
  Release(740, 200);
  EXPECT_EQ(Hex(Taken()), "98 3F 07 01 | 98 3D 07 | 98 3D 07");
  // The draw dialog blocks the board and the buttons.
  Answer(184, B({70, 11, 71, 68}));
  Answer(184, B({72}));
  Frame();
  Press(740, 270);
  Press(740, 200);
  Drag(g, 83, 64);
  EXPECT_EQ(Hex(Taken()), "");
  EXPECT_EQ(g.PieceOf(25).Position, 83);
  Press(500, 310);
  EXPECT_EQ(Hex(Taken()), "98 3E 07 01");
  EXPECT_FALSE(g.FDrawOffered);
  Answer(184, B({72}));
  Press(580, 310);
  EXPECT_EQ(Hex(Taken()), "98 3E 07 02");
  // The continue dialog: yes plays on.
  Answer(184, B({77}));
  Press(500, 310);
  EXPECT_EQ(Hex(Taken()), "98 41 07 01");
  EXPECT_NE(ChessManGame(), nullptr);
  // No leaves the table.
  Answer(184, B({77}));
  Frame();
  Press(580, 310);
  Frame();
  EXPECT_EQ(HexFirst(Taken(), 3), "98 41 07 02 | 98 BE 07 03 | 98 16 05 00");
  EXPECT_EQ(ChessManGame(), nullptr);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
}

TEST_F(ChessTable, ClocksAndTheTimeLatch) {
  Twix_ChessMan& g = Start(kOwn, 1);
  Frame();
  EXPECT_EQ(g.RunningClock(), "0分59秒");
  // On the own turn the opponent's clock freezes and the own restarts from its seconds.
  Answer(184, B({75}) + U16(20) + B({3}) + U16(50) + B({2}));
  EXPECT_EQ(g.FFrozenClock, "0分10秒");
  EXPECT_EQ(g.FMoves[0], 3);
  EXPECT_EQ(g.FMoves[1], 2);
  EXPECT_EQ(g.RunningClock(), "0分40秒");
  // Past the limit: the latch, 0分0秒, the time-out and the end of the turn, once.
  for (int i = 0; i < 40; ++i) Frame(1000);
  Frame(1000);
  EXPECT_TRUE(g.FTimeLatch);
  EXPECT_FALSE(g.FMyTurn);
  EXPECT_EQ(Hex(Taken()), "98 3F 07 02");
  // The opponent's clock runs now: its own limit has not passed, so it shows nothing.
  Answer(184, B({75}) + U16(61) + B({3}) + U16(10) + B({2}));
  EXPECT_EQ(g.FFrozenClock, "0分0秒");
  EXPECT_EQ(g.RunningClock(), "");
  // Off turn the frozen text is the own clock's; the next game clears the latch.
  Answer(184, B({76}) + U32(kRival) + U32(1) + U32(2));
  EXPECT_FALSE(g.FTimeLatch);
  Answer(184, B({75}) + U16(5) + B({1}) + U16(30) + B({0}));
  EXPECT_EQ(g.FFrozenClock, "0分30秒");
  EXPECT_EQ(g.RunningClock(), "0分55秒");
  // With a dialog open a time-out sends nothing but still ends the turn.
  Answer(184, B({70, 12, 55, 46}));
  Answer(184, B({72}));
  for (int i = 0; i < 62; ++i) Frame(1000);
  EXPECT_FALSE(g.FMyTurn);
  EXPECT_EQ(Hex(Taken()), "");
  EXPECT_EQ(Twix_ChessMan::ClockText(0), "0分0秒");
  EXPECT_EQ(Twix_ChessMan::ClockText(600000), "10分0秒");
}

TEST_F(ChessTable, EndTextsByReasonAndId) {
  struct Case {
    int32_t Id;
    uint8_t Reason;
    const char* Text;
  } const kCases[] = {
      {kOwn, 1, "你不合法移动将被认定输了这盘棋"},       {kOwn, 2, "你不愿意继续 即将离开游戏"},
      {kOwn, 3, "你已认输 被认定输了这盘棋"},           {kOwn, 4, "你时间到未完成出手数 被认定输了这盘棋"},
      {kRival, 1, "对方不合法移动将被认定输了这盘棋"},  {kRival, 2, "对方不愿意继续 即将离开游戏"},
      {kRival, 3, "对方已认输 这盘棋你赢了喔!"},        {kRival, 4, "对方时间到未完成出手数 这盘棋你赢了喔!"},
      {kRival, 5, ""},
  };
  Twix_ChessMan& g = Start(kOwn);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Text);
    g.FContinueAsked = true;
    g.FDrawAgreed = true;
    Answer(184, B({74}) + U32(static_cast<uint32_t>(c.Id)) + B({c.Reason}));
    EXPECT_EQ(g.EndText(), c.Text);
    EXPECT_TRUE(g.FGameOver);
    EXPECT_FALSE(g.FDrawAgreed);
    EXPECT_EQ(g.FContinueAsked, c.Reason != 2);
  }
  // Game over: the board and the buttons no longer react.
  g.FContinueAsked = false;
  Press(740, 270);
  Drag(g, 82, 73);
  EXPECT_EQ(Hex(Taken()), "");
}

TEST_F(ChessTable, TimedNoticesAndTheLeaveAfterAGameOverOfReasonTwo) {
  Twix_ChessMan& g = Start(kOwn);
  Answer(184, B({73, 2}));
  Frame(1000);
  EXPECT_TRUE(g.FDrawRefused);
  for (int i = 0; i < 5; ++i) Frame(1000);
  EXPECT_FALSE(g.FDrawRefused);
  Answer(184, B({73, 1}));
  for (int i = 0; i < 8; ++i) Frame(1000);
  EXPECT_TRUE(g.FDrawAgreed);
  Answer(184, B({71}));
  EXPECT_TRUE(g.FLostNotice);
  Answer(184, B({74}) + U32(kRival) + B({2}));
  for (int i = 0; i < 5; ++i) Frame(1000);
  ASSERT_NE(ChessManGame(), nullptr);
  EXPECT_EQ(Hex(Taken()), "");
  Frame(100);
  EXPECT_EQ(ChessManGame(), nullptr);
  EXPECT_EQ(HexFirst(Taken(), 2), "98 BE 07 03 | 98 16 05 00");
}

// "该你啦" shows on the own turn but for one frame about every 500 ms.
TEST_F(ChessTable, TheTurnTextBlinks) {
  Twix_ChessMan& g = Start(kOwn);
  std::string shown;
  for (int i = 0; i < 30; ++i) {
    wb_NowTime += 100;
    shown += g.BlinkShows() ? '1' : '0';
  }
  EXPECT_EQ(shown, "111110111110111110111110111110");
}

TEST_F(ChessTable, MessagesOutOfRangeAreLost) {
  Twix_ChessMan& g = Start(kOwn);
  const auto before = g.FPoints;
  for (const std::string& m : {B({70, 33, 71, 68}), B({70, 0, 71, 68}), B({70, 11, 0, 68}), B({70, 11, 71, 91}),
                               B({70, 11, 71, 68, 33}), B({75}) + U16(1), B({74, 1, 2})}) {
    Answer(184, m);
  }
  for (uint8_t p = 1; p <= 90; ++p) EXPECT_EQ(g.PointAt(p).Side, before[p - 1].Side) << int(p);
  EXPECT_TRUE(g.FMyTurn);
  EXPECT_FALSE(g.FGameOver);
}

TEST_F(ChessTable, APlayerLeavingIsNotedAndEndsTheTable) {
  Answer(184, B({198, 2}) + U32(kRival) + B({2}));
  EXPECT_EQ(Notices(), "阿明离开游戏");
  Start(kOwn);
  Answer(184, B({198, 2}) + U32(kRival) + B({1}));
  Frame();
  EXPECT_EQ(ChessManGame(), nullptr);
  EXPECT_EQ(Notices(), "阿明离开游戏|阿明筹码不足，无法进行游戏...");
  EXPECT_EQ(HexFirst(Taken(), 2), "98 BE 07 03 | 98 16 05 00");
}

}  // namespace
