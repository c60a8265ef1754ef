// The fortune teller's composite talk as a player has it, the whole client on the
// headless host against the local game server in this process: a click on him reports
// his event's check and starts the composite talk, whose two replies come from two
// events of his; the server's 184/10 shows them in the dialogue box under his name, and
// the second reply starts its saying. The start waits at the head of the effect queue
// until the box is answered; at the end the queue is empty.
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

using CompositeTalkRoad = TDemoServerClient;

const Twb_NPC* FortuneTeller() {
  for (int32_t i = 0; i < wb_NPCManager->FCount; ++i) {
    const Twb_NPC* n = wb_NPCManager->GetByIndex(i);
    if (n && n->FName == "算命先生") return n;
  }
  return nullptr;
}

TEST_F(CompositeTalkRoad, TheFortuneTellersRepliesComeFromTwoEvents) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_NE(SessionSlot(&THudState::wb_TalkForm), nullptr);
  const Twb_NPC* teller = FortuneTeller();
  ASSERT_NE(teller, nullptr);
  // He stands out of the first view: the own figure is put beside him.
  Twb_Man& own = *wb_ManManager->FOwnMan;
  own.PlaceAt(teller->FX + 96, teller->FY, own.FDir);
  wb_MapCtrl->CentreView(own.GetX(), own.GetY());
  Frames(2);

  Click(teller->FX - wb_MapCtrl->FViewX, teller->FY - wb_MapCtrl->FViewY - 30);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
  Twb_TalkForm& box = *SessionSlot(&THudState::wb_TalkForm);
  EXPECT_EQ(Seen("SendEventCheck"), 1);
  EXPECT_EQ(box.FCaption, "算命先生");
  EXPECT_EQ(box.Page(0), "客官，算一卦吗？");
  ASSERT_EQ(box.FReplyCount, 2);
  EXPECT_EQ(box.FReplies[0], "问前程");
  EXPECT_EQ(box.FReplies[1], "问姻缘");
  EXPECT_EQ(wb_EventPack->FTalkShown, 1);
  // Only the start waits: its replies left the queue into the composite talk.
  ASSERT_EQ(wb_SceneCtrl->FEffectCount, 1);
  EXPECT_EQ(wb_SceneCtrl->FEffects.front()->FKind, 32);

  // The second reply: its event's saying opens.
  const TRect r = box.FReplyRects[1];
  Click(r.Left + 4, r.Top + 4);
  ASSERT_TRUE(Until([&] { return box.Visible && !box.FHasReplies && box.Page(1) == "红鸾星动，好事将近。"; }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 1);
  ClickOn(box.FUpperPageButton);
  ASSERT_TRUE(Until([&] { return !box.Visible; }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_EQ(wb_EventPack->FTalkShown, 0);
}

}  // namespace
