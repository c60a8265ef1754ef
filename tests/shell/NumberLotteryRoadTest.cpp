// The number lottery as a player meets it, the whole client on the headless host
// against the local game server in this process: the lottery seller opens the
// purchase window on the issue the server announced at the entry; six numbers taken
// from the number pop-up are bought as an own pick, seven linked numbers are composed
// into seven picks and bought as a pack, each answer bringing its notice and the money
// left; the close button ends the seller's counter. After the draw of the issue on
// sale the seller sells the next issue; that test runs as long as the server takes to
// draw: six seconds of frames after the entry.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/BackBuffer.h"
#include "features/minigames/Lotteries.h"
#include "features/minigames/TB_LotteryAnim.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "support/SurfacePixels.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_ListBox.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/minigames/MinigamesState.h"

namespace {

struct NumberLotteryRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("lottery", "lottery1"));
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  void TalkToTheSeller() {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "乐透彩商") npc = n;
    ASSERT_NE(npc, nullptr);
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX - 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  }
  // A number cell clicked, and the number taken from the pop-up.
  void Choose(const TB_Image* Cell, uint8_t Number) {
    ClickOn(Cell);
    ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_SelectNumPop) && SessionSlot(&TMinigamesState::wb_SelectNumPop)->Visible; }));
    ClickOn(SessionSlot(&TMinigamesState::wb_SelectNumPop)->FCells[Number - 1u]);
    ASSERT_TRUE(Until([] { return !SessionSlot(&TMinigamesState::wb_SelectNumPop)->Visible; }));
  }
};

TEST_F(NumberLotteryRoad, AnOwnPickAndALinkedPackAreBoughtFromTheSellersWindow) {
  TalkToTheSeller();
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_SelectNumForm) && SessionSlot(&TMinigamesState::wb_SelectNumForm)->Visible; }));
  TB_SelectNumForm& w = *SessionSlot(&TMinigamesState::wb_SelectNumForm);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);
  EXPECT_EQ(Lotteries().Purchase->Issue, 12);
  EXPECT_GE(wb_Role1->FMoney, 2000u);
  // An own pick: six numbers from the pop-up, then buy.
  const uint8_t own[6] = {8, 15, 3, 42, 27, 49};
  for (size_t i = 0; i < 6; ++i) Choose(w.FFirstRow[i], own[i]);
  EXPECT_EQ(w.FFirstNumbers, (number_lottery::TNumbers{8, 15, 3, 42, 27, 49}));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);  // back to the window after each number
  ClickOn(w.FBuyButton);
  // The server's answer brings the money it keeps: 5,000,000 less the pick.
  ASSERT_TRUE(Until([] { return wb_Role1->FMoney == 4'998'000u; }));
  EXPECT_TRUE(Noticed("购买玩家选号成功"));
  EXPECT_TRUE(Noticed("您的玩家选号已有1组"));
  ASSERT_EQ(w.FList->Count, 1);
  EXPECT_EQ(number_lottery::PickText(w.FList->Picks[0]), "08 ,15 ,03 ,42 ,27 ,49");
  // A linked pack of seven numbers: composed into seven picks, bought for 14,000.
  ClickOn(w.FKindButtons[1]);
  ASSERT_EQ(w.FMode, TB_SelectNumForm::kLinkedPack);
  EXPECT_EQ(w.FList->Count, 0);
  const uint8_t linked[7] = {5, 1, 9, 3, 7, 2, 8};
  for (size_t i = 0; i < 7; ++i) Choose(w.FFirstRow[i], linked[i]);
  ClickOn(w.FComposeButton);
  ASSERT_EQ(w.FList->Count, 7);
  EXPECT_EQ(number_lottery::PickText(w.FList->Picks[0]), "01 ,02 ,03 ,05 ,07 ,08");
  EXPECT_EQ(w.FGroupsValue->Caption, "7");
  EXPECT_EQ(w.FMoneyValue->Caption, "14000");
  // Rows of the list are marked by a click, several at once; a second click takes the
  // mark off. The marks change neither the totals nor what is bought.
  const auto rowAt = [&](int Row) {
    const int32_t x = w.Left + w.FList->Left + 10, y = w.Top + w.FList->Top + 10 + 16 * Row;
    return TRect{x, y, x + 200, y + 16};
  };
  const auto marked = [&](int Row) {
    Frames(1);
    return CountPixels(*GameBackBuffer(), rowAt(Row), TB_ListBox::kSelectedBack) > 1000;
  };
  const auto clickRow = [&](int Row) { Click(rowAt(Row).Left + 100, rowAt(Row).Top + 8); };
  clickRow(1);
  clickRow(3);
  EXPECT_TRUE(marked(1));
  EXPECT_TRUE(marked(3));
  EXPECT_FALSE(marked(0));
  EXPECT_FALSE(marked(2));
  clickRow(1);
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(3));
  EXPECT_EQ(w.FGroupsValue->Caption, "7");
  ClickOn(w.FBuyButton);
  ASSERT_TRUE(Until([] { return wb_Role1->FMoney == 4'984'000u; }));
  EXPECT_TRUE(Noticed("购买连碰包牌成功"));
  // Closing ends the seller's counter and lets the screen go.
  ClickOn(w.FCloseButton);
  ASSERT_TRUE(Until([&] { return !w.Visible; }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_EQ(logs.Text(), "");
}

// The issue on sale drawn (here six seconds after the entry): the window goes and
// buying is closed only until the server puts the next issue on sale; the seller's
// window then sells a pick of issue 13.
struct NumberLotteryNextIssueRoad : NumberLotteryRoad {
  void AdjustScenario(TScenario& Scenario) override {
    TScenarioAccount* a = Scenario.FindAccount("lottery");
    ASSERT_NE(a, nullptr);
    a->LotteryDrawIssue = 12;
    a->LotteryDrawSeconds = 6;
  }
};

TEST_F(NumberLotteryNextIssueRoad, TheSellerSellsTheNextIssueAfterTheDraw) {
  TalkToTheSeller();
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_SelectNumForm) && SessionSlot(&TMinigamesState::wb_SelectNumForm)->Visible; }));
  EXPECT_EQ(Lotteries().Purchase->Issue, 12);
  // The draw of issue 12: the window goes, the show plays; a click on it ends it.
  ASSERT_TRUE(Until([] { return !SessionSlot(&TMinigamesState::wb_SelectNumForm)->Visible; }, 400));
  if (Until([] { return SessionSlot(&TMinigamesState::wb_LotteryAnim) && SessionSlot(&TMinigamesState::wb_LotteryAnim)->Visible; }, 50)) {
    ClickOn(SessionSlot(&TMinigamesState::wb_LotteryAnim));
    ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_LotteryAnim) == nullptr; }, 50));
  }
  EXPECT_TRUE(Logged("issue 13 of the number lottery is on sale"));
  EXPECT_EQ(Lotteries().Purchase->Issue, 13);
  EXPECT_FALSE(Lotteries().Purchase->Drawn);

  TalkToTheSeller();
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_SelectNumForm) && SessionSlot(&TMinigamesState::wb_SelectNumForm)->Visible; }));
  TB_SelectNumForm& w = *SessionSlot(&TMinigamesState::wb_SelectNumForm);
  const uint8_t own[6] = {1, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < 6; ++i) Choose(w.FFirstRow[i], own[i]);
  ClickOn(w.FBuyButton);
  // The server's answer brings the money it keeps: 5,000,000 less the pick.
  ASSERT_TRUE(Until([] { return wb_Role1->FMoney == 4'998'000u; }));
  EXPECT_TRUE(Noticed("购买玩家选号成功"));
  EXPECT_FALSE(Noticed("目前尚不能购买"));
  ClickOn(w.FCloseButton);
  ASSERT_TRUE(Until([&] { return !w.Visible; }));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
