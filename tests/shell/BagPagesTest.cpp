// The bag window's pages, layouts and drops, and what its slots do under the mouse:
// where a dragged piece may go, the row limits of the pages, a full section scrolled
// to its end, the summoning rings with their bytes, item links and the amount prompt.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/contests/ContestsState.h"
#include "features/contests/OzmBonus.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "hud/NoteForm.h"
#include "items/EquipImage.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/Ozm_Form.h"
#include "items/PocketImage.h"
#include "support/OwnSender.h"
#include "net/requests/RequestBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "world/Ozm_ItemNpcManager.h"
#include "WorldStageFixture.h"

namespace {

using namespace worldstage;

struct BagPages : WorldStage {
  static constexpr uint16_t kSword = 11001, kRing = 23046, kBun = 10004, kCarrier = 40943, kSoulStone = 37309,
                            kAttrSword = 11179;
  std::unique_ptr<TLentItemRecords> records;
  TOwnSender sender;
  Twb_MsgSender* savedSender = nullptr;
  Twb_ItemForm* form = nullptr;

  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(300);
    records->Define(kSword, 5, 6);
    records->Define(kRing, 17, 8);
    records->Define(kBun, 20);
    records->Define(kCarrier, 20);
    records->Define(kSoulStone, 20);
    ItemRecord& attr = records->Define(kAttrSword, 5, 6);
    const std::string name = "玄铁剑";
    std::copy(name.begin(), name.end(), attr.Name + 1);
    attr.Name[0] = static_cast<uint8_t>(name.size());
    wb_Role1->ClearBag();
    // The stage entered straight into the world has no request builder of its own.
    savedSender = std::exchange(wb_MsgSender, wb_MsgSender ? wb_MsgSender : sender.get());
    form = SessionSlot(&TItemsState::wb_ItemForm);
    ASSERT_NE(form, nullptr);
    wb_NoteForm->FMessages.clear();
  }
  void TearDown() override {
    wb_MsgSender = savedSender;
    records.reset();
    WorldStage::TearDown();
  }
  void Carry(uint16_t item, uint16_t value, uint8_t wear, int n = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(wb_Role1->AddBagItem(item, value, 0, wear));
  }
  // Shows a page (1..4) as its tab's press does.
  void ShowPage(int page) {
    Twb_TabButton* tab = form->Grid->TabButtons[static_cast<size_t>(page - 1)];
    tab->State = 0;  // the pressed frame of an earlier press is over
    tab->MouseDown(0, 0, 0);
  }
  // A left press on a slot; the drag it starts is let go of where it began.
  static void Press(Twb_Image* slot, TShiftState shift = 0) {
    slot->MouseDown(shift, 0, 0);
    slot->Dragging = 0;
    if (wb_MenuHandler) wb_MenuHandler->DragSource = nullptr;
    if (wb_Cursor) wb_Cursor->SetHolding(0);
  }
  TOzm_GridImage* Cell(int column, int row) {
    return form->Grid->Cells[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    return out;
  }
  static std::string Code(uint8_t code, uint8_t sub) {
    return std::string{static_cast<char>(code), static_cast<char>(sub)};
  }
  static std::vector<std::string> Msgs(const std::string& one) { return {one}; }
  static std::string Piece(uint16_t item, uint16_t value, uint8_t wear) {
    return U16(item) + U16(value) + std::string(1, static_cast<char>(wear));
  }
};

// Every place a dragged bag piece may land, and the two ways back.
TEST_F(BagPages, DropTargets) {
  // The control panel's fourth item-bar slot.
  ASSERT_NE(wb_ControlForm, nullptr);
  Twb_ShortCutImage& barSlot = *wb_ControlForm->FItemSlots[3];
  struct TCase {
    const char* What;
    int Page;
    uint16_t Item;
    bool Carrier;
    std::function<TObject*()> Target;
    std::function<bool()> Done;
    std::vector<std::string> Notices;
  };
  const std::vector<TCase> cases = {
      {"a worn slot puts the sword on", 1, kSword, false, [&] { return (TObject*)form->EquipSlots[4]; },
       [] { return wb_Role1->FEquip[5].Item == kSword && wb_Role1->Bag(1).Entries[0].Item == 0; }, {}},
      {"a pouch slot with the carrier takes the bun", 3, kBun, true, [&] { return (TObject*)form->PocketSlots[2]; },
       [] { return wb_Role1->FPouch[2].Item == kBun; }, {}},
      {"a pouch slot without the carrier takes nothing", 3, kBun, false,
       [&] { return (TObject*)form->PocketSlots[2]; }, [] { return wb_Role1->FPouch[2].Item == 0; }, {}},
      {"an item-bar slot binds the bun", 3, kBun, false, [&] { return (TObject*)&barSlot; },
       [] { return wb_Role1->FItemBar[3].Item == kBun && wb_Role1->Bag(3).Entries[0].State == 20; }, {}},
      {"an item-bar slot refuses the ring", 2, kRing, false, [&] { return (TObject*)&barSlot; },
       [] { return wb_Role1->FItemBar[3].Item == 0 && wb_Role1->Bag(2).Entries[0].State == 0; }, {}},
      {"another widget takes nothing", 3, kBun, false, [&] { return (TObject*)form->SortButton; },
       [] { return wb_Role1->Bag(3).Entries[0].State == 0 && wb_Role1->FItemBar[3].Item == 0; }, {}},
      {"the map under a stall refuses the drop", 3, kBun, false, [] { return (TObject*)nullptr; },
       [] { return wb_Role1->Bag(3).Entries[0].State == 0; }, {"请留口饭给别人吧"}},
  };
  ASSERT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);  // the world's table
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    wb_Role1->ClearBag();
    wb_Role1->FPouch = {};
    wb_Role1->FItemBar = {};
    wb_NowTime += 1000;  // past the spacing of equipment and pouch moves
    Carry(c.Item, 0, 1);
    if (c.Carrier) Carry(kCarrier, 0, 1);
    const bool stall = c.Target() == nullptr;
    if (stall) SessionSlot(&TWorldState::wb_ItemNpcManager)->PlaceStall(77, Own()->GetX(), Own()->GetY(), 1, 0, std::string(), nullptr);
    form->Open();
    ShowPage(c.Page);
    wb_NoteForm->FMessages.clear();
    form->DropFromSlot(Cell(0, 0), c.Target());
    if (stall) SessionSlot(&TWorldState::wb_ItemNpcManager)->RemoveStall(77);
    EXPECT_TRUE(c.Done());
    EXPECT_EQ(Notices(), c.Notices);
  }

  // Back into the bag: only onto an empty cell.
  wb_Role1->ClearBag();
  wb_NowTime += 1000;
  Carry(kCarrier, 0, 1);
  wb_Role1->FEquip[5] = {kSword, 0, 1, 0};
  wb_Role1->FPouch[1] = {kBun, 0, 1, 0, 3};
  form->Open();
  ShowPage(3);
  Sent();
  form->DropFromEquipSlot(form->EquipSlots[4], Cell(0, 0));  // the carrier lies there
  form->DropFromPocket(form->PocketSlots[1], Cell(0, 0));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(wb_Role1->FEquip[5].Item, kSword);
  EXPECT_EQ(wb_Role1->FPouch[1].Item, kBun);
  form->DropFromPocket(form->PocketSlots[1], Cell(1, 0));
  EXPECT_EQ(Sent(), Msgs(Code(0x98, 0x0F) + Piece(kBun, 0, 1)));
  wb_NowTime += 1000;
  form->DropFromEquipSlot(form->EquipSlots[4], Cell(2, 0));
  EXPECT_EQ(wb_Role1->FEquip[5].Item, 0);
}

// The pages scroll until their last row stands at the top; on the maps 1750 and 1751
// only the first two pages are shown, whichever tab is pressed.
TEST_F(BagPages, RowLimitsAndTheNarrowMaps) {
  struct TCase {
    int Entries, MaxRow;
  } const cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {21, 4}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Entries);
    wb_Role1->ClearBag();
    Carry(kBun, 0, 1, c.Entries);
    form->Open();
    EXPECT_EQ(form->MaxRow[2], c.MaxRow);
    ShowPage(3);
    for (int i = 0; i < 10; ++i) form->Grid->ScrollBar->LineDown();
    EXPECT_EQ(form->Grid->ScrollBar->FirstRow, c.MaxRow);
  }
  // The first row kept for the page is brought back within a shorter page.
  form->Grid->Paint();
  wb_Role1->ClearBag();
  Carry(kBun, 0, 1, 7);
  form->Open();
  EXPECT_EQ(form->Grid->FirstRows[2], 1);

  wb_SceneCtrl->FMapNo = 1750;
  ShowPage(3);
  EXPECT_EQ(form->Page(), 1);
  ShowPage(4);
  EXPECT_EQ(form->Page(), 1);
  EXPECT_EQ(form->Grid->TabButtons[0]->Selected, 1);
  EXPECT_EQ(form->Grid->TabButtons[3]->Selected, 0);
  ShowPage(2);
  EXPECT_EQ(form->Page(), 2);
  wb_SceneCtrl->FMapNo = 1000;
  ShowPage(4);
  EXPECT_EQ(form->Page(), 4);
}

// A section of 515 entries scrolls to row 102, whose last three cells stand past the
// section: they show nothing, and nothing is dragged, dropped or used from them.
TEST_F(BagPages, AFullSectionScrolledToItsEnd) {
  TRoleBagSection& third = wb_Role1->Bag(3);
  for (TRoleBagEntry& e : third.Entries) e = {kBun, 1, 1, 1, 0, 0};
  third.Used = third.Count = TRoleBagSection::kEntries;
  form->Open();
  ShowPage(3);
  for (int i = 0; i < 200; ++i) form->Grid->ScrollBar->LineDown();
  form->Grid->Paint();
  EXPECT_EQ(form->Grid->FirstRows[2], 102);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5; ++column) {
      TOzm_GridImage* cell = Cell(column, row);
      const int32_t index = 510 + row * 5 + column;
      cell->Paint();
      EXPECT_EQ(form->GetSlotEntry(*cell).Item, index < 515 ? kBun : 0) << index;
      EXPECT_EQ(cell->Empty, index < 515 ? 0 : 1) << index;
    }
  TOzm_GridImage* past = Cell(4, 3);  // entry 529
  past->MouseDown(0, 0, 0);
  EXPECT_EQ(past->Dragging, 0);
  Sent();
  form->DropFromSlot(past, nullptr);
  past->RightMouseDown(0, 0, 0);
  past->DblClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  // The last entry itself still goes to the map.
  form->DropFromSlot(Cell(4, 0), nullptr);
  EXPECT_EQ(third.Entries[514].State, 19);
}

// The summoning ring: bound, its summons goes out at once; unbound on a bag slot the
// player points at the person; unbound on the worn slot there is nobody to call.
TEST_F(BagPages, TheSummoningRingAsksWithItsBytes) {
  Carry(kRing, 7, 1);
  Carry(kRing, 0, 200);
  form->Open();
  ShowPage(2);
  Sent();
  Press(Cell(0, 0));
  EXPECT_EQ(Sent(), Msgs(Code(0x9B, 0x35) + Piece(kRing, 7, 1)));
  EXPECT_EQ(Notices(), std::vector<std::string>{"要求召唤询问讯息已送出"});

  wb_NoteForm->FMessages.clear();
  form->Open();
  ShowPage(2);
  Press(Cell(1, 0));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(wb_Cursor->Kind, 101);
  EXPECT_EQ(wb_Cursor->ItemNo, kRing);
  EXPECT_TRUE(static_cast<bool>(wb_Cursor->ClickAction));
  EXPECT_EQ(Notices(), std::vector<std::string>{"请选择要赠与的对象"});
  wb_Cursor->Reset();

  wb_NoteForm->FMessages.clear();
  wb_Role1->FEquip[7] = {kRing, 0, 200, 0};
  Twb_EquipImage* worn = form->EquipSlots[6];
  ASSERT_EQ(worn->Tag, 8);
  Press(worn);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"尚未指定召唤对象"});
  wb_Role1->FEquip[7] = {kRing, 0, 1, 0};
  Press(worn);
  EXPECT_EQ(Sent(), Msgs(Code(0x9B, 0x35) + Piece(kRing, 0, 1)));
}

// Ctrl with the chat editor focused links the piece, except the pieces a link cannot
// describe; a double click offers the amount, one for an attribute weapon.
TEST_F(BagPages, ItemLinksAndTheAmountPrompt) {
  Carry(kBun, 3, 4);
  Carry(kSoulStone, 0, 1);
  Carry(kAttrSword, 0, 1, 3);
  ASSERT_NE(wb_ControlForm, nullptr);
  Twb_Editor& editor = *wb_ControlForm->FChatEditor;
  editor.Text.clear();
  form->Open();
  ShowPage(3);
  // The control panel's chat editor holds the focus.
  wb_MenuHandler->Focus = &editor;
  Press(Cell(0, 0), ssCtrl);
  EXPECT_EQ(editor.Text, std::string(1, '\0') + Piece(kBun, 3, 4));
  Press(Cell(1, 0), ssCtrl);
  EXPECT_EQ(editor.Text.size(), 6u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此类物品无法使用此功能"});
  // Without the focus Ctrl is a plain press.
  wb_MenuHandler->Focus = nullptr;
  Press(Cell(0, 0), ssCtrl);
  EXPECT_EQ(editor.Text.size(), 6u);

  // A double click asks the amount in the bonus form's mode 4, with the item's name and
  // the range of the amount.
  wb_ControlForm->Visible = true;
  ShowPage(1);
  form->Grid->Paint();
  Cell(0, 0)->Paint();
  Cell(0, 0)->DblClick();
  TOzm_Bonus* bonus = SessionSlot(&TContestsState::wb_Bonus);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->Mode(), 4);
  EXPECT_EQ(bonus->ItemName(), "玄铁剑");
  EXPECT_EQ(bonus->CountText(), "1");
  bonus->Close();
  ASSERT_EQ(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  // The bun's record has no name.
  ShowPage(3);
  Cell(0, 0)->Paint();
  Cell(0, 0)->DblClick();
  bonus = SessionSlot(&TContestsState::wb_Bonus);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->ItemName(), "");
  EXPECT_EQ(bonus->CountText(), "1");
  EXPECT_EQ(form->PickItemNo, kBun);
}

// The pouch carrier chooses the layout with the pouch row; the pouch flag follows 62803.
TEST_F(BagPages, TheLayoutFollowsThePouchCarrier) {
  form->Open();
  EXPECT_EQ(form->Layout, 2);
  EXPECT_EQ(form->Grid->Top, 159);
  EXPECT_EQ(form->PocketSlots[0]->Width, 0);
  Carry(kCarrier, 0, 1);
  records->Define(Twb_ItemForm::kPouchFlagItem, 20);
  Carry(Twb_ItemForm::kPouchFlagItem, 0, 1);
  form->Open();
  EXPECT_EQ(form->Layout, 1);
  EXPECT_EQ(form->HasPouchItem, 1);
  EXPECT_EQ(form->Grid->Top, 146);
  EXPECT_EQ(Cell(0, 0)->Top, 150);
  EXPECT_EQ(form->Grid->TabButtons[0]->Top, 126);
  EXPECT_EQ(form->EquipSlots[0]->Top, 94);
  EXPECT_EQ(form->PocketSlots[6]->Left, 359);
  EXPECT_EQ(form->PocketSlots[6]->Width, 36);
  EXPECT_EQ(form->PouchButton->Left, 410);
}

// A slot reads the entry of its page's section at (top row + row) x 5 + column, with
// the whole state byte; past the section's used length it reads zeros.
TEST_F(BagPages, SlotEntryOfAScrolledPage) {
  TRoleBagSection& second = wb_Role1->Bag(2);
  for (int32_t i = 0; i < 40; ++i)
    second.Entries[static_cast<size_t>(i)] = {kRing, static_cast<uint16_t>(100 + i), 3, 1, 0x80, 0};
  second.Used = second.Count = 40;
  form->Open();
  ShowPage(2);
  form->Grid->ScrollBar->LineDown();
  form->Grid->Paint();
  struct TCase {
    int Column, Row;
    int32_t Entry;
  };
  for (const TCase c : {TCase{0, 2, 15}, TCase{4, 2, 19}, TCase{3, 0, 8}, TCase{4, 3, 24}}) {
    const TBagSlotEntry e = form->GetSlotEntry(*Cell(c.Column, c.Row));
    EXPECT_EQ(e.Item, kRing) << c.Entry;
    EXPECT_EQ(e.Value, 100 + c.Entry);
    EXPECT_EQ(e.State, 0x80) << "bit 7 kept";
  }
  second.Used = second.Count = 18;
  EXPECT_EQ(form->GetSlotEntry(*Cell(3, 2)).Item, 0) << "entry 18 lies past the used length";
}

// The holder button shows with item 58276 at each showing; on maps 1744 and 1755 its
// click only says why.
TEST_F(BagPages, HolderButtonFollowsItsItem) {
  records->Define(Twb_ItemForm::kHolderItem, 20);
  form->SetVisible(true);
  EXPECT_FALSE(form->PouchButton->Visible);
  Carry(Twb_ItemForm::kHolderItem, 0, 1);
  EXPECT_FALSE(form->PouchButton->Visible) << "until the next showing";
  form->SetVisible(false);
  form->SetVisible(true);
  EXPECT_TRUE(form->PouchButton->Visible);
  struct TCase {
    uint16_t Map;
    bool Refused;
  };
  for (const TCase c : {TCase{1744, true}, TCase{1755, true}, TCase{1000, false}}) {
    wb_NoteForm->FMessages.clear();
    if (wb_OzmForm) wb_OzmForm->CloseList();
    Own()->FMapNo = c.Map;
    form->HolderButtonClick();
    EXPECT_EQ(Notices(), c.Refused ? std::vector<std::string>{"特殊场景不能使用此物品"} : std::vector<std::string>{})
        << c.Map;
    if (wb_OzmForm) { EXPECT_EQ(wb_OzmForm->FShown, !c.Refused) << c.Map; }
  }
}

}  // namespace
