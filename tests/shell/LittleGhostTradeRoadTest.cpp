// The little ghost and the secure trade as a player uses them, the whole client on the
// headless host against the local game server in this process, by pointer and key
// events only. The ghost: the bag's right button on the ghost's item asks for a name,
// the name typed goes to the server, whose answer names the pet and sends its values;
// the item then shows its window with the stage's fodder, and a click on the fodder
// feeds it. The trade: the command panel's trade command and a click on a lone walker
// ask him to trade; his goods come onto the table, a fish dragged out of the bag goes
// onto the own side when the server echoes it, money typed into the prompt leaves the
// purse when the server acknowledges it, and confirm, the final yes and the server's
// completion bring the walker's goods into the bag. The pet trade: the pet-trade command
// and a click on the same walker open the trade with the own pet offered; he offers
// money and a fish and confirms, the own confirmation completes it: the pet goes, the
// money and the fish come in.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/pets/B_DevilForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "features/trade/SC_PlayerTradeItemForm.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "ui/kits/TB_ItemGrid.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "features/trade/TradeState.h"
#include "features/pets/PetsState.h"

namespace {

// The pedlar the demo's trade account finds beside the start, in no party.
constexpr uint32_t kTrader = 20003;

struct LittleGhostTradeRoad : TDemoServerClient {
  TErrorLogCapture logs;

  int SeenFrom(size_t From, const std::string& Prefix) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Message.starts_with(Prefix) ? 1 : 0;
    return n;
  }
  void Enter(const char* Account = "demo", const char* Password = "demo1") {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs(Account, Password, 20));
  }
  // The bag's third page with the cell of the item's first entry in view.
  TOzm_GridImage* BagCellOf(uint16_t Item) {
    if (!SessionSlot(&TItemsState::wb_ItemForm) || !SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(wb_SysButtons[2]);
    TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
    ClickOn(grid.TabButtons[2]);
    Frames(15);
    const auto& list = grid.ItemLists[2];
    int32_t at = -1;
    for (size_t i = 0; i < list.size() && at < 0; ++i)
      if (list[i].ItemNo == Item) at = static_cast<int32_t>(i);
    if (at < 0) return nullptr;
    const int32_t columns = static_cast<int32_t>(grid.Cells.size()), rows = static_cast<int32_t>(grid.Cells[0].size());
    for (int guard = 0; guard < 100 && at / columns - grid.FirstRows[2] >= rows; ++guard) {
      ClickOn(grid.ScrollBar->DownButton);
      Frames(15);
    }
    const int32_t row = at / columns - grid.FirstRows[2];
    if (row < 0 || row >= rows) return nullptr;
    return grid.Cells[static_cast<size_t>(at % columns)][static_cast<size_t>(row)];
  }
  // The command panel's command of Code, on whichever tab holds it.
  void RunCommand(int Code) {
    // A command that only gave a notice leaves the panel open.
    if (!wb_CommandForm || !wb_CommandForm->Visible) ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
    for (int tab = 1; tab <= Twb_CommandForm::kTabs; ++tab) {
      ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
      for (const auto& column : wb_CommandForm->FButtons)
        for (const Twb_CommandButton* b : column)
          if (b && b->FCode == Code) return ClickOn(b);
    }
    FAIL() << "no tab holds command " << Code;
  }
  void RightClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    RightClick(o.X + w->Width / 2, o.Y + w->Height / 2, 5);
  }
};

TEST_F(LittleGhostTradeRoad, TheGhostIsNamedShownAndFed) {
  Enter();
  TOzm_GridImage* ghost = BagCellOf(TB_DevilForm::kGhostItem);
  ASSERT_NE(ghost, nullptr);
  RightClickOn(ghost);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入小鬼的名称(最大五个中文字或十个英文字)");
  size_t from = server->Seen().size();
  Type("Gui");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return SeenFrom(from, "\x97\x28Gui") == 1; }, 20));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_DevilForm) && !SessionSlot(&TPetsState::wb_DevilForm)->FUnnamed && SessionSlot(&TPetsState::wb_DevilForm)->FHunger == 12; }, 50));
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FName, "Gui");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm)->FStageText, "魂胎期");

  // Named: the item shows the window with the two pieces of the first stage's fodder.
  ghost = BagCellOf(TB_DevilForm::kGhostItem);
  ASSERT_NE(ghost, nullptr);
  RightClickOn(ghost);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_DevilForm)->Visible; }, 20));
  TB_DevilForm& form = *SessionSlot(&TPetsState::wb_DevilForm);
  ASSERT_EQ(form.FGrid->Count(), 2);
  const TRect cell = form.FGrid->Cells[0];
  from = server->Seen().size();
  Click(form.Left + cell.Left + 16, form.Top + cell.Top + 16);
  ASSERT_TRUE(Until([&] { return SeenFrom(from, "\x97\x2B") == 1; }, 20));
  EXPECT_EQ(form.FGrid->Count(), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(46012), 1);
  ASSERT_TRUE(Until([&] { return form.FHunger == 24; }, 50)) << "fed, the pet is full";
  ClickOn(form.FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_DevilForm) == nullptr; }, 20));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(LittleGhostTradeRoad, ATradeWithALoneWalker) {
  Enter("trade", "trade1");
  Twb_Man* trader = nullptr;
  ASSERT_TRUE(Until([&] { return (trader = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(kTrader))) != nullptr; }));
  // The player's secure-trade switch, as the settings window sets it.
  wb_GameSet->FOptions[67] = 1;
  const uint32_t purse = wb_Role1->FMoney;
  const int32_t fish = wb_Role1->CountBagItem(20101);
  RunCommand(8004);
  size_t from = server->Seen().size();
  for (int tries = 0; tries < 5 && !SessionSlot(&TTradeState::wb_PlayerTradeHandle); ++tries) {
    Click(trader->FX - wb_MapView->FViewX, trader->FY - wb_MapView->FViewY - 30);
    Until([&] { return SessionSlot(&TTradeState::wb_PlayerTradeHandle) != nullptr; }, 20);
  }
  ASSERT_NE(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  EXPECT_EQ(SeenFrom(from, std::string("\x1C\x01\x01", 3)), 1);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerCoins == 3; }, 20));
  TSC_PlayerTradeHandle& trade = *SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  TSC_PlayerTradeItemForm& form = *SessionSlot(&TTradeState::wb_PlayerTradeItemForm);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(trade.FPartnerName, "货郎");
  EXPECT_EQ(trade.FPartnerCount, 1);
  EXPECT_EQ(trade.FPartnerMoney, 200u);
  EXPECT_EQ(trade.FPartnerPoints, 5);

  // Money typed into the prompt leaves the purse when the server acknowledges it.
  ClickOn(form.FMoney);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
  Type("100");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return trade.FOwnMoneyAcknowledged == 100; }, 20));
  EXPECT_EQ(wb_Role1->FMoney, purse - 100);

  // The final yes: the walker's money and goods come in.
  ClickOn(form.FConfirm);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你确认要完成此交易吗？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TTradeState::wb_PlayerTradeHandle) == nullptr; }, 30));
  EXPECT_EQ(wb_Role1->FMoney, purse - 100 + 200);
  EXPECT_EQ(wb_Role1->CountBagItem(20101), fish + 1);
  Frames(5);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeItemForm), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(LittleGhostTradeRoad, APetTradeWithALoneWalker) {
  Enter("trade", "trade1");
  Twb_Man* trader = nullptr;
  ASSERT_TRUE(Until([&] { return (trader = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(kTrader))) != nullptr; }));
  ASSERT_TRUE(Until([&] { return wb_ManManager->FOwnMan->FPet != nullptr; })) << "her pet follows her";
  const uint16_t pet = static_cast<uint16_t>(wb_Role1->GetPetKind());
  ASSERT_NE(pet, 0);
  const uint32_t purse = wb_Role1->FMoney;
  const int32_t fish = wb_Role1->CountBagItem(20101);

  // The switch is off: the command says so and arms nothing.
  wb_GameSet->FOptions[kOptionPetTrade] = 0;
  RunCommand(2018);
  Frames(2);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetTradeForm), nullptr);
  // The player's pet-trade switch, as the settings window sets it.
  wb_GameSet->FOptions[kOptionPetTrade] = 1;
  RunCommand(2018);
  const size_t from = server->Seen().size();
  for (int tries = 0; tries < 5 && !(SessionSlot(&TPetsState::wb_PetTradeForm) && SessionSlot(&TPetsState::wb_PetTradeForm)->Visible); ++tries) {
    Click(trader->FX - wb_MapView->FViewX, trader->FY - wb_MapView->FViewY - 30);
    Until([&] { return SessionSlot(&TPetsState::wb_PetTradeForm) != nullptr && SessionSlot(&TPetsState::wb_PetTradeForm)->Visible; }, 20);
  }
  ASSERT_TRUE(SessionSlot(&TPetsState::wb_PetTradeForm) != nullptr && SessionSlot(&TPetsState::wb_PetTradeForm)->Visible);
  EXPECT_EQ(SeenFrom(from, std::string("\x97\x15\x23\x4E\x00\x00", 6)), 1) << "the pedlar's id, 20003";
  Tcs_PetTradeForm& form = *SessionSlot(&TPetsState::wb_PetTradeForm);
  EXPECT_EQ(form.FSide, 1) << "the owner's side";
  ASSERT_TRUE(Until([&] { return form.FPartnerConfirmed == 1; }, 30));
  EXPECT_EQ(form.FMoney, 800u);
  ASSERT_EQ(form.FPets.size() > 0 ? form.FPets[0].Item : 0, pet) << "the own pet offered";
  EXPECT_EQ(form.ItemCount(), 1) << "the pedlar's fish";
  // The owner offers no money.
  ClickOn(form.FMoneyButton);
  EXPECT_FALSE(wb_TextInputForm->Visible);

  ClickOn(form.FConfirm);
  ASSERT_TRUE(Until([&] { return !form.Visible; }, 30));
  ASSERT_TRUE(Until([&] { return wb_Role1->GetPetKind() == 0 && wb_ManManager->FOwnMan->FPet == nullptr; }, 30));
  EXPECT_EQ(wb_Role1->FMoney, purse + 800);
  EXPECT_EQ(wb_Role1->CountBagItem(20101), fish + 1);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
