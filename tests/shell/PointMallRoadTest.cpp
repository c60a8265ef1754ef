// The point mall as a player meets it, the whole client on the headless host against
// the local game server in this process: the first money button asks for the
// catalogue and opens the mall when it comes; the bulletins, the tabs, the quantity
// prompt, the basket's limits within the account's game points and the purchase with
// the coupon question, whose goods come into the bag for the points, and the command
// panel's way in once the catalogue is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/effects/EffectManager.h"
#include "engine/tables/Role_SyncInfo.h"
#include "features/mall/shop/Tol_store.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/TextProbe.h"
#include "shell/stage/StageContext.h"
#include "ui/DragButton.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_ShowHint.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint16_t kSalve = 28062, kSword = 10002, kBun = 10004, kCoupon = 63068;
constexpr int32_t kDoubleExperience = 1;  // the demo effect table's id

struct PointMallRoad : TDemoServerClient {
  void Enter() { ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0)); }
  // The pieces of the item in the bag window's pages.
  static int InBagWindow(uint16_t Item) {
    int n = 0;
    for (const auto& page : SessionSlot(&TItemsState::wb_ItemForm)->Grid->ItemLists)
      for (const TOzm_GridItem& g : page) n += g.ItemNo == Item ? 1 : 0;
    return n;
  }
  // The baskets bought (9F 33).
  std::vector<std::string> Purchases() const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen())
      if (r.Message.starts_with("\x9F\x33")) out.push_back(r.Message);
    return out;
  }
  int SentBytes(const std::string& bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == bytes ? 1 : 0;
    return n;
  }
  // The mall open, with the account's 100 game points the server tells at the opening
  // (50/111).
  void OpenByMoneyButton() {
    ClickOn(wb_MoneyButtons[0]);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolStore) && SessionSlot(&TMallState::wb_TolStore)->Visible; }));
    ASSERT_TRUE(Until([] { return wb_Role1->FRemainingPoints == 100; }));
  }
  // The buy button of goods slot J, the quantity typed and Enter.
  void Buy(int j, const std::string& quantity) {
    ClickOn(SessionSlot(&TMallState::wb_TolStore)->BuyButtons[static_cast<size_t>(j)]);
    ASSERT_TRUE(Until([&] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 30));
    Type(quantity);
    Key(VK_RETURN);
    Frames(15);
  }
  bool Noticed(const std::string& text) const {
    for (const auto& line : wb_NoteForm->FMessages)
      if (line.Text == text) return true;
    return false;
  }
};

TEST_F(PointMallRoad, TheMoneyButtonOpensTheMallAndTheBasketIsBoughtWithoutTheCoupon) {
  Enter();
  OpenByMoneyButton();
  TTol_store& mall = *SessionSlot(&TMallState::wb_TolStore);
  EXPECT_EQ(SentBytes(std::string("\xC1\x06\x02", 3)), 1);
  ASSERT_TRUE(Until([&] { return SentBytes(std::string("\x31\x77", 2)) == 1; }, 20));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &mall);
  EXPECT_TRUE(Logged("the point mall's catalogue: 2 categories"));
  EXPECT_EQ(mall.FHeader[0], "姓名:" + wb_Role1->GetName());
  EXPECT_EQ(mall.FHeader[9], "(负重+购物重量)/负重Max:");

  // The bulletin page: the file's two bulletins, the first with its continuation row.
  EXPECT_EQ(mall.FPage, 0);
  EXPECT_EQ(mall.BulletinBars[0]->Text, "商城开张");
  EXPECT_EQ(mall.BulletinBars[1]->Text, "新品上架");
  EXPECT_EQ(mall.BulletinBars[2]->Text, "");
  ClickOn(mall.BulletinBars[0]);
  ASSERT_TRUE(Until([&] { return wb_TolShowHint && wb_TolShowHint->Shown; }, 20));
  EXPECT_EQ(wb_TolShowHint->Lines[0].size(), 38u);
  EXPECT_GT(wb_TolShowHint->LineCount, 2);
  ClickOn(wb_TolShowHint->CloseButton);
  ASSERT_TRUE(Until([&] { return !wb_TolShowHint->Shown; }, 20));

  // The first category's goods with their prices; a tab past the two categories does
  // nothing.
  ClickOn(mall.Tabs[1]);
  ASSERT_EQ(mall.FPage, 1);
  EXPECT_EQ(mall.GoodsImages[0]->Picture, kSalve);
  EXPECT_EQ(mall.GoodsImages[1]->Picture, kBun);
  EXPECT_EQ(mall.GoodsImages[2]->Empty, 1);
  EXPECT_EQ(mall.PriceTexts[0], "10");
  EXPECT_EQ(mall.SeriesButtons[0]->Text, "药品");
  EXPECT_FALSE(mall.SeriesButtons[1]->Shown);
  ClickOn(mall.Tabs[3]);
  EXPECT_EQ(mall.FPage, 1);
  EXPECT_EQ(mall.Tabs[1]->Selected, 1);
  EXPECT_EQ(mall.Tabs[3]->Selected, 0);

  // 3 salves, 2 swords, 1 salve: 100 points exactly; one bun more is refused.
  ClickOn(mall.BuyButtons[0]);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 30));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要购买[金创药]的数量，数量不能大于50个");
  Type("3");
  Key(VK_RETURN);
  Frames(15);
  ClickOn(mall.Tabs[2]);
  EXPECT_EQ(mall.GoodsImages[0]->Picture, kSword);
  Buy(0, "2");
  ClickOn(mall.Tabs[1]);
  Buy(0, "1");
  EXPECT_EQ(mall.FBasket.Units, 6);
  EXPECT_EQ(mall.FBasket.Total, 100);
  Buy(1, "1");
  EXPECT_TRUE(Noticed("游戏点数不足"));
  EXPECT_EQ(mall.FBasket.Units, 6);
  EXPECT_EQ(mall.BasketImages[5]->Picture, kSalve);

  // A click on the second basket slot takes that salve out; it goes back in.
  ClickOn(mall.BasketImages[1]);
  EXPECT_EQ(mall.FBasket.Units, 5);
  EXPECT_EQ(mall.BasketImages[2]->Picture, kSword);
  Buy(0, "1");

  // Carrying the coupon, the purchase asks first; no sends the same basket.
  ClickOn(mall.BuyButton);
  EXPECT_FALSE(mall.Visible);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 30));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "是否使用商城「八折」优待卷？");
  const int salves = wb_Role1->CountBagItem(kSalve), swords = wb_Role1->CountBagItem(kSword);
  ClickOn(wb_OKCancelForm->CancelButton);
  ASSERT_TRUE(Until([&] { return Logged("the point mall's basket bought: 28062x4 10002x2 for 100 of 100 points"); }));
  const std::vector<std::string> buys = Purchases();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0], std::string("\x9F\x33\x9E\x6D\x04\x00\x12\x27\x02\x00", 10));
  EXPECT_EQ(wb_Role1->CountBagItem(kCoupon), 1) << "the coupon was not used";

  // The points went to the goods: the mall's header says 0, and the bag holds them.
  ASSERT_TRUE(Until([] { return wb_Role1->FRemainingPoints == 0; }));
  EXPECT_TRUE(Noticed("购买成功"));
  EXPECT_EQ(wb_Role1->CountBagItem(kSalve), salves + 4);
  EXPECT_EQ(wb_Role1->CountBagItem(kSword), swords + 2);
  RunCommand(8023);
  ASSERT_TRUE(Until([&] { return mall.Visible; }, 30));
  MoveTo(mall.Left + 400, mall.Top + 30);
  Frames(1);
  EXPECT_TRUE(ProbeText(mall.Left + 25, mall.Top + 141, "游戏点数:0", 0xFFFF).Shown());
  EXPECT_FALSE(ProbeText(mall.Left + 25, mall.Top + 141, "游戏点数:100", 0xFFFF).Shown());
  ClickOn(mall.BuyButton);
  ASSERT_TRUE(Until([&] { return !mall.Visible; }, 30));
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 30));
  EXPECT_EQ(InBagWindow(kSalve), salves + 4);
}

TEST_F(PointMallRoad, TheCommandPanelReopensItEmptyAndTheCouponIsUsedOnYes) {
  Enter();
  OpenByMoneyButton();
  TTol_store& mall = *SessionSlot(&TMallState::wb_TolStore);
  ClickOn(mall.BuyButton);
  EXPECT_FALSE(mall.Visible);
  Frames(10);
  EXPECT_TRUE(Purchases().empty()) << "an empty basket only closes";
  EXPECT_FALSE(wb_OKCancelForm && wb_OKCancelForm->Visible);

  // Once the catalogue is known the command asks for nothing more.
  RunCommand(8023);
  ASSERT_TRUE(Until([&] { return mall.Visible; }, 30));
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolStore), &mall);
  EXPECT_EQ(SentBytes(std::string("\xC1\x06\x02", 3)), 1);
  EXPECT_EQ(SentBytes(std::string("\x31\x77", 2)), 2);
  EXPECT_EQ(mall.FPage, 0);
  ClickOn(mall.Tabs[2]);
  Buy(0, "1");
  ClickOn(mall.BuyButton);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 30));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Logged("the point mall's basket bought: 10002x1 for 24 of 100 points with the coupon"); }));
  ASSERT_TRUE(Until([] { return wb_Role1->FRemainingPoints == 76; })) << "four fifths of 30";
  const std::vector<std::string> buys = Purchases();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0], std::string("\x9F\x33\x12\x27\x01\x00", 6));
  // The coupon's entry is used before the order goes out.
  int used = -1, bought = -1, at = 0;
  const std::string coupon("\x5C\xF6", 2);
  for (const TSeenRequest& r : server->Seen()) {
    if (r.Name == "SendUseItem" && r.Message.find(coupon) != std::string::npos) used = at;
    if (r.Message.starts_with("\x9F\x33")) bought = at;
    ++at;
  }
  EXPECT_GE(used, 0);
  EXPECT_LT(used, bought);
  // The coupon's use starts no effect: it is no effect item (tried against the server
  // as found, which answered every use with the double experience: this failed).
  Frames(10);
  for (const auto& m : wb_NoteForm->FMessages) EXPECT_FALSE(m.Text.starts_with("获得双倍经验")) << m.Text;
  EXPECT_EQ(wb_EffectManager->FindById(kDoubleExperience), nullptr) << "no double experience runs";
}

}  // namespace
