// The film the command panel plays before castration, as a player with the
// traditional-character display meets it: the whole client on the headless host
// against the demo's local game server. The command panel's martial-arts tab runs the
// command; the film window comes up modal over the world, plays its frames and, once
// its last frame has had its time, makes way for the castration warning.
#include <gtest/gtest.h>

#include "ErrorLogCapture.h"
#include "features/minigames/B_JPGAnim.h"
#include "hud/CastrateInfo.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "world/ManManager.h"
#include "features/minigames/MinigamesState.h"
#include "hud/HudState.h"

namespace {

struct CommandFilmRoad : TDemoServerClient {
  TErrorLogCapture logs;
  int SavedType = wb_ChineseType;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  void TearDown() override {
    wb_ChineseType = SavedType;
    TDemoServerClient::TearDown();
  }
  // Frames of Ms milliseconds each: the film's frames last 60 to 1,000 ms.
  void LongFrames(int N, uint64_t Ms) {
    for (int i = 0; i < N; ++i) {
      server->Step(0);
      clock.Advance(Ms);
      app->Step();
    }
  }
};

TEST_F(CommandFilmRoad, TheCastrationCommandPlaysTheFilmThenWarns) {
  wb_ChineseType = 1;  // the traditional-character display
  ClickOn(wb_SysButtons[3]);
  ASSERT_TRUE(wb_CommandForm->Visible);
  ClickOn(wb_CommandForm->FTabButtons[3]);
  const Twb_GrBasic* castrate = nullptr;
  for (const auto& column : wb_CommandForm->FButtons)
    for (const Twb_CommandButton* b : column)
      if (b && b->Visible && b->FCode == 3011) castrate = b;
  ASSERT_NE(castrate, nullptr);
  ClickOn(castrate);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_JPGAnim) != nullptr; }, 50));
  TB_JPGAnim* film = SessionSlot(&TMinigamesState::wb_JPGAnim);
  EXPECT_EQ(film->FFilm, 0);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, film);
  EXPECT_EQ(SessionSlot(&THudState::wb_CastrateInfo), nullptr) << "the warning waits for the film";
  // The frames go by at their own pace; the warning follows the last one.
  const int first = film->FShownEntry;
  LongFrames(10, 140);
  EXPECT_GE(film->FPosition, 9);
  EXPECT_NE(film->FShownEntry, first);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 400 && SessionSlot(&TMinigamesState::wb_JPGAnim); ++i) LongFrames(1, 140);
    return SessionSlot(&TMinigamesState::wb_JPGAnim) == nullptr;
  }());
  Frames(2);
  ASSERT_NE(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  EXPECT_TRUE(SessionSlot(&THudState::wb_CastrateInfo)->Visible);
  EXPECT_NE(wb_MenuHandler->ModalOwner, static_cast<TObject*>(film));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
