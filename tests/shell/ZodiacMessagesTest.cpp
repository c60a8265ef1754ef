// The contest message's festival zodiac guess (169/212) through the stage: a pick
// confirmed or not taken, a sign past the twelve refused as a fault, the winner's mark
// and the draw that starts the band with the second log's banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/chance/ChanceState.h"
#include "features/chance/Tol_BallForm.h"
#include "hud/NoteForm2.h"
#include "world/session/GameSession.h"

namespace {

struct ZodiacMessages : OthersFixture {
  void Zodiac(uint8_t Kind, uint8_t Sign) { Dispatch(169, U8(212) + U8(Kind) + U8(Sign)); }
};

TEST_F(ZodiacMessages, APickIsConfirmedOrNotTaken) {
  Zodiac(1, 12);
  Zodiac(1, 0);
  Zodiac(1, 13);  // no sign: the message is lost
  EXPECT_EQ(Notices(), (std::vector<std::string>{"签注:『猪』事大吉", "签注失败或没有签注"}));
}

TEST_F(ZodiacMessages, TheWinnersMarkAndTheDrawStartTheBand) {
  ASSERT_NE(wb_GameSession, nullptr);
  Zodiac(2, 0);  // a draw of no sign is refused
  EXPECT_EQ(SessionSlot(&TChanceState::wb_TolBallForm), nullptr);
  Zodiac(3, 0);
  EXPECT_TRUE(SessionState<TChanceState>()->ZodiacWinner);
  Zodiac(2, 7);
  ASSERT_NE(SessionSlot(&TChanceState::wb_TolBallForm), nullptr);
  EXPECT_EQ(SessionSlot(&TChanceState::wb_TolBallForm)->FSign, 7);
  EXPECT_NE(SessionSlot(&TChanceState::wb_TolBallForm)->FStartTime, 0u);
  ASSERT_FALSE(wb_NoteForm2->FLines.empty());
  EXPECT_EQ(wb_NoteForm2->FLines.back().Text, "元宵生肖猜猜乐开奖了！");
  EXPECT_EQ(wb_NoteForm2->FLines.back().Kind, 24);
}

}  // namespace
