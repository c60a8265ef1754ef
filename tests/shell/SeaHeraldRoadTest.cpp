// The sea war's herald as a member of an organisation meets him while the sea
// headquarters' war is on, the whole client on the headless host against the local
// game server in this process. The war comes on with the world (182/20); she walks to
// the herald (海战使者) beside the shipwright, and his "参战" asks which side she takes:
// the defence she picks goes to the server. His "买爆炸船" asks the explosive boat's
// question, and her yes closes it. Nothing on the way reaches a part not built.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "hud/TalkForm.h"
#include "items/Ozm_Form.h"
#include "ui/OKCancelForm.h"
#include "hud/HudState.h"

namespace {

struct SeaHeraldRoad : TAtSeaClient {
  TErrorLogCapture logs;
  std::set<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.insert(What); });
  ~SeaHeraldRoad() override { SetNotBuiltSink(savedSink); }

  // The herald's reply Reply (0 参战, 1 买爆炸船) by a click on him and on the reply.
  void Answer(int Reply) {
    const Twb_NPC* herald = NpcNamed("海战使者");
    ASSERT_NE(herald, nullptr);
    ASSERT_TRUE(ClickNpc(*herald));
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
  }
};

TEST_F(SeaHeraldRoad, TheSideTakenGoesToTheServerAndTheExplosiveBoatIsAskedFor) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("seawar", "seawar1", 0));
  ASSERT_TRUE(Until([] { return wb_CommandForm && wb_CommandForm->FSeaBattleFlag == 1; })) << "the war is on";
  ASSERT_NO_FATAL_FAILURE(WalkToShipwright());

  // The side: the list of the three choices; the defence goes out as 1.
  ASSERT_NO_FATAL_FAILURE(Answer(0));
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50));
  EXPECT_EQ(wb_OzmForm->FTitle, "总坛攻防战时间已到，欲加入何方？");
  const TRect defence = wb_OzmForm->RowRect(2);
  Click((defence.Left + defence.Right) / 2, (defence.Top + defence.Bottom) / 2);
  ASSERT_TRUE(Until([&] { return Logged("the sea war's side taken: defence"); }));
  EXPECT_EQ(SentBodies(0x9E, 0x47), std::vector<std::string>{std::string(1, '\x01')});

  // The explosive boat: asked, and a yes closes the question.
  ASSERT_NO_FATAL_FAILURE(Answer(1));
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 50));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "要买爆炸船吗?(一艘2万)");
  ClickOn(wb_OKCancelForm->OKButton);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::set<std::string>{});
}

}  // namespace
