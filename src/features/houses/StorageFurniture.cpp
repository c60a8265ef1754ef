/*
 * Moves items between the player and a cabinet or bookcase by single clicks, with the contents
 * kept in a slot model owned by wb_HomeHandle. OpenStorageFurniture makes the model, then the
 * window, then sends the open request; FillStorageFurniture later puts the contents into the
 * model. Cells hold no item of their own: painting asks the window's Shown for one, and a click
 * goes through CellClicked, which changes the model and sends the request. StorageItemTaken
 * adjusts the count when a removal is confirmed. Item requests take their furniture number from
 * FFurnitureInUse, so it must be set before a window is used.
 */
#include "features/houses/StorageFurniture.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/util/GameNotice.h"
#include "features/houses/HouseStallRules.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/ServiceWindowKit.h"
#include "features/houses/Wix_homeHandle.h"
#include "items/ItemActivation.h"
#include "items/ItemTransfer.h"
#include "net/requests/HomeRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/CloseButton.h"
#include "ui/ScrollBar.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

// Open goes out through SendHomeBoxMsg, store and take-out through SendHomeBoxItem, and close
// through SendHomeBoxCode.
constexpr uint8_t kStorageOpen = 0x06, kStorageStore = 0x07, kStorageTakeOut = 0x08, kStorageClose = 0x0E;
// With five columns this gives the 20 visible cells; the rest of the furniture is reached through
// FFurnitureRow.
constexpr int32_t kStorageShownRows = 4;
constexpr uint16_t kStorageTitleColour = 31, kStorageHintColour = 0xFFE0;

uint8_t StorageFurnitureNo() { return wb_HomeHandle ? wb_HomeHandle->FFurnitureInUse : 0; }

// Null without a role, for an invalid index, or past the section's used entries, so a caller that
// gets an entry also knows that Role() is there. The pointer leads into the role's own bag, so use
// it at once and do not keep it.
const TRoleBagEntry* StorageBagEntry(int32_t Section, int32_t Index) {
  if (!GameContext().Role() || !ValidBagEntry(Section, Index)) return nullptr;
  const TRoleBagSection& bag = GameContext().Role()->Bag(Section);
  if (Index >= UsedOf(bag)) return nullptr;
  return &bag.Entries[static_cast<size_t>(Index)];
}

// Reads the slot as it stands, so call it before the slot is cleared. Without a request sender
// nothing goes out and the caller is not told.
void StorageSend(uint8_t Sub, const TFurnitureSlot& S) {
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendHomeBoxItem(*rq, Sub, StorageFurnitureNo(), S.Tag, S.Item, S.Value);
}

Twb_Button* StorageButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                          std::function<void()> Act) {
  return AddPictureButton(Parent, WidgetPaint().PictureNo(Key), X, Y, W, H, std::move(Act));
}

Twb_ScrollBar* StorageBar(Twb_GrBasic* Parent, int32_t X, int32_t Y) {
  auto* bar = new Twb_ScrollBar(Parent);
  bar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  bar->SetBounds(X, Y, 26, 166);
  // The track is the bar's height less the two arrows of 20: 126.
  bar->TrackLength = 166 - 2 * 20;
  // No scroll range yet; SetCapacity and RefreshBagScroll set the real one.
  bar->SetParams(0, 0, 0);
  return bar;
}

}  // namespace

// ---- The cells ----

QOR_PlayerBoxItemImage::QOR_PlayerBoxItemImage(TStorageFurnitureForm& Owner, int32_t Side, int32_t Column,
                                               int32_t Row, int32_t X, int32_t Y)
    : Twb_RestingImage(&Owner), FSide(Side), FColumn(Column), FRow(Row), FOwner(Owner) {
  SetBounds(X, Y, 36, 36);
  SetVisible(true);
}

// The item is asked for at each paint, so scrolling, a tab change or a changed slot shows up at
// the next paint with no update of the cells.
void QOR_PlayerBoxItemImage::Paint() {
  const TFurnitureSlot s = FOwner.Shown(FSide, FColumn, FRow);
  if (s.Item == 0) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, s.Item);
  if (InfoDue()) UiGame().ShowItemInfo(s.Item, s.Value, s.Tag, o.X, o.Y, -1);
}

void QOR_PlayerBoxItemImage::MouseDown(TShiftState, int, int) {
  const TFurnitureSlot s = FOwner.Shown(FSide, FColumn, FRow);
  if (s.Item == 0) return;
  HoverPending = 0;
  FOwner.CellClicked(FSide, FColumn, FRow);
}

// ---- What both windows share ----

void TStorageFurnitureForm::AddControls(int32_t BarX, int32_t BarY, int32_t Button1X, int32_t Button2X,
                                        int32_t ButtonY, int32_t CloseX) {
  FFurnitureBar = StorageBar(this, BarX, BarY);
  // Shown and CellClicked add FFurnitureRow to the cell's row, so this one number scrolls the
  // whole furniture side.
  FFurnitureBar->OnChange = [this] { FFurnitureRow = FFurnitureBar->Position; };
  StorageButton(this, "pad020", Button1X, ButtonY, 74, 32, [this] { Close(); });
  StorageButton(this, "pad021", Button2X, ButtonY, 74, 32, [this] { Close(); });
  auto* close = AddCloseButton(this, CloseX, 30);
  close->OnPress = [this](TShiftState, int) { Close(); };
  close->SetVisible(true);
}

// For capacity 2 the last first row is 4: eight rows of five make the 40 slots, and four of them
// are visible. The row is also reset directly, so it does not depend on the bar reporting a
// change.
void TStorageFurnitureForm::SetCapacity(uint8_t Capacity) {
  FFurnitureRow = 0;
  if (Capacity == 1 || Capacity == 2) FFurnitureBar->SetParams(0, Capacity == 2 ? 4 : 0, 0);
  FFurnitureBar->SetPosition(0);
}

// Emptying the slot at once makes a second click on it do nothing. FItemCount still includes the
// item until StorageItemTaken, so a full cabinet or bookcase takes no new item before the server
// confirms.
void TStorageFurnitureForm::TakeOut(int32_t Column, int32_t Row) {
  QOR_PlayerBoxHandle* h = Handle();
  if (!h || h->FItemCount < 1 || !h->ValidSlot(Column, Row)) return;
  TFurnitureSlot& s = h->Slot(Column, Row);
  if (s.Item == 0) return;
  // s refers to the model's own slot, so the request must be sent before the slot is cleared.
  StorageSend(kStorageTakeOut, s);
  s = TFurnitureSlot{};
}

void TStorageFurnitureForm::Close() {
  // Taken before the window and its controller go; the close request at the end needs it.
  const uint8_t furniture = StorageFurnitureNo();
  if (wb_HomeHandle) {
    // The controller is freed only by the window that holds the session slot, so a window that has
    // been replaced does not free its successor's controller.
    if (this == SessionSlot(&THousesState::wb_PlayerBoxItemForm)) wb_HomeHandle->FBoxHandle.reset();
    if (this == SessionSlot(&THousesState::wb_PlayerBookItemForm)) wb_HomeHandle->FBookHandle.reset();
  }
  if (auto* box = dynamic_cast<QOR_PlayerBoxItemForm*>(this)) EndWindow(box, SessionSlotRef(&THousesState::wb_PlayerBoxItemForm));
  if (auto* book = dynamic_cast<QOR_PlayerBookItemForm*>(this)) EndWindow(book, SessionSlotRef(&THousesState::wb_PlayerBookItemForm));
  GameContext().Send(SendHomeBoxCode, kStorageClose, furniture);
}

void TStorageFurnitureForm::PaintTitle(int32_t X, const char* Title, int32_t HintY) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + X, Top + 50, 1, Title, 24, 0, 0, kStorageTitleColour, 0);
  p.DrawText(0, Left + 58, Top + HintY, 1, "请点选欲存放或提领的物品", 16, 0, 0, kStorageHintColour, 0);
}

// ---- The cabinet ----

QOR_PlayerBoxItemForm::QOR_PlayerBoxItemForm() {
  SetBounds(100, 30, 619, 418);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("home15");
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 1; k <= 4; ++k) {
    // Gives tab001 to tab004, with an s added for simplified Chinese.
    const std::string key = "tab00" + std::to_string(k) + (simplified ? "s" : "");
    FTabs[static_cast<size_t>(k - 1)] =
        StorageButton(this, key.c_str(), 23 + 50 * k, 100, 56, 20, [this, k] { SelectTab(k); });
  }
  for (int32_t row = 0; row < kStorageShownRows; ++row)
    for (int32_t col = 0; col < 5; ++col) {
      // Side 0 on the left shows the bag, side 1 on the right the cabinet. Cells of 36 stand 40
      // apart, so column 4 of the bag starts at 79 + 160 = 239.
      new QOR_PlayerBoxItemImage(*this, 0, col, row, 79 + 40 * col, 126 + 40 * row);
      new QOR_PlayerBoxItemImage(*this, 1, col, row, 335 + 40 * col, 124 + 40 * row);
    }
  FBagBar = StorageBar(this, 284, 120);
  // The position is kept per section, so coming back to a tab finds its old row.
  FBagBar->OnChange = [this] { FBagRow[static_cast<size_t>(FSection - 1)] = FBagBar->Position; };
  AddControls(540, 120, 169, 377, 332, 570);
  // Needs FBagBar, so it comes after the bar is made.
  RefreshBagScroll();
}

QOR_PlayerBoxItemForm::~QOR_PlayerBoxItemForm() {
  ForgetSessionWindow(this, &THousesState::wb_PlayerBoxItemForm);
}

QOR_PlayerBoxHandle* QOR_PlayerBoxItemForm::Handle() const {
  return wb_HomeHandle ? wb_HomeHandle->FBoxHandle.get() : nullptr;
}

// Limits each remembered row to what the section now holds: a row of 6 becomes 4 when the largest
// is 4. Without a role all sections count as empty. Sections are numbered 1 to 4, the arrays 0 to
// 3.
void QOR_PlayerBoxItemForm::RefreshBagScroll() {
  for (size_t k = 0; k < 4; ++k) {
    const int32_t used = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(static_cast<int>(k) + 1)) : 0;
    FBagLargest[k] = porter_chest::LargestFirstRow(used);
    FBagRow[k] = std::min(FBagRow[k], FBagLargest[k]);
  }
  const size_t s = static_cast<size_t>(FSection - 1);
  FBagBar->SetParams(0, FBagLargest[s], FBagRow[s]);
}

void QOR_PlayerBoxItemForm::SelectTab(int32_t Section) {
  // FSection - 1 indexes the row arrays unchecked elsewhere, so a section outside 1 to 4 must not
  // get in.
  if (Section < 1 || Section > 4) return;
  // Set before the bar is refreshed, because the bar's OnChange stores its position under the
  // current section.
  FSection = Section;
  RefreshBagScroll();
}

// With first row 2, the cell at column 3 of row 1 shows entry (2 + 1) * 5 + 3 = 18.
int32_t QOR_PlayerBoxItemForm::BagIndex(int32_t Column, int32_t Row) const {
  return (FBagRow[static_cast<size_t>(FSection - 1)] + Row) * 5 + Column;
}

TFurnitureSlot QOR_PlayerBoxItemForm::Shown(int32_t Side, int32_t Column, int32_t Row) const {
  if (Side == 1) {
    const QOR_PlayerBoxHandle* h = Handle();
    if (!h || !h->ValidSlot(Column, FFurnitureRow + Row)) return {};
    return h->Slot(Column, FFurnitureRow + Row);
  }
  const int32_t index = BagIndex(Column, Row);
  const TRoleBagEntry* e = StorageBagEntry(FSection, index);
  // Role() can be dereferenced here because StorageBagEntry gives no entry without a role. An
  // entry that is not available shows as an empty cell, which also keeps it from being stored.
  if (!e || e->Item == 0 || !IsBagEntryAvailable(*GameContext().Role(), FSection, index)) return {};
  return {e->Item, e->Value, e->Wear, e->State};
}

void QOR_PlayerBoxItemForm::CellClicked(int32_t Side, int32_t Column, int32_t Row) {
  // TakeOut wants the row in the furniture, so the scroll is added here; on the bag side BagIndex
  // adds it.
  if (Side == 1) return TakeOut(Column, FFurnitureRow + Row);
  QOR_PlayerBoxHandle* h = Handle();
  const TFurnitureSlot s = Shown(0, Column, Row);
  if (!h || s.Item == 0) return;
  house_stalls::TStoreFacts facts;
  facts.Transferable = IsItemTransferable(s.Item, kItemTransferGive);
  facts.PouchHasItems = GameContext().Role() && GameContext().Role()->PouchHasItems();
  // The activation test shows its own notice, so it is asked only when every
  // earlier test has passed; the count comes after it.
  switch (house_stalls::CheckCabinetStore(s.Item, FSection, facts)) {
    case house_stalls::TStoreCheck::NotStorable: return AddNotice("此物品不可存放");
    case house_stalls::TStoreCheck::EmptyPouchFirst: return AddNotice("请先卸下霹雳腰包上的东西");
    case house_stalls::TStoreCheck::BooksOnly: return AddNotice("秘笈手札只能存放于书柜");
    default: break;
  }
  if (CheckItemActivated(s.Item, s.Value, s.Tag)) return;
  if (h->FItemCount >= QOR_PlayerBoxHandle::kSlots) return;
  // The request goes out only after the model has taken the item, so a refused item is not sent.
  // The role's bag is not written here.
  if (!h->PutItem(s.Item, s.Value, s.Tag)) return;
  StorageSend(kStorageStore, s);
}

void QOR_PlayerBoxItemForm::Paint() { PaintTitle(270, "杂 物 柜", 366); }

// ---- The bookcase ----

QOR_PlayerBookItemForm::QOR_PlayerBookItemForm() {
  SetBounds(150, 40, 527, 401);
  Picture = WidgetPaint().PictureNo("home14");
  // The carried side has no scroll bar: its cells cover all the places for carried books.
  for (int32_t row = 0; row < QOR_PlayerBookHandle::kCarriedRows; ++row)
    for (int32_t col = 0; col < QOR_PlayerBookHandle::kCarriedColumns; ++col)
      new QOR_PlayerBookItemImage(*this, 0, col, row, 94 + 40 * col, 100 + 40 * row);
  for (int32_t row = 0; row < kStorageShownRows; ++row)
    for (int32_t col = 0; col < 5; ++col) new QOR_PlayerBookItemImage(*this, 1, col, row, 202 + 41 * col, 100 + 40 * row);
  AddControls(411, 98, 227, 344, 308, 476);
}

QOR_PlayerBookItemForm::~QOR_PlayerBookItemForm() {
  ForgetSessionWindow(this, &THousesState::wb_PlayerBookItemForm);
}

QOR_PlayerBoxHandle* QOR_PlayerBookItemForm::Handle() const {
  return wb_HomeHandle ? wb_HomeHandle->FBookHandle.get() : nullptr;
}

// Takes FBookHandle itself instead of Handle(), whose base type is shared with the cabinet, to
// reach the carried books. Without the controller both sides are empty.
TFurnitureSlot QOR_PlayerBookItemForm::Shown(int32_t Side, int32_t Column, int32_t Row) const {
  QOR_PlayerBookHandle* h = wb_HomeHandle ? wb_HomeHandle->FBookHandle.get() : nullptr;
  if (!h) return {};
  if (Side == 0) {
    if (Column < 0 || Column >= QOR_PlayerBookHandle::kCarriedColumns || Row < 0 ||
        Row >= QOR_PlayerBookHandle::kCarriedRows)
      return {};
    // Carried books do not scroll, so the row is used as it is.
    return h->Carried(Column, Row);
  }
  if (!h->ValidSlot(Column, FFurnitureRow + Row)) return {};
  return h->Slot(Column, FFurnitureRow + Row);
}

void QOR_PlayerBookItemForm::CellClicked(int32_t Side, int32_t Column, int32_t Row) {
  if (Side == 1) return TakeOut(Column, FFurnitureRow + Row);
  QOR_PlayerBookHandle* h = wb_HomeHandle ? wb_HomeHandle->FBookHandle.get() : nullptr;
  if (!h || h->FItemCount > QOR_PlayerBoxHandle::kSlots - 1) return;
  // A reference to the carried place, which is cleared at the end. The column and row need no
  // check: MouseDown passes a click on only after Shown has found an item there.
  TFurnitureSlot& place = h->Carried(Column, Row);
  if (place.Item == 0) return;
  // A copy of the book serves the model and the request; the place is cleared last, so a book that
  // PutItem refuses stays carried.
  const TFurnitureSlot book = place;
  if (!h->PutItem(book.Item, book.Value, book.Tag)) return;
  StorageSend(kStorageStore, book);
  place = TFurnitureSlot{};
}

void QOR_PlayerBookItemForm::Paint() { PaintTitle(240, "书   柜", 352); }

// ---- The furniture messages' entry points ----

void OpenStorageFurniture(uint8_t Furniture, int32_t Kind) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home || (!house_stalls::IsCabinet(Kind) && !house_stalls::IsBookcase(Kind))) return;
  // Set first, because StorageFurnitureNo reads it for later store, take-out and close requests.
  home->FFurnitureInUse = Furniture;
  if (house_stalls::IsCabinet(Kind)) {
    home->FBoxHandle = std::make_unique<QOR_PlayerBoxHandle>();
    // The old window is ended directly, not through Close, which would free the controller just
    // made and send a close request for the new furniture number.
    if (SessionSlot(&THousesState::wb_PlayerBoxItemForm)) EndWindow(SessionSlotRef(&THousesState::wb_PlayerBoxItemForm), SessionSlotRef(&THousesState::wb_PlayerBoxItemForm));
    QOR_PlayerBoxItemForm& w = MadeWindow(SessionSlotRef(&THousesState::wb_PlayerBoxItemForm));
    w.RefreshBagScroll();
    BringModal(&w);
  } else {
    // The carried books are a copy made at opening; later they change through clicks and
    // StorageItemTaken, not through the bag. The list is filled before it replaces the old
    // controller.
    auto book = std::make_unique<QOR_PlayerBookHandle>();
    // The books of bag section 3 in bag order; past the sixth they are not offered.
    if (GameContext().Role()) {
      const TRoleBagSection& bag = GameContext().Role()->Bag(3);
      for (int32_t i = 0; i < UsedOf(bag); ++i) {
        const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
        if (house_stalls::IsBookItem(e.Item)) book->AddCarriedBook(e.Item, e.Value, e.Wear, e.State);
      }
    }
    home->FBookHandle = std::move(book);
    if (SessionSlot(&THousesState::wb_PlayerBookItemForm)) EndWindow(SessionSlotRef(&THousesState::wb_PlayerBookItemForm), SessionSlotRef(&THousesState::wb_PlayerBookItemForm));
    BringModal(&MadeWindow(SessionSlotRef(&THousesState::wb_PlayerBookItemForm)));
  }
  // Sent last, so that the controller and window are there when the contents arrive.
  GameContext().Send(SendHomeBoxMsg, kStorageOpen, Furniture);
}

void FillStorageFurniture(int32_t Kind, const std::vector<TFurnitureSlot>& Records) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  // A kind that is not a cabinet is handled as a bookcase here.
  const bool cabinet = house_stalls::IsCabinet(Kind);
  QOR_PlayerBoxHandle* h = cabinet ? home->FBoxHandle.get() : static_cast<QOR_PlayerBoxHandle*>(home->FBookHandle.get());
  TStorageFurnitureForm* w = cabinet ? static_cast<TStorageFurnitureForm*>(SessionSlot(&THousesState::wb_PlayerBoxItemForm)) : SessionSlot(&THousesState::wb_PlayerBookItemForm);
  // The scroll range is set even when the controller is gone; the records need the controller.
  if (w) w->SetCapacity(house_stalls::CapacityOf(Kind));
  if (!h) return;
  // Record 7 lands in row 1, column 2, with five to a row. The first record the model refuses ends
  // the filling.
  for (size_t k = 0; k < Records.size(); ++k)
    if (!h->PutRecord(static_cast<int32_t>(k), Records[k].Item, Records[k].Value, Records[k].Tag)) return;
}

// Completes TakeOut, which emptied the slot but left the count. The controller may be gone if the
// window was closed before the confirmation, and then nothing is changed.
void StorageItemTaken(int32_t Kind, uint16_t Item, uint16_t Value, uint8_t Tag) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  if (house_stalls::IsCabinet(Kind) && home->FBoxHandle) home->FBoxHandle->ItemTaken();
  if (house_stalls::IsBookcase(Kind) && home->FBookHandle) {
    home->FBookHandle->ItemTaken();
    // Tag is passed where OpenStorageFurniture passes the bag entry's Wear, and the state is given
    // as 0.
    home->FBookHandle->AddCarriedBook(Item, Value, Tag, 0);
  }
}
