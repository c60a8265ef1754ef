// The attribute window: the range around the opening values, the kinds' own rules,
// the reset, the refusal with points left and the request's kind byte.
#include <gtest/gtest.h>

#include "MartialWindows.h"
#include "features/martial/SCTransmigration.h"
#include "ui/Button.h"
#include "ui/MessageForm.h"
#include "features/martial/MartialState.h"

namespace {

class Transmigration : public TMartialWindowTest {
 protected:
  void TearDown() override {
    TSCTransmigration::CloseWindow();
    TMartialWindowTest::TearDown();
  }
  TSCTransmigration* Open(uint8_t kind, std::initializer_list<uint8_t> attrs) {
    TSCTransmigration::OpenKind(kind, std::string(attrs.begin(), attrs.end()));
    return SessionSlot(&TMartialState::wb_SCTransmigration);
  }
  // Presses until nothing changes; the value reached.
  static int32_t Push(TSCTransmigration& w, int32_t i, bool plus) {
    for (int n = 0; n < 200; ++n) plus ? w.PlusClick(i) : w.MinusClick(i);
    return w.Value(i);
  }
};

TEST_F(Transmigration, RangeAroundTheOpeningValue) {
  struct {
    int32_t Base, Low, High;
  } cases[] = {{20, 12, 28}, {25, 15, 35}, {26, 21, 31}, {50, 40, 60}, {15, 15, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Base);
    TSCTransmigration* w = Open(1, {static_cast<uint8_t>(c.Base), 50, 10, 10, 10, 10, 10});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Push(*w, 1, false), c.Low);
    EXPECT_EQ(w->PointsLeft(), c.Base - c.Low);
    EXPECT_EQ(Push(*w, 2, false), 40);  // ten points more to place
    EXPECT_EQ(Push(*w, 1, true), c.High);
    EXPECT_EQ(w->PointsLeft(), c.Base - c.Low + 10 - (c.High - c.Low));
  }
}

TEST_F(Transmigration, KindRules) {
  // Kind 3: one point moved, the buttons hidden until the reset.
  TSCTransmigration* w = Open(3, {20, 30, 10, 10, 10, 10, 10});
  w->MinusClick(2);
  w->MinusClick(2);
  EXPECT_EQ(w->Value(2), 29);
  EXPECT_EQ(w->PointsLeft(), 1);
  w->PlusClick(1);
  EXPECT_EQ(w->Value(1), 21);
  EXPECT_EQ(w->PointsLeft(), 0);
  EXPECT_FALSE(w->FButtons[0]->Visible);
  EXPECT_FALSE(w->FButtons[13]->Visible);
  w->ResetClick();
  EXPECT_TRUE(w->FButtons[0]->Visible);
  EXPECT_EQ(w->Value(2), 30);

  // Kinds 5, 6, 7 and 9 start with a point and refuse the minus.
  for (uint8_t kind : {5, 6, 7, 9}) {
    SCOPED_TRACE(int(kind));
    Notices.clear();
    w = Open(kind, {30, 30, 30, 30, 30, 30, 30});
    EXPECT_EQ(w->PointsLeft(), 1);
    w->MinusClick(1);
    EXPECT_EQ(Notices, std::vector<std::string>{"无法使用"});
    EXPECT_EQ(w->Value(1), 30);
  }
  // Kind 7 stops at 90.
  w = Open(7, {90, 89, 10, 10, 10, 10, 10});
  w->PlusClick(1);
  EXPECT_EQ(w->Value(1), 90);
  w->PlusClick(2);
  EXPECT_EQ(w->Value(2), 90);
  EXPECT_EQ(w->PointsLeft(), 0);

  // Kind 11 keeps attributes in 15..30, whatever the base.
  w = Open(11, {16, 40, 14, 29, 10, 10, 10});
  EXPECT_EQ(Push(*w, 1, false), 15);
  EXPECT_EQ(Push(*w, 2, false), 40);
  EXPECT_EQ(Push(*w, 3, true), 14);
  EXPECT_EQ(Push(*w, 4, true), 30);

  // Kind 10 holds no point, at opening and after a reset.
  w = Open(10, {30, 30, 30, 30, 30, 30, 30});
  EXPECT_EQ(w->PointsLeft(), 0);
  w->MinusClick(1);
  w->ResetClick();
  EXPECT_EQ(w->PointsLeft(), 0);
}

TEST_F(Transmigration, ConfirmNeedsEveryPointPlacedAndSendsTheKind) {
  TSCTransmigration* w = Open(1, {20, 11, 12, 13, 14, 15, 16});
  w->MinusClick(1);
  w->ConfirmClick();
  EXPECT_TRUE(Sent().empty());
  w->PlusClick(2);
  w->ConfirmClick();
  EXPECT_EQ(Sent(), Hexes({"8D 13 0C 0C 0D 0E 0F 10"}));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration), w) << "the window waits for the server's answer";
  w = Open(3, {20, 11, 12, 13, 14, 15, 16});
  w->ConfirmClick();
  EXPECT_EQ(Sent(), Hexes({"8D 14 0B 0C 0D 0E 0F 10 03"}));
  TSCTransmigration::CloseWindow();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration), nullptr);
  // A short list of attributes opens nothing.
  TSCTransmigration::OpenKind(1, std::string(6, '\x14'));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_SCTransmigration), nullptr);
}

}  // namespace
