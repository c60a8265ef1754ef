/*
 * Runs a bag item window that sends chosen items to the server in one of four modes. BuildLists
 * copies the role's bag into lists of entries per tab; the grid slots hold no entry of their own
 * and look one up at each paint through IndexAt and EntryAt. Placing or sending an item changes
 * its entry's Status and leaves the list as it is, so cells do not shift. A drop takes two steps:
 * OnListDrop notes the target slot, then ListSlotReleased places the item. Setup must run before
 * ShowStock, and one session slot in TOrgsState tracks the open window.
 */
#include "features/orgs/Ozm_ItemForm.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/ItemActivation.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/RequestBytes.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

namespace {

// A slot of 36 on a pitch of 40 leaves a gap of 4, so five columns take 4 * 40 + 36 = 196 pixels.
constexpr int32_t kItemFormSlot = 36, kItemFormPitch = 40;
// The game-hall sub-codes of the pairing and the medicine box.
constexpr int kItemFormPairSub = 2, kItemFormBoxOpenSub = 151, kItemFormBoxStoreSub = 152;
// The headquarters request kinds of a donation by slots and by amount, and the sect
// store's deposit.
constexpr int kItemFormDonateSlots = 2, kItemFormDonateAmount = 14, kItemFormStoreSub = 17;
// The basic poison art among the basic skills.
constexpr size_t kItemFormPoisonSkill = 8;

// Where each mode puts its parts (relative to the window).
struct TItemFormLayout {
  int32_t Left, Top, Width, Height;
  int32_t TabY;
  int32_t GridX, GridY;
  int32_t ScrollX, ScrollY;
  int32_t CloseX, CloseY;
  int32_t OkX, OkY, CancelX, CancelY;
};
constexpr TItemFormLayout kItemFormBoxLayout{130, 40, 549, 435, 187, 66, 210, 269, 205, 484, 40, 333, 342, 405, 342};
constexpr TItemFormLayout kItemFormPairLayout{230, 30, 362, 482, 112, 69, 134, 269, 130, 320, 35, 102, 384, 199, 384};
// The four zeros at the end are the OK and Cancel positions, which Setup does not use in mode 4.
constexpr TItemFormLayout kItemFormStoreLayout{256, 40, 373, 435, 187, 66, 210, 269, 205, 307, 40, 0, 0, 0, 0};

// Modes 1 and 3 share the box layout, and so would any value other than 2 and 4.
const TItemFormLayout& LayoutOf(uint8_t Mode) {
  if (Mode == 2) return kItemFormPairLayout;
  if (Mode == 4) return kItemFormStoreLayout;
  return kItemFormBoxLayout;
}

// Record index 0 stands for an unknown item, which gets kind 0 instead of a record lookup.
uint8_t ItemKindOf(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).HandlingClass : 0; }
std::string ItemFormItemName(uint16_t Item) { return GetItemRecord(Item).NameText(); }

// A bag entry as a list entry: busy bag entries are not offered.
TOzm_ItemForm::TEntry EntryOfBag(const TRoleBagEntry& b) {
  // States 0 and 128 count as idle. A busy entry is still copied into the list, so it keeps its
  // cell, which is then drawn empty.
  const uint8_t status = b.State != 0 && b.State != 128 ? TOzm_ItemForm::kUnavailable : TOzm_ItemForm::kFree;
  // The initialiser follows the field order of TEntry: the bag's Wear becomes Tag, and Status
  // comes last.
  return {b.Item, b.Value, b.Wear, b.State, status};
}

// The layout is item, value, then Tag as one raw byte. The string is built by length, so a Tag of
// 0 still adds its byte.
std::string ItemFormRecord(uint16_t Item, uint16_t Value, uint8_t Tag) {
  return wb_req::U16(Item) + wb_req::U16(Value) + std::string(1, static_cast<char>(Tag));
}

}  // namespace

bool ItemNotStorable(uint8_t Flag, uint16_t Item) {
  TItemUnstorableAsked ask{Item, false, Flag};
  // The answer counts only when RaiseGameEvent returns true. Unstorable starts as false, so a
  // handler that leaves it alone allows the item.
  if (RaiseGameEvent(ask)) return ask.Unstorable;
  NotBuilt("shell", "the settings' unstorable items");
  return false;
}

// ---- The list slots ----

TOzm_ItemImage::TOzm_ItemImage(TOzm_ItemForm* Owner, int32_t Column, int32_t Row)
    : Twb_RestingImage(Owner), FColumn(Column), FRow(Row), FOwner(Owner) {
  Empty = 1;
  Visible = true;
  OnDrop = [Owner](Twb_Image* Sender, TObject* Target) { Owner->OnListDrop(Sender, Target); };
}

// Works out afresh which entry belongs in this cell, so a tab change, a scroll or a new Status
// shows at the next paint without any update of the slots.
void TOzm_ItemImage::Paint() {
  // Empty and Picture must keep their values during a drag, so nothing is looked up until it ends.
  if (Dragging) return;
  // Set to empty first, so that the return for a missing or hidden entry leaves the slot empty.
  SetEmpty(1);
  const TOzm_ItemForm::TEntry* e = FOwner->EntryAt(FOwner->IndexAt(FColumn, FRow));
  if (!e || !FOwner->Shown(*e)) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, e->Item);
  SetEmpty(0);
  Picture = e->Item;
  if (!InfoDue()) return;
  UiGame().ShowItemInfo(e->Item, e->Value, e->Tag, o.X, o.Y, -1);
}

// In mode 4 the press is not passed to the base class, so the click and drag path that ends in
// ListSlotReleased is not started from here.
void TOzm_ItemImage::MouseDown(TShiftState shift, int x, int y) {
  HoverPending = 0;
  if (FOwner->FMode == 4) {
    // The store takes amounts only.
    if (!Empty) AddNotice("按右键可输入数量");
    return;
  }
  Twb_Image::MouseDown(shift, x, y);
}

void TOzm_ItemImage::MouseUp(TShiftState shift, int x, int y) {
  // Taken before the base call, because the test below needs the state from before the release.
  const bool dragged = Dragging != 0;
  // The drop event names the placing slot under the mouse first.
  Twb_Image::MouseUp(shift, x, y);
  // Must follow the base call: OnListDrop has by then stored the target row and column that
  // ListSlotReleased reads and resets.
  if (dragged) FOwner->ListSlotReleased(FOwner->IndexAt(FColumn, FRow));
}

void TOzm_ItemImage::RightMouseDown(TShiftState, int, int) {
  HoverPending = 0;
  FOwner->ListSlotRightClicked(FOwner->IndexAt(FColumn, FRow));
}

// ---- The placing slots ----

TOzm_PutOnImage::TOzm_PutOnImage(TOzm_ItemForm* Owner, int32_t Row, int32_t Column)
    : Twb_RestingImage(Owner), FRow(Row), FColumn(Column), FOwner(Owner) {
  Empty = 1;
  Visible = true;
}

// Forgets the item without telling the list. Callers mark the list entry first, since they need
// the fields that are wiped here.
void TOzm_PutOnImage::Clear() {
  FItem = FValue = 0;
  FTag = FSourceTab = FFilled = 0;
  Empty = 1;
}

void TOzm_PutOnImage::Paint() {
  Empty = FFilled ? 0 : 1;
  if (!FFilled || Dragging) return;
  Picture = FItem;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, FItem);
  if (!InfoDue()) return;
  UiGame().ShowItemInfo(FItem, FValue, FTag, o.X, o.Y, -1);
}

void TOzm_PutOnImage::MouseDown(TShiftState shift, int x, int y) {
  HoverPending = 0;
  if (!FFilled) return;
  // Empty and Picture are otherwise set in Paint; setting them here makes them right for the base
  // handler even before the next paint.
  Empty = 0;
  Picture = FItem;
  Twb_Image::MouseDown(shift, x, y);
}

// Wherever the mouse is let go, the item returns to the list, so a drag from one placing slot to
// another does not move it.
void TOzm_PutOnImage::MouseUp(TShiftState shift, int x, int y) {
  const bool held = FFilled != 0;
  Twb_Image::MouseUp(shift, x, y);
  if (held) FOwner->TakeOff(*this);
}

// ---- The window ----

TOzm_ItemForm::TOzm_ItemForm() { ClosesItself = true; }

TOzm_ItemForm::~TOzm_ItemForm() {
  // AskAmount and the openers compare or use the session slot's pointer, so it must not outlive
  // the window.
  ForgetSessionSlot(&TOrgsState::wb_OzmItemForm, this);
}

void TOzm_ItemForm::Setup(uint8_t Mode) {
  FMode = Mode;
  const TItemFormLayout& l = LayoutOf(Mode);
  SetBounds(l.Left, l.Top, l.Width, l.Height);
  FBackground = OrgPicture(Mode == 2 ? "psn001" : "ivt001", false);
  if (Mode == 2) FModePicture = OrgPicture("psn002", true);
  // Modes 1 and 3 work on tab 4 alone; the other modes start on tab 1.
  FCurrentTab = Mode == 1 || Mode == 3 ? 4 : 1;
  static const char* const kPairTabs[4] = {"psn004", "psn005", "psn003", "psn006"};
  static const char* const kBagTabs[4] = {"tab001", "tab002", "tab003", "tab004"};
  for (int32_t t = 1; t <= 4; ++t) {
    // The skipped tabs stay null in FTabs, which is why OnTab checks each pointer.
    if ((Mode == 1 || Mode == 3) && t != 4) continue;
    const std::string key = Mode == 2 ? kPairTabs[t - 1] : kBagTabs[t - 1];
    auto* tab = new Twb_TabButton(this);
    // Tabs start at x 66, 116, 166 and 216; at 56 wide, each overlaps the next by 6 pixels.
    tab->SetBounds(16 + 50 * t, l.TabY, 56, 20);
    tab->Picture = OrgPicture(key, true);
    tab->OnPress = [this, t](TShiftState, int) { OnTab(t); };
    tab->SetVisible(true);
    tab->SetSelected(t == FCurrentTab ? 1 : 0);
    FTabs[static_cast<size_t>(t - 1)] = tab;
  }
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* slot = new TOzm_ItemImage(this, c, r);
      slot->SetBounds(l.GridX + kItemFormPitch * c, l.GridY + kItemFormPitch * r, kItemFormSlot, kItemFormSlot);
      // Stored row by row: column 3 of row 2 is element 2 * 5 + 3 = 13.
      FListSlots[static_cast<size_t>(r * kColumns + c)] = slot;
    }
  if (Mode == 1 || Mode == 3) {
    for (int32_t r = 0; r < kPlaceRows; ++r)
      for (int32_t c = 0; c < kPlaceColumns; ++c) {
        auto* slot = new TOzm_PutOnImage(this, r, c);
        slot->SetBounds(318 + kItemFormPitch * c, 79 + kItemFormPitch * r, kItemFormSlot, kItemFormSlot);
        // Row by row order matters: PutOnFirstFree walks this vector, so clicks fill the 6 x 4
        // slots from left to right, then downwards.
        FPlaceSlots.push_back(slot);
      }
  } else if (Mode == 2) {
    // Slot c must be element c: the pairing code uses the result of PairSlotOfTab both as a column
    // and as an index into FPlaceSlots.
    for (int32_t c = 0; c < 2; ++c) {
      auto* slot = new TOzm_PutOnImage(this, 0, c);
      slot->SetBounds(c == 0 ? 113 : 208, 326, kItemFormSlot, kItemFormSlot);
      FPlaceSlots.push_back(slot);
    }
  }
  FScrollBar = new Twb_ScrollBar(this);
  FScrollBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                       .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  FScrollBar->SetBounds(l.ScrollX, l.ScrollY, 26, 166);
  // The track is what the two arrow buttons of 20 leave: 166 - 40 = 126.
  FScrollBar->TrackLength = 166 - 2 * 20;
  FScrollBar->SetParams(0, 0, 0);
  FScrollBar->OnChange = [this] { OnScroll(); };
  if (Mode != 4) {
    FOkButton = OrgButton<Twb_Button>(this, "saf001", false, l.OkX, l.OkY, 56, 30, [this] { OnOK(); });
    FCancelButton = OrgButton<Twb_Button>(this, "saf002", false, l.CancelX, l.CancelY, 56, 30, [this] { OnCancel(); });
  }
  FCloseButton = OrgButton<Twb_CloseButton>(this, "cls002", false, l.CloseX, l.CloseY, 16, 20, [this] { Close(); });
  // The send gap also runs from the opening, so OnOK ignores presses until it has passed.
  FLastSend = wb_NowTime;
}

// Touches neither the lists, the placed items nor the donated totals, so a stock message may come
// while the player is still placing items.
void TOzm_ItemForm::RefreshStock(const std::string& Payload) { itemform::ReadStockAmounts(Payload, FStock); }

void TOzm_ItemForm::ShowStock(const std::string& Payload) {
  // Must come before BuildLists, which copies the leading used entries of each section. Mode 2
  // leaves the bag as it is and skips the empty entries while copying.
  if (FMode != 2 && GameContext().Role()) GameContext().Role()->CompactBag();
  RefreshStock(Payload);
  BuildLists();
  // Needs the finished lists, as the last scroll row comes from their sizes.
  UpdatePaging();
  SetVisible(true);
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->ShowForm(this, true);
    h->SetFocus(this);
    h->SetModal(0, nullptr);
  }
}

void TOzm_ItemForm::Close() {
  // A second call does nothing, so the modal state and the session slot are released once.
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_OzmItemForm);
}

// Rebuilding gives every entry a fresh Status, so it also drops the placed and committed marks. It
// does not clear the placing slots. Without a role the lists stay empty.
void TOzm_ItemForm::BuildLists() {
  for (auto& list : FLists) list.clear();
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  const auto section = [role](int s) {
    // The span looks straight into the role's bag, which must not change during the loops below.
    const TRoleBagSection& bag = role->Bag(s);
    return std::span<const TRoleBagEntry>(bag.Entries.data(), static_cast<size_t>(UsedOf(bag)));
  };
  switch (FMode) {
    case 1:
      for (const TRoleBagEntry& b : section(4)) {
        // Busy entries count towards this limit too, since they are also copied.
        if (FLists[3].size() >= kDonationEntries) break;
        FLists[3].push_back(EntryOfBag(b));
      }
      break;
    case 2: {
      // The skill level is handed to PairingTabB and so takes part in choosing tab 2 or 4. It is
      // read once here; a later level change shows after the next BuildLists.
      const uint16_t level = role->FBasicSkills[kItemFormPoisonSkill].Level;
      for (int s : {1, 2})
        for (const TRoleBagEntry& b : section(s))
          if (b.Item != 0 && itemform::PairingTabA(b.Item, GetItemRecord(b.Item).SubKind) == 1)
            FLists[0].push_back(EntryOfBag(b));
      for (const TRoleBagEntry& b : section(3)) {
        if (b.Item == 0) continue;
        const ItemRecord& rec = GetItemRecord(b.Item);
        const int a = itemform::PairingTabA(b.Item, rec.SubKind);
        const int p = itemform::PairingTabB(b.Item, rec.NeedAmount, level);
        // The two tests are independent: an entry that passes both is listed on tab 3 and on tab 2
        // or 4, and each copy has its own Status.
        if (a == 3) FLists[2].push_back(EntryOfBag(b));
        if (p == 2 || p == 4) FLists[static_cast<size_t>(p - 1)].push_back(EntryOfBag(b));
      }
      break;
    }
    case 3:
      // Sections 3 and 4 are merged into tab 4, so in this mode a tab number does not tell the bag
      // section.
      for (int s : {3, 4})
        for (const TRoleBagEntry& b : section(s))
          if (b.Item != 0 && itemform::IsMedicinalMaterial(b.Item)) FLists[3].push_back(EntryOfBag(b));
      break;
    case 4:
      // Here section s becomes tab s unchanged, including entries that Shown later hides.
      for (int s = 1; s <= 4; ++s)
        for (const TRoleBagEntry& b : section(s)) FLists[static_cast<size_t>(s - 1)].push_back(EntryOfBag(b));
      break;
    default: break;
  }
}

void TOzm_ItemForm::UpdatePaging() {
  for (size_t t = 0; t < FLists.size(); ++t) {
    FLastRow[t] = itemform::LastListRow(static_cast<int32_t>(FLists[t].size()));
    // A shorter list pulls its scroll row back to the last valid one. std::clamp requires that
    // LastListRow does not return a negative number.
    FScrollRow[t] = std::clamp(FScrollRow[t], 0, FLastRow[t]);
  }
  if (!FScrollBar) return;
  const auto cur = static_cast<size_t>(FCurrentTab - 1);
  FScrollBar->SetParams(0, FLastRow[cur], FScrollRow[cur]);
}

void TOzm_ItemForm::OnScroll() {
  // Storing the row is enough, because the grid slots read it through IndexAt when they paint.
  if (FScrollBar) FScrollRow[static_cast<size_t>(FCurrentTab - 1)] = FScrollBar->Position;
}

void TOzm_ItemForm::OnTab(int32_t Tab) {
  if ((FMode != 2 && FMode != 4) || Tab < 1 || Tab > 4) return;
  // Set before UpdatePaging, which gives the scroll bar the range and the remembered row of the
  // current tab.
  FCurrentTab = Tab;
  for (int32_t t = 1; t <= 4; ++t)
    if (Twb_TabButton* b = FTabs[static_cast<size_t>(t - 1)]) b->SetSelected(t == Tab ? 1 : 0);
  UpdatePaging();
}

std::vector<TOzm_ItemForm::TEntry>* TOzm_ItemForm::CurrentList() {
  return FCurrentTab >= 1 && FCurrentTab <= 4 ? &FLists[static_cast<size_t>(FCurrentTab - 1)] : nullptr;
}

TOzm_ItemForm::TEntry* TOzm_ItemForm::MutableEntry(int32_t Tab, int32_t Index) {
  // The negative test has to come before the cast to size_t, which would turn -1 into a huge
  // index. The returned pointer is valid until the list is rebuilt.
  if (Tab < 1 || Tab > 4 || Index < 0) return nullptr;
  std::vector<TEntry>& list = FLists[static_cast<size_t>(Tab - 1)];
  return static_cast<size_t>(Index) < list.size() ? &list[static_cast<size_t>(Index)] : nullptr;
}

const TOzm_ItemForm::TEntry* TOzm_ItemForm::EntryAt(int32_t Index) const {
  if (FCurrentTab < 1 || FCurrentTab > 4 || Index < 0) return nullptr;
  const std::vector<TEntry>& list = FLists[static_cast<size_t>(FCurrentTab - 1)];
  return static_cast<size_t>(Index) < list.size() ? &list[static_cast<size_t>(Index)] : nullptr;
}

int32_t TOzm_ItemForm::IndexAt(int32_t Column, int32_t Row) const {
  const int32_t top = FCurrentTab >= 1 && FCurrentTab <= 4 ? FScrollRow[static_cast<size_t>(FCurrentTab - 1)] : 0;
  // With scroll row 2, column 3 of row 1 gives (2 + 1) * 5 + 3 = 18. The result may lie past the
  // end of the list; EntryAt then returns null.
  return (top + Row) * kColumns + Column;
}

bool TOzm_ItemForm::Shown(const TEntry& E) const {
  // The mask drops the top bit, so state 128 counts as 0 and 130 as 2. A hidden entry still takes
  // up its index and leaves a gap in the grid.
  if (E.Item == 0 || E.Status != kFree || (E.State & 0x7F) >= 16) return false;
  return !(FCurrentTab == 3 && E.Item >= 47037 && E.Item <= 47072);
}

TOzm_PutOnImage* TOzm_ItemForm::PlaceSlot(int32_t Row, int32_t Column) const {
  for (TOzm_PutOnImage* s : FPlaceSlots)
    if (s->FRow == Row && s->FColumn == Column) return s;
  return nullptr;
}

// ---- Placing ----

void TOzm_ItemForm::AddDonation(uint16_t Item, int32_t Sign) {
  itemform::TDonation d;
  // An item for which DonationOf returns false changes nothing. The cast makes the product 64 bits
  // wide: Sign -1 with an Amount of 5 takes 5 off that material.
  if (itemform::DonationOf(Item, d)) FTotals[d.Material] += static_cast<int64_t>(Sign) * d.Amount;
}

void TOzm_ItemForm::MarkEntryPlain(uint16_t Item, uint16_t Value, uint8_t Status, int32_t Tab, uint8_t Tag) {
  if (Tab < 1 || Tab > 4) return;
  for (TEntry& e : FLists[static_cast<size_t>(Tab - 1)])
    if (e.Item == Item && e.Value == Value && e.Tag == Tag && e.Status == kPlaced) {
      e.Status = Status;
      return;
    }
}

void TOzm_ItemForm::MarkEntry(uint16_t Item, uint16_t Value, uint8_t Status, int32_t Tab, uint8_t Tag) {
  MarkEntryPlain(Item, Value, Status, Tab, Tag);
  // Going to kCommitted keeps the pieces in the totals. The subtraction does not depend on a match
  // above, so the item passed must really be a placed one.
  if (FMode == 1 && Status == kFree) AddDonation(Item, -1);
}

void TOzm_ItemForm::PutOn(int32_t Row, int32_t Column, int32_t Index, int32_t Tab) {
  TOzm_PutOnImage* slot = PlaceSlot(Row, Column);
  TEntry* e = MutableEntry(Tab, Index);
  // These cases end without a notice: an unknown or filled slot, an index outside the list, or an
  // entry that is not free.
  if (!slot || slot->FFilled || !e || e->Item == 0 || e->Status != kFree) return;
  switch (FMode) {
    case 1:
      if (Tab != 4 || !itemform::IsDonatable(e->Item)) return AddNotice("此物品不能捐");
      slot->FSourceTab = 4;
      break;
    case 2: slot->FSourceTab = static_cast<uint8_t>(Tab); break;
    case 3:
      if (Tab != 4) return;
      slot->FSourceTab = 4;
      break;
    default: return;
  }
  // FSourceTab may already be set when this refuses, but FFilled is still 0, and the other methods
  // read the tab of a filled slot only.
  if (itemform::RefusedOnSlot(ItemKindOf(e->Item))) return AddNotice("此物品不能捐");
  slot->FItem = e->Item;
  slot->FValue = e->Value;
  slot->FTag = e->Tag;
  slot->FFilled = 1;
  slot->Empty = 0;
  e->Status = kPlaced;
  if (FMode == 1) AddDonation(e->Item, +1);
}

bool TOzm_ItemForm::PutOnFirstFree(int32_t Index, int32_t Tab) {
  for (TOzm_PutOnImage* s : FPlaceSlots)
    if (!s->FFilled) {
      PutOn(s->FRow, s->FColumn, Index, Tab);
      // True means that a free slot was found, even if PutOn then refused the item.
      return true;
    }
  return false;
}

void TOzm_ItemForm::TakeOff(TOzm_PutOnImage& Slot) {
  if (!Slot.FFilled) return;
  if (FMode == 2)
    MarkEntryPlain(Slot.FItem, Slot.FValue, kFree, Slot.FSourceTab, Slot.FTag);
  else
    MarkEntry(Slot.FItem, Slot.FValue, kFree, Slot.FSourceTab, Slot.FTag);
  // Last, because the marking above still needs the slot's item, value, tag and source tab.
  Slot.Clear();
}

void TOzm_ItemForm::OnListDrop(Twb_Image* Sender, TObject* Target) {
  auto* slot = dynamic_cast<TOzm_PutOnImage*>(Target);
  if (!slot || slot->Parent != this) return;
  if (FMode == 1 || FMode == 3) {
    // Whatever lay on the target goes back first, so that PutOn finds the slot free. It goes back
    // even if PutOn then refuses the new item.
    TakeOff(*slot);
    FDropRow = static_cast<int8_t>(slot->FRow);
    FDropCol = static_cast<int8_t>(slot->FColumn);
    return;
  }
  if (FMode != 2) return;
  auto* source = dynamic_cast<TOzm_ItemImage*>(Sender);
  const TEntry* e = source ? EntryAt(IndexAt(source->FColumn, source->FRow)) : nullptr;
  if (!e) return;
  // Each pairing tab belongs to one side, so a drop on the other side's slot is ignored here.
  const int side = itemform::PairSlotOfTab(FCurrentTab);
  if (side != slot->FColumn || FPlaceSlots.size() != 2) return;
  const TOzm_PutOnImage* other = FPlaceSlots[static_cast<size_t>(1 - side)];
  // A source tab of 0 stands for an empty partner slot. The old item is taken off only after this
  // test, so a pair that does not fit leaves the slot as it was.
  if (!itemform::CanPair(FCurrentTab, other->FFilled ? other->FSourceTab : 0)) return;
  TakeOff(*slot);
  FDropRow = 0;
  FDropCol = static_cast<int8_t>(side);
}

void TOzm_ItemForm::ListSlotReleased(int32_t Index) {
  // Reading and resetting in one step keeps an old drop target from steering the next plain click.
  // A row of -1 means that no slot was named.
  const int8_t row = std::exchange(FDropRow, -1), col = std::exchange(FDropCol, -1);
  const TEntry* e = EntryAt(Index);
  if (!e || !Shown(*e)) return;
  if (FMode == 1 || FMode == 3) {
    if (row != -1)
      PutOn(row, col, Index, FCurrentTab);
    else
      PutOnFirstFree(Index, FCurrentTab);
    return;
  }
  if (FMode != 2 || FPlaceSlots.size() != 2) return;
  const int side = itemform::PairSlotOfTab(FCurrentTab);
  if (side < 0) return;
  const TOzm_PutOnImage* mine = FPlaceSlots[static_cast<size_t>(side)];
  const TOzm_PutOnImage* other = FPlaceSlots[static_cast<size_t>(1 - side)];
  // The tab alone decides the side here, not the drop target. A click while that side is filled
  // does nothing; a valid drop has already emptied it in OnListDrop.
  if (!mine->FFilled && itemform::CanPair(FCurrentTab, other->FFilled ? other->FSourceTab : 0))
    PutOn(0, side, Index, FCurrentTab);
}

// ---- Amounts by right click ----

int32_t TOzm_ItemForm::CountSelectedFree(int32_t Tab) const {
  if (Tab < 1 || Tab > 4) return 0;
  const auto& list = FLists[static_cast<size_t>(Tab - 1)];
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [this](const TEntry& e) {
    return e.Item == FSelItem && e.Value == FSelValue && e.Tag == FSelTag && e.Status == kFree;
  }));
}

// One entry counts as one piece. Asking for 10 when 3 are free marks 3 and returns 3, and the
// callers send that number.
int32_t TOzm_ItemForm::CommitSelected(int32_t Tab, int32_t Amount, bool Donation) {
  if (Tab < 1 || Tab > 4) return 0;
  int32_t marked = 0;
  for (TEntry& e : FLists[static_cast<size_t>(Tab - 1)]) {
    if (marked >= Amount) break;
    if (e.Item != FSelItem || e.Value != FSelValue || e.Tag != FSelTag || e.Status != kFree) continue;
    e.Status = kCommitted;
    ++marked;
    if (Donation) AddDonation(e.Item, +1);
  }
  return marked;
}

void TOzm_ItemForm::AskAmount(const std::string& Prompt, void (TOzm_ItemForm::*Answer)(bool, int32_t)) {
  if (!wb_TextInputForm) return NotBuilt("ui", "the amount prompt of the headquarters item window");
  // The pointer is compared before the window is touched, so an answer that arrives after the
  // window has gone is dropped.
  wb_TextInputForm->AskNumber(Prompt, 0, [this, Answer](bool Ok, int32_t Amount) {
    // The window may have gone while the prompt was open.
    if (SessionSlot(&TOrgsState::wb_OzmItemForm) == this) (this->*Answer)(Ok, Amount);
  });
}

void TOzm_ItemForm::ListSlotRightClicked(int32_t Index) {
  const TEntry* e = EntryAt(Index);
  if (!e || !Shown(*e)) return;
  // The answer comes later, so the selection is copied into members instead of keeping the pointer
  // into the list.
  FSelItem = e->Item;
  FSelValue = e->Value;
  FSelTag = e->Tag;
  const std::string name = ItemFormItemName(FSelItem);
  switch (FMode) {
    case 1:
      if (!itemform::IsDonatable(FSelItem) || itemform::RefusedByRightClick(ItemKindOf(FSelItem)))
        return AddNotice("此物品不能捐");
      return AskAmount("请输入要捐「" + name + "」的数量", &TOzm_ItemForm::OnDonateAmount);
    case 3: {
      if (itemform::RefusedByRightClick(ItemKindOf(FSelItem))) return AddNotice("此物品不能捐");
      const int32_t n = CountSelectedFree(4);
      return AskAmount("请输入要存放「" + name + "」的数量" + "(1.." + std::to_string(n) + ")",
                       &TOzm_ItemForm::OnHerbAmount);
    }
    case 4: {
      if (ItemNotStorable(1, FSelItem)) return AddNotice("此物品不可储存");
      if (CheckItemActivated(FSelItem, FSelValue, FSelTag)) return;
      const int32_t n = CountSelectedFree(FCurrentTab);
      // Mode 4 draws no totals, so the first one is free to carry the offered number to
      // OnStoreAmount.
      FTotals[0] = n;
      return AskAmount("请输入要存放「" + name + "」的数量" + "(1.." + std::to_string(n) + ")",
                       &TOzm_ItemForm::OnStoreAmount);
    }
    default: return;
  }
}

void TOzm_ItemForm::OnDonateAmount(bool Ok, int32_t Amount) {
  if (!Ok) return;
  // The count travels as a single byte, so 255 is the largest that fits.
  if (Amount > 255) return AddNotice("数量过多");
  // No number (-1) and 0 give nothing.
  if (Amount < 1) return;
  // Marking comes before sending because the message carries the number really marked: with 30
  // free, an answer of 200 sends 30.
  const int32_t n = CommitSelected(4, Amount, true);
  if (Twb_MsgSender* rq = GameContext().Requests(); n > 0 && rq)
    SendHQRequest(*rq, kItemFormDonateAmount, 0,
                  ItemFormRecord(FSelItem, FSelValue, FSelTag) + std::string(1, static_cast<char>(n)), false);
}

void TOzm_ItemForm::SendMedicineBoxOpener() {
  // The box's contents have not come yet: the server is asked for them first.
  if (GameContext().Role() && GameContext().Role()->FChestFlag == 0) GameContext().Send(SendGameHallMsg, kItemFormBoxOpenSub, std::string());
}

void TOzm_ItemForm::OnHerbAmount(bool Ok, int32_t Amount) {
  if (Ok && Amount >= 256) {
    AddNotice("数量过多");
  } else if (Ok && Amount >= 1) {
    const int32_t m = CommitSelected(4, Amount, false);
    if (Twb_MsgSender* rq = GameContext().Requests(); m > 0 && rq) {
      // The request for the box's contents has to go out ahead of the store request.
      SendMedicineBoxOpener();
      SendGameHallMsg(*rq, kItemFormBoxStoreSub, wb_req::U16(FSelItem) + std::string(1, static_cast<char>(m)));
    }
  }
  // Reached on every path, including a cancelled prompt and a refused amount.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void TOzm_ItemForm::OnStoreAmount(bool Ok, int32_t Amount) {
  if (Ok) {
    const auto limit = static_cast<int32_t>(std::clamp<int64_t>(FTotals[0], 0, 0xFFFF));
    // An answer above the offer is cut to it: 50 with 12 free stores 12. An answer of -1 marks
    // nothing, so n is 0 and no request goes out.
    const int32_t n = CommitSelected(FCurrentTab, std::min(Amount, limit), false);
    if (Twb_MsgSender* rq = GameContext().Requests(); n > 0 && rq)
      SendFactionMsg(*rq, kItemFormStoreSub, ItemFormRecord(FSelItem, FSelValue, FSelTag) + wb_req::U16(n));
  }
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

// ---- OK and Cancel ----

void TOzm_ItemForm::OnOK() {
  if (FMode == 4 || !TimePassed(FLastSend, kSendGapMs - 1)) return;
  std::vector<TOzm_PutOnImage*> filled;
  for (TOzm_PutOnImage* s : FPlaceSlots)
    if (s->FFilled) filled.push_back(s);
  if (FMode == 2) {
    Twb_MsgSender* const rq = GameContext().Requests();
    // Both sides must be filled. The records follow the slot order, so the item of column 0 is
    // sent first.
    if (filled.size() != 2 || !rq) return;
    std::string data;
    for (const TOzm_PutOnImage* s : filled) data += ItemFormRecord(s->FItem, s->FValue, s->FTag);
    SendGameHallMsg(*rq, kItemFormPairSub, data);
    return Close();
  }
  // Returns before FLastSend is set, so pressing OK with nothing placed does not start a new wait.
  if (filled.empty()) return;
  std::string data;
  std::vector<uint16_t> items;
  for (TOzm_PutOnImage* s : filled) {
    data += ItemFormRecord(s->FItem, s->FValue, s->FTag);
    items.push_back(s->FItem);
    // Must precede Clear, which wipes the values used for the search. As committed, the entry
    // stays off the grid, and in mode 1 its pieces stay in the donated totals.
    MarkEntry(s->FItem, s->FValue, kCommitted, s->FSourceTab, s->FTag);
    s->Clear();
  }
  if (Twb_MsgSender* rq = GameContext().Requests()) {
    if (FMode == 1) {
      SendHQRequest(*rq, kItemFormDonateSlots, 0, data, false);
    } else {
      std::string counts;
      for (const auto& [item, count] : itemform::CountByFirstAppearance(items))
        counts += wb_req::U16(item) + wb_req::U16(count);
      SendMedicineBoxOpener();
      SendGameHallMsg(*rq, kItemFormBoxStoreSub, counts);
    }
  }
  FLastSend = wb_NowTime;
}

// Gives back what lies on the slots; amounts already sent by right click stay committed.
void TOzm_ItemForm::OnCancel() {
  for (TOzm_PutOnImage* s : FPlaceSlots) TakeOff(*s);
}

// ---- Drawing ----

void TOzm_ItemForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (FMode == 4) {
    if (FBackground >= 0) {
      p.DrawPictureRect(FBackground, Left, Top, TRect{0, 0, 306, Height}, true);
      // The picture's part from x 306 to 484 is left out, and the right edge strip is moved up
      // against the left part: 306 + 66 = 372 pixels.
      p.DrawPictureRect(FBackground, Left + 306, Top, TRect{484, 0, 550, Height}, true);
    }
    p.DrawText(2, Left + 132, Top + 40, 1, "门派物品", 20, 300, 0, rgb565::kCyan, 0);
    p.DrawText(0, Left + 65, Top + 379, 1, "按右键可输入数量", 20, 300, 0, 0xFE04, 0);
    return;
  }
  DrawOrgPicture(FBackground, Left, Top);
  if (FMode == 2) DrawOrgPicture(FModePicture, Left + 90, Top + 43);
  if (FMode != 1) return;
  p.DrawText(0, Left + 100, Top + 45, 1, "目前组织总坛物资总量", 20, 300, 0, rgb565::kCyan, 0);
  p.DrawText(2, Left + 348, Top + 45, 1, "组织情报", 20, 300, 0, rgb565::kCyan, 0);
  p.DrawText(0, Left + 66, Top + 70, 1, " 种类       数量       捐量", 20, 300, 0, rgb565::kCyan, 0);
  // The order must match the material indexes used in FStock and FTotals.
  static const char* const kNames[itemform::kMaterials] = {"木材", "石头", "钢铁", "炭火"};
  for (int i = 0; i < itemform::kMaterials; ++i) {
    const int32_t y = Top + 90 + 20 * i;
    p.DrawText(0, Left + 66, y, 1, kNames[i], 20, 300, 0, rgb565::kYellow, 0);
    // The figures end at x 206 and 290, eight pixels a character.
    const std::string stock = std::to_string(FStock[static_cast<size_t>(i)]);
    const std::string total = std::to_string(FTotals[static_cast<size_t>(i)]);
    // Right-aligned by character count: a stock of 1250 has four digits and starts at 206 - 32 =
    // 174.
    p.DrawText(0, Left + 206 - 8 * static_cast<int32_t>(stock.size()), y, 1, stock, 20, 300, 0, 0xFFFF, 0);
    p.DrawText(0, Left + 290 - 8 * static_cast<int32_t>(total.size()), y, 1, total, 20, 300, 0, 0xFFFF, 0);
  }
}

// ---- Openers ----

namespace {

TOzm_ItemForm* MakeItemForm(uint8_t Mode) {
  if (!wb_GameSession) return nullptr;
  TOzm_ItemForm& f = wb_GameSession->Open(&TOrgsState::wb_OzmItemForm);
  f.Setup(Mode);
  return &f;
}

}  // namespace

void OpenItemForm(uint8_t Mode) {
  // Mode 1 is refused here because that window is opened by ShowHeadquartersStock, with the stock
  // from the server.
  if (SessionSlot(&TOrgsState::wb_OzmItemForm) || Mode < 2 || Mode > 4) return;
  if (TOzm_ItemForm* f = MakeItemForm(Mode)) f->ShowStock(std::string());
}

void ShowHeadquartersStock(const std::string& Payload) {
  // This applies to an open window of any mode. In modes 2 to 4 the figures are stored but not
  // drawn, and no donation window opens.
  if (SessionSlot(&TOrgsState::wb_OzmItemForm)) return SessionSlot(&TOrgsState::wb_OzmItemForm)->RefreshStock(Payload);
  if (TOzm_ItemForm* f = MakeItemForm(1)) f->ShowStock(Payload);
}
