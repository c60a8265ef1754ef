// The house service rooms as a player reaches them, the whole client on the headless
// host against the local game server in this process: the jewel box, used from the
// bag and opened by the server, takes a jewel by a right click and a typed amount;
// the alchemy furnace from the item bar explains itself, lists its grades and refines
// a typed count, product after product as the server answers; the crystal furnace
// burns its two crystals; the porter's chest stores the bullets of one tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/houses/GoldStoveForm.h"
#include "features/houses/JewelBox.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/ServiceRoomsState.h"
#include "features/houses/StoneMaker.h"
#include "hud/ControlForm.h"
#include "hud/SysButton.h"
#include "hud/ShortCutImage.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/Ozm_Form.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/TabButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TextInputForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/houses/HousesState.h"

namespace {

constexpr uint16_t kJewelBox = 33250;
// The large storage box (大型置物箱), box 1 of the three.
constexpr uint16_t kStorageBox = 37123;

class ServiceRoomsRoad : public TDemoServerClient {
 protected:
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("rooms", "rooms1", 0));
  }
  // The item's cell of its own page of the bag window, right-clicked.
  void UseFromBag(uint16_t Item) {
    const int tab = Twb_Role::SectionOfItem(Item) - 1;
    ASSERT_GE(tab, 0);
    TDemoServerClient::UseFromBag(Item, static_cast<size_t>(tab));
  }
  // Types a count into the shared prompt and presses Enter.
  void Answer(std::string_view Count) {
    ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
    ClearField();
    Type(Count);
    Key(VK_RETURN);
  }
  std::vector<std::string> SeenOf(uint8_t Code, uint8_t Sub) const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen())
      if (r.Message.size() >= 2 && static_cast<uint8_t>(r.Message[0]) == Code && static_cast<uint8_t>(r.Message[1]) == Sub)
        out.push_back(r.Message);
    return out;
  }
};

TEST_F(ServiceRoomsRoad, TheJewelBoxTakesAJewelByARightClick) {
  EnterWorld();
  // The jewel box used from the bag: the server opens it (188/79) with three of the
  // jewel stored, and the box stays in the bag.
  UseFromBag(kJewelBox);
  EXPECT_EQ(SeenOf(0x0B, 0xE2).size(), 1u) << "one use of item 33250 (E2 81)";
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_JewelBox) && SessionSlot(&THousesState::wb_JewelBox)->Visible; }, 50));
  Twix_JewelBox& box = *SessionSlot(&THousesState::wb_JewelBox);
  EXPECT_EQ(box.FStoredRows, 1);
  EXPECT_EQ(box.FTable[0].Count, 3);
  EXPECT_EQ(wb_Role1->CountBagItem(59201), 4);
  const TOzm_GridImage* cell = box.FGrid->Cells[0][0];
  const TPoint o = cell->ScreenOrigin();
  RightClick(o.X + 18, o.Y + 18);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入翡翠  请输入数量 1..2");
  Answer("2");
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_JewelBox) == nullptr; }, 50)) << "the box closes with the server's result";
  EXPECT_EQ(SeenOf(0x9E, 0x41), std::vector<std::string>{std::string("\x9E\x41\x41\xE7\x02", 5)});
  EXPECT_EQ(wb_Role1->CountBagItem(59201), 2);
  EXPECT_EQ(wb_Role1->CountBagItem(kJewelBox), 1);
}

TEST_F(ServiceRoomsRoad, TheFurnaceRefinesProductAfterProduct) {
  EnterWorld();

  // Without an alchemy kind the explanation is all there is.
  DragToItemBarAndUse(58256);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_ExplainForm) && SessionSlot(&THousesState::wb_ExplainForm)->Visible; }, 20));
  ClickOn(SessionSlot(&THousesState::wb_ExplainForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_ExplainForm) == nullptr; }, 20));
  EXPECT_EQ(SessionSlot(&THousesState::wb_GoldStoveForm), nullptr);

  // No server message of these rooms carries the character's alchemy: a tool refiner
  // of level 30 is the test's.
  ServiceRoomsState()->AlchemyKind = 1;
  wb_Role1->FAlchemyLevel = 30;
  DragToItemBarAndUse(58256);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_ExplainForm) && SessionSlot(&THousesState::wb_ExplainForm)->Visible; }, 20));
  ClickOn(SessionSlot(&THousesState::wb_ExplainForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_GoldStoveForm) && SessionSlot(&THousesState::wb_GoldStoveForm)->Visible; }, 20));

  ClickOn(SessionSlot(&THousesState::wb_GoldStoveForm)->FRefineButton);
  TOzm_Form* list = wb_OzmForm;
  ASSERT_TRUE(Until([&] { return list->Visible && list->FShown; }, 20));
  ASSERT_EQ(list->FRows.size(), 6u);
  EXPECT_EQ(list->FRows[0].Text, "第一级虚拟宝物");
  // Grade 2 of tool refining: two pines and three bluestones a product.
  const int32_t most = std::min(wb_Role1->CountBagItem(44151) / 2, wb_Role1->CountBagItem(44001) / 3);
  ASSERT_GE(most, 2);
  const TRect second = list->RowRect(2);
  Click(second.Left + 10, second.Top + 5);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt,
            "目前身上有" + std::to_string(most) + "份原料可以合成「二级虚拟器具」，你要系统自动帮你合成吗？");
  Answer("2");
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(61539) == 2; }, 100));
  EXPECT_EQ(SeenOf(0xA0, 0x1D).size(), 2u) << "the second product was asked after the first came";
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount, 0);
  EXPECT_EQ(wb_Cursor->Kind, 0) << "the order done, the cursor is the arrow again";
}

// A press on the map while the furnace's cursor works stops the refining: the stop
// request goes out, the cursor is the arrow again and no further product is asked for.
TEST_F(ServiceRoomsRoad, APressOnTheMapStopsTheRefining) {
  EnterWorld();
  ServiceRoomsState()->AlchemyKind = 1;
  wb_Role1->FAlchemyLevel = 30;
  DragToItemBarAndUse(58256);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_ExplainForm) && SessionSlot(&THousesState::wb_ExplainForm)->Visible; }, 20));
  ClickOn(SessionSlot(&THousesState::wb_ExplainForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_GoldStoveForm) && SessionSlot(&THousesState::wb_GoldStoveForm)->Visible; }, 20));
  ClickOn(SessionSlot(&THousesState::wb_GoldStoveForm)->FRefineButton);
  TOzm_Form* list = wb_OzmForm;
  ASSERT_TRUE(Until([&] { return list->Visible && list->FShown; }, 20));
  const TRect second = list->RowRect(2);
  Click(second.Left + 10, second.Top + 5);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
  Answer("2");
  ASSERT_EQ(wb_Cursor->Kind, 89) << "the furnace's cursor works";
  // Away from the windows: the right side of the map above the control panel.
  Click(760, 300);
  ASSERT_TRUE(Until([&] { return !SeenOf(0xA0, 0x1F).empty(); }, 20));
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount, 0);
  const size_t asked = SeenOf(0xA0, 0x1D).size();
  Frames(50);
  EXPECT_EQ(SeenOf(0xA0, 0x1D).size(), asked) << "no further product is asked for";
}

TEST_F(ServiceRoomsRoad, TheCrystalFurnaceBurnsItsCrystals) {
  EnterWorld();
  UseFromBag(45032);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_StoneMaker) && SessionSlot(&THousesState::wb_StoneMaker)->Visible; }, 20));
  Twix_StoneMaker& f = *SessionSlot(&THousesState::wb_StoneMaker);
  ClickOn(f.FStartButton);
  EXPECT_TRUE(SeenOf(0x9E, 0x4D).empty()) << "empty slots: nothing lit";
  // The crystals as the bag's drag would drop them (TODO: dragged from the bag window's
  // cells; the drop does not reach the furnace's slots yet).
  ASSERT_TRUE(f.FSlots[0]->OnItemIn(36031, 0, 1, 1, 0, ""));
  ASSERT_TRUE(f.FSlots[1]->OnItemIn(36051, 0, 1, 1, 0, ""));
  ClickOn(f.FStartButton);
  ASSERT_EQ(SeenOf(0x9E, 0x4D).size(), 1u);
  ASSERT_TRUE(Until([&] { return !SeenOf(0x9E, 0x4E).empty(); }, 300));
  EXPECT_EQ(SeenOf(0x9E, 0x4E), std::vector<std::string>{std::string("\x9E\x4E\xBF\x8C\xD3\x8C\x00\x00", 8)});
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(36031) == 0 && wb_Role1->CountBagItem(36051) == 0; }, 20));
  EXPECT_TRUE(f.FStartButton->Visible);
}

TEST_F(ServiceRoomsRoad, ThePortersChestStoresTheBulletsOfOneTag) {
  EnterWorld();
  // The large storage box used from the bag: its choice list's second row (存入) opens
  // the porter's chest for box 1.
  UseFromBag(kStorageBox);
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 20));
  EXPECT_EQ(wb_OzmForm->FTitle, "大型置物箱");
  const TRect store = wb_OzmForm->RowRect(2);
  Click(store.Left + 10, store.Top + 5);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_QorSaveStuffForm) && SessionSlot(&THousesState::wb_QorSaveStuffForm)->Visible; }, 20));
  Tqor_SaveStuffForm& chest = *SessionSlot(&THousesState::wb_QorSaveStuffForm);
  ClickOn(chest.FTabButtons[2]);
  EXPECT_EQ(chest.FTab, 3);
  // Find the first bullet among the section's cells.
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  int32_t first = -1;
  for (int32_t i = 0; i < bag.Used && first < 0; ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == 58214) first = i;
  ASSERT_GE(first, 0);
  // Its row scrolled into the top of the chest's cells by the bar's down arrow.
  const Twb_ScrollBar& bar = *chest.FScrollBar;
  for (int guard = 0; guard < 20 && bar.Position < first / 5; ++guard) {
    const TPoint b = bar.ScreenOrigin();
    Click(b.X + 4 + bar.ArrowWidth / 2, b.Y + bar.Height - 4 - bar.ArrowHeight / 2);
  }
  ASSERT_EQ(bar.Position, first / 5);
  const Tqor_ItemImageForStrongBox* cell = chest.FCells[static_cast<size_t>(first % 5)];
  const TPoint o = cell->ScreenOrigin();
  RightClick(o.X + 18, o.Y + 18);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入子弹  请输入数量 1..3");
  Answer("3");
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }, 20));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(58214) == 0; }, 50));
  EXPECT_EQ(SeenOf(0x31, 0x79), std::vector<std::string>{std::string("\x31\x79\x01\x66\xE3\x00\x00\xC8\x03\x00", 10)});
}

}  // namespace
