// The point exchange as a player meets it: the whole client on the headless host
// against the demo's local game server. The command panel's "娱乐币兑换" asks the
// server for the prizes, a prize chosen asks how many, and the amount entered comes
// back from the server as goods in the bag.
#include <gtest/gtest.h>

#include "ErrorLogCapture.h"
#include "hud/CommandForm.h"
#include "items/Ozm_Form.h"
#include "shell/DemoServerClient.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"

namespace {

struct PointExchangeRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
};

TEST_F(PointExchangeRoad, APrizeChosenComesIntoTheBag) {
  // The demo account holds 120 amusement coins, which the server tells after the entry.
  ASSERT_TRUE(Until([] { return wb_Role1->FPlayCoins == 120; }, 50));
  const int32_t before = wb_Role1->CountBagItem(10004);
  ASSERT_NO_FATAL_FAILURE(RunCommand(8022));
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->FShown && wb_OzmForm->FTitle == "娱乐币兑换"; }, 50));
  ASSERT_EQ(wb_OzmForm->FRows.size(), 3u);
  // The buns cost 50: 120 coins buy two.
  const TRect r = wb_OzmForm->RowRect(1);
  ASSERT_GT(r.Right, r.Left);
  Click(r.Left + 4, r.Top + 4);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 30));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要兑换的数量1..2");
  ClearField();
  Type("2");
  ClickOn(wb_TextInputForm->OKButton);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(10004) == before + 2; }, 60));
  // The server spent a hundred of them.
  EXPECT_TRUE(Until([] { return wb_Role1->FPlayCoins == 20; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
