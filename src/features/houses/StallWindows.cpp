/*
 * Draws the stall windows and turns clicks in them into requests. Rows filled from the server's
 * answers are the shared data: painting, hover and clicks all turn a shown row into an index by
 * adding the first shown row. A click is checked against the player's role and the limits, then
 * either parks its item in wb_HomeHandle and opens a question, or, in the order input and the
 * buyer's basket, ends in a message sent from here. Windows find one another through their
 * THousesState slots, so a slot is emptied when its window closes. Rows have to be listed before a
 * window opens or sets its geometry.
 */
#include "features/houses/StallWindows.h"

#include <algorithm>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "engine/util/WireBytes.h"
#include "features/houses/HouseFurnishing.h"
#include "features/houses/HouseStallRules.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/ServiceWindowKit.h"
#include "features/houses/Wix_homeHandle.h"
#include "items/ItemTransfer.h"
#include "net/requests/ServiceRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/RestingImage.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollThumb.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/WishLights.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;

namespace {

// Limit counts bytes, not characters; a name of exactly Limit bytes or fewer comes back as it was.
std::string CutName(std::string Name, size_t Limit) {
  if (Name.size() > Limit) Name.resize(Limit);
  return Name;
}

template <class T>
void Free(T*& Window) {
  // The slot is emptied before the window goes, so code that runs during the removal or in the
  // destructor finds no window there instead of one half destroyed. A slot that is already null
  // makes the call do nothing.
  T* w = std::exchange(Window, nullptr);
  if (!w) return;
  // The window stack must drop its pointer before the delete, or it would be left holding a
  // destroyed form.
  if (wb_MenuHandler) wb_MenuHandler->RemoveForm(w);
  delete w;
}

// 16-bit colours with five red, six green and five blue bits: 0xF800 sets just the red bits, and
// 0xFFE0 sets red and green, which makes yellow.
constexpr uint16_t kStallWhite = 0xFFFF, kStallYellow = 0xFFE0, kStallRed = 0xF800;

void StallText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, Text, 16, 0, 0, Colour, 0);
}

Twb_Button* StallButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                        std::function<void()> Act) {
  return AddPictureButton(Parent, WidgetPaint().PictureNo(Key), X, Y, W, H, std::move(Act));
}

template <class T>
T& StallMade(T*& Window) {
  return service_rooms::MadeWindow(Window);
}

// What a stall cell shows.
struct TStallShown {
  // 0 stands for an empty cell, which paints nothing and shows no item info.
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

// An item cell of a stall window: what it shows and what a click does come from its
// window.
class TStallSlotImage : public Twb_RestingImage {
 public:
  using TShown = std::function<TStallShown()>;
  // The cell keeps no item of its own. It asks Shown at each paint, so a change in the window's
  // rows or in the bag appears without the cell being told.
  TStallSlotImage(Twb_GrBasic* Parent, int32_t X, int32_t Y, TShown Shown, std::function<void(bool)> Clicked)
      : Twb_RestingImage(Parent), FShown(std::move(Shown)), FClicked(std::move(Clicked)) {
    SetBounds(X, Y, 36, 36);
    SetVisible(true);
  }
  void Paint() override {
    const TStallShown s = FShown();
    if (s.Item == 0) return;
    const TPoint o = ScreenOrigin();
    WidgetPaint().DrawItemIcon(o.X, o.Y, s.Item);
    if (InfoDue()) UiGame().ShowItemInfo(s.Item, s.Value, s.Tag, o.X, o.Y, -1);
  }
  void MouseDown(TShiftState, int, int) override {
    HoverPending = 0;
    // The argument tells a right click (true) from a left one. The buyer's basket cells are made
    // with no callback, so a click on them ends here.
    if (FClicked) FClicked(false);
  }
  void RightMouseDown(TShiftState, int, int) override {
    HoverPending = 0;
    if (FClicked) FClicked(true);
  }
  // Lets a callback that needs the cell itself be set after construction, when the cell's pointer
  // exists; the selling stall's bag cells do this.
  void SetClicked(std::function<void(bool)> Clicked) { FClicked = std::move(Clicked); }
  // The shown item's icon rides with the mouse until the button is released.
  void Carry() {
    const TStallShown s = FShown();
    if (s.Item == 0) return;
    Picture = s.Item;
    Empty = 0;
    // The cell's own MouseDown does not pass the press on to the base class, so the base's
    // handling of it starts with this explicit call, after Picture holds the item's icon.
    Twb_Image::MouseDown(0, 0, 0);
  }

 private:
  TShown FShown;
  std::function<void(bool)> FClicked;
};

}  // namespace

// ---- The stall lists ----

void TStallListView::Fit(int32_t Count) { Shown = std::clamp(Count - First, 0, kShown); }

void TStallListView::Move(int32_t Step, int32_t Count) {
  // A list of ten rows or fewer has nothing to scroll. Leaving here also keeps the clamp below
  // valid, since its upper bound Count - kShown would be negative for a shorter list.
  if (Count <= kShown) return;
  // With 25 rows and the first at 10, a step of +10 asks for 20 and is held at 15, so the last
  // page still shows ten full rows.
  First = std::clamp(First + Step, 0, Count - kShown);
  Fit(Count);
}

void TStallThumb::Make(Twb_GrBasic* Parent, int32_t X, int32_t Min, int32_t Max, TNotify Moved) {
  Button = AddScrollThumb(Parent, WidgetPaint().PictureNo("scr003"), X, Min, 16, 20, 1, Min, Max);
  Button->OnMove = std::move(Moved);
}

int32_t TStallThumb::Row(int32_t First, int32_t RowCount) const {
  // RowCount - kShown is the largest first row: 15 for 25 rows. A short list keeps its first row
  // wherever the thumb is dragged.
  return RowCount > TStallListView::kShown ? Button->RowOfThumb(RowCount - TStallListView::kShown, First) : First;
}

void TStallThumb::Follow(int32_t First, int32_t RowCount) {
  // During a drag the thumb leads and the list follows through Row; placing it from the list at
  // each paint would pull it out of the player's hand.
  if (!Button->Dragging) Button->PlaceForRow(First, RowCount - TStallListView::kShown);
}

// ---- The purchase-order stall ----

Twix_RegraterForm::Twix_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  Picture = WidgetPaint().PictureNo("home10");
  // The arrows move by a whole page of ten. The list's size is read at the click and not captured,
  // because BuildCandidates refills the list at each opening.
  StallButton(this, "pad002", 356, 83, 16, 20, [this] { FView.Move(-TStallListView::kShown, static_cast<int32_t>(FItemList.size())); });
  StallButton(this, "pad003", 356, 329, 16, 20, [this] { FView.Move(TStallListView::kShown, static_cast<int32_t>(FItemList.size())); });
  StallButton(this, "cls002", 463, 36, 16, 16, [this] { Close(); });
  FThumb.Make(this, 351, 107, 306, [this] {
    const auto count = static_cast<int32_t>(FItemList.size());
    // The first row has to be taken from the thumb before Fit, which works out the number of shown
    // rows from it.
    FView.First = FThumb.Row(FView.First, count);
    FView.Fit(count);
  });
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 2; ++c) {
      const size_t k = static_cast<size_t>(r * 2 + c);
      new TStallSlotImage(
          this, 403 + 40 * c, 88 + 40 * r,
          [this, k] { return TStallShown{FRows[k].Item, FRows[k].Value2, FRows[k].Byte}; },
          [this, k](bool Right) { OrderSlotClicked(FRows[k], Right); });
    }
}

bool Twix_RegraterForm::AddListedRow(uint8_t RowId, uint16_t Item, uint32_t Count, uint32_t Price) {
  // The full check comes before the number check, so once twelve rows are held the answer is false
  // even for an entry that would have been passed over.
  if (FRowCount >= kRows) return false;
  // An order the stall cannot number is no order of it.
  if (RowId < 1 || RowId > kRows) return true;
  TRegraterRow& row = FRows[FRowCount++];
  row.RowId = RowId;
  row.Item = Item;
  row.Count = Count;
  row.Price = Price;
  return true;
}

bool Twix_RegraterForm::OrderPlaced(uint8_t RowId, uint16_t Item, uint32_t Count, uint32_t Reserved) {
  // This check cannot be left to AddListedRow, which answers true for a bad number without adding
  // a row; the code below would then write over the previous order, or index before the first row.
  if (RowId < 1 || RowId > kRows) return false;
  if (!AddListedRow(RowId, Item, Count, 0)) return false;
  TRegraterRow& row = FRows[FRowCount - 1];
  // The last entry of the item names the row.
  for (const TRegraterItem& e : FItemList) {
    if (e.Item != Item) continue;
    row.Name = CutName(e.Name, kNameLimit);
    row.Value2 = e.Value2;
    row.Byte = e.Byte;
    row.Extra = e.Extra;
  }
  // FPicked is -1 until a candidate is clicked, and the list may have been rebuilt since, so both
  // ends are checked. The entry is found by its place in the list, not by Item.
  if (FPicked >= 0 && static_cast<size_t>(FPicked) < FItemList.size()) {
    TRegraterItem& picked = FItemList[static_cast<size_t>(FPicked)];
    picked.Ordered = Count;
    picked.Reserved = Reserved;
    picked.OrderedFlag = 1;
  }
  return true;
}

void Twix_RegraterForm::OrderRefused(uint8_t RowId) {
  // The flags are indexed by the order number itself, so the array has thirteen places and place 0
  // is not used.
  if (RowId >= 1 && RowId <= kRows) FRowFlags[RowId] = 0;
}

void Twix_RegraterForm::OrderWithdrawn(uint8_t RowId, uint16_t WithdrawnItem) {
  // Unused rows carry RowId 0, so refusing 0 here also keeps the search below from matching an
  // empty row.
  if (RowId < 1 || RowId > kRows) return;
  const auto row = std::find_if(FRows.begin(), FRows.end(), [&](const TRegraterRow& r) { return r.RowId == RowId; });
  if (row != FRows.end()) *row = TRegraterRow{};
  const auto entry =
      std::find_if(FItemList.begin(), FItemList.end(), [&](const TRegraterItem& e) { return e.Item == WithdrawnItem; });
  if (entry != FItemList.end()) {
    entry->Ordered = 0;
    entry->Reserved = 0;
    entry->OrderedFlag = 0;
  }
  const auto empty = std::find_if(FRows.begin(), FRows.end(), [](const TRegraterRow& r) { return r.Item == 0; });
  if (empty == FRows.end()) return;
  // Later rows move up one place but keep their RowId, since that number belongs to the server.
  // With orders 4, 7 and 2, withdrawing 7 leaves 4 and 2 in the first two rows, lowers the count
  // from 3 to 2 and frees number 7 for TakeOrderSlot.
  std::move(empty + 1, FRows.end(), empty);
  FRows.back() = TRegraterRow{};
  if (FRowCount > 0) --FRowCount;
  OrderRefused(RowId);
}

void Twix_RegraterForm::BuildCandidates() {
  // Rebuilding the list loses the order marks on its entries, which is why the loop over FRows
  // puts them back afterwards.
  FItemList.clear();
  // The item table is read from index 1 up to and including ItemCount; the scan stops early once
  // the list holds kMaxCandidates.
  for (uint32_t i = 1; i <= ItemCount && FItemList.size() < house_stalls::kMaxCandidates; ++i) {
    const ItemRecord& rec = ItemTable[i];
    if (!house_stalls::IsOrderable(rec.Number) || !house_stalls::IsCandidateKind(rec.Kind)) continue;
    TRegraterItem e;
    e.Name = house_stalls::CandidateName(rec.NameText());
    e.Item = rec.Number;
    e.Byte = rec.FullValue;
    e.Extra = rec.Price;
    FItemList.push_back(std::move(e));
  }
  for (TRegraterRow& row : FRows) {
    if (row.Item == 0) continue;
    // Every number the server holds is in use, whether or not its item is listed.
    FRowFlags[row.RowId] = 1;
    // An order whose item is not among the candidates keeps its row and its used number, but gets
    // no name or values from the list.
    const auto c = std::find_if(FItemList.begin(), FItemList.end(), [&](const TRegraterItem& e) { return e.Item == row.Item; });
    if (c == FItemList.end()) continue;
    c->Ordered = row.Count;
    c->Reserved = row.Price;
    c->OrderedFlag = 1;
    row.Name = CutAtCharacter(c->Name, kNameLimit);
    row.Value2 = c->Value2;
    row.Byte = c->Byte;
    row.Extra = c->Extra;
  }
}

int32_t Twix_RegraterForm::OrderedCount() const {
  // Counts marked candidates and not rows, so an order whose item is missing from the list is not
  // included.
  return static_cast<int32_t>(std::count_if(FItemList.begin(), FItemList.end(), [](const TRegraterItem& e) { return e.OrderedFlag != 0; }));
}

uint8_t Twix_RegraterForm::TakeOrderSlot() {
  // The number is marked as soon as it is handed out, before the server answers, so a second order
  // cannot take it meanwhile. With 1 and 3 in use the result is 2. OrderRefused and OrderWithdrawn
  // give numbers back.
  for (uint8_t k = 1; k <= kRows; ++k)
    if (FRowFlags[k] == 0) {
      FRowFlags[k] = 1;
      return k;
    }
  return 0;
}

void Twix_RegraterForm::CandidateClicked(int32_t Row) {
  const int32_t index = FView.First + Row;
  // Row is tested on its own because -1, a click outside the rows, could still give a valid index:
  // with the first row at 5 it would pick entry 4.
  if (Row < 0 || index >= static_cast<int32_t>(FItemList.size())) return;
  if (!IsHouseHolder()) return AddNotice("你不是收购摊主人 无法点选此栏位");
  if (OrderedCount() >= house_stalls::kOrderSlots) return AddNotice("你已经超过收购数量");
  // The order input reads this when OK is pressed, and OrderPlaced reads it again when the order
  // is confirmed.
  FPicked = index;
  if (FItemList[static_cast<size_t>(index)].OrderedFlag != 0)
    return AddNotice("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选");
  if (THousesState* state = SessionState<THousesState>()) StallMade(state->wb_OrderInputForm).Open();
}

void Twix_RegraterForm::OrderSlotClicked(const TRegraterRow& Row, bool Right) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  const bool holder = IsHouseHolder();
  // The two buttons belong to different people: left is for a visitor selling to the order, right
  // for the owner withdrawing it.
  if (!Right && holder) return AddNotice("你是收购摊主人 无法点选此栏位左键");
  if (Right && !holder) return AddNotice("你不是收购摊主人 无法点选此栏位右键");
  // The order is copied into the handle because the question opened below is given just a mode
  // number: 4 for withdrawing, 3 for selling. An empty cell has Item 0 and opens no question.
  home->FOrderSlot = Row.RowId;
  home->FOrderName = Row.Name;
  home->FOrderCount = Row.Count;
  home->FOrderTotal = Row.Price;
  home->FWithdrawItem = Row.Item;
  if (Row.Item != 0) OpenHomeConfirm(Right ? 4 : 3);
}

int32_t Twix_RegraterForm::RowAt(int32_t X, int32_t Y) const {
  for (int32_t r = 0; r < FView.Shown; ++r)
    if (X >= 134 && X <= 224 && Y >= 87 + 27 * r && Y < 87 + 27 * r + 16) return r;
  return -1;
}

void Twix_RegraterForm::Open() {
  // Orders listed before this point are matched to the candidates here; one placed while the
  // window is open gets its name in OrderPlaced instead.
  BuildCandidates();
  FView.Fit(static_cast<int32_t>(FItemList.size()));
  BringModal(this);
}

void Twix_RegraterForm::Close() {
  // The order input goes first, since its OK button works on this stall.
  if (SessionSlot(&THousesState::wb_OrderInputForm)) SessionSlot(&THousesState::wb_OrderInputForm)->Close();
  // The slot lets go of the window before it is dismissed, so the next RegraterForm call makes a
  // new one.
  ForgetSessionSlot(&THousesState::wb_RegraterForm, this);
  DismissForm(this);
  GameContext().Send(SendServiceCode1D);
}

// The mouse arrives in screen coordinates, while RowAt expects them relative to the window's
// corner.
void Twix_RegraterForm::MouseDown(TShiftState, int X, int Y) { CandidateClicked(RowAt(X - Left, Y - Top)); }
void Twix_RegraterForm::MouseMove(TShiftState, int X, int Y) { FMouseRow = RowAt(X - Left, Y - Top); }

void Twix_RegraterForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("home20"), Left + 288, Top + 79, true);
  StallText(Left + 240, Top + 40, "收购摊", kStallWhite);
  StallText(Left + 60, Top + 62, "项目", kStallWhite);
  StallText(Left + 134, Top + 62, "品    名", kStallWhite);
  StallText(Left + 234, Top + 62, "数量", kStallWhite);
  StallText(Left + 284, Top + 62, "金额", kStallWhite);
  for (int32_t r = 0; r < FView.Shown; ++r) {
    // The index stays inside the list because Fit limits Shown to the entries left after First.
    const TRegraterItem& e = FItemList[static_cast<size_t>(FView.First + r)];
    const int32_t y = Top + 87 + 27 * r;
    const bool hover = r == FMouseRow;
    if (hover) p.FillRect(TRect{Left + 60, y, Left + 340, y + 16}, kStallRed);
    // An ordered candidate stays yellow without the mouse; its row number, drawn next, turns
    // yellow for the mouse alone.
    const uint16_t colour = hover || e.OrderedFlag ? kStallYellow : kStallWhite;
    StallText(Left + 60, y, std::to_string(FView.First + r + 1), hover ? kStallYellow : kStallWhite);
    StallText(Left + 134, y, e.Name, colour);
    if (e.OrderedFlag) {
      StallText(Left + 234, y, std::to_string(e.Ordered), colour);
      StallText(Left + 284, y, std::to_string(e.Reserved), colour);
    }
  }
  FThumb.Follow(FView.First, static_cast<int32_t>(FItemList.size()));
}

// ---- The order input ----

Twix_InPutQForm::Twix_InPutQForm() {
  SetBounds(300, 200, 192, 192);
  Picture = WidgetPaint().PictureNo(IsSimplifiedChinese(false) ? "home13s" : "home13");
  // Both editors differ just in their height in the window, so one helper makes them.
  const auto editor = [this](int32_t Y) {
    auto* e = new Twb_Editor(this);
    e->SetBounds(15, Y, 160, 24);
    e->SetFontColor(kStallYellow);
    e->SetMaxLength(16);
    e->SetVisible(true);
    return e;
  };
  FCountEditor = editor(48);
  FMoneyEditor = editor(118);
  // Enter leads from the count to the money and from there to OK, while Tab switches between the
  // two fields.
  FCountEditor->OnEnter = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FMoneyEditor);
  };
  FMoneyEditor->OnEnter = [this](uint16_t&, TShiftState) { OkClick(); };
  FCountEditor->OnTab = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FMoneyEditor);
  };
  FMoneyEditor->OnTab = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FCountEditor);
  };
  StallButton(this, IsSimplifiedChinese(false) ? "flw002s" : "flw002", 25, 150, 48, 20, [this] { OkClick(); });
  StallButton(this, IsSimplifiedChinese(false) ? "flw003s" : "flw003", 107, 150, 48, 20, [this] { Close(); });
}

Twix_InPutQForm::~Twix_InPutQForm() {
  // Clears the slot when the window is destroyed by some way other than Close, so that no pointer
  // to it stays behind.
  ForgetSessionWindow(this, &THousesState::wb_OrderInputForm);
}

void Twix_InPutQForm::Open() {
  BringModal(this);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FCountEditor);
}

void Twix_InPutQForm::Close() { service_rooms::EndWindow(this, SessionSlotRef(&THousesState::wb_OrderInputForm)); }

void Twix_InPutQForm::OkClick() {
  uint32_t count = 0, money = 0;
  switch (house_stalls::CheckOrder(FCountEditor->Text, FMoneyEditor->Text, OwnMoney(), count, money)) {
    case house_stalls::TOrderCheck::BadNumber:
      // Text that is not a number empties both fields. A refused order leaves them filled, so the
      // player can correct the amounts.
      FCountEditor->SetText("");
      FMoneyEditor->SetText("");
      return AddNotice("请输入正确数字");
    case house_stalls::TOrderCheck::Refused:
      return AddNotice("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败");
    case house_stalls::TOrderCheck::Send: break;
  }
  // Nothing below may use a member of this window, which has ended here; count and money are
  // already locals, and the rest comes from the stall.
  Close();
  Twix_RegraterForm* stall = SessionSlot(&THousesState::wb_RegraterForm);
  // The stall is looked up again through its slot, and the pick is checked against the list as it
  // is now, as either may have gone.
  if (!stall || stall->FPicked < 0 || static_cast<size_t>(stall->FPicked) >= stall->FItemList.size()) return;
  const uint8_t slot = stall->TakeOrderSlot();
  Twb_MsgSender* const rq = GameContext().Requests();
  if (slot == 0 || !rq) return;
  const uint16_t item = stall->FItemList[static_cast<size_t>(stall->FPicked)].Item;
  // The message holds the order number as one byte, the item and the count as words, and then the
  // money.
  SendServiceCode11(*rq, std::string(1, static_cast<char>(slot)) + WordToBytes(item) +
                                       WordToBytes(static_cast<uint16_t>(count)) + IntToBytes(money));
}

void Twix_InPutQForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

// ---- The selling stall ----

void TChandleryRows::SetGeometry(int32_t Count) {
  FRowCount = Count;
  // Whole-number division: 21 rows leave 11 first-row steps, so a step is 222 / 11 = 20. Ten rows
  // or fewer take the full span, which also avoids dividing by zero at exactly ten.
  FScrollStep = Count > kShown ? kScrollSpan / (Count - kShown) : kScrollSpan;
  // With 25 rows and the first at 18, seven are shown. A first row beyond the end gives 0 and not
  // a negative number.
  FRowsShown = Count < FFirstShown + kShown ? std::max(Count - FFirstShown, 0) : kShown;
}

bool TChandleryRows::AddListedRow(int32_t Index, uint16_t Item, uint16_t Value2, uint8_t Byte, uint32_t Price) {
  // Index counts from 0, while Slot below counts from 1. FRowCount is not changed here, so
  // SetGeometry must be called with the stall's count before the rows show.
  if (Index < 0 || static_cast<size_t>(Index) >= kRows) return false;
  TChandleryRow& row = FRows[static_cast<size_t>(Index)];
  row = TChandleryRow{};
  // An item number without a record gets an empty name, and the row is still listed.
  row.Name = GetItemRecordIndex(Item) != 0 ? CutName(GetItemRecord(Item).NameText(), 10) : std::string();
  row.Item = Item;
  row.Value2 = Value2;
  row.Byte = Byte;
  row.Price = Price;
  row.InUse = 1;
  row.Slot = static_cast<uint8_t>(Index + 1);
  return true;
}

void TChandleryRows::ClearRows() { FRows.fill(TChandleryRow{}); }

void TChandleryRows::MakeThumb(int32_t X, int32_t Min, int32_t Max) {
  FThumb.Make(this, X, Min, Max, [this] {
    FFirstShown = FThumb.Row(FFirstShown, FRowCount);
    // Called with the same count to refit the number of shown rows to the new first row.
    SetGeometry(FRowCount);
  });
}

int32_t TChandleryRows::RowAt(int32_t X, int32_t Y, int32_t Left0, int32_t Right0, int32_t Top0) const {
  for (int32_t r = 0; r < FRowsShown; ++r)
    if (X >= Left0 && X <= Right0 && Y >= Top0 + 27 * r && Y < Top0 + 27 * r + 16) return r;
  return -1;
}

// HoverRow is virtual because the two windows have their name columns at different places.
void TChandleryRows::MouseMove(TShiftState, int X, int Y) { FMouseRow = HoverRow(X - Left, Y - Top); }

void TChandleryRows::PageUp() {
  // One row at a time, unlike the purchase-order stall, whose arrows move ten.
  if (FFirstShown > 0) --FFirstShown;
  SetGeometry(FRowCount);
}

void TChandleryRows::PageDown() {
  // With ten rows or fewer the right side is zero or negative, so the list stays at its top.
  if (FFirstShown < FRowCount - kShown) ++FFirstShown;
  SetGeometry(FRowCount);
}

void TChandleryRows::PaintRows(int32_t X, int32_t Y, bool Chosen) {
  IWidgetPaint& p = WidgetPaint();
  for (int32_t r = 0; r < FRowsShown; ++r) {
    const TChandleryRow& row = FRows[static_cast<size_t>(FFirstShown + r)];
    const int32_t y = Top + Y + 27 * r;
    const bool hover = r == FMouseRow;
    // X is the name column; the number stands 40 to its left and the price 110 to its right. For
    // the owner's 395 that gives 355 and 505, the places of the headings.
    if (hover) p.FillRect(TRect{Left + X - 40, y, Left + X + 180, y + 16}, kStallRed);
    const uint16_t colour = hover || (Chosen && row.Selected) ? kStallYellow : kStallWhite;
    StallText(Left + X - 40, y, std::to_string(FFirstShown + r + 1), colour);
    StallText(Left + X, y, row.Name, colour);
    StallText(Left + X + 110, y, std::to_string(row.Price), colour);
  }
}

Twix_ChandleryForm::Twix_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("home11");
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t k = 1; k <= 4; ++k) {
    const std::string key = "tab00" + std::to_string(k) + (simplified ? "s" : "");
    // The picture is looked up during the call, so key need not outlive this pass of the loop; k
    // is captured by value because the click comes later.
    StallButton(this, key.c_str(), 31 + 50 * k, 85, 56, 20, [this, k] { SelectTab(k); });
  }
  FBagBar = new Twb_ScrollBar(this);
  FBagBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                    .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  FBagBar->SetBounds(285, 101, 26, 166);
  FBagBar->TrackLength = 166 - 2 * 20;
  FBagBar->SetVisible(true);
  // The position is stored per section, so each bag tab comes back to the row it was left at.
  FBagBar->OnChange = [this] { FBagRow[static_cast<size_t>(FSection - 1)] = FBagBar->Position; };
  StallButton(this, "pad002", 569, 85, 16, 20, [this] { PageUp(); });
  StallButton(this, "pad003", 569, 333, 16, 20, [this] { PageDown(); });
  StallButton(this, "cls002", 573, 43, 16, 16, [this] { Close(); });
  MakeThumb(564, 109, 310);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) {
      auto* cell = new TStallSlotImage(
          this, 84 + 40 * c, 111 + 40 * r,
          [this, c, r] {
            const int32_t index = BagIndex(c, r);
            // A cell past the used entries, or one whose entry is not available, shows as empty.
            // The role is tested first because the later checks read its bag.
            if (!GameContext().Role() || !ValidBagEntry(FSection, index) || index >= UsedOf(GameContext().Role()->Bag(FSection)) ||
                !IsBagEntryAvailable(*GameContext().Role(), FSection, index))
              return TStallShown{};
            const TRoleBagEntry& e = GameContext().Role()->Bag(FSection).Entries[static_cast<size_t>(index)];
            return TStallShown{e.Item, e.Value, e.Wear};
          },
          nullptr);
      // Set after construction because the callback captures the cell itself in order to carry its
      // icon.
      cell->SetClicked([this, c, r, cell](bool Right) {
        if (Right) return;
        // The master's click carries the item's icon while its price is asked.
        if (wb_HomeHandle && wb_HomeHandle->FStallOwnerView) cell->Carry();
        BagClicked(c, r);
      });
    }
  // Has to follow the making of FBagBar, whose range it sets.
  SelectTab(1);
}

bool Twix_ChandleryForm::AddItem(int32_t Count, uint16_t Item, uint16_t Value2, uint8_t Byte, uint32_t Price) {
  const auto free = std::find_if(FRows.begin(), FRows.end(), [](const TChandleryRow& r) { return r.InUse == 0; });
  if (free == FRows.end()) return false;
  const bool known = GetItemRecordIndex(Item) != 0;
  *free = TChandleryRow{};
  free->Name = known ? CutName(GetItemRecord(Item).NameText(), 10) : std::string();
  free->Item = Item;
  free->Value2 = Value2;
  free->Byte = Byte;
  free->Price = Price;
  free->StandardPrice = known ? static_cast<uint32_t>(GetItemRecord(Item).Price) : 0;
  free->InUse = 1;
  // Count is the stall's new count, which equals the row's place as long as the used rows stand
  // together at the front; RemoveSlot keeps them so.
  free->Slot = static_cast<uint8_t>(Count);
  return true;
}

void Twix_ChandleryForm::RemoveSlot(int32_t Slot, int32_t Count) {
  if (Slot < 1 || static_cast<size_t>(Slot) > kRows) return;
  // Removing slot 3 copies row index 3 into 2, 4 into 3 and so on. The bound k + 1 < kRows keeps
  // the read inside the array, and slot 30 skips the loop and just clears the last row.
  for (size_t k = static_cast<size_t>(Slot) - 1; k + 1 < kRows; ++k) {
    FRows[k] = FRows[k + 1];
    // The copied row still carries its old place, one too high, so it is numbered anew; the
    // buyer's and owner's requests count places from 1.
    FRows[k].Slot = static_cast<uint8_t>(k + 1);
  }
  FRows.back() = TChandleryRow{};
  FRows.back().Slot = static_cast<uint8_t>(kRows);
  // Moving up a row keeps the page full: with 15 rows and the first at 5, a removal leaves 14, and
  // a first row of 4 still shows ten.
  if (FFirstShown > 0) --FFirstShown;
  SetGeometry(Count);
}

void Twix_ChandleryForm::Open() {
  // Bag clicks are accepted while this flag is set; Close clears it again.
  if (wb_HomeHandle) wb_HomeHandle->FStallOwnerView = 1;
  // Chosen again at each opening, because the bag may have changed size since the last one.
  SelectTab(FSection);
  BringModal(this);
}

void Twix_ChandleryForm::Close() {
  if (wb_HomeHandle) wb_HomeHandle->FStallOwnerView = 0;
  ForgetSessionSlot(&THousesState::wb_ChandleryForm, this);
  DismissForm(this);
  GameContext().Send(SendServiceCode1C);
}

void Twix_ChandleryForm::SelectTab(int32_t Section) {
  if (Section < 1 || Section > 4) return;
  FSection = Section;
  for (size_t k = 0; k < 4; ++k) {
    const int32_t used = GameContext().Role() ? UsedOf(GameContext().Role()->Bag(static_cast<int>(k) + 1)) : 0;
    // Five entries make a row, rounded up: 12 used entries give 16 / 5 = 3 rows, so the last row
    // that can stand at the top is 2. An empty bag gives -1, which is raised to 0.
    FBagLargest[k] = std::max(0, (used + 4) / 5 - 1);
    // A remembered row is pulled back when the bag has shrunk below it.
    FBagRow[k] = std::min(FBagRow[k], FBagLargest[k]);
  }
  FBagBar->SetParams(0, FBagLargest[static_cast<size_t>(Section - 1)], FBagRow[static_cast<size_t>(Section - 1)]);
}

int32_t Twix_ChandleryForm::BagIndex(int32_t Column, int32_t Row) const {
  // Scrolled to bag row 2, the cell in column 3 of the grid's row 1 shows entry (2 + 1) * 5 + 3 =
  // 18.
  return (FBagRow[static_cast<size_t>(FSection - 1)] + Row) * 5 + Column;
}

void Twix_ChandleryForm::BagClicked(int32_t Column, int32_t Row) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home || !home->FStallOwnerView) return AddNotice("你不是贩卖摊主人 无法点选此栏位");
  const int32_t index = BagIndex(Column, Row);
  if (!GameContext().Role() || !ValidBagEntry(FSection, index) || index >= UsedOf(GameContext().Role()->Bag(FSection))) return;
  const TRoleBagEntry& e = GameContext().Role()->Bag(FSection).Entries[static_cast<size_t>(index)];
  if (e.Item == 0) return;
  // The entry is left in the handle for the price question opened below; nothing is sent from
  // here.
  home->FSellItem = e.Item;
  home->FSellItemWord = e.Value;
  home->FSellItemByte = e.Wear;
  OpenHomeInput(5);
}

void Twix_ChandleryForm::RowClicked(int32_t Row) {
  Twix_homeHandle* home = wb_HomeHandle;
  const int32_t index = FFirstShown + Row;
  if (!home || Row < 0 || index >= FRowCount) return;
  const TChandleryRow& row = FRows[static_cast<size_t>(index)];
  home->FSellName = row.Name;
  home->FSellItem = row.Item;
  // The place counts from 1, as RemoveSlot expects it.
  home->FRemoveSlot = index + 1;
  OpenHomeConfirm(5);
}

int32_t Twix_ChandleryForm::HoverRow(int X, int Y) const { return RowAt(X, Y, 395, 500, 87); }

void Twix_ChandleryForm::MouseDown(TShiftState, int X, int Y) { RowClicked(HoverRow(X - Left, Y - Top)); }

void Twix_ChandleryForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("home20"), Left + 500, Top + 82, true);
  StallText(Left + 420, Top + 40, "贩卖摊", kStallWhite);
  StallText(Left + 355, Top + 62, "项目", kStallWhite);
  StallText(Left + 395, Top + 62, "品    名", kStallWhite);
  StallText(Left + 505, Top + 62, "金额", kStallWhite);
  PaintRows(395, 87, false);
  FThumb.Follow(FFirstShown, FRowCount);
}

// ---- The buyer's view ----

Twix_Chandlery_BuyerForm::Twix_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  Picture = WidgetPaint().PictureNo("home12");
  StallButton(this, "pad002", 318, 71, 16, 20, [this] { PageUp(); });
  StallButton(this, "pad003", 318, 317, 16, 20, [this] { PageDown(); });
  StallButton(this, "pad015", 339, 359, 90, 24, [this] { Buy(); });
  StallButton(this, "pad016", 451, 359, 90, 24, [this] { Close(false); });
  StallButton(this, "cls002", 515, 36, 16, 16, [this] { Close(true); });
  MakeThumb(312, 95, 295);
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 2; ++c) {
      const size_t k = static_cast<size_t>(r * 2 + c);
      new TStallSlotImage(
          this, 448 + 40 * c, 108 + 40 * r, [this, k] { return TStallShown{FBasket[k].Item, FBasket[k].Value2, FBasket[k].Byte}; },
          nullptr);
    }
}

void Twix_Chandlery_BuyerForm::ClearSelection(uint8_t Slot) {
  // RowClicked rebuilds the basket from these marks, so a row cleared here stays out of the next
  // basket and can be chosen again.
  if (Slot >= 1 && Slot <= kRows) FRows[Slot - 1u].Selected = 0;
}

void Twix_Chandlery_BuyerForm::Open() {
  // The owner's view object is kept ready, not shown.
  ChandleryForm();
  BringModal(this);
}

void Twix_Chandlery_BuyerForm::Close(bool FreeOwnerView) {
  FBasket.fill(TBasketEntry{});
  FBasketCount = 0;
  ClearRows();
  ForgetSessionSlot(&THousesState::wb_ChandleryBuyerForm, this);
  DismissForm(this);
  // The owner's slot is emptied before its window is dismissed, so the slot does not point to a
  // window on its way out.
  if (FreeOwnerView)
    if (Twix_ChandleryForm* owner = std::exchange(SessionSlotRef(&THousesState::wb_ChandleryForm), nullptr))
      DismissForm(owner);
  GameContext().Send(SendServiceCode1C);
}

void Twix_Chandlery_BuyerForm::RowClicked(int32_t Row) {
  const int32_t index = FFirstShown + Row;
  if (Row < 0 || index >= FRowCount) return;
  if (wb_HomeHandle && OwnRoleFId() == wb_HomeHandle->FOwnerId) return AddNotice("你是贩卖摊主人 无法点选此栏位");
  FLastClicked = index;
  TChandleryRow& row = FRows[static_cast<size_t>(index)];
  // A second click on a chosen row changes nothing: it neither removes the row nor adds its price
  // twice.
  if (row.Selected) return;
  // A thirteenth row is refused before it is marked or counted.
  const auto chosen = std::count_if(FRows.begin(), FRows.end(), [](const TChandleryRow& r) { return r.Selected != 0; });
  if (chosen >= static_cast<std::ptrdiff_t>(kBasketSize)) return AddNotice("你已经超过收购数量");
  // Tested before the price is added, so a refused row leaves the total and the marks as they
  // were.
  if (!house_stalls::BasketFits(FTotal, row.Price, OwnMoney()))
    return AddNotice("你的金钱不足或购买金额超过6百万  此物品将不被列入");
  FTotal += row.Price;
  row.Selected = 1;
  // The basket is rebuilt from the marks and so follows the stall's order, not the clicks:
  // choosing row 5 and then row 2 puts row 2 first. The limit checked above keeps the count within
  // the twelve places.
  FBasket.fill(TBasketEntry{});
  FBasketCount = 0;
  for (const TChandleryRow& r : FRows) {
    if (!r.Selected) continue;
    FBasket[static_cast<size_t>(FBasketCount++)] = {r.Name, r.Item, r.Value2, r.Byte, r.StandardPrice, r.Price, r.Slot};
  }
}

void Twix_Chandlery_BuyerForm::Buy() {
  if (FBasketCount == 0) return;
  std::string data;
  for (int32_t k = 0; k < FBasketCount; ++k) {
    const TBasketEntry& e = FBasket[static_cast<size_t>(k)];
    // Six bytes an entry: one for the slot, two each for the item and its value, and one for the
    // last byte. Names and prices are not sent.
    data += static_cast<char>(e.Slot) + WordToBytes(e.Item) + WordToBytes(e.Value2) + static_cast<char>(e.Byte);
  }
  GameContext().Send(SendServiceCode17, data);
  FBasket.fill(TBasketEntry{});
  FBasketCount = 0;
}

int32_t Twix_Chandlery_BuyerForm::HoverRow(int X, int Y) const { return RowAt(X, Y, 135, 224, 79); }

void Twix_Chandlery_BuyerForm::MouseDown(TShiftState, int X, int Y) { RowClicked(HoverRow(X - Left, Y - Top)); }

void Twix_Chandlery_BuyerForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("home19"), Left + 330, Top + 59, true);
  p.DrawPicture(p.PictureNo("home20"), Left + 248, Top + 66, true);
  StallText(Left + 160, Top + 36, "贩卖摊", kStallWhite);
  StallText(Left + 95, Top + 56, "项目", kStallWhite);
  StallText(Left + 135, Top + 56, "品    名", kStallWhite);
  StallText(Left + 245, Top + 56, "金额", kStallWhite);
  StallText(Left + 340, Top + 320, "身上金额 " + std::to_string(OwnMoney()), kStallWhite);
  StallText(Left + 340, Top + 340, "购买金额 " + std::to_string(FTotal), kStallWhite);
  PaintRows(135, 79, true);
  FThumb.Follow(FFirstShown, FRowCount);
}

Twix_RegraterForm& RegraterForm() { return StallMade(SessionSlotRef(&THousesState::wb_RegraterForm)); }
Twix_ChandleryForm& ChandleryForm() { return StallMade(SessionSlotRef(&THousesState::wb_ChandleryForm)); }
Twix_Chandlery_BuyerForm& ChandleryBuyerForm() {
  return StallMade(SessionSlotRef(&THousesState::wb_ChandleryBuyerForm));
}
Twix_PickUpForm* PickUpForm() {
  THousesState* state = SessionState<THousesState>();
  // There is no slot to make the menu in without the houses state, so callers have to allow for
  // null.
  if (!state) return nullptr;
  if (!state->wb_PickUpForm) {
    Twix_PickUpForm& made = wb_GameSession->Open(&THousesState::wb_PickUpForm);
    // A menu made for the house list waits hidden: only its opening puts it on the stack.
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(&made);
  }
  return state->wb_PickUpForm;
}
void FreePickUpForm() { Free(SessionSlotRef(&THousesState::wb_PickUpForm)); }

void ReleaseStallWindows() {
  // A slot without a window is passed over by Free, so this can run whichever windows were opened
  // during the stay.
  Free(SessionSlotRef(&THousesState::wb_RegraterForm));
  Free(SessionSlotRef(&THousesState::wb_ChandleryForm));
  Free(SessionSlotRef(&THousesState::wb_ChandleryBuyerForm));
  FreePickUpForm();
  FreeWishLanterns();
}
