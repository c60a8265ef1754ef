// The rules of the login stage's windows, case by case: the name checks of character
// creation, the start points, the free points per server kind, the looks, the figure
// animation and the blank test.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/util/FrameClock.h"
#include "shell/MainForm.h"
#include "shell/login/DarkCodeForm.h"
#include "shell/login/LoginForm.h"
#include "shell/login/NewRoleForm.h"
#include "StageFixture.h"
#include "text/DirtyWord.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "support/AnswerBoxes.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/ScrollButton.h"

namespace {

TEST(LoginRules, BlanksAreRefusedOutsideDoubleByteCharacters) {
  struct TCase {
    std::string Text;
    bool Ok;
  };
  const TCase cases[] = {
      {"", false},          {"abc", true},        {"a b", false},      {"a\x01", false},
      {"\xB0\x20z", true},  // the trail byte of a character is not a blank
      {"\xB0", true},       // a lead byte at the end takes nothing with it
      {"ab\x7F", true},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Twb_NewRoleForm::HasNoBlanks(c.Text), c.Ok) << c.Text;
    EXPECT_EQ(Twb_DarkCodeForm::HasNoBlanks(c.Text), c.Ok) << c.Text;
  }
}

TEST(LoginRules, NameCharacters) {
  struct TCase {
    std::string Name;
    bool Ok;
  };
  const TCase cases[] = {
      {"ab", true},
      {"李逍遥", true},
      {"a#b", false},
      {"a/b", false},
      {"a\\b", false},
      {"a{b", false},
      {"a-b", true},
      {"ab\xC0", false},       // a lead byte without its trail
      {"\x81\x40", false},     // no Big5 pair
      {"\xC0\x7F", false},     // no Big5 trail byte
      {"\xA3\xBB", false},     // one of the forbidden codes
      {"\xA1\xA1", false},     // lead A1
      {"\xFA\xA1", false},     // lead FA
      {"\xC7\x7E", true},
      {"\xC7\xA1", false},
      {"\xC8\x40", false},
      {"\xC8\xD3", false},
      {"\xC8\xD4", true},
  };
  for (const TCase& c : cases) EXPECT_EQ(Twb_NewRoleForm::IsValidNameChars(c.Name), c.Ok) << c.Name;
}

TEST(LoginRules, StartPointsAreHitStrictlyInsideTheirCircles) {
  struct TCase {
    int X, Y, Point;
  };
  const TCase cases[] = {
      {125, 121, 0}, {154, 121, 0}, {155, 121, -1}, {125, 151, -1}, {143, 145, -1},  // 18^2 + 24^2 = 30^2
      {142, 145, 0}, {107, 97, -1},  {120, 551, 1}, {120, 552, -1}, {791, 87, 2},   {792, 87, -1},
      {747, 506, 3},  {747, 507, -1}, {400, 300, -1},
  };
  for (const TCase& c : cases) EXPECT_EQ(Twb_NewRoleForm::StartPointAt(c.X, c.Y), c.Point) << c.X << "," << c.Y;
}

TEST(LoginRules, FreePointsByServerKind) {
  struct TCase {
    std::array<bool, 4> Flags;
    int32_t Points;
  };
  const TCase cases[] = {
      {{false, false, false, false}, 5}, {{true, false, false, false}, 12}, {{false, true, false, false}, 12},
      {{false, false, true, false}, 32}, {{false, false, false, true}, 15}, {{true, false, true, false}, 32},
      {{false, true, true, true}, 12},
  };
  for (const TCase& c : cases) EXPECT_EQ(Twb_NewRoleForm::FreePointsOfServerKind(c.Flags), c.Points);
}

struct NewRoleWindow : StageFixture {
  DGL_DirtyWord words;
  DGL_DirtyWord* savedWords = nullptr;

  void SetUp() override {
    StageFixture::SetUp();
    savedWords = wb_DirtyWord;
    words.Add("坏蛋");
    wb_DirtyWord = &words;
    Ctrl().FRolledAttributes = {10, 11, 12, 13, 14, 15, 16};
    GoTo(1);  // the login stage makes the request builder
    GoTo(2);
    ASSERT_NE(wb_StageCtrl->wb_NewRoleForm, nullptr);
    Form().FChoosingMap = 0;
  }
  void TearDown() override {
    wb_DirtyWord = savedWords;
    StageFixture::TearDown();
  }
  Twb_NewRoleForm& Form() { return *wb_StageCtrl->wb_NewRoleForm; }
  // Create with the texts; the refusal shown, or "" when the name check went out.
  std::string Create(const std::string& name, const std::string& nickname) {
    wb_MessageForm->Caption.clear();
    Form().FNameEdit->SetText(name);
    Form().FNicknameEdit->SetText(nickname);
    Form().CreateClick();
    // Read, then closed: a refusal still on the screen would keep the next in its turn.
    const std::string shown = wb_MessageForm->Caption;
    CloseMessage();
    return shown;
  }
};

TEST_F(NewRoleWindow, CreateRefusesBadNamesThenPointsLeft) {
  const std::string bad = "请输入正确玩家姓名及外号";
  struct TCase {
    const char* Name;
    const char* Nickname;
  };
  const TCase refused[] = {
      {"", "c"},     {"ab", ""},      {"a b", "c"},    {"ab", "c d"}, {"系统", "c"},
      {"a#b", "c"},  {"坏蛋王", "c"}, {"ab", "小坏蛋"},
  };
  for (const TCase& c : refused) EXPECT_EQ(Create(c.Name, c.Nickname), bad) << c.Name << "/" << c.Nickname;
  // The nickname is not held to the name's characters; then the points are missing.
  EXPECT_EQ(Create("ab", "a#b"), "创建角色前,需要把属性点全部分配！");
  EXPECT_EQ(Form().FBusy, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NewRoleWindow, CreateSendsTheNameCheckOnceAndLocksTheInput) {
  for (int i = 0; i < 12; ++i) Form().AttributePlusClick(i % 7);
  EXPECT_EQ(Form().FFreePoints, 0);
  EXPECT_EQ(Create("ab", "c"), "");
  EXPECT_EQ(Form().FBusy, 1);
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x20\x01" "ab", 4)});
  Form().CreateClick();
  EXPECT_TRUE(Sent().empty());
  // The name was taken: the answer's handler clears the flag, and create works again.
  wb_MenuHandler->SetModal(0, nullptr);
  Form().FBusy = 0;
  EXPECT_EQ(Create("abc", "c"), "");
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(NewRoleWindow, AttributesStayBetweenTheirBaseAndThirty) {
  Twb_NewRoleForm& f = Form();
  // A 12-point server kind (the main form's flags are none here: 5 points).
  EXPECT_EQ(f.FFreePoints, 5);
  f.FFreePoints = 20;
  for (int i = 0; i < 16; ++i) f.AttributePlusClick(6);
  EXPECT_EQ(f.FAttr[6], 30);
  EXPECT_EQ(f.FFreePoints, 6);
  EXPECT_FALSE(f.FPlusButtons[6]->Enabled);
  for (int j = 0; j < 6; ++j) EXPECT_TRUE(f.FPlusButtons[j]->Enabled);
  f.AttributePlusClick(6);  // at the top: nothing
  EXPECT_EQ(f.FAttr[6], 30);
  f.AttributeMinusClick(0);  // at its base: nothing
  EXPECT_EQ(f.FAttr[0], 10);
  f.AttributeMinusClick(6);
  EXPECT_TRUE(f.FPlusButtons[6]->Enabled);
  EXPECT_EQ(f.FAttrTexts[6], "29");
  EXPECT_EQ(f.FFreePointsText, "7");
  // The re-roll's answer: new base values, the distribution gone.
  f.RerollClick();
  f.RerollClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x76\x03"});
  Ctrl().FRolledAttributes = {9, 9, 9, 9, 9, 9, 9};
  f.ResetAttributes();
  EXPECT_EQ(f.FAttr[6], 9);
  EXPECT_EQ(f.FFreePoints, 5);
  EXPECT_FALSE(f.FMinusButtons[6]->Enabled);
  f.RerollClick();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(NewRoleWindow, LooksSkipTheirGapsAndFollowTheThumbs) {
  Twb_NewRoleForm& f = Form();
  struct TCase {
    bool Female;
    int32_t Thumb;
    uint8_t Figure;
  };
  // Male: (left - 499) x 7 / 52 + 1; female: (left - 499) x 6 / 52 + 128.
  const TCase cases[] = {
      {false, 499, 1}, {false, 529, 5 - 1}, {false, 530, 4}, {false, 536, 5 - 1}, {false, 537, 6},
      {false, 551, 8}, {true, 499, 128},    {true, 525, 130}, {true, 533, 130},   {true, 534, 132},
      {true, 551, 134},
  };
  for (const TCase& c : cases) {
    if (c.Female)
      f.FemaleClick();
    else
      f.MaleClick();
    f.FFigureSlider->Left = c.Thumb;
    f.FigureSliderMove();
    EXPECT_EQ(f.FFigure, c.Figure) << c.Thumb;
    const bool lowest = c.Figure == 1 || c.Figure == 128, highest = c.Figure == 8 || c.Figure == 134;
    EXPECT_EQ(f.FFigureDownButton->Enabled, !lowest) << c.Thumb;
    EXPECT_EQ(f.FFigureUpButton->Enabled, !highest) << c.Thumb;
  }
  // Female 132 down gives 130; the thumb is placed for the look.
  f.FemaleClick();
  f.FFigure = 132;
  f.FigureDownClick();
  EXPECT_EQ(f.FFigure, 130);
  EXPECT_EQ(f.FFigureSlider->Left, 499 + 52 * 2 / 6);
  // Faces: male 1..4; the female face kept from before.
  f.MaleClick();
  f.FFace = 1;
  for (int i = 0; i < 5; ++i) f.FaceUpClick();
  EXPECT_EQ(f.FFace, 4);
  EXPECT_FALSE(f.FFaceUpButton->Enabled);
  EXPECT_EQ(f.FFaceSlider->Left, 390);
  f.FemaleClick();
  EXPECT_EQ(f.FFace, 128);
  EXPECT_EQ(f.FFigure, 130);
}

TEST_F(NewRoleWindow, FigureAnimationStates) {
  Twb_NewRoleForm& f = Form();
  struct TCase {
    uint8_t Figure, State, Frame;
    uint8_t NextState, NextFrame;
  };
  const TCase cases[] = {
      {1, 2, 10, 2, 11}, {1, 3, 11, 2, 0}, {2, 4, 13, 4, 14}, {128, 6, 14, 3, 0}, {3, 2, 5, 2, 6},
      {3, 2, 6, 4, 0},   {3, 3, 6, 2, 0},  {134, 5, 6, 3, 0}, {129, 4, 20, 3, 0},
  };
  for (const TCase& c : cases) {
    f.FFigure = c.Figure;
    f.FAnimState = c.State;
    f.FAnimFrame = c.Frame;
    f.FAnimStamp = wb_NowTime - 101;
    f.Paint();
    EXPECT_EQ(f.FAnimState, c.NextState) << int{c.Figure} << " " << int{c.State};
    EXPECT_EQ(f.FAnimFrame, c.NextFrame) << int{c.Figure} << " " << int{c.State};
  }
  // The idle figures pick one of three actions at frame 12.
  f.FFigure = 1;
  f.FAnimState = 2;
  f.FAnimFrame = 11;
  f.FAnimStamp = wb_NowTime - 101;
  f.Paint();
  EXPECT_GE(f.FAnimState, 4);
  EXPECT_LE(f.FAnimState, 6);
  // Not before 100 ms have passed.
  const uint8_t frame = f.FAnimFrame;
  f.FAnimStamp = wb_NowTime - 100;
  f.Paint();
  EXPECT_EQ(f.FAnimFrame, frame);
}

}  // namespace

namespace {

// The launcher's account and password fill the login window; reset after an unknown
// account brings the launcher's account back.
struct LoginPrefill : StageFixture {
  std::string savedAccount = wb_LaunchAccount, savedPassword = wb_LaunchPassword;
  void TearDown() override {
    wb_LaunchAccount = savedAccount;
    wb_LaunchPassword = savedPassword;
    StageFixture::TearDown();
  }
};

TEST_F(LoginPrefill, TheLaunchersAccountAndPasswordFillTheEditors) {
  wb_LaunchAccount = "player";
  wb_LaunchPassword = "secret";
  GoTo(1);
  Twb_LoginForm& login = *wb_LoginForm;
  EXPECT_EQ(login.FAccountEdit->Text, "player");
  EXPECT_EQ(login.FPasswordEdit->Text, "secret");
  login.SetAccount("other");
  login.FLastLoginResult = 2;
  login.ResetAfterRefusal();
  EXPECT_EQ(login.FAccountEdit->Text, "player");
  EXPECT_EQ(login.FPasswordEdit->Text, "");
  EXPECT_EQ(wb_MenuHandler->Focus, login.FAccountEdit);
}

}  // namespace

namespace {

using ResumeAddress = StageFixture;

TEST_F(ResumeAddress, TheGatewayAddressIsCutToFifteenCharacters) {
  Ctrl().FResume[TStageContext::kResumeSwitch] = 7;
  Ctrl().SetResumeText(TStageContext::kResumeAddress, 15, "1234567890.234567.89");
  EXPECT_EQ(Ctrl().ResumeText(TStageContext::kResumeAddress, 15), "1234567890.2345");
  EXPECT_EQ(Ctrl().FResume[TStageContext::kResumeSwitch], 7);  // the next field is untouched
}

}  // namespace
