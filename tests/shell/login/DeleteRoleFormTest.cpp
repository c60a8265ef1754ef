// The password confirmation of destructive actions: the exact request of each action
// kind, the upper-casing of the typed texts, the editors' keys, the layouts and the
// window's end after OK, and what it takes of the forget-skills window and the choice
// dialog.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/martial/SC_DelSKillForm.h"
#include "items/CommandAsks.h"
#include "support/ModuleSession.h"
#include "items/Ozm_Form.h"
#include "shell/login/DeleteRoleForm.h"
#include "shell/stage/GameSeams.h"
#include "ui/Button.h"
#include "ui/DialogDriver.h"
#include "ui/PasswdEditor.h"
#include "features/martial/MartialState.h"
#include "support/ModuleSession.h"

void RegisterStageAnswers(TGameModule& m);

namespace {

using sender_test::Hex;

class DeleteRoleFormTest : public TDialogDriverTest {
 protected:
  // The world the forget-skills window lives in: its slot is the martial state's.
  TModuleSession FSession{[](TGameModule& m) { m.State<TMartialState>(); }};
  // As the callers do: made when there is none, then opened.
  Twb_DeleteRoleForm& Open(uint32_t kind) {
    Twb_DeleteRoleForm& w = MakeDeleteRoleForm();
    w.Open(kind);
    Frame();
    return w;
  }
  void Type(const std::string& text) {
    for (char c : text) H->KeyPress(c);
  }
  void Key(uint16_t key) { H->KeyDown(key, 0); }
  // Password, Tab, code, Enter: as the player does it.
  void Enter(const std::string& password, const std::string& code) {
    Type(password);
    Key(VK_TAB);
    Type(code);
    Key(VK_RETURN);
  }
  std::vector<std::string> Sent() { return Requests.Sent(); }
  // The forget-skills window open on the stack with this choice.
  void SkillWindow(TUiSkillDeletion choice) {
    if (!SessionSlot(&TMartialState::wb_DelSKillForm)) H->AddForm(SessionState<TMartialState>()->wb_DelSKillForm = new TSC_DelSKillForm());
    SessionSlot(&TMartialState::wb_DelSKillForm)->FSelection = std::move(choice.Selection);
    SessionSlot(&TMartialState::wb_DelSKillForm)->FMode = choice.Mode;
    SessionSlot(&TMartialState::wb_DelSKillForm)->FExtraLines = std::move(choice.ExtraLines);
  }
  void TearDown() override {
    // The game frees these with the shared interface; here the test does.
    FreeDeleteRoleForm();
    delete std::exchange(SessionState<TMartialState>()->wb_DelSKillForm, nullptr);
    TDialogDriverTest::TearDown();
  }

  TRequestBench Requests;
};

TEST_F(DeleteRoleFormTest, EachKindSendsItsRequestWithTheTextsUpperCased) {
  struct TCase {
    uint32_t Kind;
    std::vector<std::string> Expected;
  };
  const std::vector<TCase> cases = {
      {1, {"33 01 02 'AB '1C"}},
      {2, {"67 01 00 00 00 02 'AB 02 '1C"}},
      {3, {"6A 09 02 'AB 02 '1C 'art", "A0 05 02 'AB 02 '1C 'x", "A0 05 02 'AB 02 '1C 'y"}},
      {4, {"98 0D 02 'AB 02 '1C"}},
      {5, {"99 13 02 'AB 02 '1C"}},
      {6, {"A3 10 02 'AB 02 '1C"}},
      // No length byte before the code.
      {7, {"A4 05 02 'AB '1C"}},
      {8, {"31 49 02 'AB 02 '1C 'row"}},
      {9, {"67 02 00 00 00 02 'AB 02 '1C"}},
      {10, {}},
  };
  TOzm_Form choice;  // the choice dialog with the row it kept
  TOzm_Form* shared = std::exchange(wb_OzmForm, &choice);
  for (const TCase& c : cases) {
    SkillWindow({"art", 9, {"x", "y"}});
    choice.FPendingText = "row";
    Open(c.Kind);
    Enter("ab", "1c");
    std::vector<std::string> expected;
    for (const std::string& e : c.Expected) expected.push_back(Hex(e));
    EXPECT_EQ(Sent(), expected) << "kind " << c.Kind;
    Frame();
    EXPECT_EQ(wb_DeleteRoleForm, nullptr);
  }
  // The row the choice dialog kept is used once.
  EXPECT_EQ(choice.FPendingText, "row");
  wb_OzmForm = shared;
}

TEST_F(DeleteRoleFormTest, TheCommandPanelsConfirmationIsOneWindowInTheAskedKind) {
  TModuleSession world{{RegisterStageAnswers}};
  command_asks::OpenPasswordConfirm(4);
  Twb_DeleteRoleForm* first = wb_DeleteRoleForm;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ActionKind, 4u);
  EXPECT_TRUE(first->Visible);
  command_asks::OpenPasswordConfirm(4);
  EXPECT_EQ(wb_DeleteRoleForm, first);
  EXPECT_EQ(first->ActionKind, 4u);
}

TEST_F(DeleteRoleFormTest, ForgettingSkillsWithNoSelectionSendsOnlyTheExtraLines) {
  SkillWindow({"", 1, {"x", "y"}});
  Open(3);
  Enter("p", "c");
  EXPECT_EQ(Sent(), (std::vector<std::string>{Hex("A0 05 01 'P 01 'C 'x"), Hex("A0 05 01 'P 01 'C 'y")}));
  // Without the forget-skills window nothing goes.
  Open(3);
  Enter("p", "c");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DeleteRoleFormTest, TheConfirmationTakesTheForgetSkillsWindowAndTheChoiceRow) {
  TUiSkillDeletion deletion;
  EXPECT_FALSE(Twb_DeleteRoleForm::TakeSkillDeletion(deletion));
  auto* skills = new TSC_DelSKillForm();
  skills->FSelection = "art";
  skills->FMode = 2;
  skills->FExtraLines = {"x"};
  wb_MenuHandler->AddForm(skills);
  SessionState<TMartialState>()->wb_DelSKillForm = skills;
  ASSERT_TRUE(Twb_DeleteRoleForm::TakeSkillDeletion(deletion));
  EXPECT_EQ(deletion.Selection, "art");
  EXPECT_EQ(deletion.Mode, 2);
  EXPECT_EQ(deletion.ExtraLines.size(), 1u);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DelSKillForm), nullptr);
  EXPECT_FALSE(wb_MenuHandler->OnStack(skills));
  wb_MenuHandler->ProcessQueues();  // freed here

  TOzm_Form choice;
  TOzm_Form* shared = std::exchange(wb_OzmForm, &choice);
  choice.FPendingText = "row 2";
  EXPECT_EQ(Twb_DeleteRoleForm::TakeChoicePendingText(), "row 2");
  EXPECT_EQ(choice.FPendingText, "");
  wb_OzmForm = shared;
}

TEST_F(DeleteRoleFormTest, UpperCasingKeepsEveryByteOfADoubleByteCharacter) {
  EXPECT_EQ(Twb_DeleteRoleForm::UpperCase("az09AZ"), "AZ09AZ");
  // A double-byte character whose trail byte is the code of "a".
  EXPECT_EQ(Twb_DeleteRoleForm::UpperCase("\x81" "a" "b"), "\x81" "a" "B");
  EXPECT_EQ(Twb_DeleteRoleForm::UpperCase("x\xB0\xA1y"), "X\xB0\xA1Y");
}

TEST_F(DeleteRoleFormTest, EnterInThePasswordMovesToTheCodeAndTabGoesBack) {
  Twb_DeleteRoleForm& w = Open(1);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(H->Focus, w.Editors[0]);
  EXPECT_EQ(H->ModalOwner, nullptr);
  Type("pw");
  Key(VK_RETURN);
  EXPECT_EQ(H->Focus, w.Editors[1]);
  EXPECT_TRUE(Sent().empty());
  Key(VK_TAB);
  EXPECT_EQ(H->Focus, w.Editors[0]);
}

TEST_F(DeleteRoleFormTest, Kind1HasItsOwnLayoutAndAnotherOpeningRestoresTheOther) {
  Twb_DeleteRoleForm& w = Open(1);
  EXPECT_EQ(w.Editors[0]->Top, 105);
  EXPECT_EQ(w.Editors[1]->Top, 159);
  EXPECT_EQ(w.OKButton->Top, 196);
  Type("secret");
  Open(2);
  EXPECT_EQ(w.Editors[0]->Top, 80);
  EXPECT_EQ(w.Editors[1]->Top, 134);
  EXPECT_EQ(w.OKButton->Top, 186);
  EXPECT_EQ(w.CancelButton->Top, 186);
  EXPECT_EQ(w.Editors[0]->Text, "");
  EXPECT_EQ(w.Prompt, "你确定要背叛师门？");
  Paint.Clear();
  Frame();
  ASSERT_EQ(TextsOf("你确定要背叛师门？").size(), 1u);
  EXPECT_EQ(TextsOf("你确定要背叛师门？")[0].X, 250 + 34);
  EXPECT_EQ(TextsOf("输入暗码")[0].Y, 150 + 124);
}

TEST_F(DeleteRoleFormTest, OkSendsOnceAndTheWindowIsGoneAtTheNextFrame) {
  Twb_DeleteRoleForm& w = Open(5);
  Enter("ab", "cd");
  // The typed secrets are overwritten at once.
  EXPECT_EQ(w.Editors[0]->Text.size(), 12u);
  EXPECT_EQ(w.Editors[0]->Text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_EQ(w.Editors[1]->Text.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(wb_DeleteRoleForm, nullptr);
  // A second Enter before the window goes sends nothing more.
  Key(VK_RETURN);
  EXPECT_EQ(Sent().size(), 1u);
  Frame();
  EXPECT_FALSE(H->OnStack(&w));
}

TEST_F(DeleteRoleFormTest, CancelOnlyHidesAndTheNextOpeningReusesTheWindow) {
  Twb_DeleteRoleForm& w = Open(4);
  // Cancel at (148, 186) of the client area that starts at (258, 158).
  Press(410, 350);
  Release(410, 350);
  Advance(260);
  Advance(20);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(wb_DeleteRoleForm, &w);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(&Open(9), &w);
  EXPECT_TRUE(w.Visible);
}

}  // namespace

namespace {

// Cancel leaves nothing behind: the hidden forget-skills window waiting for the
// confirmation is freed, and only for the forgetting of skills.
TEST_F(DeleteRoleFormTest, CancelFreesTheWaitingForgetSkillsWindow) {
  SkillWindow({std::string("\x02\x00\x1E", 3), 3, {}});
  Open(3).Cancel();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DelSKillForm), nullptr);
  Frame();
  EXPECT_TRUE(Sent().empty());
  SkillWindow({std::string("\x02\x00\x1E", 3), 3, {}});
  Open(2).Cancel();
  EXPECT_NE(SessionSlot(&TMartialState::wb_DelSKillForm), nullptr);
}

}  // namespace
