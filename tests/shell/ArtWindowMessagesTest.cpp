// The messages of the martial-art windows: the attribute window opened by its
// sub-codes and closed by the results (176), the art record (184/5), the unique
// points (50/43, 50/44) and the companion's switches (169/110, 169/111).
#include <gtest/gtest.h>

#include <string>

#include "OthersFixture.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/Qor_ExchangePoint.h"
#include "features/martial/SCTransmigration.h"
#include "hud/ControlForm.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"

namespace {

// Message bodies go in through Dispatch, and the tests read the outcome from the window slots of
// the session, from wb_Role1 and from wb_ControlForm. An empty slot means that the window is
// closed. TearDown closes what a test left open, before the base fixture takes down the stage the
// windows belong to.
struct ArtWindowMessages : OthersFixture {
  void TearDown() override {
    TSCTransmigration::CloseWindow();
    // Close is called on the window itself, so a slot that a test already emptied has to be
    // skipped.
    if (SessionSlot(&TMartialState::wb_RecordWugon)) SessionSlot(&TMartialState::wb_RecordWugon)->Close();
    if (SessionSlot(&TMartialState::wb_QorExchangePoint)) SessionSlot(&TMartialState::wb_QorExchangePoint)->Close();
    OthersFixture::TearDown();
  }
};

TEST_F(ArtWindowMessages, PillWindowOpensByItsSubCodeAndClosesOnResults) {
  // Seven attribute bytes, read back with indexes from 1: Value(3) is the third, 25, and FBases[7]
  // the last, 24.
  const std::string attrs{20, 18, 25, 15, 16, 22, 24};
  // Each row gives the sub-code sent, the window kind it must select and the points left to spend.
  // The window is not closed between rows, so every message must also work over the one before.
  const struct {
    uint8_t Sub, Kind, Points;
  } opens[] = {{1, 1, 0}, {4, 2, 0}, {7, 3, 0}, {9, 4, 0}, {5, 5, 1}, {11, 6, 1}, {13, 7, 1}, {15, 8, 0},
               {17, 9, 1}, {19, 10, 0}, {21, 11, 0}, {23, 12, 0}};
  for (const auto& o : opens) {
    SCOPED_TRACE(int(o.Sub));
    Dispatch(176, U8(o.Sub) + attrs);
    ASSERT_NE(SessionSlot(&TMartialState::wb_SCTransmigration), nullptr);
    EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration)->FWindowKind, o.Kind);
    EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration)->PointsLeft(), o.Points);
    EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration)->Value(3), 25);
    EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration)->FBases[7], 24);
  }
  // Six bytes are no list of attributes: the open window stays as it was.
  TSCTransmigration* open = SessionSlot(&TMartialState::wb_SCTransmigration);
  Dispatch(176, U8(1) + attrs.substr(0, 6));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration), open);
  // Sub-code 2 carries a result, here 3, which closes the window and gives the success notice.
  Dispatch(176, U8(2) + U8(3));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration), nullptr);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "设定属性成功");
  // Sub-code 25 with a result closes it as well.
  Dispatch(176, U8(1) + attrs);
  Dispatch(176, U8(25) + U8(1));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration), nullptr);
}

TEST_F(ArtWindowMessages, RecordOpensWithItsLines) {
  wb_Role1->FArts[0].ArtNo = 1201;
  wb_Role1->FArts[0].Level = 30;
  // With no record after the leading byte there is nothing to list, so a notice comes instead of a
  // window.
  Dispatch(184, U8(5));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon), nullptr);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "目前没有任何武功记录");
  Dispatch(184, U8(5) + U16(1201) + U16(44) + U16(4711) + U16(1));
  ASSERT_NE(SessionSlot(&TMartialState::wb_RecordWugon), nullptr);
  // The line shows the level from the message, 44, not the role's own 30.
  EXPECT_EQ(SessionSlot(&TMartialState::wb_RecordWugon)->FLevels, std::vector<int32_t>{44});
}

TEST_F(ArtWindowMessages, UniquePointsAndCompanionSwitches) {
  // Five level bytes fill FResistances[1] to [5] in order; index 0 is not part of the message.
  Dispatch(50, U8(43) + std::string{1, 2, 3, 4, 80});
  EXPECT_EQ(wb_Role1->FResistances[1], 1);
  EXPECT_EQ(wb_Role1->FResistances[5], 80);
  Dispatch(50, U8(44) + U16(209));
  EXPECT_EQ(wb_Role1->FResistPoints, 209);
  // Four levels only: skills 1 to 4 are set, the fifth keeps its level.
  Dispatch(50, U8(43) + std::string{9, 9, 9, 9});
  EXPECT_EQ(wb_Role1->FResistances[1], 9);
  EXPECT_EQ(wb_Role1->FResistances[4], 9);
  EXPECT_EQ(wb_Role1->FResistances[5], 80);
  ASSERT_NE(wb_ControlForm, nullptr);
  // Three 32-bit values, the event byte, then the reinforce and active switches; the last is sent
  // as 2 and so reads as off.
  Dispatch(169, U8(110) + U32(7) + U32(8) + U32(9) + U8(5) + U8(1) + U8(2));
  EXPECT_EQ(wb_ControlForm->FEventValues[2], 9u);
  EXPECT_EQ(wb_ControlForm->FEventByte, 5);
  EXPECT_EQ(wb_ControlForm->FCompanionReinforce, 1);
  EXPECT_EQ(wb_ControlForm->FCompanionActive, 0) << "only 1 sets a switch";
  // Sub-code 111 carries the two switches alone, so the event byte must still be 5 from the
  // message before.
  Dispatch(169, U8(111) + U8(0) + U8(1));
  EXPECT_EQ(wb_ControlForm->FCompanionReinforce, 0);
  EXPECT_EQ(wb_ControlForm->FCompanionActive, 1);
  EXPECT_EQ(wb_ControlForm->FEventByte, 5);
}

// Event effect 130 reaches the unique-skill window through the feature link.
TEST_F(ArtWindowMessages, TheEventEffectOpensTheUniqueSkillWindow) {
  OpenUniquePointWindow();
  ASSERT_NE(SessionSlot(&TMartialState::wb_QorExchangePoint), nullptr);
  // Closed first, so that an empty slot after the second call proves that it opened nothing.
  SessionSlot(&TMartialState::wb_QorExchangePoint)->Close();
  // With 210 in one skill no points are left, and the call answers with a notice.
  wb_Role1->FResistances[3] = 210;
  OpenUniquePointWindow();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorExchangePoint), nullptr);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "无剩余绝技点数");
}

}  // namespace
