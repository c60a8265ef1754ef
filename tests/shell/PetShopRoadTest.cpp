// The pet keeper as a player meets him, on the headless host against the demo's local
// game server, driven by pointer events: his question's first reply opens the shop with
// the player's money and fourteen kinds, a kind picked and bought comes back from the
// server as the pet that follows; the second reply boards it and the third lists the
// boarded pet, whose Collect brings it back.
#include <gtest/gtest.h>

#include <vector>

#include "features/mall/Tol_PassForm.h"
#include "features/pets/PetStoreForm.h"
#include "features/pets/cs_PetListForm.h"
#include "hud/TalkForm.h"
#include "ui/MessageForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/FrameText.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/pets/PetsState.h"
#include "features/mall/MallState.h"
#include "hud/HudState.h"

namespace {

struct PetShopRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    // An account without a pet: the keeper sells only to one.
    Login("stores", "stores1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    // The account's pass-code challenge comes first: the player types it back.
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolPassForm) && SessionSlot(&TMallState::wb_TolPassForm)->Visible; }));
    ClickOn(SessionSlot(&TMallState::wb_TolPassForm)->Editor);
    Type(SessionSlot(&TMallState::wb_TolPassForm)->FChallenge);
    Key(VK_RETURN);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolPassForm) == nullptr; }));
    // The list of the goods to withdraw that the entry brought waited under the
    // challenge; the player closes it.
    ASSERT_NO_FATAL_FAILURE(CloseTheListThatWaits());
  }

  // Clicks the keeper and answers his question with reply Index.
  void AskKeeper(int Index) {
    const Twb_NPC* keeper = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !keeper; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "Q宝店主") keeper = n;
    ASSERT_NE(keeper, nullptr);
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(keeper->FX + 96, keeper->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(keeper->FX - wb_MapCtrl->FViewX, keeper->FY - wb_MapCtrl->FViewY - 30);
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm) && SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    ASSERT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplyCount, 4);
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Index)];
    Click(r.Left + 4, r.Top + 4);
    Frames(2);
  }
};

TEST_F(PetShopRoad, TheKeepersShopSellsAPetThatFollows) {
  ASSERT_EQ(wb_Role1->GetPetKind(), 0);
  AskKeeper(0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_PetStoreForm) != nullptr && SessionSlot(&TPetsState::wb_PetStoreForm)->Visible; }));
  Tcs_PetStoreForm* shop = SessionSlot(&TPetsState::wb_PetStoreForm);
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
  Frames(5);

  // Boarded with the keeper: it no longer follows.
  AskKeeper(1);
  ASSERT_TRUE(Until([] { return wb_Role1->FPetOut == 0; })) << "the server's boarding answer";
  EXPECT_EQ(wb_Role1->GetPetKind(), 0);
  ASSERT_TRUE(Until([] { return !wb_ManManager->FOwnMan->FPet; })) << "the pet left the character's side";
  ASSERT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "寄养Q宝成功!");
  ClickOn(wb_MessageForm->OKButton);
  ASSERT_TRUE(Until([] { return !wb_MessageForm->Visible; }));

  // The boarded list shows it, boarded today: no days, no fee; Collect brings it back.
  AskKeeper(2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_PetListForm) != nullptr && SessionSlot(&TPetsState::wb_PetListForm)->Visible; }));
  Tcs_PetListForm& list = *SessionSlot(&TPetsState::wb_PetListForm);
  EXPECT_EQ(list.FInUse, 1);
  EXPECT_EQ(list.CurrentDays(), 0);
  // The fee stands beside its label; the boarded pet's figure is the one shown.
  Frames(2);
  EXPECT_TRUE(ProbeText(host.FrontBuffer(), list.Left + 280, list.Top + 115, "领取金额", 0xFFE0).Shown());
  EXPECT_TRUE(ProbeText(host.FrontBuffer(), list.Left + 360, list.Top + 115, "0", 0xFFFF).Shown());
  ASSERT_GT(list.FFigure, 0);
  // The boarded pet walks in place at the list's figure spot: without its figure the
  // spot is the bare window.
  const std::vector<uint16_t> shown = host.FrontBuffer();
  const int32_t figure = list.FFigure;
  list.FFigure = 0;
  Frames(1);
  int figurePixels = 0;
  for (int y = list.Top + 120; y < list.Top + 260; ++y)
    for (int x = list.Left + 320; x < list.Left + 430; ++x)
      figurePixels += shown[static_cast<size_t>(y) * 800 + x] != host.FrontBuffer()[static_cast<size_t>(y) * 800 + x];
  EXPECT_GT(figurePixels, 100);
  list.FFigure = figure;
  ClickOn(list.FCollect);
  EXPECT_FALSE(list.Visible);
  ASSERT_TRUE(Until([] { return wb_Role1->GetPetKind() == 52006; })) << "the collected pet follows again";
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->FPet != nullptr; }));
}

}  // namespace
