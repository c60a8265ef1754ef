// The smith's question in the whole client on the headless host: his event started,
// the greeting's page button pressed, the question open and the server's line (94)
// in it, and what the box shows found by its pixels where the box lays it out: the name
// under the portrait, the line beside it, the four numbered replies under the line
// (WB_SCREENSHOT=talk.png writes the frame out to look at).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "platform/Random.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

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
  ASSERT_NE(SessionSlot(&THudState::wb_TalkForm), nullptr);
  ASSERT_NE(wb_NPCManager, nullptr);
  SetRandSeed(20'240'103);
  Twb_NPC* smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(2));
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(wb_EventPack->StartEvent(fixtures::DemoSmithTalkEvent, smith));
  Frames(2);
  Twb_TalkForm& box = *SessionSlot(&THudState::wb_TalkForm);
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
  EXPECT_EQ(box.FReplyCount, 4);
  Frames(4);
  MaybeSaveFrame();
  // The box stands at (100, 100). The name is centred under the portrait at about 6.8
  // pixels a byte, the NPC's line starts at (205, 48); replies from (205, 230), each
  // 15 pixels a 40 bytes high and 2 apart, the number first and the text 18 pixels on.
  const int left = 100, top = 100;
  const struct {
    std::string_view Text;
    int X, Y;
  } shown[] = {
      {"老铁匠", left + 102 - 20, top + 211},
      {line, left + 205, top + 48},
      {"1.", left + 205, top + 230},
      {"一把快刀", left + 223, top + 230},
      {"2.", left + 205, top + 247},
      {"一把好剑", left + 223, top + 247},
      {"3.", left + 205, top + 264},
      {"随便看看", left + 223, top + 264},
      {"4.", left + 205, top + 281},
      {"讨教几招", left + 223, top + 281},
  };
  for (const auto& text : shown)
    EXPECT_TRUE(ProbeText(host.FrontBuffer(), text.X, text.Y, text.Text, 0xFFFF).Shown()) << text.Text;
  // The question the server's line replaced is gone.
  EXPECT_FALSE(ProbeText(host.FrontBuffer(), left + 205, top + 48, "想打一件什么兵器？", 0xFFFF).Shown());
}

}  // namespace
