/*
 * Lays out the shop window and passes its clicks to the session's store, which holds the goods,
 * baskets and totals. Cells keep no item of their own: they work out their place from the grid
 * position and, in the two scrolling grids, the first row, then look it up in the store when
 * painted. Draw brings the visible basket and the scroll thumbs into line with the store's tab and
 * the first rows. The constructor reads the stock, so the goods must be in the store before
 * OpenStoreForm builds the window.
 */
#include "features/trade/Fep_Store_Form.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/martial/StudyWugon.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/trade/Fep_Store.h"
#include "hud/CommandForm.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/SeaRequests.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "features/martial/MartialState.h"
#include "features/crafting/CraftingState.h"

namespace {

constexpr int32_t kShopCell = 36, kShopPitch = 40;
constexpr int32_t kThumbTop = 152, kThumbBottom = 244;
// The talk of the headquarters' merchant, which its shop's close ends.
constexpr int32_t kMerchantTalk = 58204, kMerchantShop = 36;
constexpr uint32_t kHoverDelay = 400;

// Pictures with lettering have a second set for simplified Chinese: "buy001" becomes "buy001s".
std::string Key(const char* Base) { return IsSimplifiedChinese(false) ? std::string(Base) + "s" : std::string(Base); }

Twb_Button* MakeButton(TFep_Store_Form* Form, int32_t X, int32_t Y, int32_t W, int32_t H, const std::string& Picture,
                       std::function<void()> Action) {
  auto* b = new Twb_Button(Form);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Picture);
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  return b;
}

// Spreads the first row over the track: with 4 rows to scroll, row 1 lies at 152 + 1 * 92 / 4 =
// 175. The early return also keeps the divisor above zero.
int32_t ThumbTop(int32_t First, int32_t Rows) {
  if (Rows <= TFep_Store_Form::kVisibleRows) return kThumbTop;
  return kThumbTop + First * (kThumbBottom - kThumbTop) / (Rows - TFep_Store_Form::kVisibleRows);
}

}  // namespace

// Both baskets use the same places, since Draw shows just one of them at a time. A stock cell in
// column 2, row 1 lies at 320 + 80 and 128 + 40, that is 400, 168.
TFep_ItemImage::TFep_ItemImage(TFep_Store_Form* Form, TGrid Grid, int32_t Column, int32_t Row)
    : Twb_Image(Form), FForm(Form), FGrid(Grid), FColumn(Column), FRow(Row) {
  const bool basket = Grid == kBuyBasket || Grid == kSellBasket;
  const int32_t left = Grid == kBag ? 72 : Grid == kStock ? 320 : 572;
  const int32_t top = basket ? 71 : 128;
  SetBounds(left + Column * kShopPitch, top + Row * kShopPitch, kShopCell, kShopCell);
  Visible = true;
  Enabled = true;
}

// The 0-based place in the store's list. With the stock scrolled to row 2, the cell in row 1,
// column 3 stands for (2 + 1) * 5 + 3 = 18; the basket grids do not scroll.
int32_t TFep_ItemImage::Index() const {
  switch (FGrid) {
    case kBag: return (FForm->FBagFirst + FRow) * 5 + FColumn;
    case kStock: return (FForm->FStockFirst + FRow) * 5 + FColumn;
    default: return FRow * 2 + FColumn;
  }
}

// Gives 0 for a cell that is to stay blank. An offered entry leaves the bag grid and shows in the
// sell basket instead. The state test for the bag is wider than Sellable: an entry of state 129
// shows, though Sellable refuses it.
uint16_t TFep_ItemImage::ShownItem() const {
  const TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  if (!store) return 0;
  const int32_t i = Index();
  switch (FGrid) {
    case kBag: {
      const TRoleBagEntry* e = store->BagEntry(i);
      // Entries the shop does not buy, or already offered, leave their cell blank; in
      // the third section escort cargo never shows.
      if (!e || (e->State & 0x80) == 0 || (e->State & 0x7F) >= 16) return 0;
      if (store->FSection == 2 && GetItemRecordIndex(e->Item) && GetItemRecord(e->Item).Kind > 39) return 0;
      return e->Item;
    }
    case kStock: {
      const TStoreRecord* r = store->StockAt(i);
      return r ? r->Item : 0;
    }
    case kBuyBasket: {
      if (i >= store->FBuyCount) return 0;
      const TStoreRecord* r = store->StockAt(store->FBuyBasket[static_cast<size_t>(i)] - 1);
      return r ? r->Item : 0;
    }
    case kSellBasket: {
      if (i >= store->FSellCount) return 0;
      const TRoleBagEntry* e = store->BagEntry(store->FSellBasket[static_cast<size_t>(i)] - 1);
      return e ? e->Item : 0;
    }
  }
  return 0;
}

void TFep_ItemImage::Paint() {
  const uint16_t item = ShownItem();
  if (item == 0) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, item);
}

void TFep_ItemImage::Draw(Twb_MenuHandler& handler) {
  Twb_Image::Draw(handler);
  if (!FHovering || (FGrid != kBag && FGrid != kStock) || wb_NowTime - FHoverStart <= kHoverDelay) return;
  // Cleared first so that the wait ends in one attempt; otherwise the item box would be opened
  // again on the following frames.
  FHovering = false;
  const TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  Twb_ItemInfoForm* info = SessionSlot(&TItemsState::wb_ItemInfoForm);
  // A non-zero item proves that the store lookup succeeds, which is why the records below are read
  // without a null check.
  if (!store || !info || ShownItem() == 0) return;
  const TPoint o = ScreenOrigin();
  if (FGrid == kStock) {
    const TStoreRecord* r = store->StockAt(Index());
    info->ShowItem(r->Item, r->Value, r->Tag, o.X + kShopCell, o.Y, r->Price);
  } else {
    const TRoleBagEntry* e = store->BagEntry(Index());
    info->ShowItem(e->Item, e->Value, e->Wear, o.X + kShopCell, o.Y, static_cast<int32_t>(e->Price));
  }
}

void TFep_ItemImage::MouseEnter(int32_t a, int32_t b) {
  Twb_Image::MouseEnter(a, b);
  if (FHovering) return;
  FHovering = true;
  FHoverStart = wb_NowTime;
}

void TFep_ItemImage::MouseLeave(int32_t a, int32_t b) {
  Twb_Image::MouseLeave(a, b);
  FHovering = false;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
}

void TFep_ItemImage::MouseDown(TShiftState, int, int) { FForm->CellClicked(*this); }

void TFep_ItemImage::RightMouseDown(TShiftState, int, int) { FForm->CellRightClicked(*this); }

TFep_Store_Form::TFep_Store_Form() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo(Key("buy001"));
  SetBounds(50, 60, 737, 408);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      FBagCells[static_cast<size_t>(r * 5 + c)] = new TFep_ItemImage(this, TFep_ItemImage::kBag, c, r);
      FStockCells[static_cast<size_t>(r * 5 + c)] = new TFep_ItemImage(this, TFep_ItemImage::kStock, c, r);
    }
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 2; ++c) {
      FBuyCells[static_cast<size_t>(r * 2 + c)] = new TFep_ItemImage(this, TFep_ItemImage::kBuyBasket, c, r);
      FSellCells[static_cast<size_t>(r * 2 + c)] = new TFep_ItemImage(this, TFep_ItemImage::kSellBasket, c, r);
    }
  FBagUp = MakeButton(this, 277, 129, 18, 20, "Scr001", [this] { BagRowUp(); });
  FBagDown = MakeButton(this, 277, 268, 18, 20, "Scr002", [this] { BagRowDown(); });
  FStockUp = MakeButton(this, 525, 129, 18, 20, "Scr001", [this] { StockRowUp(); });
  FStockDown = MakeButton(this, 525, 268, 18, 20, "Scr002", [this] { StockRowDown(); });
  FBuyTab = MakeButton(this, 77, 67, 56, 30, Key("Buy004"), [this] { ShowBuyTab(); });
  FSellTab = MakeButton(this, 150, 67, 56, 30, Key("Buy005"), [this] { ShowSellTab(); });
  FConfirmButton = MakeButton(this, 546, 327, 56, 30, "Buy002", [this] { Confirm(); });
  FClearButton = MakeButton(this, 619, 327, 56, 30, "Buy003", [this] { ClearBasket(); });
  FCloseButton = MakeButton(this, 666, 46, 16, 16, "cls002", [this] { Close(); });
  FCloseButton->CursorKind = 9;
  FThumbPicture = p.PictureNo("Scr003");
  const auto thumb = [this](int32_t X, std::function<void()> Moved) {
    auto* t = AddScrollThumb(this, FThumbPicture, X, kThumbTop, 18, 20, 1, kThumbTop, kThumbBottom);
    t->OnMove = std::move(Moved);
    return t;
  };
  FBagThumb = thumb(273, [this] { BagThumbMoved(); });
  FStockThumb = thumb(522, [this] { StockThumbMoved(); });

  // The sell side shows the bag section that holds the kind of the shop's first good.
  if (Twb_Role* role = GameContext().Role()) role->CompactBag();
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) {
    const TStoreRecord* first = store->StockAt(0);
    // An empty stock can still name an item: AddStockEntry writes a record of price 0 into the
    // first place without counting it, and that record then picks the section.
    const uint16_t item = first ? first->Item : store->FStock[0].Item;
    store->FSection = TFep_Store::SectionOfKind(GetItemRecordIndex(item) ? GetItemRecord(item).Kind : 0);
    FStockRows = RowsFor(store->FStockCount);
  } else {
    FStockRows = RowsFor(0);
  }
  RefreshBagRows();
  FBuyTab->State = 1;
}

TFep_Store_Form::~TFep_Store_Form() {
  // Freed by another hand than the session's: the session lets go of it.
  ForgetSessionWindow(this, &TTradeState::wb_StoreForm);
}

// Rounds up to rows of five and adds three, which leaves blank room below the last goods: 0 items
// give 3 rows, 11 give 6 and 200 give 43.
int32_t TFep_Store_Form::RowsFor(int32_t Items) {
  if (Items < 0) Items = 0;
  return (Items + 4) / 5 + 3;
}

void TFep_Store_Form::RefreshBagRows() {
  const TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  FBagRows = RowsFor(store ? TFep_Store::SectionCount(store->FSection) : 0);
  // Pulls the scroll row back when the section has shrunk, or the grid would stand past its last
  // row. The floor of 0 covers a section with fewer rows than are visible.
  if (FBagFirst > FBagRows - kVisibleRows) FBagFirst = std::max(0, FBagRows - kVisibleRows);
}

// The tab buttons act as a pair: one is set down while the other is released. The baskets keep
// their content over a switch, and Draw picks the one to show from FTab.
void TFep_Store_Form::ShowBuyTab() {
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) store->FTab = 0;
  FBuyTab->State = 1;
  FSellTab->Release();
}

void TFep_Store_Form::ShowSellTab() {
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) store->FTab = 1;
  FSellTab->State = 1;
  FBuyTab->Release();
}

void TFep_Store_Form::Confirm() {
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) store->Confirm();
}

void TFep_Store_Form::ClearBasket() {
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) store->ClearTabBasket();
}

void TFep_Store_Form::Shut() {
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) {
    // Both baskets: a sale basket left on the other tab would keep its entries
    // marked offered, and so unusable, after the shop is gone.
    store->ClearBuyBasket();
    store->ClearSellBasket();
    // Comes after the clearing, for Reset drops the section and the basket places that
    // ClearSellBasket needs to find the marked entries.
    store->Reset();
  }
  GameContext().Send(SendNpcTalkCode, 5, 1);
  if (Twb_CommandForm* panel = wb_CommandForm; panel && panel->FPendingNpcCode == kMerchantTalk) {
    // Counterpart of the message that OpenMerchantShop sends with a first byte of 1. Zeroing the
    // pending code afterwards keeps a later close from sending it again.
    GameContext().Send(SendExtraMsg, 15, std::string(1, '\x02'));
    panel->FPendingNpcCode = 0;
  }
  // The window stack frees it after this frame: the session lets go of it.
  DismissSessionWindow(this, &TTradeState::wb_StoreForm);
}

void TFep_Store_Form::Close() {
  const TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  // Refuses while a sale or purchase list is unanswered, because Shut would throw away the baskets
  // and flags that the answer belongs to.
  if (store && (!store->FReady || !store->FClosable)) return;
  Shut();
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

void TFep_Store_Form::BagRowUp() {
  if (FBagFirst >= 1) --FBagFirst;
}
void TFep_Store_Form::BagRowDown() {
  if (FBagFirst < FBagRows - kVisibleRows) ++FBagFirst;
}
void TFep_Store_Form::StockRowUp() {
  if (FStockFirst >= 1) --FStockFirst;
}
void TFep_Store_Form::StockRowDown() {
  if (FStockFirst < FStockRows - kVisibleRows) ++FStockFirst;
}

// The way back from ThumbTop: with 4 rows to scroll, a thumb at 198 gives 46 * 4 / 92 = 2. The
// division rounds down, so the last row is reached at the bottom of the track and not before. A
// thumb above the track gives -1, which the callers take as no change.
int32_t TFep_Store_Form::RowOfThumb(int32_t ThumbTop, int32_t Rows) {
  if (ThumbTop < kThumbTop) return -1;
  const int32_t last = std::max(0, Rows - kVisibleRows);
  return std::min(last, (ThumbTop - kThumbTop) * last / (kThumbBottom - kThumbTop));
}

void TFep_Store_Form::BagThumbMoved() {
  if (const int32_t row = RowOfThumb(FBagThumb->Top, FBagRows); row >= 0) FBagFirst = row;
}

void TFep_Store_Form::StockThumbMoved() {
  if (const int32_t row = RowOfThumb(FStockThumb->Top, FStockRows); row >= 0) FStockFirst = row;
}

void TFep_Store_Form::CellClicked(TFep_ItemImage& Cell) {
  TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  if (!store || !store->FReady) return;
  const int32_t i = Cell.Index();
  switch (Cell.FGrid) {
    case TFep_ItemImage::kBag:
      if (store->FTab == 1) store->AddToSellBasket(i + 1);
      break;
    case TFep_ItemImage::kStock:
      if (store->FTab == 0) store->AddToBuyBasket(i + 1);
      break;
    // Removal takes the 0-based position, unlike the adds, which take 1-based places; a click on
    // an empty basket cell lies past the count and does nothing.
    case TFep_ItemImage::kBuyBasket: store->RemoveFromBuyBasket(i); break;
    case TFep_ItemImage::kSellBasket: store->RemoveFromSellBasket(i); break;
  }
  if (store->FTab == 1)
    store->RecalcSellTotal();
  else
    store->RecalcBuyTotal();
}

// Goes around the baskets: the store's prompt asks for a quantity and its confirmation sends the
// list itself.
void TFep_Store_Form::CellRightClicked(TFep_ItemImage& Cell) {
  TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  if (!store) return;
  if (Cell.FGrid == TFep_ItemImage::kBag && store->FTab == 1) store->AskSellQuantity(Cell.Index());
  if (Cell.FGrid == TFep_ItemImage::kStock && store->FTab == 0) store->AskBuyQuantity(Cell.Index());
}

void TFep_Store_Form::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  const int32_t total = store ? (store->FTab == 1 ? store->FSellTotal : store->FBuyTotal) : 0;
  const uint32_t money = GameContext().Role() ? GameContext().Role()->FMoney : 0;
  // The two labels, right-aligned in 100 pixels.
  const auto right = [&p, this](int32_t X, int32_t Y, const std::string& Text) {
    p.DrawText(0, Left + X + 100 - p.TextWidth(0, Text, 0), Top + Y, 1, Text, 16, 0, 0, 0xFFFF, 0);
  };
  right(343, 74, std::to_string(total));
  right(154, 324, std::to_string(money));
  // The sold-out line is drawn just when the clock is even, so it flickers.
  if (store && store->FStockCount == 0 && wb_NowTime % 2 == 0)
    p.DrawText(0, Left + 235, Top + 45, 1, " 目前东西都已卖光,明日请早 ", 16, 0, 0, 0xFFE0, 0);
}

// Visibility and thumb places are set before the base Draw runs, so the frame being drawn already
// has them. Without a store the buy basket is shown.
void TFep_Store_Form::Draw(Twb_MenuHandler& handler) {
  const bool sellTab = SessionSlot(&TTradeState::wb_Store) && SessionSlot(&TTradeState::wb_Store)->FTab == 1;
  for (TFep_ItemImage* c : FBuyCells) c->Visible = !sellTab;
  for (TFep_ItemImage* c : FSellCells) c->Visible = sellTab;
  // A thumb in the player's hand stays there; the others follow their rows.
  if (!FBagThumb->Dragging) FBagThumb->Top = ThumbTop(FBagFirst, FBagRows);
  if (!FStockThumb->Dragging) FStockThumb->Top = ThumbTop(FStockFirst, FStockRows);
  Twb_Form::Draw(handler);
}

// Does nothing when the window already stands, so a repeated call cannot build a second one.
// Without a menu handler the window is opened in the session but not handed on for display.
void OpenStoreForm() {
  if (SessionSlot(&TTradeState::wb_StoreForm)) return;
  if (!wb_GameSession) throw std::logic_error("the shop window outside the world");
  wb_GameSession->Open(&TTradeState::wb_StoreForm);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->AddForm(SessionSlot(&TTradeState::wb_StoreForm));
  wb_MenuHandler->ShowForm(SessionSlot(&TTradeState::wb_StoreForm), true);
  wb_MenuHandler->SetFocus(SessionSlot(&TTradeState::wb_StoreForm));
  wb_MenuHandler->SetModal(1, SessionSlot(&TTradeState::wb_StoreForm));
}

void OpenNpcShop(int32_t Shop) {
  // The stock is emptied before the request, since AddStockEntry appends and the new goods would
  // otherwise follow the old ones.
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) store->Reset();
  GameContext().Send(SendOpenShop, Shop);
}

void OpenMerchantShop(uint8_t NpcByte) {
  GameContext().Send(SendExtraMsg, 15, std::string{'\x01', static_cast<char>(NpcByte)});
  OpenNpcShop(kMerchantShop);
  // Shut compares this code to know that the merchant's talk has to be ended too.
  if (wb_CommandForm) wb_CommandForm->FPendingNpcCode = kMerchantTalk;
}

// Asks whether one of the three windows stands in its session slot, not whether it is visible or
// has the focus.
bool BusyWindowOpen() { return SessionSlot(&TMartialState::wb_StudyWugon) || SessionSlot(&TTradeState::wb_StoreForm) || SessionSlot(&TCraftingState::wb_ComChooseForm2); }
