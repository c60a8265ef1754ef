// The smith's talk as a player has it, the whole client on the headless host against
// the local game server in this process: a click on the smith opens the dialogue box
// on his greeting (the player's empty first turn skipped), its page button ends the
// talk, his question follows, the server's line (94) takes the question's place while
// the replies stay, and the second reply starts his promise. Every closing leaves the
// effect queue one shorter; at the end it is empty and map events trigger again.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "scene/Fep_EventPack.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

using TalkRoad = TDemoServerClient;

// GBK bytes of the demo's texts (the source is compiled to GBK).
const std::string kGreeting = "客官留步，看看小店的兵器吧。";
const std::string kServerLine = "上好的精钢刚到，客官想打一件什么兵器？";
const std::string kPromise = "好剑要用好铁，三天后来取。";

TEST_F(TalkRoad, TheSmithsTalkQuestionAndServerLine) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_NE(SessionSlot(&THudState::wb_TalkForm), nullptr);
  ASSERT_NE(wb_NPCManager, nullptr);
  const Twb_NPC* smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(2));
  ASSERT_NE(smith, nullptr);

  // His figure's body, where he stands this frame.
  Click(smith->FX - wb_MapCtrl->FViewX, smith->FY - wb_MapCtrl->FViewY - 30);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible; }));
  Twb_TalkForm& box = *SessionSlot(&THudState::wb_TalkForm);
  EXPECT_EQ(box.FPageIndex, 1);
  EXPECT_EQ(box.Page(1), kGreeting);
  EXPECT_EQ(box.FCaption, "老铁匠");
  EXPECT_GE(box.FPortrait, 0);  // his portrait "s1"
  ASSERT_TRUE(box.FUpperPageButton->Visible);
  EXPECT_FALSE(box.FLowerPageButton->Visible);
  EXPECT_EQ(wb_EventPack->FTalkShown, 1);
  const int32_t queued = wb_SceneCtrl->FEffectCount;
  EXPECT_EQ(queued, 3);

  ClickOn(box.FUpperPageButton);
  // The event check goes out and the question opens; the server's line replaces it.
  ASSERT_TRUE(Until([&] { return box.Visible && box.FHasReplies; }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 1);
  EXPECT_EQ(Seen("SendEventCheck"), 1);
  ASSERT_TRUE(Until([&] { return box.Page(0) == kServerLine; }));
  EXPECT_EQ(box.FReplyCount, 4);
  EXPECT_EQ(box.FReplies[1], "一把好剑");
  EXPECT_EQ(box.FReplies[3], "讨教几招");
  EXPECT_FALSE(box.FUpperPageButton->Visible);
  EXPECT_FALSE(box.FLowerPageButton->Visible);

  // The second reply: the question ends and the promise opens.
  const TRect r = box.FReplyRects[1];
  Click(r.Left + 4, r.Top + 4);
  ASSERT_TRUE(Until([&] { return box.Visible && !box.FHasReplies && box.Page(1) == kPromise; }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 1);
  ClickOn(box.FUpperPageButton);
  ASSERT_TRUE(Until([&] { return !box.Visible; }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_EQ(wb_EventPack->FTalkShown, 0);
  // The server's line came once.
  Frames(20);
  EXPECT_EQ(box.Page(1), kPromise);
}

}  // namespace
