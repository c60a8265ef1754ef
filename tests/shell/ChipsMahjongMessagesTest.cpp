// The chips mahjong table in the game stage: the hall starts it, the server's 184
// sub-codes drive its model, and what the table sends back: the seat turn, the
// dealing's one report, the claims, draws, discards, passes and emotes, the events,
// the score form's answers, leaving, and the player-gone notice with and without a
// table.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "hud/NoteForm.h"
#include "support/OwnSender.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "features/minigames/MinigamesState.h"

namespace {

using worldstage::U32;

constexpr uint8_t kChipsTableNo = 7;

std::string ChipsReq(std::initializer_list<int> bytes) { return ByteString(bytes); }

struct ChipsMahjongMessages : WorldStage {
  TManualClock clock;
  void SetUp() override {
    SetClock(&clock);
    WorldStage::SetUp();
    if (!wb_MsgSender) {
      FSender = std::make_unique<TOwnSender>();
      wb_MsgSender = FSender->get();
    }
  }
  void TearDown() override {
    if (FSender && wb_MsgSender == FSender->get()) wb_MsgSender = nullptr;
    FSender.reset();
    WorldStage::TearDown();
    SetClock(nullptr);
  }
  std::unique_ptr<TOwnSender> FSender;
  // The hall of chips mahjong shows table 7 with the own character (10001) in its
  // second seat; the player waits there and the server starts the table.
  void Open() {
    CasinoChosenType() = 5;
    Handle(184, OneByte(32) + ByteString({kChipsTableNo, 2, 20, 1, 1, 0}) + U32(20001) + U32(10001) + U32(20003) +
                    U32(20004));
    if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FGameTable = kChipsTableNo;
    Handle(184, OneByte(39) + OneByte(5) + OneByte(kChipsTableNo));
    ASSERT_NE(ChessMJGame(), nullptr);
    Sent();
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
  }
  static std::string SeatRecord(std::initializer_list<uint32_t> ids, uint8_t table = kChipsTableNo) {
    std::string r;
    for (uint32_t id : ids) r += U32(id);
    return r + U32(20) + OneByte(1) + U32(5000) + U32(1000) + OneByte(table);
  }
  // Seated as the server lists them, playing: the own hand dealt.
  void Seated(std::initializer_list<int> hand) {
    Open();
    Handle(184, OneByte(186) + SeatRecord({20001, 10001, 20003, 20004}));
    Handle(184, OneByte(187));
    Handle(184, OneByte(190) + ByteString(hand));
  }
  void Handle(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  // The game-hall requests sent since the last call (the scene's own end message of a
  // small game left out).
  static std::vector<std::string> HallSent() {
    std::vector<std::string> out;
    for (const std::string& m : Sent())
      if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x98) out.push_back(m);
    return out;
  }
  TTol_ChessMJ& T() { return *ChessMJGame(); }
  // Frames of 20 ms of the table alone.
  void Frames(int n) {
    for (int i = 0; i < n && ChessMJGame(); ++i) {
      wb_NowTime += 20;
      wb_SceneCtrl->TickSmallGame(0, 0);
      wb_SceneCtrl->DrawSmallGame();
    }
  }
  std::string Notices() {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    wb_NoteForm->FMessages.clear();
    return all;
  }
  std::string Hand() {
    std::string s;
    for (uint8_t p : T().Seat(1).Slots) s += std::to_string(p) + " ";
    return s + "[" + std::to_string(T().Seat(1).Fifth) + "]";
  }
};

TEST_F(ChipsMahjongMessages, TheSeatsTurnSoThatTheOwnPlayerSitsFirst) {
  Open();
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  // A record without the own player changes nothing; a cut record is not read.
  Handle(184, OneByte(186) + SeatRecord({20001, 20002, 20003, 20004}, 9));
  EXPECT_EQ(T().Seat(1).Id, 0u);
  EXPECT_EQ(T().FTableNo, 0);
  Handle(184, OneByte(186) + SeatRecord({20001, 20002, 20003, 10001}).substr(0, 29));
  EXPECT_EQ(T().Seat(1).Id, 0u);
  const struct {
    std::initializer_list<uint32_t> Ids;
    uint32_t Seats[4];
  } cases[] = {
      {{10001, 20002, 20003, 20004}, {10001, 20002, 20003, 20004}},
      {{20001, 10001, 20003, 20004}, {10001, 20003, 20004, 20001}},
      {{20001, 20002, 10001, 20004}, {10001, 20004, 20001, 20002}},
      {{20001, 20002, 20003, 10001}, {10001, 20001, 20002, 20003}},
  };
  for (const auto& c : cases) {
    Handle(184, OneByte(186) + SeatRecord(c.Ids));
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(T().Seat(s).Id, c.Seats[s - 1]) << s;
  }
  EXPECT_EQ(T().FTableNo, kChipsTableNo);
  EXPECT_EQ(T().FTurnSeconds, 20);
  EXPECT_EQ(T().FCurrencyKind, 1);
  EXPECT_EQ(T().FBaseAmount, 5000);
  EXPECT_EQ(T().FPerTaiAmount, 1000);
  // The dealer and the chips by id; an unknown dealer shows no marker, an unknown id
  // ends the chips list.
  Handle(184, OneByte(188) + U32(20002));
  EXPECT_EQ(T().FDealer, 3);
  Handle(184, OneByte(188) + U32(555));
  EXPECT_EQ(T().FDealer, 0);
  Handle(184, OneByte(189) + U32(20003) + U32(1234) + U32(555) + U32(1) + U32(10001) + U32(99));
  EXPECT_EQ(T().Seat(4).ChipsText, "1234");
  EXPECT_EQ(T().Seat(1).ChipsText, "");
}

TEST_F(ChipsMahjongMessages, TheDealIsShownOnceOnTheFirstStepAfterTheWallReachesSixteen) {
  Open();
  Handle(184, OneByte(186) + SeatRecord({20001, 10001, 20003, 20004}));
  Handle(184, OneByte(187));
  EXPECT_EQ(T().FState, TTol_ChessMJ::kWashing);
  // The wash plays its frames 150 ms apart, then the wall of 32 shrinks a piece a
  // step (a step every eighth 20 ms frame: more than 150 ms).
  int frames = 0;
  while (T().FState == TTol_ChessMJ::kWashing && frames < 200) Frames(1), ++frames;
  ASSERT_EQ(T().FState, TTol_ChessMJ::kDealing);
  EXPECT_EQ(T().FWallCount, 32);
  std::vector<int> walls;
  for (int i = 0; i < 16 * 8; ++i) {
    Frames(1);
    if (walls.empty() || walls.back() != T().FWallCount) walls.push_back(T().FWallCount);
  }
  EXPECT_EQ(T().FWallCount, 16);
  EXPECT_EQ(walls.size(), 17u);
  EXPECT_EQ(T().FState, TTol_ChessMJ::kDealing) << "reaching 16 is not yet the report";
  EXPECT_TRUE(Sent().empty());
  Frames(7);
  EXPECT_TRUE(Sent().empty());
  Frames(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB7, kChipsTableNo})});
  EXPECT_EQ(T().FState, TTol_ChessMJ::kPlaying);
  Frames(100);
  EXPECT_TRUE(Sent().empty());
  // The deal sorts the own hand; a kind outside 1..14 is dropped.
  Handle(184, OneByte(190) + ByteString({12, 3, 40, 2}));
  EXPECT_EQ(Hand(), "0 2 3 12 [0]");
}

TEST_F(ChipsMahjongMessages, ARoundsClaimsDrawsDiscardsAndPasses) {
  Seated({12, 3, 1, 2});
  EXPECT_EQ(Hand(), "1 2 3 12 [0]");
  // Not the player's turn: the actions and a press on a piece send nothing.
  T().OnGetClick();
  T().MouseDown(0, 0, T().Seat(1).SlotRects[0].Left + 5, T().Seat(1).SlotRects[0].Top + 20);
  EXPECT_TRUE(Sent().empty());
  // A discard of another seat that does not complete the hand: a pass.
  Handle(184, OneByte(193) + U32(20001) + OneByte(2));
  EXPECT_EQ(T().Seat(4).Fifth, 1);
  EXPECT_EQ(T().FWallCount, 15);
  Handle(184, OneByte(195) + U32(20001) + OneByte(9));
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, 6})});
  EXPECT_EQ(T().Seat(4).Fifth, 0);
  EXPECT_EQ(T().FDiscardCount, 1);
  // The own turn starts the countdown; get asks for a piece from the wall.
  Handle(184, OneByte(191) + U32(10001));
  EXPECT_EQ(T().FMyTurn, 1);
  EXPECT_EQ(T().FCountdown->Running, 1);
  T().OnGetClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, 2})});
  Handle(184, OneByte(193) + U32(10001) + OneByte(2));
  EXPECT_EQ(T().FDrewFromWall, 1);
  Handle(184, OneByte(194) + OneByte(11));
  EXPECT_EQ(Hand(), "1 2 3 12 [11]");
  EXPECT_TRUE(Sent().empty()) << "11 does not complete the hand";
  EXPECT_EQ(T().FCountdown->Running, 1);
  // With the fifth piece eat and get send nothing; a press on slot 4 discards 12.
  T().OnEatClick();
  EXPECT_TRUE(Sent().empty());
  const TRect r = T().Seat(1).SlotRects[3];
  T().MouseDown(0, 0, r.Left + 5, r.Top + 20);
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB9, kChipsTableNo, 12})});
  EXPECT_EQ(T().FMyTurn, 0);
  T().MouseDown(0, 0, r.Left + 5, r.Top + 20);
  EXPECT_TRUE(Sent().empty());
  // The server's echo of the own discard: the fifth piece takes the slot, then a pass.
  Handle(184, OneByte(195) + U32(10001) + OneByte(12));
  EXPECT_EQ(Hand(), "1 2 3 11 [0]");
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, 6})});
  EXPECT_EQ(T().FShowLastDiscard, 1);
  EXPECT_EQ(T().FLastDiscardSeat, 1);
  // Another seat lets 11 go, which completes the hand: the win is claimed and the rest
  // of the message is not read.
  Handle(184, OneByte(195) + U32(20003) + OneByte(11) + U32(20004) + OneByte(5));
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, 4})});
  EXPECT_EQ(T().FWinClaimed, 1);
  EXPECT_EQ(T().FDiscardCount, 3);
  // The emote picker sends the emote and shows it at the own seat.
  T().OnEmoteChosen(3);
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xBB, kChipsTableNo, 3})});
  EXPECT_TRUE(T().FFeeling->Playing(1, 3));
}

TEST_F(ChipsMahjongMessages, APieceFromTheWallThatCompletesTheHandIsClaimedAtOnce) {
  const struct {
    uint8_t Event;  // 2 drawn from the wall, 1 a discard taken
    uint8_t Claim;
  } cases[] = {{2, 5}, {1, 4}};
  for (const auto& c : cases) {
    Seated({1, 2, 3, 5});
    Handle(184, OneByte(195) + U32(20001) + OneByte(9));
    Handle(184, OneByte(191) + U32(10001));
    Sent();
    Handle(184, OneByte(193) + U32(10001) + OneByte(c.Event));
    Handle(184, OneByte(194) + OneByte(5));
    EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, c.Claim})}) << int(c.Event);
    // A second piece claims nothing more.
    Handle(184, OneByte(194) + OneByte(5));
    EXPECT_TRUE(Sent().empty());
    Handle(184, OneByte(193) + U32(10001) + OneByte(4));
    EXPECT_EQ(ChessMJGame(), nullptr);
    Sent();
  }
}

TEST_F(ChipsMahjongMessages, TheEventsOfTheTable) {
  Seated({1, 4, 8, 14});
  // Taking the newest discard with none on the table changes nothing.
  Handle(184, OneByte(193) + U32(20003) + OneByte(1));
  EXPECT_EQ(T().FDiscardCount, 0);
  EXPECT_EQ(T().Seat(2).Fifth, 0);
  Handle(184, OneByte(195) + U32(20001) + OneByte(9));
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, 6})});
  Handle(184, OneByte(193) + U32(20003) + OneByte(1) + U32(555) + OneByte(2) + U32(20004) + OneByte(2));
  EXPECT_EQ(T().FDiscardCount, 0);
  EXPECT_EQ(T().FLastDiscard, 0);
  EXPECT_EQ(T().Seat(2).Fifth, 1);
  EXPECT_EQ(T().Seat(3).Fifth, 0) << "an unknown id ends the message";
  // An emote of another seat shows there; emote 0 and unknown kinds draw nothing.
  Handle(184, OneByte(197) + U32(20004) + OneByte(9) + U32(20003) + OneByte(0));
  EXPECT_TRUE(T().FFeeling->Playing(3, 9));
  Handle(184, OneByte(195) + U32(20001) + OneByte(15));
  EXPECT_EQ(T().FDiscardCount, 0);
  // The shown hands, then the score: the winner and the discarder by name lines.
  Handle(184, OneByte(196) + U32(20001) + ByteString({4, 5, 6, 9, 0}) + U32(20003) + ByteString({8, 10, 13, 14, 2}));
  EXPECT_EQ(T().FState, TTol_ChessMJ::kHandsShown);
  EXPECT_EQ(T().Seat(2).Fifth, 2);
  Handle(184, OneByte(192) + U32(10001) + U32(20003) + ByteString({0x41, 3}));
  EXPECT_EQ(T().FScoreForm->Visible, 1);
  EXPECT_EQ(T().FScoreForm->Kind, 2);
  EXPECT_EQ(T().FScoreForm->Lines.size(), 2u);
  EXPECT_EQ(T().FScoreForm->TotalText, "总计:3台 8000两");
  EXPECT_TRUE(T().FWin->Playing);
  EXPECT_TRUE(T().FDiscarder->Playing);
  // Again plays another round; a drawn round shows the draw.
  T().OnAgainClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{ChipsReq({0x98, 0xBA, kChipsTableNo, 2})});
  EXPECT_EQ(T().FState, TTol_ChessMJ::kWaiting);
  EXPECT_EQ(T().FScoreForm->Visible, 0);
  Handle(184, OneByte(187));
  EXPECT_FALSE(T().FWin->Playing);
  EXPECT_EQ(T().Seat(2).Fifth, 0);
  Handle(184, OneByte(190) + ByteString({1, 4, 8, 14}));
  Handle(184, OneByte(196) + U32(20001) + ByteString({4, 5, 6, 9, 0}));
  Handle(184, OneByte(193) + U32(10001) + OneByte(3) + U32(10001) + OneByte(4));
  EXPECT_EQ(T().FScoreForm->Kind, 3);
  ASSERT_NE(ChessMJGame(), nullptr) << "the rest after a drawn round is not read";
  // The score form's countdown ends the game as Over does.
  Frames(15 * 52);
  EXPECT_EQ(ChessMJGame(), nullptr);
  EXPECT_EQ(HallSent(), (std::vector<std::string>{ChipsReq({0x98, 0xBA, kChipsTableNo, 1}), ChipsReq({0x98, 0x16, 5, 0})}));
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
}

TEST_F(ChipsMahjongMessages, LeavingCostsABaseStakeAndTheServerMayCloseTheTable) {
  Seated({1, 2, 3, 4});
  T().OnLeaveClick();
  EXPECT_EQ(T().FLeaveBox->Visible, 1);
  EXPECT_EQ(Notices(), "现在离开会损失一底筹码，选择离开则扣除一底筹码");
  T().OnLeaveCancelled();
  EXPECT_EQ(T().FLeaveBox->Visible, 0);
  EXPECT_TRUE(Sent().empty());
  T().OnLeaveClick();
  Notices();
  // Yes answers after its pressed frame, inside the table's drawing: the game ends
  // once that drawing is over.
  const TB_SGameBtn& yes = *T().FLeaveBox->Button1;
  wb_SceneCtrl->SmallGameMouseDown(0, 0, yes.X + 5, yes.Y + 5);
  EXPECT_TRUE(Sent().empty());
  Frames(15);
  EXPECT_EQ(ChessMJGame(), nullptr);
  EXPECT_EQ(HallSent(), (std::vector<std::string>{ChipsReq({0x98, 0xB8, kChipsTableNo, 3}), ChipsReq({0x98, 0x16, 5, 0})}));

  // The server closes a table: the end, then the exit request.
  Seated({1, 2, 3, 4});
  Handle(184, OneByte(193) + U32(20001) + OneByte(4));
  EXPECT_EQ(ChessMJGame(), nullptr);
  EXPECT_EQ(HallSent(), std::vector<std::string>{ChipsReq({0x98, 0x16, 5, 0})});
  // Without a table the sub-codes do nothing.
  Handle(184, OneByte(187));
  Handle(184, OneByte(195) + U32(20001) + OneByte(9));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChipsMahjongMessages, APlayerWhoCannotGoOnIsNamed) {
  Open();
  Handle(184, OneByte(186) + SeatRecord({20001, 10001, 20003, 20004}));
  T().Seat(2).Name = "Bob";
  TTol_ChessMJ::OnPlayerGone(20003, 1);
  TTol_ChessMJ::OnPlayerGone(20003, 2);
  TTol_ChessMJ::OnPlayerGone(20003, 7);
  EXPECT_EQ(Notices(), "Bob筹码不足，无法进行游戏...|Bob离开游戏|Bob");
  Handle(184, OneByte(193) + U32(20001) + OneByte(4));
  ASSERT_EQ(ChessMJGame(), nullptr);
  // Without a table: the player directory's name, or none.
  TTol_ChessMJ::OnPlayerGone(20003, 2);
  EXPECT_EQ(Notices(), "离开游戏");
}

}  // namespace
