/*
 * These are the two bank windows: one lists stored items for taking out, the other shows the
 * player's bag for storing. A click on a bag slot collects the matching pieces as pending in the
 * bank handle and sends a query; ConfirmBankDeposit later checks the fee, sends the pieces in runs
 * and clears the pending list. The windows and the handle are found through session slots, which
 * are tested before use because they can be empty. The row list is a shared base whose subclasses
 * supply the item behind a line.
 */
#include "features/trade/BankForms.h"

#include <algorithm>
#include <cstdio>

#include "engine/tables/ItemTable.h"
#include "features/trade/SC_BankHandle.h"
#include "hud/NoteForm.h"
#include "engine/util/FrameClock.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/ItemTransfer.h"
#include "net/requests/BankRequests.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/BagStrip.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

constexpr uint16_t kBankWaistPouch = 40943;
constexpr uint16_t kBankFormText = 0xFFFF;

void BankFormNotice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text);
}

Twb_Button* BankFormButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                           std::function<void()> Click) {
  return AddPictureButton(Parent, WidgetPaint().PictureNo(Key), X, Y, W, H, std::move(Click));
}

// Without a menu handler the window is merely made visible; with one it also gets the focus and
// becomes modal, which BankFormHide has to undo.
void BankFormShow(Twb_Form& Form) {
  Form.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(&Form, true);
  wb_MenuHandler->SetFocus(&Form);
  wb_MenuHandler->SetModal(1, &Form);
}

void BankFormHide(Twb_Form& Form) {
  if (!wb_MenuHandler) return Form.SetVisible(false);
  // Modality is released only when this window owns it, so hiding one bank window does not take it
  // from another.
  if (wb_MenuHandler->ModalOwner == &Form) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(&Form);
}

}  // namespace

std::string BankRowText(uint16_t Item, uint32_t Count) {
  const std::string name = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
  char padded[64];
  // Pads by bytes to 15 and cuts at 63. "Sword" with count 3 gives the name, ten blanks and " X
  // 3"; an item without a record gives fifteen blanks in place of the name.
  std::snprintf(padded, sizeof padded, "%-15s", name.c_str());
  return std::string(padded) + " X " + std::to_string(Count);
}

// ---- The row list ----

TBankRowList::TBankRowList(Twb_GrBasic* Parent) : Twb_GrBasic(Parent) {
  Visible = true;
  Enabled = true;
}

// Also returns to the first page and turns descriptions back on, which a right click in the bank's
// list had switched off. Without the reset, selection and hover would point at lines that are
// gone.
void TBankRowList::Clear() {
  FLines.clear();
  FSelected = -1;
  FTop = 0;
  FDescriptions = true;
  FHoverLine = -1;
}

int32_t TBankRowList::RowAt(int x, int y) const {
  const TPoint o = ScreenOrigin();
  const int lx = x - o.X, ly = y - o.Y;
  // Points above the text area must be rejected before the division: a small negative distance
  // would round towards zero and count as the first row.
  if (lx < 0 || lx >= Width || ly < kTextY || ly >= Height) return -1;
  const int32_t shown = (ly - kTextY) / kCellHeight;
  if (shown >= kPageRows) return -1;
  const int32_t line = FTop + shown;
  return line < LineCount() ? line : -1;
}

void TBankRowList::PageUp() {
  if (FTop - kPageRows >= 0) FTop -= kPageRows;
}

void TBankRowList::PageDown() {
  if (LineCount() >= FTop + kPageRows) FTop += kPageRows;
}

void TBankRowList::MouseLeave(int32_t a, int32_t b) {
  Twb_GrBasic::MouseLeave(a, b);
  // Forgetting the line makes the rest time start over when the mouse returns to it.
  FHoverLine = -1;
}

void TBankRowList::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, kBackColour);
  TPoint at{};
  const int32_t hovered = MouseInside(Handler, at) ? RowAt(Handler.MouseX, Handler.MouseY) : -1;
  for (int32_t i = 0; i < kPageRows && FTop + i < LineCount(); ++i) {
    const int32_t line = FTop + i;
    const uint16_t colour = line == hovered ? kHighlightColour : kTextColour;
    p.DrawText(0, o.X + kTextX, o.Y + kTextY + i * kCellHeight, 1, FLines[static_cast<size_t>(line)], kCellHeight, 0,
               0, colour, 0);
  }
  // One description per rest on a line.
  if (hovered != FHoverLine) {
    // Moving to another line, or off the lines, restarts the wait and allows one new description.
    FHoverLine = hovered;
    FHoverStart = wb_NowTime;
    FInfoShown = false;
  }
  uint16_t item = 0, value = 0;
  uint8_t tag = 0;
  // LineItem is tested last, so the item is looked up only once the wait is over and no
  // description has been shown for this rest.
  if (FHoverLine >= 0 && FDescriptions && !FInfoShown && wb_NowTime - FHoverStart > kInfoDelayMs &&
      LineItem(FHoverLine, item, value, tag)) {
    FInfoShown = true;
    const TPoint client = Parent ? Parent->GetClientOrigin() : TPoint{0, 0};
    if (SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item, value, tag, client.X + 440, client.Y + 170, -1);
  }
  Twb_GrBasic::Draw(Handler);
}

bool TSC_BankListBox::LineItem(int32_t Line, uint16_t& Item, uint16_t& Value, uint8_t& Tag) const {
  const TSC_BankHandle* bank = SessionSlot(&TTradeState::wb_BankHandle);
  // FItemCount bounds the lines in use and kItemLimit the array itself, so neither a stale line
  // nor a count past the limit reaches outside FItems.
  if (!bank || Line < 0 || Line >= bank->FItemCount || Line >= TSC_BankHandle::kItemLimit) return false;
  const TBankItem& b = bank->FItems[static_cast<size_t>(Line)];
  Item = b.Item;
  Value = b.Value;
  Tag = b.Tag;
  return Item != 0;
}

void TSC_BankListBox::MouseDown(TShiftState, int x, int y) {
  TSC_BankHandle* bank = SessionSlot(&TTradeState::wb_BankHandle);
  // Asked before the row is looked up, so a click that misses the rows goes through it too.
  if (!bank || !bank->AcceptTakeClick()) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  FSelected = row;
  bank->TakeOne(row);
}

void TSC_BankListBox::RightMouseDown(TShiftState, int x, int y) {
  TSC_BankHandle* bank = SessionSlot(&TTradeState::wb_BankHandle);
  if (!bank) return;
  const int32_t row = RowAt(x, y);
  // Descriptions stay off from here until Clear runs, so hovering brings none up in the meantime.
  // A miss leaves them on but is still passed to ChooseRecord, as -1.
  if (row >= 0) FDescriptions = false;
  bank->ChooseRecord(row);
}

// ---- The stored-items window ----

TSC_BankReciveObjForm::TSC_BankReciveObjForm() {
  SetBounds(230, 80, 232, 278);
  Picture = WidgetPaint().PictureNo("get003");
  FList = new TSC_BankListBox(this);
  FList->SetBounds(4, 4, 190, 280);
  FUp = BankFormButton(this, "Scr001", 200, 30, 20, 20, [this] { FList->PageUp(); });
  FDown = BankFormButton(this, "Scr002", 200, 200, 20, 20, [this] { FList->PageDown(); });
  FOk = BankFormButton(this, "bok002", 196, 240, 30, 20, [] { CloseBank(); });
  FClose = AddCloseButton(this, 210, 4);
  FClose->OnPress = [](TShiftState, int) { CloseBank(); };
  FClose->SetVisible(true);
  FClose->Enabled = true;
}

TSC_BankReciveObjForm::~TSC_BankReciveObjForm() {
  ForgetSessionWindow(this, &TTradeState::wb_BankReciveObjForm);
}

void TSC_BankReciveObjForm::Open() { BankFormShow(*this); }

void TSC_BankReciveObjForm::Shut() {
  // Emptied before hiding, so the old rows are gone when the window is shown again.
  FList->Clear();
  BankFormHide(*this);
}

void TSC_BankReciveObjForm::ModalAgain() {
  // A hidden window must not become modal, hence the test of Visible.
  if (wb_MenuHandler && Visible) wb_MenuHandler->SetModal(1, this);
}

void TSC_BankReciveObjForm::Paint() {
  // The pouch check is tied to painting, so it runs whenever this window is painted.
  CheckBankPouch();
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
}

void TSC_BankReciveObjForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Twb_Form::Draw(Handler);
  IWidgetPaint& p = WidgetPaint();
  const int32_t kinds = SessionSlot(&TTradeState::wb_BankHandle) ? SessionSlot(&TTradeState::wb_BankHandle)->FItemCount : 0;
  p.DrawText(0, Left + 20, Top + 250, 1, "按右键可输入数量", 15, 0, 0, kBankFormText, 0);
  p.DrawText(0, Left + 20, Top + 262, 1, "目前已存放" + std::to_string(kinds) + "种物品", 15, 0, 0, kBankFormText, 0);
}

// ---- The store-items window ----

TSC_BankItemImage::TSC_BankItemImage(TSC_BankItemForm* Form, int32_t Column, int32_t Row)
    : Twb_RestingImage(Form), FForm(Form), FColumn(Column), FRow(Row) {
  Visible = true;
  Enabled = true;
  Empty = 1;
}

void TSC_BankItemImage::Paint() {
  // Set on each paint and cleared only once a piece is really drawn, so each early return leaves
  // the slot marked empty.
  Empty = 1;
  const int32_t index = FForm->EntryIndexOf(*this);
  if (index < 0 || !GameContext().Role()) return;
  const TRoleBagEntry& e = GameContext().Role()->Bag(FForm->FTab).Entries[static_cast<size_t>(index)];
  // Unavailable entries are shown as blank slots. SlotClicked applies the same test, so a slot
  // that looks blank does not react either.
  if (e.Item == 0 || !IsBagEntryAvailable(*GameContext().Role(), FForm->FTab, index)) return;
  Empty = 0;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, e.Item);
  if (InfoDue() && SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e.Item, e.Value, e.Wear, o.X, o.Y, -1);
}

void TSC_BankItemImage::MouseDown(TShiftState, int, int) { FForm->SlotClicked(*this, true); }

void TSC_BankItemImage::RightMouseDown(TShiftState, int, int) { FForm->SlotClicked(*this, false); }

TSC_BankItemForm::TSC_BankItemForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 30, 523, 458);
  Picture = p.PictureNo("frm004");
  for (int32_t t = 1; t <= 4; ++t)
    FTabs[static_cast<size_t>(t - 1)] =
        BankFormButton(this, ("tab00" + std::to_string(t)).c_str(), 40 + 60 * (t - 1), 60, 56, 20, [this, t] { SelectTab(t); });
  FScroll = new TOzm_ScrollBar(this);
  FScroll->TrackPicture = -1;
  FScroll->SetUpButtonPicture("scr001");
  FScroll->SetDownButtonPicture("scr002");
  FScroll->SetThumbPicture("scr003");
  FScroll->SetBounds(262, 90, 26, 166);
  FScroll->SetUpButtonBounds(264, 90, 22, 20);
  FScroll->SetDownButtonBounds(264, 236, 22, 20);
  FScroll->SetThumbBounds(264, 112, 22, 20);
  FScroll->PageRows = 1;
  FScroll->SetVisible(true);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* s = new TSC_BankItemImage(this, c, r);
      // Slots are stored row by row: column 2 of row 1 sits at 130, 134 and has index kColumns +
      // 2.
      s->SetBounds(50 + 40 * c, 94 + 40 * r, 36, 36);
      FSlots[static_cast<size_t>(r * kColumns + c)] = s;
    }
  FClose = AddCloseButton(this, 490, 12);
  FClose->OnPress = [this](TShiftState, int) { Close(); };
  FClose->SetVisible(true);
  FClose->Enabled = true;
  // Comes last because selecting a tab fits the scroll bar, which must exist by then.
  Restart();
}

TSC_BankItemForm::~TSC_BankItemForm() {
  ForgetSessionWindow(this, &TTradeState::wb_BankItemForm);
}

void TSC_BankItemForm::Restart() {
  // The rows are reset before the tab is selected, so the scroll range is fitted to positions of
  // 0.
  FTabRow.fill(0);
  SelectTab(1);
}

void TSC_BankItemForm::Open() {
  // The bag may have changed while the window was closed, so the range is fitted again before
  // showing.
  UpdateScrollRange();
  BankFormShow(*this);
}

void TSC_BankItemForm::Shut() { BankFormHide(*this); }

void TSC_BankItemForm::ModalAgain() {
  if (wb_MenuHandler && Visible) wb_MenuHandler->SetModal(1, this);
}

// Ends the whole bank visit and drops the portable state, whereas Shut just hides this window.
void TSC_BankItemForm::Close() {
  BankState().Portable = false;
  CloseBank();
}

void TSC_BankItemForm::SelectTab(int32_t Tab) {
  if (Tab < 1 || Tab > 4) return;
  FTab = Tab;
  Tag = Tab;
  UpdateScrollRange();
}

void TSC_BankItemForm::UpdateScrollRange() {
  // Sections count from 1, so entry 0 stays unused. Without a role each section counts as empty.
  std::array<int32_t, 5> used{};
  for (int32_t s = 1; s <= 4; ++s) used[static_cast<size_t>(s)] = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(s)) : 0;
  FitBagStripRows(*FScroll, used, kColumns, FTab, FTabRow, FTabMax);
}

int32_t TSC_BankItemForm::EntryIndexOf(const TSC_BankItemImage& Slot) const {
  // With the tab scrolled to row 2, the slot in row 1, column 0 shows entry 3 * kColumns. Slots
  // past the end of the section give -1 and stay blank.
  const int32_t index = (FTabRow[static_cast<size_t>(FTab)] + Slot.FRow) * kColumns + Slot.FColumn;
  return index >= 0 && index < TRoleBagSection::kEntries ? index : -1;
}

void TSC_BankItemForm::SlotClicked(const TSC_BankItemImage& Slot, bool Single) {
  const int32_t index = EntryIndexOf(Slot);
  if (index < 0 || !GameContext().Role()) return;
  const TRoleBagEntry& e = GameContext().Role()->Bag(FTab).Entries[static_cast<size_t>(index)];
  if (e.Item == 0 || !IsBagEntryAvailable(*GameContext().Role(), FTab, index)) return;
  // Must be set before OnSlotClick, which reads it to choose the piece to ask about.
  BankState().SingleDeposit = Single;
  OnSlotClick(index);
}

void TSC_BankItemForm::OnSlotClick(int32_t Index) {
  if (!GameContext().Role()) return;
  TSC_BankHandle& bank = GetBankHandle();
  // Drops what an earlier click left pending, so the list holds pieces of this click alone.
  bank.ClearPendingDeposit();
  const TRoleBagSection& bag = GameContext().Role()->Bag(FTab);
  const TRoleBagEntry clicked = bag.Entries[static_cast<size_t>(Index)];
  if (FTab == 3 && clicked.Item == kBankWaistPouch && GameContext().Role()->PouchHasItems())
    return BankFormNotice("请先卸下霹雳腰包上的东西");
  // Used is clamped to the section's size before it bounds the loop over Entries.
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  int32_t identical = 0;
  const TRoleBagEntry* lowest = nullptr;
  for (int32_t i = 0; i < used; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != clicked.Item || e.Item == 0) continue;
    // The comparison is strict, so among equally worn pieces the first in the bag is kept. This
    // search covers all pieces of the item, while the count and the pending list below take only
    // those with the clicked piece's value.
    if (!lowest || e.Wear < lowest->Wear) lowest = &e;
    if (e.Value != clicked.Value) continue;
    ++identical;
    bank.AddPendingDeposit(e.Item, e.Value, e.Wear);
  }
  // A left click asks about the very piece clicked, a right click about the least worn one found.
  if (BankState().SingleDeposit) RequestBankStore(clicked.Item, clicked.Value, clicked.Wear);
  else if (lowest) RequestBankStore(clicked.Item, lowest->Value, lowest->Wear);
  else return;
  BankState().IdenticalCount = std::min(identical, 255);
}

void TSC_BankItemForm::Paint() {
  CheckBankPouch();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 50, Top + 270, 1, "按右键可输入数量", 15, 0, 0, kBankFormText, 0);
}

void TSC_BankItemForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // The scroll bar decides the position. Its row is copied before the base class draws, so the
  // slots already show the new row in the same frame.
  FTabRow[static_cast<size_t>(FTab)] = std::clamp(FScroll->FirstRow, 0, FTabMax[static_cast<size_t>(FTab)]);
  Twb_Form::Draw(Handler);
}

// ---- Storing ----

void RequestBankStore(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // An item without a record counts as class 0. Classes 10 and 11 are refused here although
  // CheckItemName accepts them for card offers.
  const uint8_t kind = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).HandlingClass : 0;
  if (IsItemUnstorable(Item) || kind == 10 || kind == 11 || !IsItemTransferable(Item, kItemTransferBank))
    return BankFormNotice("此物品不可储存");
  // This only asks about the item; the pieces themselves are sent by ConfirmBankDeposit.
  GameContext().Send(SendBankQuery, Item, Value, Tag);
}

void ConfirmBankDeposit(bool Ok, int32_t Count) {
  // Done before any check, so the window becomes modal again after a cancelled or refused deposit
  // as well.
  if (TSC_BankItemForm* form = SessionSlot(&TTradeState::wb_BankItemForm)) form->ModalAgain();
  TSC_BankHandle* bank = SessionSlot(&TTradeState::wb_BankHandle);
  if (!bank) return;
  if (!Ok || Count <= 0) return bank->ClearPendingDeposit();
  // Multiplied in 64 bits so that a large count cannot overflow. At a fee of 50, storing 200
  // pieces needs 10,000; without a role the money counts as 0.
  const int64_t fee = int64_t{Count} * BankState().StoreFee;
  if (int64_t{GameContext().Role() ? GameContext().Role()->FMoney : 0} < fee) {
    BankFormNotice("您的钱不够喔");
    return bank->ClearPendingDeposit();
  }
  const std::vector<TBankDepositRun> runs = bank->DepositRuns(Count);
  for (size_t i = 0; i < runs.size(); ++i) {
    // Called once, just before the last run goes out, however many runs there are; with no runs it
    // is not called.
    if (i + 1 == runs.size()) UseBankPouch();
    const TBankDepositRun& r = runs[i];
    GameContext().Send(SendBankItem, 0, r.Unit.Item, r.Unit.Value, r.Unit.Tag, r.Count);
  }
  bank->ClearPendingDeposit();
}
