// The weapon master's counters as a player uses them, the whole client on the headless
// host against the local game server in this process: each reply of his question goes
// through the items' rules, and the demo's character, new to the world, hears why the
// counter turns him away.
#include <gtest/gtest.h>

#include <string>

#include "hud/TalkForm.h"
#include "items/Ozm_Form.h"
#include "shell/DemoServerClient.h"
#include "hud/HudState.h"

namespace {

struct WeaponMasterRoad : TDemoServerClient {};

TEST_F(WeaponMasterRoad, EachCounterTellsTheNewcomerWhatHeLacks) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  struct TCase {
    int Reply;
    const char* Heard;
  };
  const TCase cases[] = {
      {0, "上线时数不足"},        // the weapon raising wants 25 hours on line
      {1, "请先装备上古武器"},    // no ancient weapon in hand
      {2, "没有寄祀的守护神"},    // the guardian of the first slot was never enshrined
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Heard);
    ASSERT_FALSE(Noticed(c.Heard));
    ASSERT_TRUE(ChooseReply("兵器师父", c.Reply));
    ASSERT_TRUE(Until([&] { return Noticed(c.Heard); })) << "the counter's word";
    ASSERT_TRUE(Until([] { return !SessionSlot(&THudState::wb_TalkForm)->Visible; }));
    EXPECT_FALSE(wb_OzmForm && wb_OzmForm->FShown) << "no list behind a refusal";
    Frames(20);
  }
  // Nothing of it asks the server.
  EXPECT_EQ(SentBodies(0x31, 0x75).size(), 0u);
}

}  // namespace
