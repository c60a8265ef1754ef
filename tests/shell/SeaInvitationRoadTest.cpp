// A captain's invitation aboard as a player meets it, the whole client on the headless
// host against the local game server in this process: three seconds into the world of
// the sailor account the first walker invites her aboard his ship; the question names him
// and the ship, and her yes goes back to him.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "world/ManManager.h"

namespace {

struct SeaInvitationRoad : TDemoServerClient {
  TErrorLogCapture logs;
};

TEST_F(SeaInvitationRoad, ACaptainsInvitationIsAnswered) {
  ToLoginWindow();
  Login("sailor", "sailor1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return Logged("a captain invites the player aboard"); }, 400));
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }));
  EXPECT_NE(wb_OKCancelForm->Prompt.find("邀请你上「飞鱼」号，你是否愿意跟他(她)一起冒险？"), std::string::npos)
      << wb_OKCancelForm->Prompt;
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Logged("the invitation aboard answered yes"); }));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
