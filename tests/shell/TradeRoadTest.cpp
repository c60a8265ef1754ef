// A purchase as a player makes it, the whole client on the headless host against the
// local game server in this process: the shopkeeper's event opens his shop, the stock
// and prices arrive and open the shop window, the basket goes out as the purchase and
// its result brings the goods and the money the server keeps; the shopkeeper's letter
// then waits at the bird.
#include <gtest/gtest.h>

#include <string>

#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "fixtures/DemoGame.h"
#include "hud/BirdButton.h"
#include "hud/ControlForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"

namespace {

using TradeRoad = TDemoServerClient;
using namespace fixtures;

constexpr uint16_t kRations = 28007;

TEST_F(TradeRoad, TheShopkeepersShopSellsRationsForTheServersMoney) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return StageContext()->FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  ASSERT_TRUE(Until([&] { return wb_NPCManager && wb_NPCManager->FindByKey(DemoShopSlot); }));
  ASSERT_NE(wb_Store, nullptr);
  const int32_t rationsBefore = wb_Role1->CountBagItem(kRations);

  wb_NPCManager->FindByKey(DemoShopSlot)->DoSelect();
  ASSERT_TRUE(Until([&] { return wb_StoreForm != nullptr && wb_Store->FReady; }));
  ASSERT_EQ(wb_Store->FStockCount, 2);
  EXPECT_EQ(wb_Store->FStock[0].Item, kRations);
  EXPECT_EQ(wb_Store->FStock[0].Price, 30u);

  ASSERT_TRUE(wb_Store->AddToBuyBasket(wb_Store->FStock[0]));
  wb_Store->SendBuyBasket();
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kRations) == rationsBefore + 1; }));
  EXPECT_EQ(wb_Role1->FMoney, 970u);
  EXPECT_TRUE(wb_Store->FTradeIdle);
  EXPECT_EQ(wb_Store->FBuyCount, 0);
  ASSERT_TRUE(Until([&] { return wb_ControlForm->FBird->FMailWaiting == 1; }));

  wb_StoreForm->Close();
  Frames(2);
  EXPECT_EQ(wb_StoreForm, nullptr);
}

}  // namespace
