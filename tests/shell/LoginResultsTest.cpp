// The account messages: the login answer in all its forms (1), the server's end of a
// login (5), the password results (22), the name check (37), the deletion (54) and
// the attribute roll (90, sub-code 3).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "features/mall/topup/RealNameForm.h"
#include "features/mall/topup/SaveMonthCardForm.h"
#include "items/ItemInfoReads.h"
#include "net/Commute.h"
#include "shell/login/DarkCodeForm.h"
#include "shell/login/LoginForm.h"
#include "ui/Editor.h"
#include "ui/PasswdEditor.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/login/NewRoleForm.h"
#include "support/ByteString.h"
#include "ui/MenuHandler.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

struct LoginResults : LoginFixture {};

std::string Id(uint32_t id) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(id >> (8 * i)));
  return s;
}

// The codes of the queued requests.
std::vector<int> Codes(const std::vector<std::string>& sent) {
  std::vector<int> out;
  for (const std::string& m : sent) out.push_back(m.empty() ? -1 : static_cast<uint8_t>(m[0]));
  return out;
}

TEST_F(LoginResults, EveryPayloadCutAtEveryLengthLosesOnlyItselfWithOneLineAtMost) {
  struct Case {
    uint8_t code;
    uint8_t stage;
    std::string payload;
  } const cases[] = {
      {1, 1, ByteString({0, 2})},
      {1, 1, Accepted("李逍遥", "x", 10001, ByteString({1, 1}))},
      {1, 1, Accepted(kMarkerNewAccount, "", 10002, ByteString({0, 3}))},
      {1, 1, Accepted(kMarkerNoCharacter, "", 10003, ByteString({0, 4}))},
      {1, 1, Accepted(kMarkerSetPasswords, "t", 10004, ByteString({2, 0}))},
      {5, 1, Id(0) + ByteString({5, 30, 0})},
      {5, 1, Id(7) + ByteString({4})},
      {22, 1, ByteString({1})},
      {37, 2, ByteString({1})},
      {54, 1, ByteString({2})},
      {90, 2, ByteString({3, 6, 4, 5, 7, 3, 5, 5})},
  };
  for (const Case& c : cases) {
    for (size_t n = 0; n <= c.payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " cut at " << n << " of " << c.payload.size());
      Fresh(c.stage);
      // Through the tick, with a message behind it that must still be handled.
      Receive(c.code, c.payload.substr(0, n));
      Receive(137, ByteString({1, 10, 0, 0, 0}));
      TickAt(wb_NowTime + 20);
      EXPECT_TRUE(wb_Commute->FRecvCodes.empty());
      EXPECT_EQ(Ctrl().FOnlineUnits, 10u);
      const int lines = ErrorLines();
      EXPECT_LE(lines, 1) << ErrorText();
      if (n == c.payload.size()) {
        EXPECT_EQ(lines, 0) << ErrorText();
      }
      if (lines == 1) {
        // The line names the message.
        EXPECT_NE(ErrorText().rfind("server message " + std::to_string(c.code) + ","), std::string::npos);
      }
    }
  }
}

TEST_F(LoginResults, TheServerKindStandsOneByteFurtherForTheAccountsWithoutACharacter) {
  struct Case {
    std::string name;
    std::string tail;
    int kinds;  // bit k - 1 for server kind k
  } const cases[] = {
      // Counting from the first of the seven bytes, offset 12, read when more than 12
      // bytes follow from there: 2, 3, 4 by value, kind 1 for any other.
      {kMarkerNewAccount, "", 0},
      {kMarkerNewAccount, ByteString({3}), 0},
      {kMarkerNewAccount, ByteString({9, 3}), 1 << 2},
      {kMarkerNewAccount, ByteString({4, 0}), 1 << 0},
      {kMarkerNewAccount, ByteString({0, 1}), 1 << 0},
      {kMarkerNoCharacter, ByteString({0, 4, 7}), 1 << 3},
      // Offset 11, right after the id, read when one more byte follows: 1 to 4 by
      // value, none for any other.
      {kMarkerSetPasswords, ByteString({3}), 0},
      {kMarkerSetPasswords, ByteString({3, 9}), 1 << 2},
      {kMarkerSetPasswords, ByteString({5, 1}), 0},
      {"李逍遥", ByteString({2}), 0},
      {"李逍遥", ByteString({2, 0}), 1 << 1},
      {"李逍遥", ByteString({1, 4}), 1 << 0},
      {"李逍遥", ByteString({0, 2}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " with " << c.tail.size() << " bytes after the id");
    Fresh(1);
    Handle(1, Accepted(c.name, "", 4242, c.tail));
    EXPECT_EQ(ServerKinds(), c.kinds);
    EXPECT_EQ(Ctrl().FRoleId, 4242u);
    EXPECT_EQ(ErrorLines(), 0) << ErrorText();
  }
}

TEST_F(LoginResults, ACharactersNameReportsTheSumsAndAsksForTheWorld) {
  Ctrl().FConnecting = true;
  Sent();
  // The answer ends right after the id.
  Handle(1, Accepted("李逍遥", "second", 10001));
  EXPECT_EQ(Ctrl().FRoleId, 10001u);
  EXPECT_EQ(Ctrl().FRoleName1, "李逍遥");
  EXPECT_EQ(Ctrl().FRoleCount, 1);
  EXPECT_EQ(Ctrl().FRoleText, "second");
  EXPECT_EQ(std::string(Ctrl().FRoleBytes.begin(), Ctrl().FRoleBytes.end()), Seven());
  EXPECT_EQ(Ctrl().FNextStage, 3);
  EXPECT_TRUE(Ctrl().FSkipNewRole);
  EXPECT_TRUE(Ctrl().FLoggedIn);
  EXPECT_FALSE(Ctrl().FConnecting);
  EXPECT_TRUE(wb_Ping->FEnabled);
  EXPECT_NE(wb_KeySchedule.AccessorModulus(), 0);
  EXPECT_EQ(ServerKinds(), 0);
  EXPECT_EQ(Ctrl().FStage, 1);  // the enter-world message changes the stage

  const std::vector<std::string> sent = Sent();
  // Sums of kind 2, then kind 1, the session check, the world request for slot 1.
  ASSERT_EQ(Codes(sent), (std::vector<int>{0x74, 0x74, 0x18, 0x19}));
  EXPECT_EQ(sent[0].substr(0, 2), ByteString({0x74, 2}));
  EXPECT_EQ(sent[1].substr(0, 2), ByteString({0x74, 1}));
  EXPECT_EQ(sent[0].size(), 2u + 68u);
  EXPECT_EQ(sent[3], ByteString({0x19, 1}));
  EXPECT_EQ(ErrorLines(), 0) << ErrorText();
}

// The weapon records of the character before are wiped at a new login: the named
// and the ancient records, and the item-use checks' copy of them.
TEST_F(LoginResults, ANewLoginWipesTheWeaponRecords) {
  wb_WeaponRecords.Named[0][0] = 0x34;
  wb_WeaponRecords.Named[3][23] = 0x12;
  wb_WeaponRecords.Ancient[39][0] = 0x56;
  PublishWeaponRecords();
  // A refusal keeps them.
  Handle(1, ByteString({0, 1}));
  EXPECT_EQ(WeaponRecordKey(wb_WeaponRecords.Named[0].data()), 0x34);
  Handle(1, Accepted("李逍遥", "", 10001));
  EXPECT_EQ(wb_WeaponRecords.Named, TWeaponRecords{}.Named);
  EXPECT_EQ(wb_WeaponRecords.Ancient, TWeaponRecords{}.Ancient);
  TItemInfoWeapon info;
  EXPECT_FALSE(NamedWeaponInfo(1, info));
}

TEST_F(LoginResults, AnAnswerCutShortDoesNotEnterTheWorld) {
  Ctrl().FConnecting = true;
  Sent();
  const std::string full = Accepted("李逍遥", "", 10001);
  Handle(1, full.substr(0, full.size() - 1));
  EXPECT_EQ(Ctrl().FRoleId, 0u);
  EXPECT_TRUE(Ctrl().FConnecting);
  EXPECT_FALSE(Ctrl().FLoggedIn);
  EXPECT_EQ(wb_KeySchedule.AccessorModulus(), 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ErrorLines(), 1) << ErrorText();
  EXPECT_NE(ErrorText().find("server message 1, no sub-code: field \"character id\" at offset "), std::string::npos)
      << ErrorText();

  // An accepted answer of exactly three bytes is ignored, without a line.
  Handle(1, ByteString({1, 2, 3}));
  EXPECT_TRUE(Ctrl().FConnecting);
  EXPECT_EQ(wb_KeySchedule.AccessorModulus(), 0);
  EXPECT_EQ(ErrorLines(), 1);
}

TEST_F(LoginResults, TheMarkersLeadToThePasswordsOrTheCreation) {
  Handle(1, Accepted(kMarkerNewAccount, "ignored", 10002));
  EXPECT_TRUE(Ctrl().FSetPasswordThenCreate);
  EXPECT_EQ(std::string(Ctrl().FRolledAttributes.begin(), Ctrl().FRolledAttributes.end()), Seven());
  EXPECT_TRUE(Ctrl().FRoleText.empty());
  EXPECT_FALSE(wb_LoginForm->Visible);
  EXPECT_TRUE(wb_StageCtrl->wb_DarkCodeForm->Contains(wb_MenuHandler->Focus));
  EXPECT_TRUE(Sent().empty());

  Fresh(1);
  Handle(1, Accepted(kMarkerSetPasswords, "kept", 10004));
  EXPECT_TRUE(Ctrl().FSetPasswordThenWorld);
  EXPECT_FALSE(Ctrl().FSetPasswordThenCreate);
  EXPECT_EQ(Ctrl().FRoleText, "kept");
  EXPECT_EQ(std::string(Ctrl().FRoleBytes.begin(), Ctrl().FRoleBytes.end()), Seven());
  EXPECT_EQ(Ctrl().FRoleId, 10004u);
  EXPECT_TRUE(wb_StageCtrl->wb_DarkCodeForm->Contains(wb_MenuHandler->Focus));

  Fresh(1);
  Handle(1, Accepted(kMarkerNoCharacter, "", 10003));
  EXPECT_EQ(Ctrl().FStage, 2);
  ASSERT_NE(wb_StageCtrl->wb_NewRoleForm, nullptr);
  EXPECT_EQ(Ctrl().FRoleId, 10003u);
}

TEST_F(LoginResults, RefusalsShowTheirReasonAndGiveTheLoginBackOrEndTheGame) {
  struct Case {
    uint8_t reason;
    std::string text;
    bool ends;
  } const cases[] = {
      {2, "用户名不存在", false},       {8, "密码错误", false},
      {25, "连接不到服务器", true},     {30, "连接不到服务器", false},
      {20, "客户端版本与服务器版本不匹配！", true},
      {53, "账号信息错误", true},       {99, "", false},
  };
  wb_LaunchAccount = "LAUNCHED";
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.reason));
    Fresh(1);
    Ctrl().FAccount = "TYPED";
    Ctrl().FPassword = "SECRET";
    Ctrl().FConnecting = true;
    wb_LoginForm->SetCredentials("TYPED", "SECRET");
    wb_LoginForm->FBusy = 1;
    Handle(1, ByteString({0, c.reason}));
    EXPECT_FALSE(Ctrl().FConnecting);
    EXPECT_EQ(wb_LoginForm->FLastLoginResult, c.reason);
    EXPECT_EQ(Box(), c.text);
    EXPECT_EQ(Ctrl().FKickedByServer, c.ends);
    if (c.text.empty()) continue;
    PressOK();
    EXPECT_EQ(CredentialsWiped(), c.ends);
    if (!c.ends) {
      // Only "no such account" brings the launcher's account back.
      EXPECT_EQ(wb_LoginForm->FAccountEdit->Text, c.reason == 2 ? "LAUNCHED" : "TYPED");
      EXPECT_TRUE(wb_LoginForm->FPasswordEdit->Text.empty());
      EXPECT_EQ(wb_LoginForm->FBusy, 0);
    }
  }
  wb_LaunchAccount.clear();
}

TEST_F(LoginResults, TheRegistrationAnswersClearTheWindowCloseItOrEndTheGame) {
  // Reason 7 opens the registration window; 51, 55 and 56 clear it when their box
  // closes, 52 and 54 end the game, 50 closes it and the login waits again.
  const struct {
    uint8_t Reason;
    std::string Text;
    bool Ends;
  } cases[] = {{51, "您所提供的认证资讯不规范", false},
               {55, "您所提供的认证资讯不规范", false},
               {56, "身份证信息已被注册", false},
               {52, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。", true},
               {54, "您已有身份证信息", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Reason));
    Fresh(1);
    Handle(1, ByteString({0, 7}));
    ASSERT_NE(wb_MonthCardForm3, nullptr);
    EXPECT_TRUE(wb_MonthCardForm3->Visible);
    wb_MonthCardForm3->NameEditor->SetText("typed");
    Handle(1, ByteString({0, c.Reason}));
    EXPECT_EQ(Box(), c.Text);
    EXPECT_EQ(Ctrl().FKickedByServer, c.Ends);
    PressOK();
    if (!c.Ends) {
      EXPECT_EQ(wb_MonthCardForm3->NameEditor->Text, "");
      EXPECT_EQ(wb_MenuHandler->ModalOwner, wb_MonthCardForm3);
    }
  }
  Fresh(1);
  Handle(1, ByteString({0, 7}));
  ASSERT_NE(wb_MonthCardForm3, nullptr);
  Handle(1, ByteString({0, 50}));
  EXPECT_EQ(wb_MonthCardForm3, nullptr);
  EXPECT_TRUE(Ctrl().FConnecting);
}

TEST_F(LoginResults, TheEndOfALoginForTheOwnIdAnotherIdAndIdZero) {
  // Another player: off the map and out of the directory, nothing shown.
  Twb_PlayerManager players;
  Twb_ManManager men;
  wb_PlayerManager = &players;
  wb_ManManager = &men;
  players.AddPlayer(7);
  men.AddMan(7);
  ASSERT_GE(men.IndexOfId(7), 0);
  Ctrl().FRoleId = 10001;
  Handle(5, Id(7) + ByteString({4}));
  EXPECT_EQ(men.IndexOfId(7), -1);
  EXPECT_EQ(players.IndexOfId(7), -1);
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(Ctrl().FKickedByServer);
  wb_PlayerManager = nullptr;
  wb_ManManager = nullptr;

  // Id 0 once logged in: nobody's, nothing at all.
  Handle(5, Id(0) + ByteString({5, 30, 0}));
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(Ctrl().FKickedByServer);

  // The own id: locked for 30 minutes.
  Handle(5, Id(10001) + ByteString({5, 30, 0}));
  EXPECT_TRUE(Ctrl().FKickedByServer);
  EXPECT_EQ(Box(), "帐号被锁，请等待约30分钟再执行游戏");
  PressOK();
  EXPECT_TRUE(CredentialsWiped());

  // Before the login the own id is 0; a reason of no table tells the player the
  // connection ended, and the log keeps its number.
  Fresh(1);
  Handle(5, Id(0) + ByteString({99}));
  EXPECT_EQ(Box(), "网路传输中断，游戏即将结束");

  // The lock time cut off: one line, and the login is as it was.
  Fresh(1);
  Handle(5, Id(0) + ByteString({5, 30}));
  EXPECT_FALSE(Ctrl().FKickedByServer);
  EXPECT_EQ(Box(), "");
  EXPECT_NE(ErrorText().find("field \"lock minutes\" at offset 5"), std::string::npos) << ErrorText();
}

TEST_F(LoginResults, AnExpiredAccountInTheLoginStageKeepsTheConnection) {
  wb_Commute->FConnected = true;
  Ctrl().FConnecting = true;
  Handle(5, Id(0) + ByteString({3}));
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(wb_Commute->FConnected);
  EXPECT_FALSE(Ctrl().FConnecting);
  EXPECT_FALSE(wb_LoginForm->Visible);  // hidden with the next frame's queues
  // The top-up window takes its place.
  ASSERT_NE(wb_SaveMonthCardForm, nullptr);
  EXPECT_TRUE(wb_SaveMonthCardForm->Visible);
  wb_Commute->FConnected = false;
}

TEST_F(LoginResults, PasswordResults) {
  Ctrl().FPassword = "OLD12";
  Ctrl().FNewPassword = "NEW123";
  Ctrl().FSecondPassword = "SECOND1";
  Sent();
  Handle(22, ByteString({2}));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], ByteString({0x14, 5, 0}) + "old12" + ByteString({6, 0}) + "new123" + ByteString({7, 0}) +
                         "second1");

  // Value 1 leads on to the creation or to the world, else it is a notice.
  Ctrl().FSetPasswordThenWorld = true;
  Handle(22, ByteString({1}));
  EXPECT_EQ(Codes(Sent()), (std::vector<int>{0x18, 0x19}));
  EXPECT_EQ(Ctrl().FNextStage, 3);
  EXPECT_TRUE(Ctrl().FSkipNewRole);

  Fresh(1);
  Ctrl().FSetPasswordThenCreate = true;
  Handle(22, ByteString({1}));
  EXPECT_EQ(Ctrl().FStage, 2);

  Fresh(1);
  Handle(22, ByteString({1}));
  EXPECT_EQ(Ctrl().FStage, 1);
  EXPECT_EQ(Box(), "");

  // A first setting that fails ends the game; the refusals of values 3 to 5 do not
  // mark the login as ended by the server.
  Ctrl().FSetPasswordThenCreate = true;
  Handle(22, ByteString({0}));
  EXPECT_EQ(Box(), "第一次设定密码失败，游戏即将结束");
  Fresh(1);
  Handle(22, ByteString({4}));
  EXPECT_EQ(Box(), "设定暗密码与原先暗密码相同,请重新设定");
  EXPECT_FALSE(Ctrl().FKickedByServer);
  PressOK();
  EXPECT_TRUE(CredentialsWiped());
}

TEST_F(LoginResults, TheNameCheckAnswer) {
  GoTo(2);
  ASSERT_NE(wb_StageCtrl->wb_NewRoleForm, nullptr);
  wb_MenuHandler->SetModal(1, nullptr);
  wb_StageCtrl->wb_NewRoleForm->FBusy = 1;
  Sent();
  Handle(37, ByteString({1}));
  EXPECT_EQ(Box(), "此名字已有人使用");
  EXPECT_EQ(wb_StageCtrl->wb_NewRoleForm->FBusy, 0);
  EXPECT_TRUE(Sent().empty());
  PressOK();

  wb_MenuHandler->SetModal(1, nullptr);
  Ctrl().FRoleSlot = 2;
  Handle(37, ByteString({0}));
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(Codes(sent), (std::vector<int>{0x18, 0x19}));
  EXPECT_EQ(sent[1], ByteString({0x19, 2}) + wb_StageCtrl->wb_NewRoleForm->BuildCreatePayload());
}

TEST_F(LoginResults, DeletingACharacter) {
  Handle(54, ByteString({2}));
  EXPECT_EQ(Box(), "");
  Handle(54, ByteString({1}));
  EXPECT_EQ(Box(), "删除角色成功，游戏即将结束");
  PressOK();
  EXPECT_TRUE(CredentialsWiped());
}

TEST_F(LoginResults, AnAttributeRollRefreshesTheCreationWindowOnly) {
  // No creation window: the roll is dropped.
  Handle(90, ByteString({3, 9, 9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(Ctrl().FRolledAttributes[0], 0);

  GoTo(2);
  FForm->FServerKindFlags[2] = true;
  Handle(90, ByteString({3, 6, 4, 5, 7, 3, 5, 5}));
  EXPECT_EQ(std::string(Ctrl().FRolledAttributes.begin(), Ctrl().FRolledAttributes.end()), Seven());
  EXPECT_EQ(wb_StageCtrl->wb_NewRoleForm->FAttr[3], 7);
  EXPECT_EQ(wb_StageCtrl->wb_NewRoleForm->FAttrBase[4], 3);
  EXPECT_EQ(wb_StageCtrl->wb_NewRoleForm->FFreePoints, 32);

  // Cut short: one line naming the sub-code, the roll stays.
  Handle(90, ByteString({3, 1, 1}));
  EXPECT_EQ(Ctrl().FRolledAttributes[0], 6);
  EXPECT_NE(ErrorText().find("server message 90, sub-code 3: field \"rolled attributes\" at offset 1"),
            std::string::npos)
      << ErrorText();
}

}  // namespace
