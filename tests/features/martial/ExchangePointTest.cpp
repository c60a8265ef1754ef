// The unique-skill window: the event effect's refusal, the plus buttons' limits, the
// portrait of a merchant figure, the body pictures and the points' ceiling.
#include <gtest/gtest.h>

#include "MartialWindows.h"
#include "features/martial/Qor_ExchangePoint.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "hud/InfoForm.h"
#include "features/martial/MartialState.h"

namespace {

// Exercises the unique-skill window from its opening effect to the confirmation dialog. The tests
// set the role's learn points, its five resistances and its rebirth and castration flags directly,
// then look at notices, session slots, the modal owner and the pictures painted in a frame. The
// effect checks the sum of the points, while a plus button checks the learn points and the single
// value before it opens the dialog.
class ExchangePoint : public TMartialWindowTest {
 protected:
  void SetUp() override {
    TMartialWindowTest::SetUp();
    // Picture names get numbers by their last digit, so inf003 is 303 and inf009 is 309 in the
    // tests below.
    for (const char* key : {"inf001", "inf002", "inf003", "inf004", "inf005", "inf006", "inf007", "inf008", "inf009"})
      Paint.Numbers[key] = 300 + (key[5] - '0');
    Role.FLearnPoints = 16300;
  }
  void TearDown() override {
    // The dialog is closed before the window that opened it.
    if (SessionSlot(&TMartialState::wb_QorOkCancelForm)) SessionSlot(&TMartialState::wb_QorOkCancelForm)->Close();
    if (SessionSlot(&TMartialState::wb_QorExchangePoint)) SessionSlot(&TMartialState::wb_QorExchangePoint)->Close();
    TMartialWindowTest::TearDown();
  }
  void Points(uint8_t each) {
    // The points sit at indices 1 to 5; index 0 is not part of the sum.
    for (size_t i = 1; i <= 5; ++i) Role.FResistances[i] = each;
  }
  bool Drawn(int pic) const {
    for (const auto& p : Paint.Pictures)
      if (p.PicNo == pic) return true;
    return false;
  }
};

TEST_F(ExchangePoint, TheEffectRefusesWhenNoPointIsLeft) {
  struct {
    uint8_t Third;
    uint8_t Each;
    uint8_t Extra;
    bool Opens;
  } cases[] = {{0, 41, 4, true}, {0, 41, 5, false}, {1, 49, 4, true}, {1, 50, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Third) << " " << int(c.Each) << "+" << int(c.Extra));
    Notices.clear();
    Role.FThirdRebirth = c.Third;
    Points(c.Each);
    // The extra goes on one value only, to reach sums that five equal values cannot give.
    Role.FResistances[1] = static_cast<uint8_t>(c.Each + c.Extra);
    Tqor_ExchangePoint::OpenFromEffect();
    EXPECT_EQ(SessionSlot(&TMartialState::wb_QorExchangePoint) != nullptr, c.Opens);
    EXPECT_EQ(Notices.empty(), c.Opens);
    if (!c.Opens) {
      EXPECT_EQ(Notices, std::vector<std::string>{"无剩余绝技点数"});
    }
    if (SessionSlot(&TMartialState::wb_QorExchangePoint)) SessionSlot(&TMartialState::wb_QorExchangePoint)->Close();
    Frame();
  }
}

TEST_F(ExchangePoint, PlusButtonsAskWithinTheirLimits) {
  Tqor_ExchangePoint::OpenFromEffect();
  Tqor_ExchangePoint* w = SessionSlot(&TMartialState::wb_QorExchangePoint);
  ASSERT_NE(w, nullptr);
  // One below the price of 16,300; the exact amount is enough further down.
  Role.FLearnPoints = 16299;
  w->AddPoint(2);
  EXPECT_EQ(Notices, std::vector<std::string>{"学点不足"});
  Role.FLearnPoints = 16300;
  Role.FResistances[2] = 80;
  Notices.clear();
  w->AddPoint(2);
  EXPECT_EQ(Notices, std::vector<std::string>{"此绝技点数已达上限！"});
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
  // 79 is the highest value that can still be raised, since 80 is the limit of a single one.
  Role.FResistances[2] = 79;
  w->AddPoint(2);
  ASSERT_NE(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm)->FMode, 0);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm)->FValue, 2u);
  // While the dialog is open the window neither takes the focus nor opens another.
  Frame();
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TMartialState::wb_QorOkCancelForm));
  // Ignored while the dialog is open, so the dialog keeps asking about point 2.
  w->AddPoint(3);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm)->FValue, 2u);
  SessionSlot(&TMartialState::wb_QorOkCancelForm)->Close();
  Frame();
  EXPECT_EQ(H->ModalOwner, w);
}

TEST_F(ExchangePoint, PicturesAndCeiling) {
  Tqor_ExchangePoint::OpenFromEffect();
  Frame();
  EXPECT_TRUE(Drawn(303));
  EXPECT_TRUE(Drawn(306));
  EXPECT_EQ(TextsOf("/210").size(), 1u);
  ASSERT_EQ(TextsOf("剩余点数").size(), 1u);
  Role.FThirdRebirth = 1;
  Role.FCastrated = 1;
  // Pictures add up over frames; without this, picture 303 of the first frame would still be found
  // below. The window stays open, so it must read the changed role while painting.
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Drawn(308));
  EXPECT_TRUE(Drawn(309));
  EXPECT_FALSE(Drawn(303));
  EXPECT_EQ(TextsOf("/250").size(), 1u);
  // A merchant's base figure 140 has the portrait of figure 13.
  int32_t group = 0, look = 0;
  infosheet::PortraitKey(140, 0, group, look);
  EXPECT_EQ(group, 4);
  EXPECT_EQ(look, 11);
}

}  // namespace
