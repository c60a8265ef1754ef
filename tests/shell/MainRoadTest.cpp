// The demo's main road as a new player walks it, the whole client on the headless host
// against the local game server in this process: the own figure through the door and
// back, leaving through the system menu, and a gateway nobody answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "hud/SysButton.h"
#include "shell/MainForm.h"
#include "ui/MessageForm.h"
#include "wire/LoopbackListener.h"
#include "shell/DemoServerClient.h"
#include "shell/SysForm.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/StageCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "ui/OKCancelForm.h"
#include "ui/Button.h"
#include "shell/ShellState.h"

namespace {

struct MainRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    CreateTestLogs();  // in the test's own folder
    ToLoginWindow();
  }
  void TearDown() override {
    TDemoServerClient::TearDown();
    FreeLogs();
  }

  void EnterWorld() {
    Login("demo", "demo1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }

  // The pixels of the scene around the own figure's feet and body (below its name
  // plate), drawn once as they are and once with the figure's body left out, on the
  // same clock: the count of pixels that differ.
  int FigurePixels() {
    Twb_Man* own = wb_ManManager->FOwnMan;
    const int x = own->GetX() - wb_MapCtrl->FViewX, y = own->GetY() - wb_MapCtrl->FViewY;
    EXPECT_TRUE(x > 40 && x < 760 && y > 80 && y < 590) << x << "," << y;
    auto draw = [&](uint8_t hide) {
      own->FHideFigure = hide;
      TDirectDrawSurface back(800, 600);
      wb_StageCtrl->DrawStageOn(back);
      std::vector<uint16_t> px;
      for (int row = y - 60; row < y; ++row)
        for (int col = x - 20; col < x + 20; ++col) px.push_back(back.Bits()[row * 800 + col]);
      return px;
    };
    const std::vector<uint16_t> with = draw(0), without = draw(1);
    own->FHideFigure = 0;
    int differ = 0;
    for (size_t i = 0; i < with.size(); ++i) differ += with[i] != without[i] ? 1 : 0;
    return differ;
  }
};

// Through the door east of the start into the village scene and back: after each change
// the own figure is drawn where it stands.
TEST_F(MainRoad, TheOwnFigureIsDrawnAfterEachMapChange) {
  EnterWorld();
  EXPECT_GT(FigurePixels(), 100) << "on the start map";

  const Twb_Man* own = wb_ManManager->FOwnMan;
  ClickMap(1400 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  EXPECT_GT(FigurePixels(), 100) << "in the village scene";

  own = wb_ManManager->FOwnMan;
  ClickMap(1000 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1000 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  EXPECT_GT(FigurePixels(), 100) << "back on the start map";
}

// Leaving through the system menu: the leave message is on the wire before the
// connection closes, and the client ends.
TEST_F(MainRoad, LeavingThroughTheSystemMenuTellsTheServer) {
  EnterWorld();
  Frames(50);  // the server's timed messages are under way
  ASSERT_NE(wb_SysButtons[4], nullptr);
  ClickOn(wb_SysButtons[4]);
  ASSERT_NE(SessionSlot(&TShellState::wb_SysForm), nullptr);
  ASSERT_TRUE(SessionSlot(&TShellState::wb_SysForm)->Visible);
  ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[9]);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要离开游戏？");
  ClickOn(wb_OKCancelForm->OKButton);
  EXPECT_TRUE(app->Terminated());
  for (int i = 0; i < 50 && Seen("SendLeaveGame") == 0; ++i) server->Step(0);
  EXPECT_EQ(Seen("SendLeaveGame"), 1);
}

// A gateway nobody listens on: the login ends at once in the broken connection's box,
// the error log names the gateway and the reason, and the box's OK ends the client.
TEST_F(MainRoad, AnUnreachableGatewayShowsTheFailureAndLogsIt) {
  FErrorLinesExpected = true;
  const int port = TLoopbackListener::UnusedPort();
  wb_GatewayPort = port;
  Login("demo", "demo1");
  ASSERT_TRUE(Until([] { return wb_MessageForm->Visible; }));
  EXPECT_EQ(wb_MessageForm->Caption, "网路传输中断，游戏即将结束");
  EXPECT_FALSE(Ctrl().FConnecting);
  const std::string errors = Slurp(wb_ErrorLog->FileName());
  EXPECT_NE(errors.find("cannot connect to the game server 127.0.0.1:" + std::to_string(port) + ": "),
            std::string::npos)
      << errors;
  EXPECT_FALSE(app->Terminated());  // the box stays until the player has read it
  ClickOn(wb_MessageForm->OKButton);
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(Ctrl().FAccount, "ytrgbfvedc");  // the typed secrets are wiped
}

}  // namespace
