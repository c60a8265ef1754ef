// The strong box and the advanced repair as a player meets them, the whole client on
// the headless host against the demo's local game server, by pointer and keys: the
// strong-box keeper's replies rent a box with a typed code, open the storage window
// (a left click stores one crystal for its fee, a right click asks how many and stores
// the rest) and end the rent; the repair tool's click on the own figure opens the
// repair window, where the damaged sword and a crystal are dragged in and the repair
// confirmed.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/trade/StrongBoxForms.h"
#include "features/trade/Wix_HighLevelSkillRepair.h"
#include "fixtures/demo/trade/TradeDemo.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "hud/TalkForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "items/ItemInfoForm.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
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
#include "world/Wix_HighLevelSkill.h"
#include "features/trade/TradeState.h"
#include "hud/HudState.h"

namespace {

struct StrongBoxRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("strongbox", "strongbox1"));
  }
  bool Noticed(const std::string& text) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == text) return true;
    return false;
  }
  int Carried(uint16_t item) const {
    int n = 0;
    for (int s = 1; s <= 4; ++s)
      for (int32_t i = 0; i < UsedOf(wb_Role1->Bag(s)); ++i) n += wb_Role1->Bag(s).Entries[static_cast<size_t>(i)].Item == item;
    return n;
  }
  // The keeper's question, and its reply Reply.
  void AskTheKeeper(int Reply) {
    const Twb_NPC* keeper = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !keeper; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "保险箱管理员") keeper = n;
    ASSERT_NE(keeper, nullptr);
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(keeper->FX + 96, keeper->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(keeper->FX - wb_MapCtrl->FViewX, keeper->FY - wb_MapCtrl->FViewY - 30);
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    ASSERT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplyCount, 3);
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
  }
  // The code window, the code typed and Enter pressed.
  void EnterCode(uint8_t Mode, const std::string& Code) {
    ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_ApplyStrongBox) && SessionSlot(&TTradeState::wb_ApplyStrongBox)->Visible; }, 100));
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ApplyStrongBox)->FMode, Mode);
    Type(Code);
    Key(VK_RETURN);
    Frames(5);
  }
  // The storage window's slot showing Item, its page chosen by its tab.
  const Twix_ItemImageForStrongBox* StorageSlotOf(uint16_t Item) {
    Twix_SaveStuffForm& w = *SessionSlot(&TTradeState::wb_SaveStuffForm);
    for (int s = 1; s <= 4; ++s) {
      ClickOn(w.FTabs[static_cast<size_t>(s - 1)]);
      for (const Twix_ItemImageForStrongBox* slot : w.FSlots) {
        const int32_t index = w.EntryIndexOf(*slot);
        if (index >= 0 && wb_Role1->Bag(s).Entries[static_cast<size_t>(index)].Item == Item) return slot;
      }
    }
    return nullptr;
  }
  void Drag(const Twb_GrBasic* From, const Twb_GrBasic* To) {
    const TPoint a = From->ScreenOrigin(), b = To->ScreenOrigin();
    MoveTo(a.X + 18, a.Y + 18);
    Push(THostEventKind::MouseDown, a.X + 18, a.Y + 18);
    Frames(2);
    MoveTo(b.X + 18, b.Y + 18);
    Push(THostEventKind::MouseUp, b.X + 18, b.Y + 18);
    Frames(2);
  }
  // The cell of a bag grid that shows Item: its tab chosen, scrolled down to its row.
  const TOzm_GridImage* GridCellOf(TOzm_Grid& Grid, uint16_t Item) {
    for (size_t t = 0; t < Grid.ItemLists.size(); ++t) {
      const auto& list = Grid.ItemLists[t];
      int32_t at = -1;
      for (size_t i = 0; i < list.size() && at < 0; ++i)
        if (list[i].ItemNo == Item && list[i].State == 1) at = static_cast<int32_t>(i);
      if (at < 0) continue;
      ClickOn(Grid.TabButtons[t]);
      Frames(2);
      const int32_t columns = static_cast<int32_t>(Grid.Cells.size()), rows = static_cast<int32_t>(Grid.Cells[0].size());
      for (int guard = 0; guard < 100 && at / columns - Grid.FirstRows[t] >= rows; ++guard) {
        ClickOn(Grid.ScrollBar->DownButton);
        Frames(15);
      }
      return Grid.Cells[static_cast<size_t>(at % columns)][static_cast<size_t>(at / columns - Grid.FirstRows[t])];
    }
    return nullptr;
  }
};

TEST_F(StrongBoxRoad, TheKeeperRentsABoxStoresIntoItAndEndsTheRent) {
  AskTheKeeper(0);
  EnterCode(Twix_ApplyStrongBox::kApply, "abc123");
  ASSERT_TRUE(Until([&] { return Logged("strong box rented with a code of 6 bytes"); }));
  ASSERT_TRUE(Until([] { return wb_Role1->FMoney == 500'000; }, 50)) << wb_Role1->FMoney;
  EXPECT_TRUE(SessionSlot(&TWorldState::wb_HighLevelSkill)->FHasStrongBox);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ApplyStrongBox), nullptr);

  // A left click stores one crystal for its fee.
  AskTheKeeper(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SaveStuffForm) && SessionSlot(&TTradeState::wb_SaveStuffForm)->Visible; }, 100));
  ASSERT_EQ(Carried(fixtures::DemoRepairCrystal), 3);
  const Twix_ItemImageForStrongBox* slot = StorageSlotOf(fixtures::DemoRepairCrystal);
  ASSERT_NE(slot, nullptr);
  // The cell describes its item once the mouse has rested on it 400 ms, and the
  // description goes when the mouse leaves.
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemInfoForm), nullptr);
  const TPoint at = slot->ScreenOrigin();
  MoveTo(at.X + 10, at.Y + 10);
  Frames(1);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  Frames(16);
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->ItemNo, fixtures::DemoRepairCrystal);
  MoveTo(at.X - 60, at.Y - 60);
  Frames(2);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  ClickOn(slot);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 100));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "日系3级修复晶 此物品储存的费用共要10元请问您愿意储存吗");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Carried(fixtures::DemoRepairCrystal) == 2; }, 100));
  EXPECT_EQ(wb_Role1->FMoney, 499'990u);

  // A right click asks how many and stores the two left.
  slot = StorageSlotOf(fixtures::DemoRepairCrystal);
  ASSERT_NE(slot, nullptr);
  const TPoint o = slot->ScreenOrigin();
  RightClick(o.X + 18, o.Y + 18, 10);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 100));
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入日系3级修复晶  请输入数量 1..2");
  Type("2");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 100));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "日系3级修复晶 此物品储存的费用共要20元请问您愿意储存吗");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Carried(fixtures::DemoRepairCrystal) == 0; }, 100));
  ClickOn(SessionSlot(&TTradeState::wb_SaveStuffForm)->FClose);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SaveStuffForm) == nullptr; }, 30));

  // The third reply asks for the code that ends the rent.
  AskTheKeeper(2);
  EnterCode(Twix_ApplyStrongBox::kStopRenting, "abc123");
  ASSERT_TRUE(Until([&] { return Logged("the strong box's rent ended"); }));
  EXPECT_FALSE(Logged("(wrong code)"));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(StrongBoxRoad, TheRepairToolOpensTheRepairWindowForTheOwnSword) {
  // The tool from the bag, then a click on the own figure.
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 30));
  const TOzm_GridImage* tool = GridCellOf(*SessionSlot(&TItemsState::wb_ItemForm)->Grid, fixtures::DemoRepairTool);
  ASSERT_NE(tool, nullptr);
  const TPoint t = tool->ScreenOrigin();
  RightClick(t.X + 18, t.Y + 18, 5);
  EXPECT_EQ(wb_Cursor->Kind, 6) << "the tool waits for the figure to repair with";
  if (SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(wb_SysButtons[2]);
  Frames(5);
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  Click(own.GetX() - wb_MapCtrl->FViewX, own.GetY() - wb_MapCtrl->FViewY - 30);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_HighLevelSkillRepair) && SessionSlot(&TTradeState::wb_HighLevelSkillRepair)->Visible; }, 100))
      << "the repair window opens";
  Twix_HighLevelSkillRepair& w = *SessionSlot(&TTradeState::wb_HighLevelSkillRepair);

  const TOzm_GridImage* sword = GridCellOf(*w.FBackGrid, fixtures::DemoDamagedSword);
  ASSERT_NE(sword, nullptr);
  Drag(sword, w.FCell->Cells[0][0]);
  ASSERT_TRUE(Until([&] { return Logged("repair: the item"); }, 50));
  EXPECT_EQ(w.CrystalHint(), "每一颗修复晶能修复1成 修复此物品需日系3级修复晶");

  const TOzm_GridImage* crystal = GridCellOf(*w.FBackGrid, fixtures::DemoRepairCrystal);
  ASSERT_NE(crystal, nullptr);
  Drag(crystal, w.FCrystalGrid->Cells[0][0]);
  ASSERT_TRUE(Until([&] { return Logged("repair: a crystal added"); }, 50));

  ClickOn(w.FConfirm);
  ASSERT_TRUE(Until([&] { return Noticed("对方已同意要你修复"); }, 100));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_HighLevelSkillRepair), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
