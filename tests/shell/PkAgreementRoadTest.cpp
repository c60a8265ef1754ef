// The free-PK agreement as the running client meets it, against the local game server
// in this process: the daily login right after the world's entry brings the large box,
// modal over the world; its OK keeps the game, its Cancel ends the program.
#include <gtest/gtest.h>

#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "world/ManManager.h"

namespace {

struct PkAgreementRoad : TDemoServerClient {
  // Into the world with the box left to the test; true once it asks.
  bool EnterUntilTheBoxAsks() {
    FAcceptPkBox = false;
    ToLoginWindow();
    Login("demo", "demo1");
    return Until([] {
      return wb_OKCancelFormBig && wb_OKCancelFormBig->Visible && wb_MenuHandler->ModalOwner == wb_OKCancelFormBig;
    });
  }
};

TEST_F(PkAgreementRoad, OkKeepsTheGame) {
  ASSERT_TRUE(EnterUntilTheBoxAsks());
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_EQ(wb_OKCancelFormBig->Prompt,
            "本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制；如您不同意，请关闭游戏。");
  ClickOn(wb_OKCancelFormBig->OKButton);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  Frames(50);
  EXPECT_FALSE(app->Terminated());
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_FALSE(wb_OKCancelFormBig->Visible);
}

TEST_F(PkAgreementRoad, CancelEndsTheProgram) {
  ASSERT_TRUE(EnterUntilTheBoxAsks());
  ClickOn(wb_OKCancelFormBig->CancelButton);
  EXPECT_TRUE(app->Terminated());
}

}  // namespace
