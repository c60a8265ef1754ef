// The money house and the collection bag as a player meets them, the whole client on
// the headless host against the demo's local game server, by pointer and keys: the
// money-house keeper's question leads to a deposit and to the stored list, whose row
// gives one unit back; the bank pouch's menu stores a bun for its fee and, the pouch
// spent on it, closes the bank; the command panel's collection bag refills and hands
// out an entry.
#include <gtest/gtest.h>

#include <string>

#include "engine/effects/EffectManager.h"
#include "features/trade/BackHandle.h"
#include "features/trade/BankBagForm.h"
#include "features/trade/BankForms.h"
#include "features/trade/BankMenu.h"
#include "features/trade/SC_BankHandle.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "hud/TalkForm.h"
#include "items/ItemForm.h"
#include "scene/MapCtrl.h"
#include "ui/MenuHandler.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "hud/HudState.h"

namespace {

constexpr uint16_t kBun = 10004, kSteamedRoll = 10008, kPouch = 48012;
constexpr int32_t kDoubleExperience = 1;  // the demo effect table's id

struct BankRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  bool Noticed(const std::string& text) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == text) return true;
    return false;
  }
  bool NoticedStart(const std::string& text) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text.starts_with(text)) return true;
    return false;
  }
  // The keeper's question, and its reply Reply.
  void AskTheKeeper(int Reply) {
    const Twb_NPC* keeper = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !keeper; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "钱庄老板") keeper = n;
    ASSERT_NE(keeper, nullptr);
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(keeper->FX + 96, keeper->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(keeper->FX - wb_MapCtrl->FViewX, keeper->FY - wb_MapCtrl->FViewY - 30);
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    ASSERT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplyCount, 5);
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
  }
  void Answer(const std::string& Prompt, const std::string& Typed) {
    ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 50));
    EXPECT_EQ(wb_TextInputForm->Prompt, Prompt);
    Type(Typed);
    Key(VK_RETURN);
  }
  // The pouch's cell of the bag window's third page, right-clicked.
  void UsePouch() { UseFromBag(kPouch); }
  static TPoint RowOf(const TBankRowList& List, int Row) {
    const TPoint o = List.ScreenOrigin();
    return {o.X + 40, o.Y + TBankRowList::kTextY + Row * TBankRowList::kCellHeight + 7};
  }
};

TEST_F(BankRoad, TheKeeperTakesMoneyAndGivesAStoredUnitBack) {
  AskTheKeeper(0);
  Answer("请输入存款金额", "300");
  ASSERT_TRUE(Until([&] { return Noticed("您已经成功存入300元"); })) << "the server's money result";
  EXPECT_EQ(Seen("SendBankMoney / SendBankMoneyTo"), 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr) << "the money result ends the visit";
  // The prompt's closing frames pass before the keeper is asked again.
  Frames(20);

  const int32_t rolls = wb_Role1->CountBagItem(kSteamedRoll);
  AskTheKeeper(3);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_BankReciveObjForm) && SessionSlot(&TTradeState::wb_BankReciveObjForm)->Visible; }));
  TSC_BankReciveObjForm& stored = *SessionSlot(&TTradeState::wb_BankReciveObjForm);
  ASSERT_EQ(stored.FList->LineCount(), 2);
  EXPECT_EQ(stored.FList->FLines[0].substr(stored.FList->FLines[0].size() - 4), " X 3");
  Frames(50);  // one take a second, from the visit's start
  const TPoint row = RowOf(*stored.FList, 0);
  Click(row.X, row.Y);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kSteamedRoll) == rolls + 1; }));
  EXPECT_EQ(Seen("SendBankItem"), 1);
  // The server sends the account again and the list follows it.
  ASSERT_TRUE(Until([&] { return stored.FList->LineCount() == 2 && stored.FList->FLines[0].ends_with(" X 2"); }));
  ClickOn(stored.FClose);
  Frames(20);
  EXPECT_FALSE(stored.Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
}

TEST_F(BankRoad, ThePouchStoresABunAndIsSpentOnIt) {
  const int32_t buns = wb_Role1->CountBagItem(kBun);
  ASSERT_GT(buns, 0);
  UsePouch();
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_VIBank) && SessionSlot(&TTradeState::wb_VIBank)->Visible; }, 30));
  Twix_VIBank& menu = *SessionSlot(&TTradeState::wb_VIBank);
  Click(menu.Left + Twix_VIBank::kLineX + 10, menu.Top + Twix_VIBank::kLineY + 2 * Twix_VIBank::kLinePitch + 5);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_BankItemForm) && SessionSlot(&TTradeState::wb_BankItemForm)->Visible; }, 30));
  EXPECT_FALSE(menu.Visible);
  TSC_BankItemForm& store = *SessionSlot(&TTradeState::wb_BankItemForm);
  ClickOn(store.FTabs[2]);
  ASSERT_EQ(store.FTab, 3);
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  int32_t at = -1;
  for (int32_t i = 0; i < bag.Used && at < 0; ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == kBun) at = i;
  ASSERT_TRUE(at >= 0 && at < 20) << "a bun on the first rows";
  const TSC_BankItemImage* slot = store.FSlots[static_cast<size_t>(at)];
  const TPoint o = slot->ScreenOrigin();
  // A right click asks the fee, then how many, then whether to pay.
  RightClick(o.X + 10, o.Y + 10);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 50));
  EXPECT_EQ(wb_TextInputForm->Prompt.rfind("您将存入包子  请输入数量 1..", 0), 0u) << wb_TextInputForm->Prompt;
  Type("1");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 50));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "包子 此物品储存的费用共要10元请问您愿意储存吗");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kBun) == buns - 1; })) << "stored";
  EXPECT_EQ(Seen("SendUseItem"), 1) << "the pouch, used once for the deposit";
  // The server took the pouch's last use: the store window sees it gone.
  ASSERT_TRUE(Until([] { return !SessionSlot(&TTradeState::wb_BankItemForm)->Visible; }));
  EXPECT_TRUE(Noticed("方便袋随身钱庄已损坏"));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
  // The pouch's use starts no effect: it is no effect item (tried against the server
  // as found, which answered every use with the double experience: this failed).
  Frames(10);
  EXPECT_FALSE(NoticedStart("获得双倍经验"));
  EXPECT_EQ(wb_EffectManager->FindById(kDoubleExperience), nullptr) << "no double experience runs";
}

TEST_F(BankRoad, TheCollectionBagRefillsAndHandsOut) {
  RunCommand(8035);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_BackFormReciveObj) && SessionSlot(&TTradeState::wb_BackFormReciveObj)->Visible; }, 50));
  EXPECT_EQ(Seen("SendCollectionBagRefresh"), 1) << "the first opening refills";
  TSC_BackFormReciveObj& form = *SessionSlot(&TTradeState::wb_BackFormReciveObj);
  ASSERT_TRUE(Until([&] { return form.FList->LineCount() == 3; }));
  // Too soon for another refill: the button refuses.
  ClickOn(form.FRefresh);
  EXPECT_TRUE(Noticed("还未到刷新时间"));
  EXPECT_EQ(Seen("SendCollectionBagRefresh"), 1);
  const TPoint second = RowOf(*form.FList, 1);
  Click(second.X, second.Y);
  ASSERT_TRUE(Until([&] { return form.FList->LineCount() == 2; }));
  EXPECT_EQ(Seen("SendCollectionBagTake"), 1);
  EXPECT_TRUE(Noticed("恭喜您领取了剑谱残页*2"));
  ClickOn(form.FClose);
  Frames(20);
  EXPECT_FALSE(form.Visible);
}

}  // namespace
