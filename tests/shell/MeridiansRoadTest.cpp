// The meridians and the third rebirth as a player meets them: the meridians account on
// the headless host against the demo's local game server, by pointer. The divine
// doctor's 人物三转 brings the rebirth treasure's list; its third rebirth, confirmed, is
// refused while the meridians are closed ("尚未舒精活脉"). His 舒精活脉 asks the server to
// open them (9E 38), and the server's mark of the own character (188/63) opens them:
// the third rebirth then passes that refusal and stops at the arts ("条件不足"), so no
// rebirth request goes out.
#include <gtest/gtest.h>

#include <string>

#include "items/Ozm_Form.h"
#include "shell/DemoServerClient.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"

namespace {

struct MeridiansRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("meridians", "meridians1"));
    ASSERT_TRUE(Until([] { return NpcNamed("神医") != nullptr; }, 100)) << "the doctor stands by";
  }
  // The doctor's 人物三转, the list's first row (the third rebirth) and the question's OK.
  void AskForTheThirdRebirth() {
    ASSERT_TRUE(ChooseReply("神医", 1));
    ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50)) << "the treasure list";
    ASSERT_FALSE(wb_OzmForm->FRows.empty());
    EXPECT_TRUE(wb_OzmForm->FRows.front().Text.starts_with("1.人物三转")) << "none of one used: 0/1";
    const TRect first = wb_OzmForm->RowRect(1);
    Click(first.Left + 10, first.Top + 5);
    ASSERT_TRUE(Until([] { return wb_OKCancelForm->WaitsForAnswer(); }, 30)) << "the question";
    EXPECT_EQ(wb_OKCancelForm->Prompt, "确定选择「人物三转」");
    ClickOn(wb_OKCancelForm->OKButton);
    Frames(2);
  }
};

TEST_F(MeridiansRoad, TheServersMarkOpensTheMeridiansForTheThirdRebirth) {
  ASSERT_EQ(wb_Role1->FMeridiansOpen, 0);
  ASSERT_NO_FATAL_FAILURE(AskForTheThirdRebirth());
  EXPECT_TRUE(Until([] { return Noticed("尚未舒精活脉"); }, 30));
  EXPECT_FALSE(Noticed("条件不足"));

  ASSERT_TRUE(ChooseReply("神医", 0));
  ASSERT_TRUE(Until([this] { return SentCount("\x9E\x38") == 1; }, 50)) << "the treatment asked for";
  ASSERT_TRUE(Until([] { return wb_Role1->FMeridiansOpen == 1; }, 50)) << "the server's mark opens them";

  ASSERT_NO_FATAL_FAILURE(AskForTheThirdRebirth());
  EXPECT_TRUE(Until([] { return Noticed("条件不足"); }, 30));
  EXPECT_EQ(SentCount(std::string("\x9B\x38\x07", 3)), 0) << "no rebirth without its arts";
  EXPECT_EQ(wb_Role1->FThirdRebirth, 0);
}

}  // namespace
