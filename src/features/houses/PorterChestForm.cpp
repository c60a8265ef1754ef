/*
 * Runs the window that moves bag entries into the porter's chest, from drawing the cells to
 * sending the store requests. A cell keeps only its column and row; the window turns these into a
 * bag index through the current tab and its first row, and PorterEntry looks the entry up afresh
 * on each paint or click. A click passes the Storable refusals, then one or two dialogs, and ends
 * in SendStore. Between those steps the choice waits in FSingle or FGroups, and FSingleItem says
 * which of the two SendStore reads.
 */
#include "features/houses/PorterChestForm.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/houses/ServiceWindowKit.h"
#include "items/ItemActivation.h"
#include "hud/NoteForm.h"
#include "items/ItemTransfer.h"
#include "net/Commute.h"
#include "net/requests/HousesRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

constexpr uint8_t kPorterReserved = 20;
constexpr uint16_t kPorterPouch = 40943;
constexpr uint32_t kPorterTipDelay = 400;

// Gives null without a character, for an index ValidBagEntry refuses, or for one at or past the
// used count. Callers can therefore pass the index of an empty cell unchecked.
const TRoleBagEntry* PorterEntry(int Section, int32_t Index) {
  if (!GameContext().Role() || !ValidBagEntry(Section, Index)) return nullptr;
  const TRoleBagSection& bag = GameContext().Role()->Bag(Section);
  if (Index >= UsedOf(bag)) return nullptr;
  return &bag.Entries[static_cast<size_t>(Index)];
}

}  // namespace

// ---- The rules ----

namespace porter_chest {

// Rounds the used entries up to whole rows and takes one off, so the last used row can be scrolled
// to the top. 23 entries fill 5 rows and give 4; an empty section would give -1 and is raised to
// 0.
int32_t LargestFirstRow(int32_t Used) { return std::max(0, (std::max(Used, 0) + 4) / 5 - 1); }

// Groups by the entry's Wear, which becomes the Tag. Entries with Wear 0, 2, 0 give tag 0 with 2
// entries, then tag 2 with 1. Sections outside 1..4, or no character, give an empty list.
std::vector<TPorterGroup> CollectGroups(int Section, uint16_t Item) {
  std::vector<TPorterGroup> groups;
  if (!GameContext().Role() || Section < 1 || Section > 4) return groups;
  const TRoleBagSection& bag = GameContext().Role()->Bag(Section);
  for (int32_t i = 0; i < UsedOf(bag); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != Item) continue;
    auto row = std::find_if(groups.begin(), groups.end(), [&](const TPorterGroup& g) { return g.Tag == e.Wear; });
    if (row == groups.end()) row = groups.insert(groups.end(), TPorterGroup{Item, e.Value, e.Wear, 0});
    row->Item = Item;
    // Overwritten for each match, so a group ends up with the value of its last entry in the bag.
    row->Value = e.Value;
    ++row->Entries;
  }
  return groups;
}

// Empties the groups from the front until the amount is used up: 4 over groups of 3 and 5 gives 3
// and 1. A take never exceeds the group's 16-bit entry count, so the narrowing cast loses nothing.
// Amounts of zero or below give no stores.
std::vector<TPorterStore> SplitAmount(const std::vector<TPorterGroup>& Groups, int32_t Amount) {
  std::vector<TPorterStore> stores;
  for (const TPorterGroup& g : Groups) {
    if (Amount <= 0) break;
    const int32_t take = std::min<int32_t>(Amount, g.Entries);
    if (take <= 0) continue;
    stores.push_back({g.Item, g.Value, g.Tag, static_cast<uint16_t>(take)});
    Amount -= take;
  }
  return stores;
}

}  // namespace porter_chest

// ---- The cells ----

Tqor_ItemImageForStrongBox::Tqor_ItemImageForStrongBox(Tqor_SaveStuffForm* Owner, int Column, int Row)
    : Twb_GrBasic(Owner), FColumn(Column), FRow(Row), FOwner(Owner) {
  // Cells of 36 pixels stand on a 40 pixel grid; column 4, row 3 lands at 239, 282.
  SetBounds(79 + 40 * Column, 162 + 40 * Row, 36, 36);
  SetVisible(true);
}

void Tqor_ItemImageForStrongBox::Paint() {
  const int32_t index = FOwner->EntryIndex(FColumn, FRow);
  const TRoleBagEntry* e = PorterEntry(FOwner->FTab, index);
  // Role() can be used here without its own test, because PorterEntry has already returned null
  // when there is no character.
  if (!e || e->Item == 0 || !GameContext().Role()->IsBagEntryAvailable(FOwner->FTab, index)) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, e->Item);
  if (FHovering && wb_NowTime - FHoverStart > kPorterTipDelay) {
    // Clearing the flag makes the item tip open once per hover instead of on each later paint.
    FHovering = false;
    UiGame().ShowItemInfo(e->Item, e->Value, e->Wear, o.X, o.Y, -1);
  }
}

void Tqor_ItemImageForStrongBox::MouseEnter(int32_t a, int32_t b) {
  Twb_GrBasic::MouseEnter(a, b);
  // A repeated enter during a hover must not restart the tip delay.
  if (FHovering) return;
  FHovering = true;
  FHoverStart = wb_NowTime;
}

void Tqor_ItemImageForStrongBox::MouseLeave(int32_t a, int32_t b) {
  Twb_GrBasic::MouseLeave(a, b);
  FHovering = false;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
}

void Tqor_ItemImageForStrongBox::MouseDown(TShiftState, int, int) {
  // Stops a waiting tip from opening over the confirmation dialog.
  FHovering = false;
  FOwner->StoreOne(FOwner->EntryIndex(FColumn, FRow));
}

void Tqor_ItemImageForStrongBox::RightMouseDown(TShiftState, int, int) {
  // The right click is ignored only when both modes are nonzero. OpenPorterChest opens the window
  // in mode 0, where this test does not block.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FPorterMode != 0 && FOwner->FMode != 0) return;
  FHovering = false;
  FOwner->StoreMany(FOwner->EntryIndex(FColumn, FRow));
}

// ---- The window ----

Tqor_SaveStuffForm::Tqor_SaveStuffForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 30, 625, 414);
  Picture = p.PictureNo("frm004");
  const bool simplified = IsSimplifiedChinese(false);
  for (int k = 1; k <= 4; ++k) {
    Twb_Button* b = new Twb_Button(this);
    b->SetBounds(26 + 50 * k, 139, 56, 20);
    const std::string key = "tab00" + std::to_string(k);
    SetButtonPicture(*b, simplified ? key + "s" : key);
    b->OnPress = [this, k](TShiftState, int) { SelectTab(k); };
    FTabButtons[static_cast<size_t>(k - 1)] = b;
  }
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 5; ++col)
      FCells[static_cast<size_t>(row * 5 + col)] = new Tqor_ItemImageForStrongBox(this, col, row);
  FScrollBar = new Twb_ScrollBar(this);
  FScrollBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                       .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  FScrollBar->SetBounds(280, 159, 26, 166);
  FScrollBar->TrackLength = 166 - 2 * 20;
  FScrollBar->OnChange = [this] { OnScroll(); };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(440, 65, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  // Must follow the creation of the scroll bar, which it sets up for the first tab.
  RefreshScrollRange();
}

Tqor_SaveStuffForm::~Tqor_SaveStuffForm() {
  ForgetSessionWindow(this, &THousesState::wb_QorSaveStuffForm);
}

void Tqor_SaveStuffForm::OpenMode(uint8_t Mode, int32_t Context) {
  FMode = Mode;
  FContext = static_cast<uint8_t>(Context & 0xFF);
  // The bag may have changed since the range was last worked out, so it is renewed before the
  // window shows.
  RefreshScrollRange();
  BringModal(this);
}

void Tqor_SaveStuffForm::Close() {
  FSingleItem = false;
  // Empties the session slot at once, so a dialog answered after this finds no window and sends
  // nothing.
  EndWindow(this, SessionSlotRef(&THousesState::wb_QorSaveStuffForm));
}

void Tqor_SaveStuffForm::SelectTab(int Tab) {
  if (Tab < 1 || Tab > 4) return;
  FTab = Tab;
  RefreshScrollRange();
}

void Tqor_SaveStuffForm::OnScroll() { FFirstRow[static_cast<size_t>(FTab - 1)] = FScrollBar->Position; }

// Clamps the first row of all four tabs, not just the current one, as each tab keeps its own
// scroll position. A tab at row 4 that shrinks to 12 entries has a largest row of 2 and moves back
// to 2.
void Tqor_SaveStuffForm::RefreshScrollRange() {
  for (size_t k = 0; k < 4; ++k) {
    const int32_t used = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(static_cast<int>(k) + 1)) : 0;
    FLargestRow[k] = porter_chest::LargestFirstRow(used);
    FFirstRow[k] = std::min(FFirstRow[k], FLargestRow[k]);
  }
  const size_t t = static_cast<size_t>(FTab - 1);
  FScrollBar->SetParams(0, FLargestRow[t], FFirstRow[t]);
}

// With first row 2, the cell at column 3, row 1 shows entry (2 + 1) * 5 + 3 = 18. The result may
// lie past the used entries; PorterEntry catches that.
int32_t Tqor_SaveStuffForm::EntryIndex(int Column, int Row) const {
  return (FFirstRow[static_cast<size_t>(FTab - 1)] + Row) * 5 + Column;
}

bool Tqor_SaveStuffForm::Storable(uint16_t Item, uint16_t Value, uint8_t Tag, bool CheckActivated) {
  // Only the single path asks for this check. An activated item is refused here without a notice
  // from this method.
  if (CheckActivated && CheckItemActivated(Item, Value, Tag)) return false;
  // Kept for SendStore before the later refusals run, so a filled FSingle alone does not mean the
  // item was accepted.
  if (CheckActivated) FSingle = {Item, Value, Tag, 1};
  if (IsItemUnstorable(Item)) {
    note_form::Notice("此物品不可储存");
    return false;
  }
  if (Item == kPorterPouch && GameContext().Role() && GameContext().Role()->PouchHasItems()) {
    note_form::Notice("请先卸下霹雳腰包上的东西");
    return false;
  }
  if (GetItemRecord(Item).Kind == 10 || !IsItemTransferable(Item, kItemTransferBank)) {
    note_form::Notice("此物品不可储存");
    return false;
  }
  return true;
}

// The callback looks the window up in the session slot instead of capturing it, since the window
// may have closed before the answer. The amount passed is 0 because SendStore stores exactly 1 on
// this path.
void Tqor_SaveStuffForm::StoreOne(int32_t Index) {
  const TRoleBagEntry* e = PorterEntry(FTab, Index);
  if (!e || e->State == kPorterReserved || e->Item == 0) return;
  if (!Storable(e->Item, e->Value, e->Wear, true)) return;
  FSingleItem = true;
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, "请问您愿意储存吗", [](bool Ok, int32_t Amount) {
      if (SessionSlot(&THousesState::wb_QorSaveStuffForm)) SessionSlot(&THousesState::wb_QorSaveStuffForm)->SendStore(Ok, Amount);
    });
}

void Tqor_SaveStuffForm::StoreMany(int32_t Index) {
  const TRoleBagEntry* e = PorterEntry(FTab, Index);
  if (!e || e->State == kPorterReserved || e->Item == 0) return;
  if (!Storable(e->Item, e->Value, e->Wear, false)) return;
  FSingleItem = false;
  // A snapshot taken at the click: the limit shown, the check of the typed amount and the final
  // split all use it, not the bag as it stands when the player answers.
  FGroups = porter_chest::CollectGroups(FTab, e->Item);
  FCollected = 0;
  for (const TPorterGroup& g : FGroups) FCollected += g.Entries;
  std::string name = GetItemRecord(e->Item).NameText();
  if (name.size() > 72) name.resize(72);
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("您将存入" + name + "  请输入数量 1.." + std::to_string(FCollected), 0,
                                [](bool Ok, int32_t Amount) {
                                  if (SessionSlot(&THousesState::wb_QorSaveStuffForm)) SessionSlot(&THousesState::wb_QorSaveStuffForm)->OnAmountEntered(Ok, Amount);
                                });
}

void Tqor_SaveStuffForm::OnAmountEntered(bool Ok, int32_t Amount) {
  if (!Ok || Amount == 0 || Amount == -1) return;
  // The limit is the sum over all groups: with groups of 3 and 5, 8 passes and 9 is refused before
  // any confirmation.
  if (Amount > FCollected) {
    note_form::Notice("您没有那么多  请重新输入");
    return;
  }
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(Amount, " 请问您愿意储存吗", [](bool Ok, int32_t Amount) {
      if (SessionSlot(&THousesState::wb_QorSaveStuffForm)) SessionSlot(&THousesState::wb_QorSaveStuffForm)->SendStore(Ok, Amount);
    });
}

// Only sends; neither the bag nor FGroups is changed here.
void Tqor_SaveStuffForm::SendStore(bool Ok, int32_t Amount) {
  if (!Ok) return;
  if (FSingleItem) {
    CommuteSend(PorterStoreMessage(FContext, FSingle.Item, FSingle.Value, FSingle.Tag, 1));
    return;
  }
  for (const TPorterStore& s : porter_chest::SplitAmount(FGroups, Amount))
    CommuteSend(PorterStoreMessage(FContext, s.Item, s.Value, s.Tag, s.Amount));
}

void Tqor_SaveStuffForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

// MadeWindow reuses a window still in the slot, so its tab and scroll positions carry over; after
// a Close a new one starts on tab 1.
void OpenPorterChest(int32_t Context) { MadeWindow(SessionSlotRef(&THousesState::wb_QorSaveStuffForm)).OpenMode(0, Context); }
