// Buying from another's stall, and the portable stall's money withdrawal; with what
// the message handlers and the map change ask of the stall windows.
#include <algorithm>
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "engine/util/WireBytes.h"
#include "features/trade/StallForms.h"
#include "features/trade/StallRules.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "net/requests/StallRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/StallControl.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

using namespace stall_rules;

namespace {

constexpr uint16_t kStallTradeText = 2016;

// Both windows end here. Close can run inside the OnPress or OnEnter callback of a child widget,
// so the form goes to FreeLater and the code still on the stack keeps its object. Without a menu
// handler there is no such queue and the form is deleted at once, so callers must not touch their
// members after this call.
void StallTradeFree(Twb_GrBasic& W) {
  if (!wb_MenuHandler) {
    delete &W;
    return;
  }
  // The modal state is cleared only if this form holds it, so another window's modal hold stays in
  // place.
  if (wb_MenuHandler->ModalOwner == &W) wb_MenuHandler->SetModal(0, &W);
  if (wb_MenuHandler->Popup) wb_MenuHandler->SetPopup(nullptr);
  wb_MenuHandler->RemoveForm(&W);
  wb_MenuHandler->FreeLater(&W);
}

// The button is created with Parent as its owner widget, and the result is kept only as a plain
// pointer in the form's field.
Twb_Button* StallTradeButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  return b;
}

}  // namespace

// ---- Buying ----

TB_StallTradeForm::TB_StallTradeForm(bool Portable) : FPortable(Portable) {
  SetBounds(300, 50, 317, 449);
  Picture = WidgetPaint().PictureNo("lote04");
  FCount = new Twb_Editor(this);
  FCount->SetBounds(30, 260, 158, 32);
  FCount->Picture = WidgetPaint().PictureNo("yes003");
  FCount->SetFontColor(0xFFE0);
  // Enter in the count field takes the same path as the buy button, so both entries go through the
  // checks in BuyClick.
  FCount->OnEnter = [this](uint16_t&, TShiftState) { BuyClick(); };
  FBuy = StallTradeButton(this, "Buy002", 60, 380, 56, 30);
  FBuy->OnPress = [this](TShiftState, int) { BuyClick(); };
  FCancel = StallTradeButton(this, "Buy003", 200, 380, 56, 30);
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
}

// Both slots are named because one class serves the ordinary and the portable stall. This also
// covers a form that is destroyed without passing through Close.
TB_StallTradeForm::~TB_StallTradeForm() {
  ForgetSessionWindow(this, &TTradeState::wb_StallTradeForm, &TTradeState::wb_KStallTradeForm);
}

// Portable selects which of two session slots holds the window. The cast gives both branches of
// the conditional the same reference type. Without a session nothing opens.
void TB_StallTradeForm::ShowFor(bool Portable, const StallEntry& E) {
  if (!wb_GameSession) return;
  TB_StallTradeForm& w = Portable ? static_cast<TB_StallTradeForm&>(wb_GameSession->Open(&TTradeState::wb_KStallTradeForm))
                                  : wb_GameSession->Open(&TTradeState::wb_StallTradeForm);
  w.Show(E);
}

// Gathers what the role owns and can carry into a TBuyer and leaves the arithmetic to stall_rules.
// With no role the answer is 0, which Show turns into the refusal prompt.
int64_t TB_StallTradeForm::MaxBuyable(const StallEntry& E) {
  if (!GameContext().Role()) return 0;
  const Twb_Role& role = *GameContext().Role();
  TBuyer b;
  b.Money = role.FMoney;
  // A PriceItem of 0 means the goods are not priced in items, so the bag is not searched and
  // PriceItemsHeld keeps its initial value.
  if (E.PriceItem != 0) b.PriceItemsHeld = role.CountMatchingFreeBagItem(E.PriceItem, 0, GetItemRecord(E.PriceItem).FullValue);
  b.Held = role.CountHeldItems(true);
  b.MaxLoad = role.GetMaxLoad();
  b.Load = role.GetLoad();
  b.GoodsWeight = GetItemRecord(E.Item).Weight;
  // The namespace must be spelled out: inside the class the plain name finds this member, which
  // takes one argument, and hides the free function.
  return stall_rules::MaxBuyable(E, b);
}

// Takes its own copy of the entry, because BuyClick and Paint read it long after the caller has
// returned. The texts are built once here, so a later change of stock or money does not reach an
// open window until Show runs again.
void TB_StallTradeForm::Show(const StallEntry& E) {
  FEntry = E;
  FRemaining = "还剩" + std::to_string(E.Count) + "个";
  FPriceText = BuyPriceText(E);
  FMaximum = MaxBuyable(E);
  SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // The whole choice hangs on FMaximum: at 0 or below, the count field and buy button are hidden
  // and only the refusal text and cancel remain.
  const bool can = FMaximum > 0;
  if (can) {
    // The purse and load may allow more than the stall holds. With 40 affordable and a Count of
    // 12, FMaximum becomes 12 and the prompt reads (1..12). BuyClick later passes the same figure
    // to BuyCount.
    FMaximum = std::min<int64_t>(FMaximum, E.Count);
    FPrompt = "请问要买几个？(1.." + std::to_string(FMaximum) + ")";
  } else {
    FPrompt = "没有足够的金钱或物品可购买或负重不足";
  }
  FCount->Clear();
  FCount->SetVisible(can);
  FBuy->SetVisible(can);
  // Focus went to the window itself above; it moves to the count field only when that field is
  // visible.
  if (can && wb_MenuHandler) wb_MenuHandler->SetFocus(FCount);
}

// Both refusals leave the window open so the player can correct the number or empty the pouch.
// Past them the window closes, whether or not a request sender was there to take the message.
void TB_StallTradeForm::BuyClick() {
  const int64_t n = BuyCount(FCount->Text, FMaximum);
  if (n <= 0) return AddNotice("请输入大于1的整数", 0);
  if (FEntry.Item == kWaistPouchItem && GameContext().Role() && GameContext().Role()->PouchHasItems())
    return AddNotice("请先卸下霹雳腰包上的东西", 0);
  // The payload is built in a fixed order: the owner of the clicked stall, one byte for the slot,
  // then the count as a 16-bit word. Owner and slot come from the shared StallControl at the
  // moment of buying, not from FEntry.
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendStallMsg(*rq, Codes(FPortable).Buy,
                 IntToBytes(SessionValue(&TWorldState::wb_StallControl).ClickedOwner) + std::string(1, static_cast<char>(SessionValue(&TWorldState::wb_StallControl).ClickedSlot)) +
                     WordToBytes(static_cast<uint16_t>(n)));
  Close();
}

void TB_StallTradeForm::Close() {
  // The goods' description leaves with the window.
  if (FHover && wb_MenuHandler && SessionSlot(&TItemsState::wb_ItemInfoForm) && wb_MenuHandler->Popup == SessionSlot(&TItemsState::wb_ItemInfoForm))
    wb_MenuHandler->SetPopup(nullptr);
  FHover = false;
  // The slots are released before the form is freed. Since freeing may be deferred, a slot left
  // filled would let lookups such as CloseStallWindows find a window that is already on its way
  // out.
  ForgetSessionSlot(&TTradeState::wb_StallTradeForm, this);
  ForgetSessionSlot(&TTradeState::wb_KStallTradeForm, this);
  StallTradeFree(*this);
}

void TB_StallTradeForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("vendor01"), Left + 23, Top + 23, true);
  const int strip = p.PictureNo("vendor02");
  p.DrawPictureRect(strip, Left + 10, Top + 170, TRect{0, 0, 297, 4}, true);
  p.DrawPictureRect(strip, Left + 10, Top + 220, TRect{0, 0, 297, 4}, true);
  p.DrawItemPicture(Left + 30, Top + 30, FEntry.Item);
  // Width is reckoned at 8 pixels per byte of the string, not per character: a 10-byte text gets
  // 80. FRemaining uses 12 per byte, so the same length gets 120.
  const auto w8 = [](const std::string& T) { return static_cast<int32_t>(8 * T.size()); };
  p.DrawText(1, Left + 165, Top + 75, 1, FRemaining, 24, static_cast<int32_t>(12 * FRemaining.size()), 0,
             kStallTradeText, 0);
  p.DrawText(0, Left + 22, Top + 190, 1, "单价 =", 20, 100, 0, kStallTradeText, 0);
  p.DrawText(0, Left + 80, Top + 190, 1, FPriceText, 24, w8(FPriceText), 0, kStallTradeText, 0);
  p.DrawText(0, Left + 22, Top + 240, 1, FPrompt, 20, w8(FPrompt), 0, kStallTradeText, 0);
  // The goods' description follows the mouse over the item picture, beside the window.
  if (!wb_MenuHandler) return;
  const int32_t mx = wb_MenuHandler->MouseX - Left, my = wb_MenuHandler->MouseY - Top;
  // The hot area is the 120 by 120 square at offset 30, 30, upper bounds excluded. With the window
  // at 300, 50 it covers x 330 to 449 and y 80 to 199.
  const bool over = mx >= 30 && mx < 150 && my >= 30 && my < 150;
  // FHover remembers the last state, so the description is opened once on entering and dropped
  // once on leaving, not on every repaint.
  if (!FHover && over) {
    FHover = true;
    if (SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(FEntry.Item, FEntry.Value, FEntry.Wear, Left - 120, Top, -1);
  } else if (FHover && !over) {
    wb_MenuHandler->SetPopup(nullptr);
    FHover = false;
  }
}

// ---- The money withdrawal ----

Tqor_InputEditForm_Money::Tqor_InputEditForm_Money() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("add004");
  FAmount = new Twb_Editor(this);
  FAmount->SetBounds(18, 45, 140, 32);
  FAmount->Picture = WidgetPaint().PictureNo("yes003");
  // Nine digits give at most 999999999, which fits the uint32_t amount that OKClick fills.
  FAmount->SetMaxLength(9);
  FAmount->SetFontColor(0xFFE0);
  FAmount->OnEnter = [this](uint16_t&, TShiftState) { OKClick(); };
  // The script setting only picks the button pictures; positions and actions are the same for
  // both.
  const bool simplified = IsSimplifiedChinese(false);
  FOk = StallTradeButton(this, simplified ? "flw002s" : "flw002", 30, 102, 48, 20);
  FOk->OnPress = [this](TShiftState, int) { OKClick(); };
  FCancel = StallTradeButton(this, simplified ? "flw003s" : "flw003", 112, 102, 48, 20);
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
}

Tqor_InputEditForm_Money::~Tqor_InputEditForm_Money() {
  ForgetSessionWindow(this, &TTradeState::wb_InputEditForm_Money);
}

// Serves for the first opening and again after a refused amount, when it returns focus and the
// modal hold to the form.
void Tqor_InputEditForm_Money::Show() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(FAmount);
  wb_MenuHandler->SetModal(1, this);
}

// CheckWithdraw compares the text with the player's own money and the stall's, and hands the
// parsed number back through amount. Refusals break out of the switch to the Show at the end,
// while Zero leaves the form untouched with no notice.
void Tqor_InputEditForm_Money::OKClick() {
  uint32_t amount = 0;
  switch (CheckWithdraw(FAmount->Text, OwnMoney(), PortableStallMoney(), amount)) {
    case TWithdraw::Empty: AddNotice("请输入正确数字", 2); break;
    case TWithdraw::NotDigits: FAmount->Clear(); break;
    case TWithdraw::OverPurseCap:
      AddNotice("玩家金额上限已满", 2);
      FAmount->Clear();
      break;
    case TWithdraw::OverStall:
      AddNotice("随身摊内无那么多金额！", 2);
      FAmount->Clear();
      break;
    case TWithdraw::Zero: return;
    case TWithdraw::Send:
      GameContext().Send(SendStallMsg, kWithdrawCode, IntToBytes(amount));
      // The return after Close matters: falling through to Show would bring a form already given
      // up for freeing back onto the screen.
      Close();
      return;
  }
  Show();
}

// The stock window gets focus and the modal hold only after this form has given them up. Nothing
// after StallTradeFree uses a member, because the object may already be deleted.
void Tqor_InputEditForm_Money::Close() {
  ForgetSessionSlot(&TTradeState::wb_InputEditForm_Money, this);
  StallTradeFree(*this);
  if (TB_StallInOutItemForm* owner = StallStockWindow(true); owner && wb_MenuHandler) {
    wb_MenuHandler->SetFocus(owner);
    wb_MenuHandler->SetModal(1, owner);
  }
}

void Tqor_InputEditForm_Money::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Tqor_InputEditForm_Money::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  // These are screen coordinates, 20 right and 21 down from the corner 300, 200 set in the
  // constructor, so they must change together with it. The sum is read afresh on each draw and
  // painted between the background and the children.
  WidgetPaint().DrawText(0, 320, 221, 1, "摊位内金额:" + std::to_string(PortableStallMoney()), 12, 160, 0, 31, 0);
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

// ---- What the handlers ask ----

int64_t PortableStallMoney() { return SessionValue(&TWorldState::wb_StallControl).Value; }
int64_t PortableStallTerm() { return SessionValue(&TWorldState::wb_StallControl).DurationA; }

// The stock window and the price window can each be open or absent; whichever exists is told of
// the applied price.
void StallPriceApplied(bool Portable, uint16_t Item, uint16_t Value) {
  if (TB_StallInOutItemForm* w = StallStockWindow(Portable)) w->ApplyPendingPrice(Item, Value);
  TB_SetItemPriceForm* prices = Portable ? static_cast<TB_SetItemPriceForm*>(SessionSlot(&TTradeState::wb_KSetItemPriceForm)) : SessionSlot(&TTradeState::wb_SetItemPriceForm);
  if (prices) prices->ApplyPendingPrice(Item, Value);
}

// Each slot is looked up just before its window is closed, so absent windows are skipped and no
// pointer is used after its Close.
void CloseStallWindows(bool Portable) {
  if (TB_InputPriceForm* w = Portable ? static_cast<TB_InputPriceForm*>(SessionSlot(&TTradeState::wb_KInputPriceForm)) : SessionSlot(&TTradeState::wb_InputPriceForm))
    w->Close();
  if (TB_SetItemPriceForm* w = Portable ? static_cast<TB_SetItemPriceForm*>(SessionSlot(&TTradeState::wb_KSetItemPriceForm)) : SessionSlot(&TTradeState::wb_SetItemPriceForm))
    w->Close();
  if (TB_SetHawkString* w = Portable ? static_cast<TB_SetHawkString*>(SessionSlot(&TTradeState::wb_KSetHawkString)) : SessionSlot(&TTradeState::wb_SetHawkString)) w->Close();
  if (TB_StallTradeForm* w = Portable ? static_cast<TB_StallTradeForm*>(SessionSlot(&TTradeState::wb_KStallTradeForm)) : SessionSlot(&TTradeState::wb_StallTradeForm))
    w->Close();
  if (TB_StallInOutItemForm* w = StallStockWindow(Portable)) w->Close();
}
