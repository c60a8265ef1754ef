// The demo's event grounds as a player reaches them, the whole client on the headless
// host against the demo's local game server: the event guide on the meadow sends him to
// the contest arena (map 2806), where the server's stage of the event shows the one
// guard of its pair of NPC number and variant, and to the quiz hall (map 1300), where
// the quiz event he takes part in holds the system buttons and the item bar until he
// closes the quiz window. The arena guard's challenge is the contest's battle (kind 14
// on battle map 211400), which keeps all but two commands from the player. Each
// ground's guide leads back to the meadow.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/pictures/Rgb565.h"
#include "hud/ControlForm.h"
#include "shell/ErrorLogCapture.h"
#include "shell/FrameText.h"
#include "features/contests/ContestsState.h"
#include "features/contests/QuizScore.h"
#include "features/contests/StitchQA.h"
#include "fixtures/DemoTileMap.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "hud/TalkForm.h"
#include "hud/HudState.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"

namespace {

struct EventGroundsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // The event guide's reply Reply, and the ground it leads to loaded.
  void ToGround(int Reply, int Map) {
    ASSERT_TRUE(ChooseReply("活动接引使", Reply));
    ASSERT_TRUE(Until([Map] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }, 100));
    Frames(5);
  }
  // Whether any point of the view picks the NPC: the pointer swept over him.
  bool Pickable(const Twb_NPC& N) {
    const int x0 = N.FX - wb_MapCtrl->FViewX, y0 = N.FY - wb_MapCtrl->FViewY;
    for (int dy = -120; dy <= 40; dy += 8)
      for (int dx = -60; dx <= 60; dx += 8) {
        MoveTo(x0 + dx, y0 + dy);
        if (wb_MenuHandler->Hover == &N) return true;
      }
    return false;
  }
  static int Notices(const std::string& Text) {
    int n = 0;
    for (const auto& m : wb_NoteForm->FMessages) n += m.Text == Text ? 1 : 0;
    return n;
  }
  int ItemUsesSeen() const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Name == "SendUseItem" ? 1 : 0;
    return n;
  }
  // The bun the demo character's item bar holds in its first slot.
  static constexpr uint16_t kBarBun = 10004;
  // The ground's guide clicked: back on the meadow.
  void BackToMeadow(const char* Guide) {
    const Twb_NPC* guide = NpcNamed(Guide);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(ClickNpc(*guide));
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoTileMap && wb_SceneCtrl->FAwaitingPlacement == 0; }, 100));
  }
};

TEST_F(EventGroundsRoad, TheArenaShowsTheGuardOfItsStageAlone) {
  // Stage 2: its number and variant; the first stage's guard and the one of stage 2's
  // number with another variant stand hidden. On the second visit the arena loads at
  // the stage the first one left.
  const struct {
    const fixtures::TDemoStageGuard& Guard;
    bool Shown;
  } cases[] = {{fixtures::DemoStageGuards[0], false}, {fixtures::DemoStageGuards[1], false},
               {fixtures::DemoStageGuards[2], true}};
  for (int visit = 1; visit <= 2; ++visit) {
    ASSERT_NO_FATAL_FAILURE(ToGround(0, fixtures::kDemoArenaMap));
    for (const auto& c : cases) {
      const Twb_NPC* guard = NpcNamed(c.Guard.Name);
      ASSERT_NE(guard, nullptr) << c.Guard.Name;
      EXPECT_EQ(Pickable(*guard), c.Shown) << c.Guard.Name << " on visit " << visit;
    }
    // The shown guard answers a click with his challenge, which the player leaves.
    ASSERT_TRUE(ClickNpc(*NpcNamed(fixtures::DemoStageGuards[2].Name)));
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->Page(0), "要过这一关，先接我这一阵！");
    EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplies[0], "接受挑战");
    const TRect leave = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[1];
    Click(leave.Left + 4, leave.Top + 4);
    ASSERT_TRUE(Until([] { return !SessionSlot(&THudState::wb_TalkForm)->Visible; }, 20));
    ASSERT_NO_FATAL_FAILURE(BackToMeadow("擂台接引使"));
  }
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(EventGroundsRoad, TheQuizHallHoldsTheButtonsAndTheItemBarUntilTheQuizWindowCloses) {
  // On the meadow the bag's button opens the bag.
  ASSERT_NE(wb_SysButtons[2], nullptr);
  ClickOnPicture(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));

  ASSERT_NO_FATAL_FAILURE(ToGround(1, fixtures::kDemoQuizHallMap));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_QorStitchQA) && SessionSlot(&TContestsState::wb_QorStitchQA)->Visible; }, 50));
  Tqor_StitchQA& quiz = *SessionSlot(&TContestsState::wb_QorStitchQA);
  EXPECT_EQ(quiz.FQuestion.Question, "华山论剑在哪一座山？");
  // The quiz event holds the bag's and the command panel's buttons and the item bar,
  // each with the notice.
  ClickOnPicture(wb_SysButtons[2]);
  Frames(3);
  EXPECT_EQ(Notices("「智力大挑战活动尚未结束」"), 1);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  ClickOnPicture(wb_SysButtons[3]);
  Frames(3);
  EXPECT_EQ(Notices("「智力大挑战活动尚未结束」"), 2);
  EXPECT_FALSE(wb_CommandForm->Visible);
  ASSERT_NO_FATAL_FAILURE(UseItemBarSlotOf(kBarBun));
  Frames(3);
  EXPECT_EQ(Notices("「智力大挑战活动尚未结束」"), 3);
  EXPECT_EQ(ItemUsesSeen(), 0);

  // Closed by its close box, the quiz ends and the button opens the bag again.
  ClickOn(quiz.FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_QorStitchQA) == nullptr; }, 30));
  EXPECT_TRUE(Noticed("结束「智力大挑战活动」"));
  ClickOnPicture(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  ASSERT_NO_FATAL_FAILURE(UseItemBarSlotOf(kBarBun));
  EXPECT_TRUE(Until([this] { return ItemUsesSeen() == 1; }, 30)) << "the bun used from the bar";
  // The command panel's score exchange (积分兑奖) asks the server for the points.
  ASSERT_NO_FATAL_FAILURE(RunCommand(8021));
  EXPECT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_QorInquireQA) && SessionSlot(&TContestsState::wb_QorInquireQA)->Visible; }, 50));
  EXPECT_EQ(SentCount(std::string("\x31\x0A", 2)), 1);
  ClickOn(SessionSlot(&TContestsState::wb_QorInquireQA)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_QorInquireQA) == nullptr; }, 30));
  ASSERT_NO_FATAL_FAILURE(BackToMeadow("会场接引使"));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(EventGroundsRoad, TheGuardsBattleOffersOnlyTheMoveAndTheSystemCommands) {
  ASSERT_NO_FATAL_FAILURE(ToGround(0, fixtures::kDemoArenaMap));
  // What the battle draws: its command buttons (cells) and their names, at their places.
  std::vector<std::pair<std::string, TPoint>> drawn;
  wb_DZ->FOverlaySink = [&](const std::string& What, int32_t X, int32_t Y, int32_t) {
    drawn.push_back({What, TPoint{X, Y}});
  };
  ASSERT_TRUE(ChooseReply(fixtures::DemoStageGuards[2].Name, 0));
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }, 100));
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FBattleKind, 14);
  EXPECT_EQ(f.FMapId, static_cast<int32_t>(fixtures::DemoContestBattleMap));
  ASSERT_TRUE(Until([&] { return f.FCmdState.Level == 1; }, 300)) << "the command buttons open for the turn";
  drawn.clear();
  Frames(1);
  const auto buttonAt = [&](int Code) {
    const TableStructure& c = f.FCommands[Code];
    for (const auto& [what, at] : drawn)
      if (what.rfind("cell ", 0) == 0 && at.X == c.ButtonX && at.Y == c.ButtonY) return true;
    return false;
  };
  const struct {
    int Code;
    bool Offered;
  } cases[] = {{1, true}, {2, false}, {3, false}, {7, false}, {10, false}, {13, false}, {14, true}, {17, false}};
  for (const auto& c : cases) EXPECT_EQ(buttonAt(c.Code), c.Offered) << "command " << c.Code;
  // Resting on the move command names it.
  const TableStructure& move = f.FCommands[1];
  MoveTo(move.ButtonX + 20, move.ButtonY + 20);
  ASSERT_TRUE(Until([&] {
    for (const auto& d : drawn)
      if (d.first == "移动(W)") return true;
    return false;
  }, 60));
  // The contest's score stands on the control panel.
  const TPoint score = FindText(host.FrontBuffer(), TRect{440, 0, 480, 30}, "累积分数:0 ≥0", rgb565::kOrange, 2);
  EXPECT_NE(score.X, -1) << "the score line on the panel";

  // Twenty seconds on, the battle ends in the arena.
  ASSERT_TRUE(Until([] { return wb_DZ_Fight == nullptr && wb_SceneCtrl->FMapNo == fixtures::kDemoArenaMap &&
                                wb_SceneCtrl->FAwaitingPlacement == 0; }, 1200));
  wb_DZ->FOverlaySink = nullptr;
  ASSERT_NO_FATAL_FAILURE(BackToMeadow("擂台接引使"));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
