// The pet keeper's shop as a player meets it, on the headless host against the demo's
// local game server, driven by pointer events: the keeper's click opens the shop with
// the player's money and fourteen kinds, a kind picked and bought comes back from the
// server as the pet that follows.
#include <gtest/gtest.h>

#include "features/pets/PetStoreForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"

namespace {

struct PetShopRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    // An account without a pet: the keeper sells only to one.
    Login("stores", "stores1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
};

TEST_F(PetShopRoad, TheKeepersShopSellsAPetThatFollows) {
  ASSERT_EQ(wb_Role1->GetPetKind(), 0);
  const Twb_NPC* keeper = nullptr;
  for (int32_t i = 0; i < wb_NPCManager->FCount && !keeper; ++i)
    if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "Q宝店主") keeper = n;
  ASSERT_NE(keeper, nullptr);
  Twb_Man& own = *wb_ManManager->FOwnMan;
  own.PlaceAt(keeper->FX + 96, keeper->FY, own.FDir);
  wb_MapCtrl->CentreView(own.GetX(), own.GetY());
  Frames(2);
  Click(keeper->FX - wb_MapCtrl->FViewX, keeper->FY - wb_MapCtrl->FViewY - 30);
  ASSERT_TRUE(Until([] { return wb_PetStoreForm != nullptr && wb_PetStoreForm->Visible; }));
  Tcs_PetStoreForm* shop = wb_PetStoreForm;
  Frames(2);
  EXPECT_EQ(shop->FMoneyLabel->Caption, std::to_string(wb_Role1->FMoney));
  ASSERT_EQ(shop->FStore.FGoods.size(), 14u);
  EXPECT_EQ(shop->FStore.FGoods[4].Extra, 6000) << "the demo item table's price";

  // The fifth picture is 52006; Buy asks for it and closes the shop.
  ClickOn(shop->FSlots[4]);
  EXPECT_EQ(shop->FPriceLabel->Caption, "6000");
  ClickOn(shop->FBuy);
  Frames(2);
  EXPECT_FALSE(shop->Visible);
  ASSERT_TRUE(Until([] { return wb_Role1->GetPetKind() == 52006; })) << "the server's new pet";
}

}  // namespace
