// The stall's price list with its unit-price input, and the hawking lines. Both send
// their changes at once; a price shows in the lists when the server's result comes.
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/trade/StallForms.h"
#include "features/trade/StallRules.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/requests/StallRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ListBox.h"
#include "world/StallControl.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

using namespace stall_rules;

namespace {

// Marks a row that carries a price. Refresh and ApplyPendingPrice both set it, and
// ApplyPendingPrice puts a row whose price was taken away back to colour 0.
constexpr uint16_t kStallPriceColour = 0xF800;
constexpr uint16_t kStallFormText = 2113;

void StallPriceSend(uint8_t Sub, const std::string& Data) {
  GameContext().Send(SendStallMsg, Sub, Data);
}

// The stocking window gets its modality back.
void StallOwnerModal(bool Portable) {
  TB_StallInOutItemForm* owner = StallStockWindow(Portable);
  if (!owner || !wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(owner);
  wb_MenuHandler->SetModal(1, owner);
}

// Makes W the modal form, with the focus on Focus, or on W itself when Focus is null. The price
// list passes null, while the input windows pass their first editor so that typing can start
// there. Without a menu handler W is merely set visible.
void StallShowModal(Twb_GrBasic& W, Twb_GrBasic* Focus) {
  W.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(&W, true);
  wb_MenuHandler->SetFocus(Focus ? Focus : &W);
  wb_MenuHandler->SetModal(1, &W);
}

// Looks the window up in its session slot at the moment of the call, so the result may be null.
// Answers that come later, from the cancel question and the price input, go through here instead
// of keeping a pointer to a form that may have been closed meanwhile.
TB_SetItemPriceForm* StallPriceWindow(bool Portable) {
  return Portable ? static_cast<TB_SetItemPriceForm*>(SessionSlot(&TTradeState::wb_KSetItemPriceForm)) : SessionSlot(&TTradeState::wb_SetItemPriceForm);
}

Twb_Editor* StallEditor(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t Max) {
  auto* e = new Twb_Editor(Parent);
  e->SetBounds(X, Y, W, 32);
  e->Picture = WidgetPaint().PictureNo(Key);
  e->SetMaxLength(Max);
  e->SetFontColor(0xFFE0);
  e->SetVisible(true);
  return e;
}

Twb_Button* StallButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  return b;
}

}  // namespace

// ---- The price list ----

TB_SetItemPriceForm::TB_SetItemPriceForm(bool Portable) : FPortable(Portable) {
  // The list's callbacks pass a row index that is used directly as an index into FEntries. The
  // list and FEntries therefore have to be filled in the same order, which Refresh does.
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 50, 317, 449);
  Picture = p.PictureNo("lote04");
  FCloseButton = AddCloseButton(this, 291, 10);
  FCloseButton->SetCursor(9);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FList = new TB_ListBox(this);
  FList->SetPosition(29, 80);
  FList->OnItemClick = [this](int32_t Row) { RowClick(Row); };
  FList->OnItemRightClick = [this](int32_t Row) { RowRightClick(Row); };
  FList->OnRowHover = [this](int32_t Row) { HoverRow(Row); };
}

TB_SetItemPriceForm::~TB_SetItemPriceForm() {
  // One destructor serves the windows of both stalls, so both slots are named whichever of them
  // held this form.
  ForgetSessionWindow(this, &TTradeState::wb_SetItemPriceForm, &TTradeState::wb_KSetItemPriceForm);
}

void TB_SetItemPriceForm::OpenFor(bool Portable) {
  // The windows live in slots of the session, so without one there is nothing to open. That counts
  // as a caller's error and throws, unlike a missing role, which just leaves the list empty.
  if (!wb_GameSession) throw std::logic_error("the stall's prices outside the world");
  TB_SetItemPriceForm& w = Portable ? static_cast<TB_SetItemPriceForm&>(wb_GameSession->Open(&TTradeState::wb_KSetItemPriceForm))
                                    : wb_GameSession->Open(&TTradeState::wb_SetItemPriceForm);
  w.Open();
}

void TB_SetItemPriceForm::Open() {
  // The rows are rebuilt from the role's store at each opening, before the window is shown, so
  // prices and counts left from an earlier opening don't appear.
  Refresh();
  StallShowModal(*this, nullptr);
}

void TB_SetItemPriceForm::Close() {
  ForgetSessionSlot(&TTradeState::wb_SetItemPriceForm, this);
  ForgetSessionSlot(&TTradeState::wb_KSetItemPriceForm, this);
  if (wb_MenuHandler && wb_MenuHandler->Popup) wb_MenuHandler->SetPopup(nullptr);
  // Copied before the form is given up for freeing, because the last step still needs to know
  // which stall's stocking window gets the modality and must not read a member for it.
  const bool portable = FPortable;
  // Freed by the stack's queue: the click that closes it is still running.
  FreeFormLater(this);
  StallOwnerModal(portable);
}

// Rebuilds the rows from the role's store. Empty store slots are skipped, so rows are dense while
// the store may have gaps: slots A, empty, B become row 0 for A and row 1 for B. A row number is
// therefore no index into FStallItems.
void TB_SetItemPriceForm::Refresh() {
  FHovered = -1;
  FList->Clear();
  FEntries.fill(StallEntry{});
  FRows = 0;
  if (!GameContext().Role()) return;
  for (const StallEntry& e : GameContext().Role()->FStallItems) {
    if (e.Item == 0) continue;
    FList->AddItem(KnownItemName(e.Item) + " X " + std::to_string(e.Count));
    FEntries[static_cast<size_t>(FRows)] = e;
    if (e.HasPrice()) FList->SetItemColor(FRows, kStallPriceColour);
    ++FRows;
  }
}

// Goods are identified by item and value together, since the same item with another value is a row
// of its own. Returns -1 when no row matches.
int32_t TB_SetItemPriceForm::IndexOf(uint16_t Item, uint16_t Value) const {
  for (int32_t i = 0; i < FRows; ++i)
    if (FEntries[static_cast<size_t>(i)].Item == Item && FEntries[static_cast<size_t>(i)].Value == Value) return i;
  return -1;
}

void TB_SetItemPriceForm::RowClick(int32_t Row) {
  if (Row < 0 || Row >= FRows) return;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  // The limit on priced kinds holds for the personal stall alone, and for rows without a price, so
  // an existing price can still be changed at the limit. At trading level 25 the limit is 25 / 10
  // + 1 = 3: with three kinds priced, a click on a fourth unpriced row is refused.
  if (!FPortable && !e.HasPrice() && GameContext().Role() &&
      GameContext().Role()->CountPricedStallItems() >= KindsForTradeLevel(GameContext().Role()->FTradingLevel)) {
    AddNotice("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品", 0);
    return;
  }
  if (!wb_GameSession) return;
  TB_InputPriceForm& input = FPortable ? static_cast<TB_InputPriceForm&>(wb_GameSession->Open(&TTradeState::wb_KInputPriceForm))
                                       : wb_GameSession->Open(&TTradeState::wb_InputPriceForm);
  // The item table's names are the client's own text already.
  const std::string priceName = e.PriceItem != 0 ? KnownItemName(e.PriceItem) : std::string();
  // The input starts out with the row's present price, and gets the row number to hand back to
  // PriceEntered with the result.
  input.Open(Row, "《请输入" + KnownItemName(e.Item) + "的单价》", priceName, e.PriceItemCount, e.PriceMoney);
}

void TB_SetItemPriceForm::RowRightClick(int32_t Row) {
  if (Row < 0 || Row >= FRows || !FEntries[static_cast<size_t>(Row)].HasPrice()) return;
  const std::string name = KnownItemName(FEntries[static_cast<size_t>(Row)].Item);
  // The answer comes after this method has returned, so the callback captures the stall's kind
  // rather than this and looks the window up again. If the list has been closed by then, the
  // answer is dropped.
  const bool portable = FPortable;
  AskConfirm(Row, "确定要取消贩卖" + name + (FPortable ? "_" : "？"), [portable](bool Ok, int32_t Tag) {
    if (TB_SetItemPriceForm* w = StallPriceWindow(portable)) w->CancelConfirmed(Ok, Tag);
  });
}

void TB_SetItemPriceForm::HoverRow(int32_t Row) {
  // Repeated calls for the same row end here, so the item popup and the price text are built once
  // on entering a row, not again for each mouse move over it.
  if (Row == FHovered) return;
  FPriceLabel.clear();
  FPriceText.clear();
  FHovered = Row;
  if (Row < 0 || Row >= FRows) {
    if (wb_MenuHandler && wb_MenuHandler->Popup) wb_MenuHandler->SetPopup(nullptr);
    return;
  }
  TB_InputPriceForm* input = FPortable ? static_cast<TB_InputPriceForm*>(SessionSlot(&TTradeState::wb_KInputPriceForm)) : SessionSlot(&TTradeState::wb_InputPriceForm);
  // While the price input is visible, no item popup is put up. The two texts have already been
  // cleared, so the price line stays blank as well.
  if (input && input->Visible) return;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  if (SessionSlot(&TItemsState::wb_ItemInfoForm) && wb_MenuHandler)
    SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e.Item, e.Value, e.Wear, FList->Left - 150, wb_MenuHandler->MouseY, -1);
  FPriceText = PriceText(e);
  FPriceLabel = FPriceText.empty() ? "尚未设定" : "单价=";
}

// Cancelling is sent as an ordinary price request with price item, count and money all zero. The
// row keeps its old price and colour for now; the matching zero price waits in the pending list
// until ApplyPendingPrice takes it over.
void TB_SetItemPriceForm::CancelConfirmed(bool Ok, int32_t Row) {
  if (!Ok || Row < 0 || Row >= FRows) return;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  StallPriceSend(Codes(FPortable).Price, WordToBytes(e.Item) + WordToBytes(e.Value) + WordToBytes(0) + WordToBytes(0) +
                                             IntToBytes(0));
  std::vector<StallEntry>& pending = SessionValue(&TWorldState::wb_StallControl).Pending(FPortable);
  if (!FPortable) RemovePendingStallPrice(pending, e.Item, e.Value);
  AddPendingStallPrice(pending, StallEntry{e.Item, e.Value, 0, 0, 0, 0, 0});
}

// Takes the checked result of the price input. An input of all zeros on a priced row goes out as a
// cancellation, in the same form that CancelConfirmed sends.
void TB_SetItemPriceForm::PriceEntered(int32_t Row, uint16_t PriceItem, uint32_t Money, uint16_t Count) {
  if (Row < 0 || Row >= FRows) return;
  // A count without a price item means nothing, so it is zeroed before the comparison below.
  // Otherwise an entry differing only in that count would be sent as a change.
  if (PriceItem == 0) Count = 0;
  const StallEntry& e = FEntries[static_cast<size_t>(Row)];
  // An unchanged price causes no request and no pending entry. This also covers OK on a row
  // without a price when the input was left at zero.
  if (PriceItem == e.PriceItem && Count == e.PriceItemCount && Money == e.PriceMoney) return;
  StallPriceSend(Codes(FPortable).Price, WordToBytes(e.Item) + WordToBytes(e.Value) + WordToBytes(PriceItem) +
                                             WordToBytes(Count) + IntToBytes(Money));
  // The personal stall keeps one waiting price per goods, the portable one each
  // request in the order sent.
  std::vector<StallEntry>& pending = SessionValue(&TWorldState::wb_StallControl).Pending(FPortable);
  if (!FPortable) RemovePendingStallPrice(pending, e.Item, e.Value);
  AddPendingStallPrice(pending, StallEntry{e.Item, e.Value, 0, 0, PriceItem, Count, Money});
}

// Copies the waiting price into the row, leaving item, count and wear as they are. Does nothing
// when the goods have no row here or no price is waiting. The pending entry is read but not
// removed here.
void TB_SetItemPriceForm::ApplyPendingPrice(uint16_t Item, uint16_t Value) {
  const int32_t r = IndexOf(Item, Value);
  if (r < 0) return;
  const std::vector<StallEntry>& pending = SessionValue(&TWorldState::wb_StallControl).Pending(FPortable);
  const int32_t p = FindPendingStallPrice(pending, Item, Value);
  if (p < 0) return;
  StallEntry& e = FEntries[static_cast<size_t>(r)];
  e.PriceItem = pending[static_cast<size_t>(p)].PriceItem;
  e.PriceItemCount = pending[static_cast<size_t>(p)].PriceItemCount;
  e.PriceMoney = pending[static_cast<size_t>(p)].PriceMoney;
  // A waiting price of zeros is a cancellation, so the row's colour has to be reset as well as
  // set.
  FList->SetItemColor(r, e.HasPrice() ? kStallPriceColour : 0);
}

void TB_SetItemPriceForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(1, Left + 85, Top + 20, 1, "《设定价格》", 24, 200, 0, 21, 0);
  p.DrawText(0, Left + 20, Top + 60, 1, "滑鼠左键=设定价格，滑鼠右键=取消贩卖", 20, 500, 0, 2016, 0);
  p.DrawText(0, Left + 30, Top + 400, 1, FPriceLabel, 20, 100, 0, 0xFFFF, 0);
  p.DrawText(0, Left + 30, Top + 420, 1, FPriceText, 20, 200, 0, 0xFFFF, 0);
}

// ---- The unit-price input ----

TB_InputPriceForm::TB_InputPriceForm(bool Portable) : FPortable(Portable) {
  SetBounds(350, 150, 250, 350);
  Picture = WidgetPaint().PictureNo("ash001");
  FName = StallEditor(this, "cwugon26", 40, 85, 198, 20);
  // Four characters keep a typed count at 9999 or below, and the seven of the next editor keep the
  // money at 9999999 or below. Both lie inside the 16-bit and 32-bit limits that CheckPriceInput
  // enforces.
  FCount = StallEditor(this, "yes003", 78, 140, 158, 4);
  FMoney = StallEditor(this, "yes003", 78, 200, 158, 7);
  FOk = StallButton(this, "pad020", 30, 250, 74, 30);
  FOk->OnPress = [this](TShiftState, int) { OKClick(); };
  FCancel = StallButton(this, "pad021", 150, 250, 74, 30);
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
}

TB_InputPriceForm::~TB_InputPriceForm() {
  ForgetSessionWindow(this, &TTradeState::wb_InputPriceForm, &TTradeState::wb_KInputPriceForm);
}

void TB_InputPriceForm::Open(int32_t Row, const std::string& Title, const std::string& PriceItemName,
                             uint16_t PriceCount, uint32_t Money) {
  // Remembers which row of the price list is being priced; OKClick returns it unchanged. An empty
  // title leaves the previous one standing.
  FRow = Row;
  if (!Title.empty()) FTitle = Title;
  FName->SetText(PriceItemName);
  FCount->SetText(std::to_string(PriceCount));
  FMoney->SetText(std::to_string(Money));
  StallShowModal(*this, FName);
}

void TB_InputPriceForm::OKClick() {
  const TPriceInput in = CheckPriceInput(FName->Text, FCount->Text, FMoney->Text);
  // On a refusal the window stays open with the typed text, so the player can correct it.
  if (!in.Refusal.empty()) return AddNotice(in.Refusal, 0);
  // Row and stall kind are copied before Close gives the form up for freeing. PriceEntered then
  // runs on the price list, if that is still open, with nothing read from this form.
  const int32_t row = FRow;
  const bool portable = FPortable;
  Close();
  if (TB_SetItemPriceForm* prices = StallPriceWindow(portable)) prices->PriceEntered(row, in.PriceItem, in.Money,
                                                                                     in.PriceCount);
}

void TB_InputPriceForm::Close() {
  ForgetSessionSlot(&TTradeState::wb_InputPriceForm, this);
  ForgetSessionSlot(&TTradeState::wb_KInputPriceForm, this);
  // The price list stays open without getting its modality back.
  // Freed by the stack's queue: the click that closes it is still running.
  FreeFormLater(this);
}

void TB_InputPriceForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // Takes 8 pixels per byte of the title to centre it: a title of 20 bytes is 160 wide and starts
  // (250 - 160) / 2 = 45 pixels from the left edge.
  const auto width = static_cast<int32_t>(8 * FTitle.size());
  p.DrawText(0, Left + (Width - width) / 2, Top + 20, 1, FTitle, 25, width, 0, kStallFormText, 0);
  const auto text = [&](int32_t X, int32_t Y, const char* Text) {
    p.DrawText(0, Left + X, Top + Y, 1, Text, 20, 200, 0, kStallFormText, 0);
  };
  text(58, 40, "没有价格=取消贩卖");
  text(100, 60, "物品名称");
  text(120, 120, "X");
  text(33, 148, "数量");
  text(120, 175, "+");
  text(33, 210, "金钱");
}

// ---- The hawking lines ----

TB_SetHawkString::TB_SetHawkString(bool Portable) : FPortable(Portable) {
  SetBounds(100, 50, 522, 397);
  Picture = WidgetPaint().PictureNo("market01");
  // The editors stand 45 pixels apart, the third at 80 + 45 * 2 = 170. Paint places the labels
  // with the same step, so the two have to change together.
  for (size_t i = 0; i < FLines.size(); ++i)
    FLines[i] = StallEditor(this, "cwugon26", 200, 80 + 45 * static_cast<int32_t>(i), 198,
                            static_cast<int32_t>(Twb_Role::kStallTalkLimit));
  FOk = StallButton(this, "pad020", 140, 310, 74, 30);
  FOk->OnPress = [this](TShiftState, int) { OKClick(); };
  FCancel = StallButton(this, "pad021", 300, 310, 74, 30);
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
}

TB_SetHawkString::~TB_SetHawkString() {
  ForgetSessionWindow(this, &TTradeState::wb_SetHawkString, &TTradeState::wb_KSetHawkString);
}

void TB_SetHawkString::OpenFor(bool Portable) {
  if (!wb_GameSession) throw std::logic_error("the stall's hawking outside the world");
  TB_SetHawkString& w = Portable ? static_cast<TB_SetHawkString&>(wb_GameSession->Open(&TTradeState::wb_KSetHawkString))
                                 : wb_GameSession->Open(&TTradeState::wb_SetHawkString);
  w.Open();
}

void TB_SetHawkString::Open() {
  LoadLines();
  StallShowModal(*this, FLines[0]);
}

void TB_SetHawkString::LoadLines() {
  // Without a role the editors are emptied, so no text of an earlier opening is left in them.
  for (size_t i = 0; i < FLines.size(); ++i) FLines[i]->SetText(GameContext().Role() ? GameContext().Role()->FStallTalk[i] : std::string());
}

void TB_SetHawkString::OKClick() {
  if (GameContext().Role()) {
    Twb_Role& role = *GameContext().Role();
    uint8_t lines = 0;
    for (const Twb_Editor* e : FLines) lines = static_cast<uint8_t>(lines + (e->Text.empty() ? 0 : 1));
    role.FStallTalkCount = lines;
    // Only the lines that changed go to the server.
    for (size_t i = 0; i < FLines.size(); ++i) {
      const std::string& text = FLines[i]->Text;
      if (text == role.FStallTalk[i]) continue;
      // The request carries the line's number counted from 1 and then its text. A line that was
      // emptied differs from the stored one too, so it goes out as the number alone.
      StallPriceSend(Codes(FPortable).Line, std::string(1, static_cast<char>(i + 1)) + text);
      // The role's copy changes at once, without waiting for an answer, so the next OK compares
      // against what was just sent. The copy is cut to the length the role keeps.
      role.FStallTalk[i] = text.substr(0, Twb_Role::kStallTalkLimit);
    }
  }
  Close();
}

void TB_SetHawkString::Close() {
  ForgetSessionSlot(&TTradeState::wb_SetHawkString, this);
  ForgetSessionSlot(&TTradeState::wb_KSetHawkString, this);
  const bool portable = FPortable;
  // Freed by the stack's queue: the click that closes it is still running.
  FreeFormLater(this);
  StallOwnerModal(portable);
}

void TB_SetHawkString::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(1, Left + 150, Top + 30, 1, "《请输入叫卖对话》", 24, 250, 0, 21, 0);
  constexpr const char* kLabels[] = {"第一句：", "第二句：", "第三句：", "第四句：", "第五句："};
  for (int32_t i = 0; i < 5; ++i) p.DrawText(0, Left + 120, Top + 90 + 45 * i, 1, kLabels[i], 24, 100, 0, 21, 0);
}
