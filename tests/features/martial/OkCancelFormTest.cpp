// The feature confirmation dialog in its three modes: the bytes OK sends, the
// companion switches edited and put back, and the slot machine hidden while it is open.
#include <gtest/gtest.h>

#include <memory>

#include "MartialWindows.h"
#include "features/mall/Qor_Laba.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "hud/ControlForm.h"
#include "ui/Cursor.h"
#include "features/mall/MallState.h"
#include "support/ModuleSession.h"
#include "features/martial/MartialState.h"

namespace {

constexpr int L = 300, T = 200;

class OkCancelForm : public TMartialWindowTest {
 protected:
  // The world the machine lives in: its slot is the mall state's, the dialog's the
  // martial state's.
  TModuleSession FSession{{RegisterMartial, [](TGameModule& m) { m.State<TMallState>(); }}};
  void SetUp() override {
    TMartialWindowTest::SetUp();
    Panel = std::make_unique<Twb_ControlForm>();
    wb_ControlForm = Panel.get();
    Paint.Numbers["flw002"] = 201;
    Paint.Numbers["flw003"] = 202;
    Paint.Opaque[201] = Paint.Opaque[202] = {TRect{0, 0, 200, 40}};
    SessionState<TMallState>()->wb_QorLaba = &Machine;
  }
  void TearDown() override {
    if (SessionSlot(&TMartialState::wb_QorOkCancelForm)) SessionSlot(&TMartialState::wb_QorOkCancelForm)->Close();
    Frame();
    SessionState<TMallState>()->wb_QorLaba = nullptr;
    wb_ControlForm = nullptr;
    Panel.reset();
    TMartialWindowTest::TearDown();
  }
  void Ok() {
    Click(L + 60, T + 88);
    Frame();
  }
  void Cancel() {
    Click(L + 152, T + 88);
    Frame();
  }
  std::unique_ptr<Twb_ControlForm> Panel;
  TQor_Laba Machine;
};

TEST_F(OkCancelForm, UniqueSkillQuestionAndItsTrainingCursor) {
  Tqor_OkCancelForm::OpenShared(0, 3);
  Frame();
  ASSERT_NE(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TMartialState::wb_QorOkCancelForm));
  ASSERT_EQ(TextsOf("确定增加「抗麻痹」属性的点数？").size(), 1u);
  EXPECT_EQ(TextsOf("确定增加「抗麻痹」属性的点数？")[0].X, L + 26);
  // A click on the body changes nothing.
  Click(L + 100, T + 30);
  Frame();
  EXPECT_TRUE(Sent().empty());
  Ok();
  EXPECT_EQ(Sent(), Hexes({"31 1E 03"}));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
  ASSERT_NE(wb_Cursor, nullptr);
  EXPECT_EQ(wb_Cursor->Kind, 102);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
}

TEST_F(OkCancelForm, CompanionSwitchesAreEditedAndAlwaysPutBack) {
  Panel->FCompanionReinforce = 1;
  Panel->FCompanionActive = 0;
  Tqor_OkCancelForm::OpenShared(1, 0);
  Frame();
  EXPECT_EQ(TextsOf("战斗中(增援)").size(), 1u);
  EXPECT_EQ(TextsOf("行动状态(被动)").size(), 1u);
  const int line0 = T + 30, line1 = T + 50;
  Click(L + 100, line0);
  Click(L + 100, line0);
  EXPECT_EQ(Panel->FCompanionReinforce, 1) << "twice is as before";
  Click(L + 100, line1);
  Click(L + 200, line1);  // right of the lines
  Paint.Clear();
  Frame();
  EXPECT_EQ(Panel->FCompanionActive, 1);
  EXPECT_EQ(TextsOf("行动状态(主动)").size(), 1u);
  Ok();
  EXPECT_EQ(Sent(), Hexes({"9B 3F 01 01"}));
  EXPECT_EQ(Panel->FCompanionActive, 0) << "the server's answer sets it, not the dialog";
  // Cancel sends nothing and puts both back as well.
  Tqor_OkCancelForm::OpenShared(1, 0);
  Frame();
  Click(L + 100, line0);
  Click(L + 100, line1);
  EXPECT_EQ(Panel->FCompanionReinforce, 0);
  Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Panel->FCompanionReinforce, 1);
  EXPECT_EQ(Panel->FCompanionActive, 0);
}

TEST_F(OkCancelForm, DoubleUpHidesTheMachineWhileOpen) {
  Machine.DoubleUp(0);
  EXPECT_EQ(Notices, std::vector<std::string>{"请压选大或小"});
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
  Machine.DoubleUp(2);
  Frame();
  ASSERT_NE(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
  // The machine hides itself at its next drawing while the dialog asks.
  Machine.Draw(*H);
  EXPECT_EQ(Machine.FShown, 0);
  // A second opener while it is open changes nothing.
  Tqor_OkCancelForm::OpenShared(1, 0);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_QorOkCancelForm)->FMode, 2);
  Cancel();
  EXPECT_TRUE(Sent().empty());
  Machine.Draw(*H);
  EXPECT_EQ(Machine.FShown, 1);
  Machine.DoubleUp(2);
  Frame();
  Ok();
  EXPECT_EQ(Sent(), Hexes({"31 41 02"}));
  Machine.Draw(*H);
  EXPECT_EQ(Machine.FShown, 1);
}

}  // namespace
