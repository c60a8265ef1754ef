// The multi-purpose window as the "pill" account meets it against the local server: a
// quiz question shortly after the world that counts down and closes itself, then the
// wood pill used from the bag, which opens the six-button inner-pill window (the charm
// is carried) over the record the server answers, strengthened with a bead, stored
// into and gathered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/mall/InnerPill.h"
#include "features/mall/Tol_NormalForm.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/CartButton.h"
#include "ui/CloseButton.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint16_t kWoodPill = 37310;

struct InnerPillRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("pill", "pill1"));
  }
  std::string LastNote() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    if (SessionSlot(&TMallState::wb_TolNormalForm))
      for (const auto& l : SessionSlot(&TMallState::wb_TolNormalForm)->FInfoLines) out.push_back(l.Text);
    return out;
  }
  void Press(int32_t Tag) {
    ASSERT_TRUE(SessionSlot(&TMallState::wb_TolNormalForm));
    for (TOzm_CartButton* b : SessionSlot(&TMallState::wb_TolNormalForm)->FButtons)
      if (b->Tag == Tag) return ClickOn(b);
    FAIL() << "no button " << Tag;
  }
  void OpenPill() {
    UseFromBag(kWoodPill);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolNormalForm) && SessionSlot(&TMallState::wb_TolNormalForm)->FMode == 4 && SessionSlot(&TMallState::wb_TolNormalForm)->FInfoBuilt; }));
  }
};

TEST_F(InnerPillRoad, TheQuizQuestionCountsDownAndClosesItself) {
  EnterWorld();
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolNormalForm) && SessionSlot(&TMallState::wb_TolNormalForm)->FMode == 1; }));
  TTol_NormalForm& quiz = *SessionSlot(&TMallState::wb_TolNormalForm);
  EXPECT_EQ(quiz.FBodyText.Text, "Q:江湖中被称为天下第一剑的是谁？");
  EXPECT_EQ(quiz.FNumberText.Text, "第11题");
  EXPECT_TRUE(quiz.FDoubled);
  // The doubled note sits right after the number's text.
  EXPECT_EQ(quiz.FDoubledText.X, 8 * static_cast<int32_t>(std::string("第11题").size()) + 17);
  EXPECT_EQ(quiz.FRewardText.Text, "名声:40 江湖历练:40");
  EXPECT_EQ(quiz.FCountdownText.Text, "倒数5");
  // Not modal: the scene still takes the player's clicks.
  EXPECT_NE(wb_MenuHandler->ModalOwner, &quiz);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolNormalForm) && SessionSlot(&TMallState::wb_TolNormalForm)->FCountdownText.Text == "倒数4"; }, 60));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolNormalForm) == nullptr; }, 300));
  Frames(3);
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

TEST_F(InnerPillRoad, ThePillIsStrengthenedStoredAndGathered) {
  EnterWorld();
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolNormalForm) == nullptr && Logged("a quiz question"); }, 400));
  OpenPill();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"内丹属性:木", "内丹等级:9级50%", "内丹效果:增加攻击威力59%", "增加攻40",
                                               "内丹值:4999990", ""}));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TMallState::wb_TolNormalForm));

  // A settling bead: asked, confirmed, and the fifth pip lights with its bonus.
  Press(5);
  Frames(3);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return InnerPill().Strengthening() == 5; }));
  EXPECT_EQ(LastNote(), "强化成功");
  ASSERT_TRUE(Logged("strengthened with 37534 to 5"));
  EXPECT_EQ(Lines()[3], "增加攻50");
  EXPECT_EQ(Lines()[5], "(+6%)");

  // No knowledge points to train with.
  Press(1);
  Frames(3);
  EXPECT_EQ(LastNote(), "学识点数不足");

  // The entry's 500 study points, a hundred of them offered: only the ten that fill
  // the pill go.
  ASSERT_EQ(wb_Role1->FLearnPoints, 500);
  Press(2);
  Frames(3);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  Type("100");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("the inner pill holds 5000000"); }));
  ASSERT_TRUE(Until([&] { return Lines().size() == 6 && Lines()[4] == "内丹值:5000000"; }));

  // Gathering sends and closes; the beads then refuse while gathered.
  Press(3);
  ASSERT_TRUE(Until([&] { return Logged("the inner pill gathered"); }));
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  OpenPill();
  ASSERT_TRUE(Until([&] { return InnerPill().Gathered() == 1; }));
  Press(5);
  Frames(3);
  EXPECT_EQ(LastNote(), "卸劲状态下才可强化");
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  ClickOn(SessionSlot(&TMallState::wb_TolNormalForm)->CloseButton);
  Frames(3);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
