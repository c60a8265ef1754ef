// The card game as a player meets it, on the headless host against the local game
// server in this process, the hall opened from the command panel:
// the player joins the card table in the hall, watches the wash, the cut card and the
// deal, picks the club three with the mouse and plays it, sees a single, a pass with
// an emote and four tens with their effect, asks to leave and thinks better of it,
// passes, and gets the score form of the round; playing on brings the next wash,
// after which a player cannot go on and the table closes, back on the map. It runs
// long (tens of seconds under the sanitizers): the round is some thirty seconds of
// the server's script, played frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_Poker.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/ByteString.h"
#include "world/PlayerManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

struct CardTableRoad : TDemoServerClient {
  void AdjustScenario(TScenario& s) override {
    ASSERT_GT(s.Hall.Cards, 0) << "the scripted table waits in the hall";
  }
  TErrorLogCapture logs;
  // The card table's requests the server saw (98 BD..C0) and the exit (98 16).
  std::vector<std::string> TableRequests() const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen()) {
      if (r.Name != "SendGameHallMsg" || r.Message.size() < 2) continue;
      const auto sub = static_cast<uint8_t>(r.Message[1]);
      if ((sub >= 0xBD && sub <= 0xC0) || (sub == 0x16 && r.Message.size() >= 3 && r.Message[2] == 5))
        out.push_back(r.Message);
    }
    return out;
  }
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += m.Text + "|";
    return all;
  }
  void ClickCentre(const TSGameBox& b) { Click(b.X + b.Width / 2, b.Y + b.Height / 2); }
};

TEST_F(CardTableRoad, ARoundFromTheClubThreeToTheScoreForm) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  // The command panel's game hall, the card game: the scripted table waits on the first page.
  ASSERT_TRUE(OpenGameHall(5));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->Table(8).State == 2; }, 50));
  TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
  Click(hall.Left + 44 + 117 * 3 + 30, hall.Top + 189 + 30);  // table 8, the fourth of the lower row
  ASSERT_TRUE(hall.FJoinPossible);
  Click(hall.Left + 54 + 10, hall.Top + 428 + 10);  // 加入
  ASSERT_TRUE(Until([&] { return PokerGame() != nullptr; }, 500)) << "the started table opens the game";
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  TTol_Poker& t = *PokerGame();
  // The wash, then the cut card (a seven: the deal starts at seat 3) and the hand.
  ASSERT_TRUE(Until([&] { return t.FState == TTol_Poker::kCutShown; }, 500));
  EXPECT_EQ(t.FTableNo, 8);
  EXPECT_EQ(t.Seat(1).ChipsText, "30000");
  EXPECT_EQ(t.FDealStart, 3);
  EXPECT_EQ(t.OwnHand(), (std::vector<uint8_t>{1, 15, 3, 43, 5, 18, 32, 20, 47, 9, 24, 38, 52}));
  ASSERT_TRUE(Until([&] { return t.FState == TTol_Poker::kDealing; }, 300));
  // The deal, reported once, then the play: the holder of the club three leads.
  ASSERT_TRUE(Until([&] { return t.FState == TTol_Poker::kPlaying && t.FMyTurn == 1; }, 500));
  EXPECT_EQ(t.FDeckCount, 0);
  const TRect three = t.Seat(1).Cards[2].Rect;
  Click(three.Left + 5, three.Top + 40);
  EXPECT_EQ(t.Seat(1).Cards[2].Selected, 1);
  ClickCentre(*t.FPlayBtn);
  ASSERT_TRUE(Until([&] { return t.Seat(1).CardCount == 12; }, 300));
  EXPECT_EQ(t.Seat(1).Cards[2].Code, 43) << "the cards behind the club three moved up";
  EXPECT_EQ(t.FTableKind, 1);
  // A single, a pass with an emote and four tens with their effect; the player's turn.
  ASSERT_TRUE(Until([&] { return t.FFeeling->Playing(3, 5); }, 300));
  ASSERT_TRUE(Until([&] { return t.FTableKind == 5 && t.FMyTurn == 1; }, 300));
  EXPECT_TRUE(t.FFourShort->Playing);
  EXPECT_EQ(t.Seat(4).PlayedCount, 5);
  // Leave shows the loss; No keeps the player at the table.
  ClickCentre(*t.FLeaveBtn);
  ASSERT_TRUE(Until([&] { return t.FLeaveBox->Visible == 1; }, 50));
  EXPECT_NE(Notices().find("现在离开会损失1300两"), std::string::npos);
  ClickCentre(*t.FLeaveBox->Button2);
  ASSERT_TRUE(Until([&] { return t.FLeaveBox->Visible == 0; }, 50));
  // The player passes; the others pass; the round's result.
  ClickCentre(*t.FPassBtn);
  ASSERT_TRUE(Until([&] { return t.FScoreForm->Visible == 1; }, 500));
  EXPECT_EQ(t.FState, TTol_Poker::kRoundOver);
  EXPECT_EQ(t.FDealStart, 4) << "the winner deals next";
  EXPECT_TRUE(t.FWin->Playing);
  const auto name = [](uint32_t id) { return KnownPlayerName(static_cast<int32_t>(id)); };
  const TTol_PScoreForm& form = *t.FScoreForm;
  EXPECT_EQ(form.Lines[0].Text, name(t.Seat(4).Id));
  EXPECT_FALSE(form.Lines[0].Text.empty());
  EXPECT_EQ(form.Lines[1].Text, "获胜");
  EXPECT_EQ(form.Texts[0].Text, "       +3900");
  if (!name(t.Seat(1).Id).empty()) {
    EXPECT_EQ(form.Lines[3].Text, "剩余12张");
    EXPECT_EQ(form.Texts[1].Text, "       -2400");
    EXPECT_EQ(form.Marks[1], 1);
    // Names come from the player directory: a loser missing from it ends the rows.
    const bool all = !name(t.Seat(2).Id).empty() && !name(t.Seat(3).Id).empty();
    EXPECT_EQ(form.Marks[3], all ? 3 : 0);
  }
  EXPECT_EQ(t.Seat(1).ChipsText, "27600");
  // Again: the next wash; then a player cannot go on and the table closes.
  ClickCentre(*form.Button1);
  ASSERT_TRUE(Until([&] { return PokerGame() == nullptr; }, 500));
  EXPECT_NE(Notices().find("筹码不足，无法进行游戏..."), std::string::npos);
  Frames(5);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  const auto req = [](std::initializer_list<int> b) { return ByteString(b); };
  const std::vector<std::string> kSent = {
      req({0x98, 0xBD, 8, 1}),       req({0x98, 0xBD, 8, 2}),       req({0x98, 0xBE, 8, 1, 1, 3}),
      req({0x98, 0xBE, 8, 4}),       req({0x98, 0xBE, 8, 4}),       req({0x98, 0xBE, 8, 4}),
      req({0x98, 0xBE, 8, 4}),       req({0x98, 0xBE, 8, 2}),       req({0x98, 0xBE, 8, 4}),
      req({0x98, 0xBE, 8, 4}),       req({0x98, 0xBE, 8, 4}),       req({0x98, 0xBF, 8, 2}),
      req({0x98, 0xBD, 8, 1}),       req({0x98, 0x16, 5, 0}),
  };
  EXPECT_EQ(TableRequests(), kSent);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
