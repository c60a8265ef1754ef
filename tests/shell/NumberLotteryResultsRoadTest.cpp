// The number lottery's results and draw as a player meets them, the whole client on
// the headless host against the local game server in this process: the lottery clerk
// opens the results window on the issues before the one on sale; an issue taken from
// the drop-down and queried lists the player's picks with their winnings, the drawn
// numbers with the first-prize winners and the prize summary; the claim asks what to
// claim; the close button ends the clerk's counter. Then the server draws another
// issue: the show plays with the player's picks beside it, and a click on it puts the
// draw into the chat and frees both windows. It runs as long as the server takes to
// draw: twelve seconds of frames after the entry.
#include <gtest/gtest.h>

#include <string>

#include "features/minigames/Qor_Lotto2.h"
#include "features/minigames/TB_LotteryAnim.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "ui/Button.h"
#include "ui/kits/TB_ChooseForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_ListBox.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

// The account's draw of issue 5 comes this long after the entry.
constexpr uint32_t kDrawSeconds = 12;

struct NumberLotteryResultsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void AdjustScenario(TScenario& s) override {
    TScenarioAccount* a = s.FindAccount("lotto");
    ASSERT_NE(a, nullptr);
    a->LotteryDrawSeconds = kDrawSeconds;
  }
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("lotto", "lotto1"));
  }
  void TalkToTheClerk() {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "乐透兑奖员") npc = n;
    ASSERT_NE(npc, nullptr);
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX - 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    ClickMap(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  }
  // The drop-down of Combo opened and its row Row picked.
  void Pick(TB_ComboBox& Combo, int Row) {
    ClickOn(Combo.Button);
    ASSERT_TRUE(Until([&] { return Combo.Popup && Combo.Popup->Visible; }));
    const TRect row = Combo.Popup->RowRect(Row);
    Click((row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
    Frames(2);
  }
  static bool Listed(const TB_ListBox& List, const std::string& Text) {
    for (int64_t i = 0; i < List.Count; ++i)
      if (List.GetItem(i).Text == Text) return true;
    return false;
  }
  bool Chatted(const std::string& Text) const {
    for (const auto& l : wb_NoteForm->FChatLines)
      if (l.Text == Text) return true;
    return false;
  }
};

TEST_F(NumberLotteryResultsRoad, AnIssueIsQueriedAtTheClerkAndAnotherIsDrawn) {
  TalkToTheClerk();
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_Num_Gift_Form) && SessionSlot(&TMinigamesState::wb_Num_Gift_Form)->Visible; }));
  TB_Num_Gift_Form& w = *SessionSlot(&TMinigamesState::wb_Num_Gift_Form);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);
  // Issues 9 to 12 are listed; the draws of 9 to 11 came at the window's making.
  EXPECT_EQ(w.FIssues->GetItem(0), "9");
  EXPECT_EQ(w.FIssues->GetItem(3), "12");
  ASSERT_TRUE(Until([&] { return w.FDraws.size() == 3; }));
  // Issue 11 queried.
  Pick(*w.FIssues, 2);
  ASSERT_EQ(w.FIssues->GetText(), "11");
  ClickOn(w.FQueryButton);
  ASSERT_TRUE(Until([&] { return Listed(*w.FList, "您各奖所中的数量："); }));
  EXPECT_EQ(w.FList->GetItem(0).Text, "您所购买的玩家选号共有2组：");
  EXPECT_TRUE(Listed(*w.FList, "01,08,15,23,30,49"));
  EXPECT_TRUE(Listed(*w.FList, "第11期的开奖号码："));
  EXPECT_TRUE(Listed(*w.FList, "12,20,28,36,44,03,特别号:11"));
  EXPECT_TRUE(Listed(*w.FList, "由钱多多获得1组。"));
  // The pools shared: 头奖 1,000,001 among 3 groups, the player's one of them.
  EXPECT_TRUE(Listed(*w.FList, "晶化钻X1 个333333元"));
  EXPECT_EQ(w.FTotals[number_lottery::kFirstTier], 1u);
  // The claim asks what to claim; all of it is chosen.
  ClickOn(w.FClaimButton);
  ASSERT_TRUE(Until([] { return wb_ChooseForm && wb_ChooseForm->Visible; }));
  Pick(*wb_ChooseForm->Combo, 5);
  ASSERT_EQ(wb_ChooseForm->Combo->GetText(), "全部兑换");
  ClickOn(wb_ChooseForm->OKButton);
  ASSERT_TRUE(Until([] { return !wb_ChooseForm; }));
  EXPECT_EQ(w.FClaimKind, 6);
  // The lotto exchange menu takes the first reward of each tier and sends the claim.
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_QorLotto2) && SessionSlot(&TMinigamesState::wb_QorLotto2)->Visible; }));
  TQor_Lotto2& menu = *SessionSlot(&TMinigamesState::wb_QorLotto2);
  for (const TPrizeColumn& c : menu.FColumns) Click(menu.Left + c.RowX + 20, menu.Top + c.RowY + 8);
  const TPoint confirm = menu.FConfirmButton->ScreenOrigin();
  Click(confirm.X + 10, confirm.Y + 10);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TMinigamesState::wb_QorLotto2); }));
  EXPECT_EQ(SentCount(std::string("\xA2\x1C\x0B\x00\x06\x01\x01\x01\x01", 9)), 1);
  // Closing ends the clerk's counter and lets the screen go.
  ClickOn(w.FCloseButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TMinigamesState::wb_Num_Gift_Form); }));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);

  // Issue 5 is drawn: the show plays, the player's picks of it beside it.
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_LotteryAnim) && SessionSlot(&TMinigamesState::wb_LotteryAnim)->Visible; }, kDrawSeconds * 50));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_LotteryAnim)->FIssue, 5);
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_DataForm), nullptr);
  ASSERT_TRUE(Until([] { return Listed(*SessionSlot(&TMinigamesState::wb_DataForm)->FList, "第1组有10个数字："); }));
  EXPECT_FALSE(Listed(*SessionSlot(&TMinigamesState::wb_DataForm)->FList, "您所购买的玩家选号中奖情形："));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  Frames(100);
  EXPECT_FALSE(Chatted("乐透讯息:第5期乐透彩开奖结果"));
  ClickOn(SessionSlot(&TMinigamesState::wb_LotteryAnim));
  EXPECT_TRUE(Chatted("乐透讯息:第5期乐透彩开奖结果"));
  EXPECT_TRUE(Chatted("6,14,22,30,38,46,特别号:5"));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_LotteryAnim), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_DataForm), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
