// A box that arrives while another waits, as the player meets it against the local game
// server in this process with its scheduled events on: the free-PK notice that the
// world's entry brings is left unanswered, and half a minute later the waiter invites
// the player into his party.
// The invitation waits its turn behind the notice instead of making the notice answer
// "no" (which ends the game); the player answers both by their buttons. The test plays
// the 30 s to the invitation (1,500 frames), which takes a few seconds.
#include <gtest/gtest.h>

#include <string>

#include "FrameShot.h"
#include "net/Commute.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "world/ManManager.h"

namespace {

struct ModalBoxesRoad : TDemoServerClient {
  // The invitation is one of the scheduled events (./run --events); the others are
  // left out so that none holds it back.
  void AdjustScenario(TScenario& s) override {
    const TScenario all = s;
    DropScheduledEvents(s);
    s.ScheduledEvents = true;
    s.Walkers = all.Walkers;
  }
  static bool PkNoticeWaits() {
    return wb_OKCancelFormBig && wb_OKCancelFormBig->Visible && wb_MenuHandler->ModalOwner == wb_OKCancelFormBig;
  }
  static bool InvitationWaits() {
    return wb_OKCancelForm->Visible && wb_MenuHandler->ModalOwner == wb_OKCancelForm &&
           wb_OKCancelForm->Prompt.find("想邀你加入队伍") != std::string::npos;
  }
};

TEST_F(ModalBoxesRoad, ThePartyInvitationWaitsBehindTheFreePkNoticeAndThePlayerAnswersBoth) {
  FAcceptPkBox = false;
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until(PkNoticeWaits));
  ASSERT_TRUE(Until([&] { return Logged("invites the player into his party"); }, 35 * 50));
  Frames(25);

  // Still in the world, the notice unanswered and on top, the invitation not shown.
  EXPECT_FALSE(app->Terminated());
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_TRUE(PkNoticeWaits());
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_EQ(Seen("SendPartyInvite"), 0);
  MaybeSaveFrameOf(host.FrontBuffer());

  // The notice's OK: the game goes on, and the invitation shows.
  ClickOn(wb_OKCancelFormBig->OKButton);
  EXPECT_FALSE(app->Terminated());
  ASSERT_TRUE(Until(InvitationWaits, 50));
  Frames(15);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT2");
  EXPECT_FALSE(wb_OKCancelFormBig->Visible);

  // The invitation's OK reaches the server, which takes the player into the party.
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Logged("the player joins the party"); }));
  Frames(50);
  EXPECT_EQ(Seen("SendPartyInvite"), 1);
  EXPECT_EQ(Seen("SendLeaveGame"), 0);
  EXPECT_FALSE(app->Terminated());
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_TRUE(wb_Commute->FConnected);
  EXPECT_NE(wb_ManManager->FOwnMan, nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
}

}  // namespace
