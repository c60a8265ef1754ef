// The demo as a new player meets it, on the headless host against the local game
// server: clicks sent the way a desktop sends them (the pointer moved and pressed
// within one frame).
#include <gtest/gtest.h>

#include "DemoServerClient.h"
#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "platform/Socket.h"
#include "ui/MessageForm.h"
#include "fixtures/CharacterFiles.h"
#include "fixtures/DemoGame.h"
#include "support/TempFolder.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"
#include "world/GameSet.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/PasswdEditor.h"
#include "ui/MenuHandler.h"

namespace {

struct DemoReads : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
  }
  static TPoint Centre(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    return {o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  // Move, press and release in one frame, as "mousemove X Y click 1" arrives; with
  // Move false the press comes with no move event before it.
  void QuickClick(TPoint p, bool move = true) {
    if (move) Push(THostEventKind::MouseMove, p.X, p.Y);
    Push(THostEventKind::MouseDown, p.X, p.Y);
    Push(THostEventKind::MouseUp, p.X, p.Y);
  }
};

TEST_F(DemoReads, APressRightAfterAMoveLandsOnTheFieldUnderIt) {
  Twb_LoginForm& login = *wb_LoginForm;
  ClickOn(login.FAccountEdit);
  ASSERT_EQ(wb_MenuHandler->Focus, login.FAccountEdit);

  // The press follows the move in the same frame, and the typed text in the same
  // frame goes to the field the press reached.
  QuickClick(Centre(login.FPasswordEdit));
  for (const char c : std::string("pw123")) Push(THostEventKind::KeyPress, 0, 0, 0, static_cast<uint8_t>(c));
  Frames(3);
  EXPECT_EQ(wb_MenuHandler->Focus, login.FPasswordEdit);
  EXPECT_EQ(login.FPasswordEdit->Text, "pw123");
  EXPECT_EQ(login.FAccountEdit->Text, "");

  // A press with no move event before it is routed by its own point too.
  QuickClick(Centre(login.FAccountEdit), false);
  Frames(3);
  EXPECT_EQ(wb_MenuHandler->Focus, login.FAccountEdit);

  // The whole login by such clicks: the account, the password, then OK.
  Type("demo");
  QuickClick(Centre(login.FPasswordEdit));
  Frames(1);
  ClearField();
  Type("demo1");
  QuickClick(Centre(login.FOkButton));
  ASSERT_TRUE(Until([&] { return Seen("SendLogin") == 1; }));
  EXPECT_NE(server->Seen()[0].Message.find("demo1"), std::string::npos);
}

// The demo folder has the server list the client reads when the world is entered: no
// error line for it, and it names the server the client is connected to.
TEST_F(DemoReads, TheDemoFolderNamesItsServer) {
  CreateTestLogs();
  Login("demo", "demo1");
  const bool entered = Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; });
  Frames(5);
  const std::string errors = Slurp(wb_ErrorLog->FileName());
  FreeLogs();
  ASSERT_TRUE(entered);
  EXPECT_EQ(errors.find(wb_ProgramFolder + "server.ini"), std::string::npos) << errors;
  EXPECT_EQ(wb_MenuHandler->LookUpServerName(Ctrl().FServerAddress), fixtures::DemoServerName);
}

// The demo character's options file is a new character's with the name plates on, and
// the client entering the world with it has them on.
TEST_F(DemoReads, TheDemoCharacterHasNamePlatesOn) {
  const std::string written = tmp.Get("prlfile/gn30000010001.prl");
  std::string expected = fixtures::DefaultSettingsRecord();
  ASSERT_EQ(expected.size(), Twb_GameSet::kRecordSize);
  expected[53 + kOptionShowNames - 60] = 1;
  EXPECT_EQ(written, expected);

  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  Frames(2);
  EXPECT_EQ(wb_GameSet->FRoleId, 10001);
  EXPECT_EQ(wb_GameSet->FOptions[kOptionShowNames], 1);
  EXPECT_EQ(RoleOption(kOptionShowNames), 1);
  // The rest of the special options are the defaults: 65 and 69 stay off.
  EXPECT_EQ(RoleOption(65), 0);
  EXPECT_EQ(RoleOption(69), 0);
  EXPECT_EQ(RoleOption(63), 1);
}

// The gateway may be given by name: the login resolves it once, before the first
// connection, and connects to the address; a name that does not resolve is said in a
// box whose OK leaves the window ready for another try. (The resolver is the test's:
// no name lookup leaves the machine.)
TEST_F(DemoReads, TheGatewayByNameAndANameThatDoesNotResolve) {
  FErrorLinesExpected = true;
  int asked = 0;
  SetHostResolver([&](const std::string& host, std::string& dotted, std::string& why) {
    ++asked;
    if (host != "gateway.test") {
      why = "Name or service not known";
      return false;
    }
    dotted = "127.0.0.1";
    return true;
  });
  CreateTestLogs();
  Twb_LoginForm& login = *wb_LoginForm;
  wb_GatewayAddress = "no-such.host";
  Login("demo", "demo1");
  Frames(5);
  ASSERT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "找不到服务器主机：no-such.host");
  EXPECT_EQ(login.FAttempts, 0);
  EXPECT_EQ(server->Accepted(), 0);
  const std::string errors = Slurp(wb_ErrorLog->FileName());
  FreeLogs();
  EXPECT_NE(errors.find("gateway host no-such.host does not resolve"), std::string::npos) << errors;
  ClickOn(wb_MessageForm->OKButton);
  EXPECT_EQ(login.FBusy, 0);

  wb_GatewayAddress = "gateway.test";
  asked = 0;
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Logged("login accepted"); }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(wb_GatewayAddress, "127.0.0.1");  // resolved once: a reconnection asks no more
  SetHostResolver(nullptr);
}

}  // namespace
