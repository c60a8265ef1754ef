// The pet's back-pack, money, skill and errand windows as a player uses them, the whole
// client on the headless host against the local game server in this process, by
// pointer and key events only: the sad pet is fed until it is willing, its back-pack
// gives the sword back to the bag and takes it again (each confirmed to the server and
// settled by its answer), the purse puts money on the pet, and the skill window sends
// the pet to buy a good, whose errand the server starts and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ErrorLogCapture.h"
#include "features/pets/PetBankForm.h"
#include "features/pets/PetErrandForm.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetSkillForm.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TabButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "features/pets/PetsState.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kPetRoadSword = 10002;

struct PetWindowsRoad : TDemoServerClient {
  TErrorLogCapture logs;

  int SeenFrom(size_t From, const std::string& Prefix) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i)
      n += server->Seen()[i].Message.starts_with(Prefix) ? 1 : 0;
    return n;
  }
  bool Noticed(const std::string& Text) const {
    return std::any_of(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                       [&](const Twb_NoteForm::TNotice& n) { return n.Text == Text; });
  }
  bool PetCarriesSword() const {
    return std::any_of(SessionValue(&TWorldState::wb_PetItems).FGridA.begin(), SessionValue(&TWorldState::wb_PetItems).FGridA.end(),
                       [](const TPetItem& e) { return e.Item == kPetRoadSword; });
  }
  void RunPetCommand() {
    ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
    for (int tab = 1; tab <= Twb_CommandForm::kTabs; ++tab) {
      ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
      for (const auto& column : wb_CommandForm->FButtons)
        for (const Twb_CommandButton* b : column)
          if (b && b->FCode == 2017) return ClickOn(b);
    }
    FAIL() << "no tab holds the pet command";
  }
  void OpenStatus() {
    ASSERT_NO_FATAL_FAILURE(RunPetCommand());
    ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetForm) && SessionSlot(&TPetsState::wb_PetForm)->Visible; }, 100));
    Frames(3);
  }
  void OpenBank() {
    ASSERT_NO_FATAL_FAILURE(OpenStatus());
    ClickOn(SessionSlot(&TPetsState::wb_PetForm)->FStorage);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetBankForm) && SessionSlot(&TPetsState::wb_PetBankForm)->Visible; }, 30));
    Frames(3);
  }
};

TEST_F(PetWindowsRoad, TheBackPackThePurseAndABuyingErrand) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_ManManager->FOwnMan->FPet && wb_Role1->GetPetKind() != 0; }));
  ASSERT_TRUE(Until([&] { return PetCarriesSword() && wb_Role1->GetPetMoney() == 500; }));
  Frames(20);

  // The pet is sad: fed, it cheers up (its record says so).
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetGrowthPoints() == 3; }, 50));
  const Tcs_PetItemImage* feed = SessionSlot(&TPetsState::wb_PetForm)->FSlots[0];
  RightClick(feed->ScreenOrigin().X + 18, feed->ScreenOrigin().Y + 18, 5);
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetMood() >= 50; }, 50));
  ClickOn(SessionSlot(&TPetsState::wb_PetForm)->FCloseButton);
  ASSERT_TRUE(Until([&] { return !SessionSlot(&TPetsState::wb_PetForm) || !SessionSlot(&TPetsState::wb_PetForm)->Visible; }, 30));

  // The sword back to the bag: moved at once, sent on confirm, settled by the answer.
  const int32_t swords = wb_Role1->CountBagItem(kPetRoadSword);
  ASSERT_NO_FATAL_FAILURE(OpenBank());
  ClickOn(SessionSlot(&TPetsState::wb_PetBankForm)->FPetSlotImages[0]);
  EXPECT_EQ(wb_Role1->CountBagItem(kPetRoadSword), swords + 1);
  size_t before = server->Seen().size();
  ClickOn(SessionSlot(&TPetsState::wb_PetBankForm)->FConfirm);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, std::string("\x97\x1D\x12\x27\x00\x00\x00", 7)) == 1; }, 30));
  ASSERT_TRUE(Until([&] { return !PetCarriesSword(); }, 30));
  EXPECT_EQ(wb_Role1->CountBagItem(kPetRoadSword), swords + 1);
  EXPECT_TRUE(Noticed("已成功从宠物身上取回物品"));

  // And onto the pet again, from the tab that holds it.
  ASSERT_NO_FATAL_FAILURE(OpenBank());
  Tqor_PetBankForm& bank = *SessionSlot(&TPetsState::wb_PetBankForm);
  const int section = Twb_Role::SectionOfItem(kPetRoadSword);
  ASSERT_GE(section, 1);
  ASSERT_LE(section, 4);
  ClickOn(bank.FTabs[static_cast<size_t>(section - 1)]);
  const TRoleBagSection& bag = wb_Role1->Bag(section);
  int32_t at = -1;
  for (int32_t i = UsedOf(bag) - 1; i >= 0 && at < 0; --i)
    if (bag.Entries[static_cast<size_t>(i)].Item == kPetRoadSword) at = i;
  ASSERT_GE(at, 0);
  ASSERT_LT(at, 20) << "the first four rows show it";
  Frames(2);
  ClickOn(bank.FBagSlots[static_cast<size_t>(at)]);
  EXPECT_EQ(wb_Role1->CountBagItem(kPetRoadSword), swords);
  before = server->Seen().size();
  ClickOn(bank.FConfirm);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, std::string("\x97\x1C\x12\x27", 4)) == 1; }, 30));
  ASSERT_TRUE(Until([&] { return PetCarriesSword(); }, 30));
  EXPECT_EQ(wb_Role1->CountBagItem(kPetRoadSword), swords);

  // The purse: 100 taels onto the pet.
  ASSERT_NO_FATAL_FAILURE(OpenBank());
  Click(428, 88);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetMoneyForm) && SessionSlot(&TPetsState::wb_PetMoneyForm)->Visible; }, 30));
  Type("100");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetMoney() == 600; }, 50));
  EXPECT_TRUE(Noticed("宠物金额存取成功"));
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetMoneyForm), nullptr);
  ClickOn(SessionSlot(&TPetsState::wb_PetBankForm)->FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetBankForm) == nullptr; }, 30));

  // The skill window: the buying row opens the buying errand; a good, then send.
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  ClickOn(SessionSlot(&TPetsState::wb_PetForm)->FSkills);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetSkillForm) && SessionSlot(&TPetsState::wb_PetSkillForm)->Visible; }, 30));
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetSkillForm)->FLevel[1], 15) << "30 points of buying";
  Click(SessionSlot(&TPetsState::wb_PetSkillForm)->Left + 20, SessionSlot(&TPetsState::wb_PetSkillForm)->Top + 141 + 6);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetLifeSkillForm) && SessionSlot(&TPetsState::wb_PetLifeSkillForm)->Visible; }, 30));
  Tqor_PetLifeSkillForm& errand = *SessionSlot(&TPetsState::wb_PetLifeSkillForm);
  EXPECT_EQ(errand.FPage, 0);
  const uint16_t good = errand.FGoods[0].Item;
  ASSERT_NE(good, 0);
  Frames(2);
  Click(errand.Left + 68 + 18, errand.Top + 106 + 18);
  Frames(2);
  EXPECT_EQ(errand.FChosenCount, 1);
  before = server->Seen().size();
  wb_NoteForm->FMessages.clear();
  ClickOn(errand.FSend);
  const std::string request = std::string("\x97\x1E\x02", 3) + static_cast<char>(good & 0xFF) + static_cast<char>(good >> 8);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, request) == 1; }, 30));
  EXPECT_TRUE(Noticed("Q宝帮忙购买物品中...."));
  ASSERT_TRUE(Until([&] { return Noticed("Q宝购买物品回来了。"); }, 50));
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetLifeSkillForm), nullptr);
  EXPECT_EQ(wb_Role1->GetPetMoney(), 570) << "the server's price";
  EXPECT_FALSE(wb_ManManager->FOwnMan->FPet->OnErrand()) << "the answer ends the errand";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
