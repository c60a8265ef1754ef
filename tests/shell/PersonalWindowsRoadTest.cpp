// The personal windows as a player meets them, the whole client on the headless host
// against the demo's local game server, by pointer and keys: the stable keeper's
// horses paged and one collected for the fee; the own horse renamed from its options;
// a costume scroll used from the bag, its figure chosen and the scroll spent.
#include <gtest/gtest.h>

#include <string>

#include "features/pets/CostumeListForm.h"
#include "features/pets/HorseForms.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ErrorLogCapture.h"
#include "support/TestLogs.h"
#include "ui/Button.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/pets/PetsState.h"

namespace {

constexpr uint16_t kCostumeScroll = 58014;

struct PersonalWindowsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  // The NPC of that name, the own figure put beside it and the view on it, clicked.
  void ClickNpc(const std::string& Name) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) npc = n;
    ASSERT_NE(npc, nullptr) << Name;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  }
};

TEST_F(PersonalWindowsRoad, TheStableKeepersHorseIsCollectedForItsFee) {
  EnterWorldAs("stable", "stable1");
  Twb_Man& own = *wb_ManManager->FOwnMan;
  ASSERT_EQ(own.FHorse, nullptr) << "the account keeps no horse";
  ClickNpc("马夫");
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_HorseForm) && SessionSlot(&TPetsState::wb_HorseForm)->Visible; }));
  Twb_HorseForm& stable = *SessionSlot(&TPetsState::wb_HorseForm);
  EXPECT_EQ(stable.FCount, 3);
  EXPECT_EQ(stable.FHorses[0].Name, "踏雪");
  ClickOn(stable.FNextButton);
  ClickOn(stable.FNextButton);
  Frames(2);
  EXPECT_EQ(stable.FShown, 2);
  EXPECT_EQ(stable.FHorses[2].Name, "赤焰");
  ClickOn(stable.FCollectButton);
  ASSERT_TRUE(Until([&] { return own.FHorse != nullptr; }));
  EXPECT_EQ(Seen("SendHorseBuy"), 1);
  EXPECT_TRUE(Logged("the horse of stable slot 3 is collected"));
  EXPECT_EQ(own.FHorse->GetName(), "赤焰");
  // The fee of 1,000 from the 5,000 carried.
  ASSERT_TRUE(Until([] { return OwnMoney() == 4'000; }));
  ASSERT_TRUE(Until([&] { return !stable.Visible; }, 30)) << "collecting hides the window";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(PersonalWindowsRoad, TheOwnHorseIsRenamedFromItsOptions) {
  EnterWorldAs("demo", "demo1");
  Twb_Man& own = *wb_ManManager->FOwnMan;
  ASSERT_NE(own.FHorse, nullptr);
  Frames(20);
  // The pointer over the horse's picture, then its right button.
  const Twb_Horse* horse = own.FHorse.get();
  int32_t x = 0, y = 0;
  for (int32_t dy = 0; dy <= 80 && wb_MenuHandler->Hover != horse; dy += 4) {
    x = horse->FX - wb_MapCtrl->FViewX;
    y = horse->FY - wb_MapCtrl->FViewY - dy;
    MoveTo(x, y);
    Frames(1);
  }
  ASSERT_EQ(wb_MenuHandler->Hover, horse) << "the pointer finds the horse";
  RightClick(x, y);
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_HorseNameForm) && SessionSlot(&TPetsState::wb_HorseNameForm)->Visible; }, 30));
  ClickOn(SessionSlot(&TPetsState::wb_HorseNameForm)->FOkButton);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 30));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入新名字");
  Type("abc");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("the horse is renamed abc"); }));
  EXPECT_EQ(Seen("SendHorseCode01"), 1);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TPetsState::wb_HorseNameForm)->Visible; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(PersonalWindowsRoad, ACostumeScrollChoosesAFigureAndIsSpent) {
  EnterWorldAs("demo", "demo1");
  ASSERT_EQ(wb_Role1->CountBagItem(kCostumeScroll), 1);
  UseFromBag(kCostumeScroll);
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_CutBBInfoForm) && SessionSlot(&TPetsState::wb_CutBBInfoForm)->Visible; }, 30));
  Twix_CutBBInfoForm& costumes = *SessionSlot(&TPetsState::wb_CutBBInfoForm);
  EXPECT_EQ(costumes.FList, 3);
  const TRect second = costume::EntryBand(3, 2);
  Click(costumes.Left + second.Left + 3, costumes.Top + second.Top + 3);
  EXPECT_EQ(costumes.FChosen, 2);
  Frames(10);  // the preview moves
  ClickOn(costumes.FOkButton);
  ASSERT_TRUE(Until([&] { return Seen("SendBagItemAction") == 1; }));
  EXPECT_EQ(wb_Role1->CountBagItem(kCostumeScroll), 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_CutBBInfoForm) == nullptr; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
