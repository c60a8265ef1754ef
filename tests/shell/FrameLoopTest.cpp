// The whole client on the headless host: the main form started on a demo game folder,
// frames ticked by the manual clock, and the surfaces lost and regained in the intro,
// login and game stages while the stage controller and the game state live on.
#include <gtest/gtest.h>

#include "DemoClientFixture.h"
#include "engine/Folders.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/ScreenPics.h"
#include "features/gm/GMForm.h"
#include "fixtures/DemoGame.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "platform/Application.h"
#include "shell/MainForm.h"
#include "shell/stage/StageCtrl.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "text/Chinese.h"
#include "text/TextUnit.h"
#include "features/gm/GMState.h"
#include "support/ModuleSession.h"

void RegisterGM(TGameModule& m);

namespace {

struct FrameLoop : TDemoClientTest {
  void Send(THostEventKind kind) {
    THostEvent e;
    e.Kind = kind;
    host.PushEvent(e);
    app->ProcessMessages();
  }
  void CycleSurfaces() {
    Twb_StageCtrl* stage = wb_StageCtrl;
    Twb_Commute* connection = wb_Commute;
    Send(THostEventKind::Deactivate);
    EXPECT_FALSE(Form1->DXDraw1.Initialized());
    EXPECT_EQ(wb_CachePicDB, nullptr);
    EXPECT_EQ(wb_Chinese, nullptr);
    const uint64_t presented = host.PresentCount();
    Frames(3);
    EXPECT_EQ(host.PresentCount(), presented);  // nothing is drawn while inactive
    Send(THostEventKind::Activate);
    EXPECT_TRUE(Form1->DXDraw1.Initialized());
    EXPECT_NE(wb_CachePicDB, nullptr);
    EXPECT_NE(wb_Chinese, nullptr);
    EXPECT_EQ(wb_StageCtrl, stage);  // the controller and the connection survive
    EXPECT_EQ(wb_Commute, connection);
    Frames(3);
    EXPECT_GT(host.PresentCount(), presented);
  }
};

TEST_F(FrameLoop, StartsInTheIntroAndPresentsFrames) {
  ASSERT_NE(wb_StageCtrl, nullptr);
  EXPECT_EQ(wb_StageCtrl->FStage, 0);
  Frames(5);
  const uint64_t shown = host.PresentCount();
  EXPECT_GE(shown, 1u);
  ASSERT_TRUE(wb_StageCtrl->FStagePicture);
  // The intro picture fills the frame: not black.
  EXPECT_NE(host.FrontBuffer()[400 * 800 + 400], 0);
  // The intro stands still: its frames are drawn but not presented again.
  Frames(5);
  EXPECT_EQ(host.PresentCount(), shown);
}

TEST_F(FrameLoop, SurfaceLossInTheIntroKeepsItsPicture) {
  Frames(2);
  const TDirectDrawSurface* intro = wb_StageCtrl->FStagePicture.get();
  ASSERT_NE(intro, nullptr);
  CycleSurfaces();
  EXPECT_EQ(wb_StageCtrl->FStagePicture.get(), intro);
}

TEST_F(FrameLoop, SurfaceLossInTheLoginRebuildsTheBackground) {
  Frames(2);
  THostEvent key;
  key.Kind = THostEventKind::KeyDown;
  key.Key = VK_SPACE;
  host.PushEvent(key);
  Frames(2);
  ASSERT_EQ(wb_StageCtrl->FStage, 1);
  ASSERT_TRUE(wb_StageCtrl->FStagePicture);
  Send(THostEventKind::Deactivate);
  EXPECT_FALSE(wb_StageCtrl->FStagePicture);  // freed with the surfaces
  Send(THostEventKind::Activate);
  EXPECT_TRUE(wb_StageCtrl->FStagePicture);  // the login background is rebuilt
  Frames(2);
  EXPECT_NE(host.FrontBuffer()[300 * 800 + 400], 0);
}

TEST_F(FrameLoop, SurfaceLossInTheGameRebuildsTheItemPictureCache) {
  wb_StageCtrl->FNextStage = 3;
  wb_StageCtrl->ChangeStage();
  Frames(2);
  ASSERT_EQ(wb_StageCtrl->FStage, 3);
  ASSERT_NE(wb_ItemPicDB, nullptr);
  Send(THostEventKind::Deactivate);
  EXPECT_EQ(wb_ItemPicDB, nullptr);
  Send(THostEventKind::Activate);
  EXPECT_NE(wb_ItemPicDB, nullptr);
  CycleSurfaces();
}

TEST_F(FrameLoop, MinimisedWindowSkipsDrawingAndKeepsItsSurfaces) {
  Frames(2);
  const Twb_CachePicDB* cache = wb_CachePicDB;
  const uint64_t presented = host.PresentCount();
  host.SetMinimized(true);
  Frames(5);
  EXPECT_EQ(host.PresentCount(), presented);
  EXPECT_EQ(wb_CachePicDB, cache);  // no rebuild while minimised
  host.SetMinimized(false);
  Frames(2);
  EXPECT_GT(host.PresentCount(), presented);
}

TEST_F(FrameLoop, GameMasterRepeatCommandEveryInterval) {
  Frames(2);
  THostEvent key;
  key.Kind = THostEventKind::KeyDown;
  key.Key = VK_SPACE;
  host.PushEvent(key);
  Frames(2);
  ASSERT_NE(wb_MsgSender, nullptr);  // the login stage made the request builder
  // The game master's window is the world's: a session of the test's own keeps it.
  TModuleSession world{RegisterGM};
  TSC_GMForm gm;
  gm.FRepeatMinutes = 1;
  gm.FRepeatValue = 0x01020304;
  SessionState<TGMState>()->wb_GMForm = &gm;
  Form1->wb_GMMode = true;
  Form1->FGMRepeat = true;
  // Not connected: each queued request ends up framed in the pending output.
  auto pending = [] { return wb_Commute->FPendingOutput.size(); };
  Frames(1);  // the interval starts
  const size_t before = pending();
  clock.Advance(59'940);
  Frames(1);
  EXPECT_EQ(pending(), before);
  Frames(2);
  const size_t once = pending();
  EXPECT_GT(once, before);
  Frames(3);
  EXPECT_EQ(pending(), once);  // re-armed: the next one is a minute away
  gm.FRepeatMinutes = 0;       // off: nothing more, and the state is cleared
  Form1->FGMRepeatState = 5;
  clock.Advance(120'000);
  Frames(2);
  EXPECT_EQ(pending(), once);
  EXPECT_EQ(Form1->FGMRepeatState, 0);
  Form1->wb_GMMode = false;
  SessionState<TGMState>()->wb_GMForm = nullptr;
}

}  // namespace
