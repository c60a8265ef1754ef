// The mahjong table's messages in the game stage: a scripted hand of four seats, the
// claims, the flowers and the end, checked as the table's state after each message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/TableGames.h"
#include "hud/NoteForm.h"
#include "net/requests/MsgSender.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"

namespace {

using worldstage::U16;
using worldstage::U32;

std::string Join(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& t : l) s += (s.empty() ? "" : " ") + t;
  return s;
}

constexpr uint16_t kTable = 7;

struct MahjongMessages : WorldStage {
  // The own character (10001) sits at server seat 2 of four.
  void SetUp() override {
    WorldStage::SetUp();
    if (!wb_MsgSender) wb_MsgSender = FSender = new Twb_MsgSender();
    wb_SceneCtrl->FTablePlayers = {20001, 10001, 20003, 20004};
    // The table opens as the game hall starts it, as the running client does: the
    // player joins player 20001's table in the second seat, two more sit down and the
    // server starts the table.
    CasinoChosenType() = 3;
    Handle(184, OneByte(32) + OneByte(kTable) + OneByte(2) + OneByte(20) + OneByte(0) + U32(20001) + U32(0) + U32(0) + U32(0));
    ASSERT_NE(wb_Casino, nullptr);
    wb_Casino->FSelected = kTable;
    wb_Casino->FJoinPossible = true;
    wb_Casino->JoinClick();
    Handle(184, OneByte(36) + OneByte(1));
    for (uint32_t id : {10001u, 20003u, 20004u}) Handle(184, OneByte(37) + OneByte(3) + OneByte(kTable) + U32(id));
    Handle(184, OneByte(39) + OneByte(3) + OneByte(kTable));
    Sent();
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
  }
  void TearDown() override {
    if (wb_MsgSender == FSender) wb_MsgSender = nullptr;
    delete FSender;
    WorldStage::TearDown();
  }
  Twb_MsgSender* FSender = nullptr;
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    return all;
  }
  TQOR_Mj& Mj() { return *wb_Mj; }
  // Handled at once, so the table's answers stay on the send queues.
  void Handle(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  std::string Deal(int32_t starter, std::initializer_list<int> tiles) {
    return OneByte(52) + U32(static_cast<uint32_t>(starter)) + OneByte(1) + U32(0) + U32(61000) + U32(60000) + U32(59000) +
           U32(60500) + ByteString(tiles);
  }
};

TEST_F(MahjongMessages, TheSeatListOpensTheTableAndLeavingClosesIt) {
  ASSERT_NE(wb_Mj, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(Mj().FOwnSeat, 2);
  EXPECT_EQ(Mj().FTableNo, kTable);
  // Local seats run from the own one.
  EXPECT_EQ(Mj().LocalSeat(2), 1);
  EXPECT_EQ(Mj().LocalSeat(3), 2);
  EXPECT_EQ(Mj().LocalSeat(1), 4);
  EXPECT_EQ(Mj().LocalSeat(5), 0);
  Handle(184, OneByte(62) + OneByte(1));
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x98, 51, 3, kTable, 2})});
  EXPECT_EQ(Mj().FNewGame, 1);
  Handle(184, OneByte(62) + OneByte(3));
  EXPECT_EQ(wb_Mj, nullptr);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  Sent();
  // Without a table every other message does nothing.
  Handle(184, Deal(10001, {11, 12}));
  Handle(184, OneByte(65));
  EXPECT_TRUE(Sent().empty());
}

// A hand from the deal to a win, as golden table states after each message.
TEST_F(MahjongMessages, AScriptedHand) {
  struct Step {
    std::string Message;
    std::string Hand, Melds2, OwnMelds, Discards;
    uint8_t Drawn;
    std::vector<std::string> Sent;
  } const kSteps[] = {
      {Deal(20001, {23, 11, 22, 24, 11, 35, 17}), "11 11 17 22 23 24 35", "", "", "", 0, {}},
      // Seat 1 (local 4) discards 11: the own pair of 11 may pong, so nothing is sent.
      {OneByte(59) + ByteString({1, 1, 11}), "11 11 17 22 23 24 35", "", "", "11", 0, {}},
      {OneByte(57) + ByteString({1, 2, 11}), "17 22 23 24 35", "", "11 11 11", "", 0, {}},
      // The own discard of 35 (no drawn tile waits).
      {OneByte(59) + ByteString({1, 2, 35}), "17 22 23 24", "", "11 11 11", "35", 0, {}},
      // Seat 3 (local 2) chows 35 with 34 and 36.
      {OneByte(60) + ByteString({1, 3, 35, 34, 36}), "17 22 23 24", "34 35 36", "11 11 11", "", 0, {}},
      // Seat 3 discards 29: no claim, the own seat passes.
      {OneByte(59) + ByteString({1, 3, 29}), "17 22 23 24", "34 35 36", "11 11 11", "29", 0,
       {ByteString({0x98, 52, 3, kTable, 2})}},
      // The own draw of a flower goes back at once and waits for nothing.
      {OneByte(58) + ByteString({1, 2, 43}), "17 22 23 24", "34 35 36", "11 11 11", "29", 0,
       {ByteString({0x98, 43, 3, kTable, 2, 43})}},
      {OneByte(63) + ByteString({2, 43, 18}), "17 18 22 23 24", "34 35 36", "11 11 11", "29", 0, {}},
      {OneByte(58) + ByteString({1, 2, 25}), "17 18 22 23 24", "34 35 36", "11 11 11", "29", 25, {}},
      // Discarding the waiting tile keeps the hand.
      {OneByte(59) + ByteString({1, 2, 25}), "17 18 22 23 24", "34 35 36", "11 11 11", "29 25", 0, {}},
      {OneByte(58) + ByteString({1, 2, 26}), "17 18 22 23 24", "34 35 36", "11 11 11", "29 25", 26, {}},
      // Discarding another tile takes the waiting one into the hand.
      {OneByte(59) + ByteString({1, 2, 17}), "18 22 23 24 26", "34 35 36", "11 11 11", "29 25 17", 0, {}},
      {OneByte(54) + ByteString({3, 5, 1, 36, 0, 0, 1, 11, 2, 22, 23, 1, 34, 3, 35, 36, 37, 0, 0}), "11 11 11 22 23",
       "34 35 36", "11 11 11", "29 25 17", 0, {}},
      // After the end draws, discards, replacements and passes change nothing.
      {OneByte(58) + ByteString({1, 2, 27}), "11 11 11 22 23", "34 35 36", "11 11 11", "29 25 17", 0, {}},
      {OneByte(59) + ByteString({1, 3, 28}), "11 11 11 22 23", "34 35 36", "11 11 11", "29 25 17", 0, {}},
      {OneByte(63) + ByteString({2, 11, 19}), "11 11 11 22 23", "34 35 36", "11 11 11", "29 25 17", 0, {}},
      {OneByte(65), "11 11 11 22 23", "34 35 36", "11 11 11", "29 25 17", 0, {}},
  };
  AddOther(20003);
  for (const Step& s : kSteps) {
    SCOPED_TRACE(static_cast<int>(static_cast<uint8_t>(s.Message[0])));
    Handle(184, s.Message);
    std::string discards;
    for (const auto& d : Mj().FDiscards)
      if (d.Code()) discards += (discards.empty() ? "" : " ") + TQOR_Mj::TileText(d.Code());
    EXPECT_EQ(Join(Mj().FOwnHand), s.Hand);
    EXPECT_EQ(Join(*Mj().MeldList(2)), s.Melds2);
    EXPECT_EQ(Join(*Mj().MeldList(1)), s.OwnMelds);
    EXPECT_EQ(discards, s.Discards);
    EXPECT_EQ(Mj().FDrawnTile, s.Drawn);
    EXPECT_EQ(Sent(), s.Sent);
  }
  // The end: seat 3's end-of-hand list, the winner's notice, the scores and melds.
  EXPECT_EQ(Join(*Mj().EndList(2)), "34 34 34 35 36 37");
  EXPECT_EQ(Mj().FGameState, 2);
  EXPECT_EQ(Join(Mj().FResultList), "36");
  EXPECT_EQ(Mj().FScores[0], 1000);
  EXPECT_EQ(Mj().FScores[2], -1000);
  EXPECT_EQ(Mj().FStarter, 20001);
  EXPECT_EQ(Mj().FTurnSeat, 1);
  EXPECT_EQ(Mj().FMeldCount, 1);
  EXPECT_EQ(Mj().FMeldRecord[0].Kind, 2);
  EXPECT_EQ(Mj().FMeldRecord[0].Tile, 11);
  EXPECT_NE(Notices().find("胡牌,合计台数5台"), std::string::npos);
}

TEST_F(MahjongMessages, ClaimsFlowersAndTheDrawnGame) {
  Handle(184, Deal(10001, {22, 24, 30, 30, 30}));
  EXPECT_EQ(Mj().FOwnTurn[0], 1);
  // A chow of 23 with 22 and 24: the meld keeps its lowest tile, the list shows them in order.
  Handle(184, OneByte(60) + ByteString({1, 2, 23, 22, 24}));
  EXPECT_EQ(Mj().FMeldRecord[0].Kind, 3);
  EXPECT_EQ(Mj().FMeldRecord[0].Tile, 22);
  EXPECT_EQ(Join(*Mj().MeldList(1)), "22 23 24");
  EXPECT_EQ(Join(Mj().FOwnHand), "30 30 30");
  // A pong of another seat, then its kong replacement puts the seat's marker between.
  Handle(184, OneByte(57) + ByteString({1, 3, 15}));
  Handle(184, OneByte(63) + ByteString({3, 15, 16}));
  EXPECT_EQ(Join(*Mj().MeldList(2)), "15 52 15 15");
  // Flowers of another seat go to its melds; ours are merged into the hand.
  Handle(184, OneByte(53) + ByteString({4, 1, 17, 44}));
  EXPECT_EQ(Join(*Mj().MeldList(3)), "44");
  Handle(184, OneByte(53) + ByteString({2, 2, 12, 31, 41, 42}));
  EXPECT_EQ(Join(Mj().FOwnHand), "12 30 30 30 31");
  EXPECT_EQ(Join(*Mj().MeldList(1)), "22 23 24 41 42");
  // An own concealed kong: four tiles out (the missing fourth was the waiting one).
  Mj().FDrawnTile = 30;
  Handle(184, OneByte(56) + ByteString({1, 2, 30, 19}));
  EXPECT_EQ(Join(Mj().FOwnHand), "12 19 31");
  EXPECT_EQ(Mj().FDrawnTile, 0);
  EXPECT_EQ(Join(*Mj().KongList(1)), "30");
  // An own exposed kong of a discard: three tiles out, the replacement in, the
  // seat's marker between the kong's tiles in the meld list.
  Mj().FOwnHand = {"12", "19", "19", "19", "31"};
  Handle(184, OneByte(59) + ByteString({1, 1, 19}));
  Handle(184, OneByte(55) + ByteString({1, 2, 19, 21}));
  EXPECT_EQ(Join(Mj().FOwnHand), "12 21 31");
  EXPECT_EQ(Join(*Mj().MeldList(1)), "22 23 24 41 42 19 51 19");
  EXPECT_EQ(Mj().FMeldRecord[2].Kind, 4);
  EXPECT_EQ(Mj().FMeldRecord[2].Tile, 19);
  EXPECT_EQ(Mj().FDiscards[0].Code(), 0);
  Mj().FOwnHand = {"12", "19", "31"};
  // A claim message without its mark is ignored.
  Handle(184, OneByte(57) + ByteString({0, 3, 12}));
  EXPECT_EQ(Join(Mj().FOwnHand), "12 19 31");
  wb_NoteForm->FMessages.clear();
  Handle(184, OneByte(54) + OneByte(0));
  EXPECT_EQ(Notices(), "流  局");
  EXPECT_EQ(Join(Mj().FResultList), "37");
  EXPECT_EQ(Mj().FGameState, 2);
  // Ready, then the next deal starts a new table.
  Handle(184, OneByte(62) + OneByte(1));
  Handle(184, Deal(99999, {13}));
  EXPECT_EQ(Mj().FGameState, 0);
  EXPECT_EQ(Join(Mj().FOwnHand), "13");
  EXPECT_TRUE(Mj().MeldList(1)->empty());
  // A starter missing from the table list sits nowhere.
  EXPECT_EQ(Mj().FTurnSeat, 5);
  EXPECT_EQ(Mj().LocalSeat(Mj().FTurnSeat), 0);
}

// Full records drop the rest: 70 discards, 8 melds, 30 tiles to sort.
TEST_F(MahjongMessages, FullRecordsDropTheRest) {
  for (int i = 0; i < 71; ++i) Handle(184, OneByte(59) + ByteString({1, 2, 11 + i % 9}));
  int kept = 0;
  for (const auto& d : Mj().FDiscards) kept += d.Code() != 0;
  EXPECT_EQ(kept, 70);
  for (int i = 0; i < 9; ++i) Handle(184, OneByte(57) + ByteString({1, 2, 11 + i}));
  EXPECT_EQ(Mj().FMeldCount, 8);
  std::string many;
  for (int i = 0; i < 40; ++i) many += OneByte(11 + i % 9);
  Handle(184, OneByte(62) + OneByte(1));
  Handle(184, Deal(10001, {}) + many);
  EXPECT_EQ(Mj().FOwnHand.size(), TQOR_Mj::kSortMax);
  // A discard record entry keeps small codes whole and splits larger ones.
  TQOR_Mj::TDiscard d;
  d.Set(7);
  EXPECT_EQ(d.Tens, 7);
  d.Set(37);
  EXPECT_EQ(d.Tens, 3);
  EXPECT_EQ(d.Units, 7);
  EXPECT_EQ(d.Code(), 37);
}

}  // namespace
