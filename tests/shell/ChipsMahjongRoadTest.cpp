// Chips mahjong as a player meets it, on the headless host against the local game
// server in this process, the hall opened from the command panel:
// the player joins the chips table in the hall, watches the wash and the deal, passes
// a discard, raises a piece with the mouse, sends an emote, asks for a piece with the
// Get button and discards with a click on the hand, wins on another player's discard
// and sees the score form, plays on into a round that ends drawn and finishes with
// the Over button, back on the map. It runs long (tens of seconds under the
// sanitizers): the two rounds are some forty seconds of the server's script, played
// frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/ByteString.h"
#include "features/minigames/MinigamesState.h"

namespace {

struct ChipsMahjongRoad : TDemoServerClient {
  void AdjustScenario(TScenario& s) override {
    ASSERT_GT(s.Hall.Chips, 0) << "the scripted table waits in the hall";
  }
  TErrorLogCapture logs;
  // The chips table's requests the server saw (98 B7..BB) and the exit (98 16 05 00).
  std::vector<std::string> TableRequests() const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen()) {
      if (r.Name != "SendGameHallMsg" || r.Message.size() < 2) continue;
      const auto sub = static_cast<uint8_t>(r.Message[1]);
      if ((sub >= 0xB7 && sub <= 0xBB) || (sub == 0x16 && r.Message.size() >= 4 && r.Message[2] == 5 && r.Message[3] == 0))
        out.push_back(r.Message);
    }
    return out;
  }
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += m.Text + "|";
    return all;
  }
  static void ClickCentre(const TSGameBox& b, TDemoServerClient& c) { c.Click(b.X + b.Width / 2, b.Y + b.Height / 2); }
};

TEST_F(ChipsMahjongRoad, ARoundWonOnADiscardAndADrawnRound) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  // The command panel's game hall, chips mahjong: the scripted table waits on the first page.
  ASSERT_TRUE(OpenGameHall(4));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->Table(7).State == 2; }, 50));
  TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
  Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 189 + 30);  // table 7, the third of the lower row
  ASSERT_TRUE(hall.FJoinPossible);
  Click(hall.Left + 54 + 10, hall.Top + 428 + 10);  // 加入
  ASSERT_TRUE(Until([&] { return ChessMJGame() != nullptr; }, 500)) << "the started table opens the game";
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  // The seats, then the wash and the deal, which the client reports shown once.
  ASSERT_TRUE(Until([&] { return ChessMJGame()->FState == TTol_ChessMJ::kDealing; }, 500));
  TTol_ChessMJ& t = *ChessMJGame();
  EXPECT_EQ(t.FTableNo, 7);
  EXPECT_EQ(t.Seat(1).ChipsText, "30000");
  EXPECT_EQ(t.FDealer, 4) << "the first walker sits left of the player";
  ASSERT_TRUE(Until([&] { return t.Seat(1).Slots[0] != 0; }, 300));
  EXPECT_EQ(t.FState, TTol_ChessMJ::kPlaying);
  EXPECT_EQ(t.FWallCount, 15);
  // A hovered piece rises, also while waiting.
  const TRect first = t.Seat(1).SlotRects[0];
  MoveTo(first.Left + 10, first.Top + 20);
  EXPECT_EQ(t.FRaisedSlot, 1);
  EXPECT_EQ(t.Seat(1).SlotRects[0].Top, first.Top - 10);
  MoveTo(100, 100);
  EXPECT_EQ(t.FRaised, 0);
  // The first walker's discard passes; a player shows an emote; then the player's turn.
  ASSERT_TRUE(Until([&] { return t.FMyTurn == 1; }, 500));
  EXPECT_TRUE(t.FFeeling->Playing(3, 3));
  // The player's own emote from the picker.
  Click(t.FFeeling->Buttons[0]->X + 10, t.FFeeling->Buttons[0]->Y + 10);
  EXPECT_TRUE(t.FFeeling->Playing(1, 1));
  // Get asks for a piece: 11 comes from the wall and does not complete the hand.
  ClickCentre(*t.FGetBtn, *this);
  ASSERT_TRUE(Until([&] { return t.Seat(1).Fifth == 11; }, 300));
  // A click on the fourth piece (12) discards it; the echo puts 11 in its place.
  const TRect fourth = t.Seat(1).SlotRects[3];
  Click(fourth.Left + 10, fourth.Top + 30);
  ASSERT_TRUE(Until([&] { return t.Seat(1).Fifth == 0; }, 300));
  EXPECT_EQ(t.Seat(1).Slots, (std::array<uint8_t, 4>{1, 2, 3, 11}));
  // The next player lets 11 go: the client claims the win and the score form shows.
  ASSERT_TRUE(Until([&] { return t.FScoreForm->Visible == 1; }, 500));
  EXPECT_EQ(t.FState, TTol_ChessMJ::kHandsShown);
  EXPECT_EQ(t.FScoreForm->Kind, 2);
  EXPECT_EQ(t.FScoreForm->TotalText, "总计:3台 8000两");
  ASSERT_EQ(t.FScoreForm->Items.size(), 2u);
  EXPECT_EQ(t.FScoreForm->Items[1].Text, "清 一 色 1台");
  EXPECT_EQ(t.Seat(1).ChipsText, "38000");
  // The loser, out of chips, leaves the game (the server's 184/198): the notice line
  // names him.
  ASSERT_TRUE(Until([&] { return Notices().find("离开游戏") != std::string::npos; }, 50)) << Notices();
  // Again: the second round, which ends drawn.
  ClickCentre(*t.FScoreForm->Button1, *this);
  EXPECT_EQ(t.FScoreForm->Visible, 0);
  EXPECT_NE(t.FState, TTol_ChessMJ::kHandsShown) << "waiting, or already washing for the next round";
  ASSERT_TRUE(Until([&] { return t.FState == TTol_ChessMJ::kPlaying && t.Seat(1).Slots[0] == 7; }, 500));
  ASSERT_TRUE(Until([&] { return t.FScoreForm->Visible == 1; }, 500));
  EXPECT_EQ(t.FScoreForm->Kind, 3);
  // Over ends the game: the map is back.
  ClickCentre(*t.FScoreForm->Button2, *this);
  EXPECT_EQ(ChessMJGame(), nullptr);
  Frames(5);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  const auto req = [](std::initializer_list<int> b) { return ByteString(b); };
  const std::vector<std::string> kSent = {
      req({0x98, 0xB7, 7}),     req({0x98, 0xB8, 7, 6}),     req({0x98, 0xBB, 7, 1}),    req({0x98, 0xB8, 7, 2}),
      req({0x98, 0xB9, 7, 12}), req({0x98, 0xB8, 7, 6}),     req({0x98, 0xB8, 7, 4}),    req({0x98, 0xBA, 7, 2}),
      req({0x98, 0xB7, 7}),     req({0x98, 0xB8, 7, 6}),     req({0x98, 0xBA, 7, 1}),    req({0x98, 0x16, 5, 0}),
  };
  EXPECT_EQ(TableRequests(), kSent);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
