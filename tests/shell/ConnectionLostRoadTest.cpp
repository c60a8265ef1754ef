// The local game server goes away under a player in the world: the client tells him in
// its own words, in the shared message box, and its OK ends the game. The box's text is
// read from the screen: the box stands at (300, 200) with its frame of 8, the prompt of
// 26 bytes is wrapped at 160 pixels from 18 pixels in and 24 down, 18 pixels a line,
// in colour 2113.
#include <gtest/gtest.h>

#include "FrameShot.h"
#include "shell/DemoServerClient.h"
#include "support/ScreenText.h"
#include "ui/MessageForm.h"

namespace {

using ConnectionLostRoad = TDemoServerClient;

TEST_F(ConnectionLostRoad, AStoppedServerLeavesTheConnectionLostBoxOnTheScreen) {
  EnterWorldAs("demo", "demo1");
  ASSERT_FALSE(wb_MessageForm->Visible);
  server.reset();  // its connections close with it
  ASSERT_TRUE(Until([] { return wb_MessageForm->Visible; }, 50));
  Frames(2);
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, wb_MessageForm);
  EXPECT_EQ(SmallLineAt(host.FrontBuffer(), 318, 224, "网路传输中断，游戏即", 2113), "");
  EXPECT_EQ(SmallLineAt(host.FrontBuffer(), 318, 242, "将结束", 2113), "");
  EXPECT_FALSE(app->Terminated());
  MaybeSaveFrameOf(host.FrontBuffer());

  ClickOn(wb_MessageForm->OKButton);
  EXPECT_TRUE(app->Terminated());
}

}  // namespace
