// The inner-force window: its extra rows, the inner force a use needs, the treatment's
// cost, the light step in place of lightness skill, and a click beside the rows.
#include <gtest/gtest.h>

#include "MartialWindows.h"
#include "features/martial/Ozm_UseForce.h"
#include "ui/Cursor.h"
#include "features/martial/MartialState.h"

namespace {

// Leaves each test starting with 900 of 900 inner force, enough for the uses tried here until a
// test lowers it.
class UseForce : public TMartialWindowTest {
 protected:
  void SetUp() override {
    TMartialWindowTest::SetUp();
    Role.FInnerForceRatio = 50;
    Role.FInnerForceMax = 900;
    Role.FInnerForce = 900;
  }
  // Many tests end with the slot already null because a used row closes the window, so the slot is
  // checked before Close. The base teardown comes last.
  void TearDown() override {
    if (SessionSlot(&TMartialState::wb_UseForce)) SessionSlot(&TMartialState::wb_UseForce)->Close();
    TMartialWindowTest::TearDown();
  }
  TOzm_UseForce* Open() {
    TOzm_UseForce::OpenWindow();
    Frame();
    return SessionSlot(&TMartialState::wb_UseForce);
  }
  // The middle of row i.
  void ClickRow(int32_t i) {
    // Rows are 20 high and row 0 is centred 88 below the window's top at 95, so row 3 is clicked
    // at y = 95 + 88 + 60 = 243.
    Click(300 + 150, 95 + 88 + 20 * i);
    Frame();
  }
};

// Treatment needs level 50 of art 1002. The value 100 marks a row that is absent. The first extra
// row has index 8, not 7, although there are seven plain rows. With both extras the treatment
// takes 8 and pushes the acupoint row to 9, while the count is 9.
TEST_F(UseForce, ExtraRowsFollowTheArtsKnown) {
  struct {
    uint16_t TreatmentLevel, NineYin, NineYinLevel;
    int32_t RowCount, Treatment, Acupoint;
  } cases[] = {
      {0, 0, 0, 7, 100, 100},   {49, 0, 0, 7, 100, 100},   {50, 0, 0, 8, 8, 100},
      {0, 3843, 10, 8, 100, 8}, {0, 3803, 9, 7, 100, 100}, {50, 3843, 10, 9, 8, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.TreatmentLevel << " " << c.NineYin);
    // The cases share one Role, so arts learned for the previous case must go first.
    Role.FArts = {};
    Role.FArtCount = 0;
    if (c.TreatmentLevel) Learn(0, 1002, c.TreatmentLevel);
    if (c.NineYin) Learn(1, c.NineYin, c.NineYinLevel);
    TOzm_UseForce* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FRowCount, c.RowCount);
    EXPECT_EQ(w->FTreatmentRow, c.Treatment);
    EXPECT_EQ(w->FAcupointRow, c.Acupoint);
    EXPECT_EQ(H->ModalOwner, w);
    w->Close();
    Frame();
  }
}

TEST_F(UseForce, AcupointRowIsDrawnUnderTheTreatment) {
  Learn(0, 3843, 10);
  Open();
  ASSERT_EQ(TextsOf("点穴疗伤").size(), 1u);
  EXPECT_EQ(TextsOf("点穴疗伤")[0].Y, 95 + 240);
  SessionSlot(&TMartialState::wb_UseForce)->Close();
  Frame();
  Learn(1, 1002, 50);
  // Drops what the first window drew. Otherwise its label would be counted too and the size would
  // not be 1.
  Paint.Clear();
  Open();
  ASSERT_EQ(TextsOf("点穴疗伤").size(), 1u);
  EXPECT_EQ(TextsOf("点穴疗伤")[0].Y, 95 + 260);
  EXPECT_EQ(TextsOf("点穴疗伤")[0].X, 300 + 116);
  EXPECT_EQ(TextsOf("易筋经")[0].Y, 95 + 240);
}

// With a ratio of 50 and a maximum of 900 the use needs 150. 149 is refused and exactly 150
// passes.
TEST_F(UseForce, HealingNeedsTheSettingsShareOfTheMaximum) {
  EXPECT_EQ(TOzm_UseForce::Requirement(), 150);
  Role.FArtSlots[5] = 1001;
  Role.FInnerForce = 149;
  Open();
  ClickRow(3);
  EXPECT_EQ(Notices, std::vector<std::string>{"内力不足"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), nullptr) << "a refusal closes the window too";
  Role.FInnerForce = 150;
  Open();
  ClickRow(3);
  EXPECT_EQ(Sent(2), Hexes({"62 06"}));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), nullptr);
  // Without an inner-force art in the lantern nothing goes.
  Role.FArtSlots[5] = 0;
  // Notices pile up until cleared, and the comparison below is with the whole list. Sent() needs
  // no such reset, since reading it empties it.
  Notices.clear();
  Open();
  ClickRow(3);
  EXPECT_EQ(Notices, std::vector<std::string>{"请在武功灯笼先指定使用内功"});
  EXPECT_TRUE(Sent().empty());
}

// From level 50 to 100 the cost falls from 60 to 10, and outside that range it is 0. At level 60
// it is 50, so 49 is refused with the cost named in the notice. With 50 the force drops to 0 on
// the click itself, before any answer arrives.
TEST_F(UseForce, TreatmentCostsByLevelAndTakesTheForceAtOnce) {
  const std::pair<int32_t, int32_t> costs[] = {{49, 0},  {50, 60}, {59, 60},  {60, 50}, {75, 40},
                                               {89, 30}, {99, 20}, {100, 10}, {101, 0}};
  for (const auto& [level, cost] : costs) EXPECT_EQ(TOzm_UseForce::TreatmentCost(level), cost) << level;
  Learn(0, 1002, 60);
  Role.FArtSlots[5] = 1002;
  Role.FInnerForce = 49;
  Open();
  ClickRow(8);
  EXPECT_EQ(Notices, std::vector<std::string>{"内力需要 50 以上"});
  EXPECT_TRUE(Sent().empty());
  Notices.clear();
  Role.FInnerForce = 50;
  Open();
  ClickRow(8);
  EXPECT_EQ(Sent(2), Hexes({"62 0B"}));
  EXPECT_EQ(Notices, std::vector<std::string>{"使用易筋经治疗气血失调"});
  EXPECT_EQ(Role.FInnerForce, 0);
}

// Row 4 chooses its request by the art in slot 7: 1305 sends 99 2B, 1301 sends 62 05. Basic skill
// 7 must be at least level 10, and 9 is refused.
TEST_F(UseForce, LightStepGoesOutInPlaceOfLightness) {
  Role.FBasicSkills[7].Level = 10;
  Role.FArtSlots[7] = 1305;
  Open();
  ClickRow(4);
  EXPECT_EQ(Sent(), Hexes({"99 2B"}));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), nullptr);
  Role.FArtSlots[7] = 1301;
  Open();
  ClickRow(4);
  EXPECT_EQ(Sent(2), Hexes({"62 05"}));
  Role.FBasicSkills[7].Level = 9;
  Open();
  ClickRow(4);
  EXPECT_EQ(Notices, std::vector<std::string>{"轻功等级不足"});
}

TEST_F(UseForce, AClickBesideTheRowsChangesNothing) {
  TOzm_UseForce* w = Open();
  Click(300 + 150, 95 + 60);  // above row 0
  Frame();
  // This point is level with row 0, so its x alone puts it outside.
  Click(300 + 240, 95 + 90);  // right of the rows
  Frame();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), w);
  EXPECT_EQ(H->ModalOwner, w);
  EXPECT_EQ(w->FClickedRow, TOzm_UseForce::kNone);
  EXPECT_TRUE(Sent().empty());
  // Shows that the window still answers after the two misses. The second request byte does not
  // follow the row order: row 0 sends 02, row 3 sends 06 and row 4 sends 05.
  ClickRow(0);
  EXPECT_EQ(Sent(2), Hexes({"62 02"}));
}

// Art 1002 is not learned here, so the acupoint row sits at index 8. Unlike the other uses, this
// one keeps the window alive but invisible, with cursor kind 6, until a target is picked.
TEST_F(UseForce, AcupointHealingWaitsHiddenForThePatient) {
  Learn(0, 3843, 10);
  Learn(1, 2708, 10);
  Role.FArtSlots[5] = 3843;
  Role.FArtSlots[6] = 2708;
  TOzm_UseForce* w = Open();
  ClickRow(8);
  EXPECT_EQ(Notices, std::vector<std::string>{"选择需要医治内伤的人"});
  ASSERT_EQ(SessionSlot(&TMartialState::wb_UseForce), w);
  EXPECT_FALSE(w->Visible);
  ASSERT_NE(wb_Cursor, nullptr);
  EXPECT_EQ(wb_Cursor->Kind, 6);
  // A click on nobody sends nothing and ends the wait.
  w->OnHealTargetPicked();
  Frame();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), nullptr);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_TRUE(Sent().empty());
  // Without the one-finger art beside it the healing is refused.
  Role.FArtSlots[6] = 0;
  Notices.clear();
  Open();
  ClickRow(8);
  EXPECT_EQ(Notices, std::vector<std::string>{"尚未装备一阳指"});
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), nullptr);
}

}  // namespace
