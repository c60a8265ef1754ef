/*
 * Moves items between the bag grid and a grid of 24 chosen cells, then turns those cells into one
 * trade offer. A drop reaches SlotDropped, which either picks a bag entry or returns a chosen
 * cell. Picking copies the entry into FChosen and marks the entry itself, so the item stays in the
 * bag and only its State tells that it is taken. Emptying a chosen cell therefore has to clear
 * that mark as well; OK, Cancel and the close button do both through ReturnChosen before they call
 * Close.
 */
#include "features/pets/ItemSelectForm.h"

#include <stdexcept>
#include <string>

#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "ui/kits/BagStrip.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {

// The own role's filled entry of a section the window offers, null for none.
TRoleBagEntry* PickerBagEntry(int32_t Section, int32_t Index) {
  Twb_Role* role = GameContext().Role();
  return role ? role->FilledEntry(Section, Index) : nullptr;
}

// Kinds that never change hands: quest things, bound and personal items.
bool PickerTransferable(uint16_t Item) {
  // An item without a record counts as tradable; the record is read only when there is one.
  if (!GetItemRecordIndex(Item)) return true;
  switch (GetItemRecord(Item).Kind) {
    case 4: case 5: case 8: case 9: case 12: return false;
    default: return true;
  }
}

// Low byte first and always two bytes, zeros included: 0x1234 gives hex 34 12, and 5 gives 05 00.
// The offer relies on this fixed width.
std::string PickerLe16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

}  // namespace

Tcs_ItemSelectForm::Tcs_ItemSelectForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(100, 30, 549, 435);
  Picture = p.PictureNo("ivt001");
  ClosesItself = true;
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(484, 38, 16, 20);
  SetButtonPicture(*FCloseButton, "cls002");
  // Close only hides the window, so the marks are given back first; otherwise the chosen entries
  // would stay marked until the next Open.
  FCloseButton->OnPress = [this](TShiftState, int) {
    ReturnChosen();
    Close();
  };
  FOk = new Twb_Button(this);
  FOk->SetBounds(333, 342, 56, 30);
  SetButtonPicture(*FOk, "saf001");
  FOk->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(405, 342, 56, 30);
  SetButtonPicture(*FCancel, "saf002");
  FCancel->OnPress = [this](TShiftState, int) { CancelClick(); };
  FTabs = MakeBagSectionTabs(this, 16, 187, [](const std::string& Key) { return Key; },
                             [this](int32_t t) { TabClick(t); });
  FScrollBar = MakeBagStripScrollBar(this, 269, 205);
  // The top row is stored per tab, so a tab comes back at the row where it was left.
  FScrollBar->OnChange = [this] { FTopRows[static_cast<size_t>(FTab - 1)] = FScrollBar->Position; };
  // The drop target is ignored: what happens depends on the grid the slot belongs to.
  const auto onDrop = [this](Twb_Image* Source, TObject*) { SlotDropped(static_cast<Tcs_PetItemImage*>(Source)); };
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      // The 3 here and the 4 below are the draw kinds by which SlotDropped tells the two grids
      // apart.
      auto* s = new Tcs_PetItemImage(this, this, 3, c, r, 66, 210);
      s->OnDrop = onDrop;
      FBagSlots[static_cast<size_t>(r * 5 + c)] = s;
    }
  for (int32_t r = 0; r < kChosenRows; ++r)
    for (int32_t c = 0; c < kChosenColumns; ++c) {
      auto* s = new Tcs_PetItemImage(this, this, 4, c, r, 320, 80);
      s->FGridId = 1;
      s->OnDrop = onDrop;
      FChosenSlots[static_cast<size_t>(r * kChosenColumns + c)] = s;
    }
  // Has to come last: it uses FTabs and, through CountRows, FScrollBar.
  TabClick(1);
}

Tcs_ItemSelectForm::~Tcs_ItemSelectForm() {
  ForgetSessionWindow(this, &TPetsState::wb_ItemSelectForm);
}

Tcs_ItemSelectForm& Tcs_ItemSelectForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_ItemSelectForm outside the world");
  return wb_GameSession->Open(&TPetsState::wb_ItemSelectForm);
}

void Tcs_ItemSelectForm::Open(uint8_t Mode) {
  FMode = Mode;
  ReturnChosen();
  CountRows();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Tcs_ItemSelectForm::Close() {
  if (!wb_MenuHandler) {
    SetVisible(false);
    return;
  }
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

void Tcs_ItemSelectForm::CountRows() {
  for (int32_t s = 1; s <= 4; ++s) {
    const int32_t used = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(s)) : 0;
    // The last filled row may be scrolled up to the top: 23 entries fill 5 rows, so the top row
    // runs from 0 to 4. An empty bag gives 4 / 5 - 1 = -1, which max lifts to 0.
    FMaxTopRows[static_cast<size_t>(s - 1)] = std::max(0, (used + 4) / 5 - 1);
  }
  FScrollBar->SetParams(0, FMaxTopRows[static_cast<size_t>(FTab - 1)], FTopRows[static_cast<size_t>(FTab - 1)]);
}

void Tcs_ItemSelectForm::TabClick(int32_t Tab) {
  if (Tab < 1 || Tab > 4) return;
  // Set before CountRows, which takes the scroll bar's limit and position from the current tab.
  FTab = Tab;
  Tag = Tab;
  for (int32_t t = 1; t <= 4; ++t) FTabs[static_cast<size_t>(t - 1)]->SetSelected(t == Tab ? 1 : 0);
  CountRows();
}

void Tcs_ItemSelectForm::PickBagEntry(int32_t Index) {
  TRoleBagEntry* e = PickerBagEntry(FTab, Index);
  // Any state but 0 keeps an entry out, which also stops the same entry from being chosen twice.
  if (!e || e->State != 0) return;
  if (!PickerTransferable(e->Item)) return note_form::Notice("此物品不可拍卖", 0);
  // The price is compared as a signed number, so 0xFFFFFFFF counts as -1.
  if (GetItemRecordIndex(e->Item) && static_cast<int32_t>(GetItemRecord(e->Item).Price) < 0) return;
  // The search starts at cell 0, so gaps left by returned items are filled first. With all 24
  // cells taken, nothing is copied or marked.
  for (TPetTradeItem& c : FChosen) {
    if (c.Item != 0) continue;
    c = {e->Item, e->Value, e->Wear};
    ++FChosenCount;
    e->State = kPetTradeMark;
    return;
  }
}

void Tcs_ItemSelectForm::ReturnChosenCell(int32_t Column, int32_t Row) {
  if (Column < 0 || Column >= kChosenColumns || Row < 0 || Row >= kChosenRows) return;
  TPetTradeItem& c = FChosen[static_cast<size_t>(Row * kChosenColumns + Column)];
  if (c.Item == 0) return;
  // The mark is cleared while the cell still names its item; an emptied cell would pass nothing to
  // look for.
  Tcs_PetTradeForm::ClearOfferMark(c);
  c = {};
  --FChosenCount;
}

void Tcs_ItemSelectForm::ReturnChosen() {
  for (TPetTradeItem& c : FChosen)
    if (c.Item != 0) Tcs_PetTradeForm::ClearOfferMark(c), c = {};
  FChosenCount = 0;
}

void Tcs_ItemSelectForm::OkClick() {
  // Without a trade window nothing is sent, and this window stays open with its choices.
  if (!SessionSlot(&TPetsState::wb_PetTradeForm)) return;
  // Each cell adds 6 bytes (item, value, tag and a 1), 24 * 6 = 144 in all. The text must be
  // complete before ReturnChosen empties the cells.
  std::string data;
  for (const TPetTradeItem& c : FChosen)
    data += PickerLe16(c.Item) + PickerLe16(c.Value) + std::string(1, static_cast<char>(c.Tag)) + '\x01';
  ReturnChosen();
  GameContext().Send(SendPetTradeOffer, 1, data);
  Close();
}

void Tcs_ItemSelectForm::CancelClick() {
  ReturnChosen();
  Close();
}

void Tcs_ItemSelectForm::SlotDropped(Tcs_PetItemImage* Slot) {
  if (!Slot) return;
  // For the bag grid, the place becomes an entry index: with top row 2, the slot in row 1, column
  // 3 gives (2 + 1) * 5 + 3 = 18.
  if (Slot->FDrawKind == 3)
    PickBagEntry((FTopRows[static_cast<size_t>(FTab - 1)] + Slot->FRow) * 5 + Slot->FColumn);
  else if (Slot->FDrawKind == 4)
    ReturnChosenCell(Slot->FColumn, Slot->FRow);
}

TPetSlotView Tcs_ItemSelectForm::SlotView(uint8_t) const { return {FTopRows[static_cast<size_t>(FTab - 1)], 0, FTab}; }

// Ref is read differently per list: for the bag, Number is the section and Index the entry; for
// the chosen grid, Number is the column and Index the row.
TPetSlotEntry Tcs_ItemSelectForm::SlotEntry(const TPetSlotRef& Ref) const {
  if (Ref.List == TPetSlotList::Bag) {
    const TRoleBagEntry* e = PickerBagEntry(Ref.Number, Ref.Index);
    return e ? TPetSlotEntry{e->Item, e->Value, e->Wear, 0} : TPetSlotEntry{};
  }
  if (Ref.List == TPetSlotList::Chosen && Ref.Number >= 0 && Ref.Number < kChosenColumns && Ref.Index >= 0 &&
      Ref.Index < kChosenRows) {
    const TPetTradeItem& c = FChosen[static_cast<size_t>(Ref.Index * kChosenColumns + Ref.Number)];
    return {c.Item, c.Value, c.Tag, 0};
  }
  return {};
}

// Uses the same state test as PickBagEntry, so a marked entry is not offered again. Kind and price
// are not looked at here; those refusals come at the drop.
bool Tcs_ItemSelectForm::SlotOfferable(int32_t Tab, int32_t Index) const {
  const TRoleBagEntry* e = PickerBagEntry(Tab, Index);
  return e && e->State == 0;
}

void Tcs_ItemSelectForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
