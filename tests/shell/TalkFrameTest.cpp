// The smith's question in the whole client on the headless host: his event started,
// the greeting's page button pressed, the question open and the server's line (94)
// in it, the presented frame checked by its checksum (WB_SCREENSHOT=talk.png writes
// it out to look at).
#include <gtest/gtest.h>

#include <string>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "platform/Random.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

using TalkFrame = TDemoClientTest;

TEST_F(TalkFrame, AQuestionWithTheServersLine) {
  wb_NowTime = 7'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 1200;
  s.Y = 900;
  EnterWorld(s);
  Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_NE(wb_TalkForm, nullptr);
  ASSERT_NE(wb_NPCManager, nullptr);
  SetRandSeed(20'240'103);
  Twb_NPC* smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(2));
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(wb_EventPack->StartEvent(fixtures::DemoSmithTalkEvent, smith));
  Frames(2);
  Twb_TalkForm& box = *wb_TalkForm;
  ASSERT_TRUE(box.Visible);
  box.NextPageClick();
  Frames(3);
  ASSERT_TRUE(box.Visible);
  ASSERT_TRUE(box.FHasReplies);
  EXPECT_EQ(box.Page(0), "想打一件什么兵器？");
  const std::string line = "上好的精钢刚到，客官想打一件什么兵器？";
  Receive(94, line);
  Frames(1);
  EXPECT_EQ(box.Page(0), line);
  EXPECT_EQ(box.FReplyCount, 3);
  Frames(4);
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 0x0a4064c5u) << std::hex << FrameHash();
}

}  // namespace
