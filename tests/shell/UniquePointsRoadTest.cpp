// A unique-skill point bought as a player does it, the whole client on the headless host
// against the demo's local game server, by pointer only. The unique-skill master
// (绝技师父) whom the server places for the arts account opens the unique-skill window
// with the five skills' points (10 to 50) and the 60 points left; a plus button asks
// whether to add a point, and its OK asks the server (31 1E with the skill), whose
// answer (50/43, 50/44) the window shows at once: the skill one point up, one point
// fewer left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameText.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "features/martial/MartialState.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/Qor_ExchangePoint.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "shell/ArtsAccountRoad.h"
#include "shell/DemoServerClient.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "world/Role.h"

namespace {

struct UniquePointsRoad : TArtsAccountRoad {
  static Tqor_ExchangePoint* Window() { return SessionSlot(&TMartialState::wb_QorExchangePoint); }
  // The white number of skill Skill (1..5), or of the points left (0), where the window
  // writes it.
  bool NumberShown(int Skill, int Value) {
    const int y = Skill == 0 ? 350 : 175 + 20 * Skill;
    return ProbeText(host.FrontBuffer(), 510, y, std::to_string(Value), 0xFFFF).Shown();
  }
};

TEST_F(UniquePointsRoad, APointAddedIsTheServersAndShownAtOnce) {
  ASSERT_TRUE(Until([] { return wb_Role1->FResistPoints == 60 && wb_Role1->FLearnPoints >= 16300; }, 50));

  ASSERT_TRUE(TalkTo("绝技师父"));
  ASSERT_TRUE(Until([] { return Window() && Window()->Visible; }, 50)) << "the master's event opens the window";
  Frames(2);
  for (int skill = 1; skill <= 5; ++skill) EXPECT_TRUE(NumberShown(skill, 10 * skill)) << skill;
  EXPECT_TRUE(NumberShown(0, 60));

  ClickOn(Window()->FPlusButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMartialState::wb_QorOkCancelForm) != nullptr; }, 20)) << "the plus asks first";
  EXPECT_EQ(SentCount(ByteString({0x31, 0x1E, 0x02})), 0) << "nothing goes before the OK";
  ClickOn(SessionSlot(&TMartialState::wb_QorOkCancelForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return SentCount(ByteString({0x31, 0x1E, 0x02})) == 1; }, 30));
  ASSERT_TRUE(Until([] { return wb_Role1->FResistPoints == 59; }, 50));
  Frames(2);
  EXPECT_TRUE(NumberShown(2, 21));
  EXPECT_FALSE(NumberShown(2, 20));
  EXPECT_TRUE(NumberShown(1, 10)) << "the other skills as they were";
  EXPECT_TRUE(NumberShown(0, 59));
  EXPECT_NE(Window(), nullptr) << "the window stays for the next point";
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::vector<std::string>{});
}

}  // namespace
