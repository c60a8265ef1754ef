/*
 * Runs two windows over the stored-value card market: a scrolling list of offers and a modal
 * dialog for selling a card. A server message enters through ShowOffers, which fills the list; the
 * painted labels at the bottom then lead to selling, withdrawing, buying or the point mall.
 * Buying, withdrawing and a completed sale send a request and close the list rather than edit it,
 * so the next list comes from the server. FFirst, FRowCount and FVisibleRows tie scrolling,
 * painting and mouse hits together and must be refreshed through UpdateRows whenever FOffers is
 * refilled.
 */
#include "features/trade/AuctionCards.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/AuctionRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/TradeRequests.h"
#include "platform/SysUtils.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/FeatureWindowLink.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

namespace {

// The thumb's end positions, 303 pixels apart; PlaceThumb and ThumbMoved convert between this span
// and the first row shown.
constexpr int32_t kCardThumbLow = 42, kCardThumbHigh = 345;
// The height band of the four painted labels, in screen coordinates; MouseDown tests it before the
// rows.
constexpr int32_t kCardButtonTop = 454, kCardButtonBottom = 472;
// 16-bit RGB565 values: 31 sets just the five blue bits, 2016 just the six green ones.
constexpr uint16_t kCardTitleColour = 2047, kCardEmptyColour = 63519, kCardHeaderColour = 65028,
                   kCardButtonColour = 2016, kCardLabelColour = 31, kCardPriceColour = 2113;

void CardText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int Font = 0) {
  WidgetPaint().DrawText(Font, X, Y, 1, Text, 15, 800, 0, Colour, 0);
}

// Text ending at X, 8 pixels a byte.
void CardTextRight(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  // Suits the one-byte digits it is given here: "1250" is four bytes and starts 32 pixels left of
  // X.
  CardText(X - 8 * static_cast<int32_t>(Text.size()), Y, Text, Colour);
}

// The modal claim is given up only if this window holds it, so closing one window leaves another's
// claim alone. Without a menu handler there is nobody to hide the window later, so it is hidden at
// once.
void HideCardWindow(Twb_Form* w) {
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == w) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->HideLater(w);
  } else {
    w->SetVisible(false);
  }
}

}  // namespace

// --- the market -----------------------------------------------------------------

Tqor_MonthCard_info_type::Tqor_MonthCard_info_type() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("cser_1");
  FCloseButton = AddCloseButton(this, 470, 0);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FUp = new Twb_Button(this);
  FUp->SetBounds(455, 32, 12, 12);
  SetButtonPicture(*FUp, "scr007");
  FUp->OnPress = [this](TShiftState, int) { ScrollUp(); };
  FDown = new Twb_Button(this);
  FDown->SetBounds(455, 370, 12, 12);
  SetButtonPicture(*FDown, "scr008");
  FDown->OnPress = [this](TShiftState, int) { ScrollDown(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Orientation = 1;
  FThumb->SetBounds(453, kCardThumbLow, 15, 27);
  FThumb->Picture = p.PictureNo("cser_2");
  FThumb->SetMinPos(kCardThumbLow);
  FThumb->SetMaxPos(kCardThumbHigh);
  FThumb->OnMove = [this] { ThumbMoved(); };
  // The window is built hidden; ShowOffers makes it visible once there is a list to show.
  SetVisible(false);
}

Tqor_MonthCard_info_type::~Tqor_MonthCard_info_type() {
  // The sell dialog's Submit finds the market through this same session slot, so the slot must not
  // outlive the window.
  ForgetSessionWindow(this, &TTradeState::wb_MonthCardInfo);
}

void Tqor_MonthCard_info_type::ShowOffers(TPayloadReader& r) {
  int cut = 0;
  // The payload is read before the session is checked, so cut names and leftover bytes are logged
  // even when no window can be opened.
  std::vector<auction::TCardOffer> offers = auction::ReadCardOffers(r, &cut);
  if (cut > 0) WriteLog("card market: " + std::to_string(cut) + " seller name(s) longer than their field were cut");
  if (!r.AtEnd()) WriteLog("card market: " + std::to_string(r.Left()) + " bytes after the last whole offer left");
  if (!wb_GameSession) return;
  Tqor_MonthCard_info_type& w = wb_GameSession->Open(&TTradeState::wb_MonthCardInfo);
  w.SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(&w, true);
  // Clearing first also resets the view: with no offers UpdateRows clamps FFirst to 0, so the new
  // list starts at its top with nothing selected. The second UpdateRows then counts the rows just
  // moved in.
  w.ClearOffers();
  w.FOffers = std::move(offers);
  w.UpdateRows();
}

void Tqor_MonthCard_info_type::ClearOffers() {
  FOffers.clear();
  FSelected = -1;
  UpdateRows();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void Tqor_MonthCard_info_type::UpdateRows() {
  FRowCount = static_cast<int32_t>(FOffers.size());
  FThumbStep = FRowCount > kRows ? 222 / (FRowCount - kRows) : 222;
  // Keeps the first row valid after the list shrinks. With 20 offers and 14 rows the limit is 6,
  // so a first row of 10 becomes 6 and all 14 rows are filled; with 5 offers it becomes 0 and 5
  // rows are visible.
  FFirst = std::clamp(FFirst, 0, std::max(FRowCount - kRows, 0));
  FVisibleRows = FRowCount < FFirst + kRows ? FRowCount - FFirst : kRows;
  PlaceThumb();
}

void Tqor_MonthCard_info_type::SellClick() {
  if (!wb_GameSession) return;
  Tqor_InputPriceForm& d = wb_GameSession->Open(&TTradeState::wb_CardPriceForm);
  d.SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(&d, true);
  // Puts the cursor in the card number field and also makes the dialog modal, which showing it
  // does not do here.
  d.FocusField(0);
}

void Tqor_MonthCard_info_type::BuyClick() {
  if (FOffers.empty()) return;
  // FSelected is an index into the whole list, not a row on the screen, and is -1 until a row is
  // clicked.
  if (FSelected < 0 || FSelected >= FRowCount) return note_form::Notice("请选择欲购买的储值卡", 0);
  const auction::TCardOffer& o = FOffers[static_cast<size_t>(FSelected)];
  // Without a role both the purse and the item count are taken as 0, so an offer that asks for
  // money or items is refused.
  const uint32_t purse = GameContext().Role() ? GameContext().Role()->FMoney : 0;
  const int32_t held = GameContext().Role() ? GameContext().Role()->CountMatchingFreeBagItem(o.Item, o.ItemValue, o.ItemTag) : 0;
  if ((o.Money >= 0 && purse < static_cast<uint32_t>(o.Money)) || held < o.ItemCount || o.Seller <= 0)
    return note_form::Notice("金额或所需物品数量不足", 0);
  // The request carries the seller's id and whether the card kind is 1, not the row, so it does
  // not depend on the list's order.
  GameContext().Send(SendCardBuy, o.CardKind == 1, static_cast<uint32_t>(o.Seller));
  Close();
}

void Tqor_MonthCard_info_type::WithdrawClick() {
  const int32_t own = OwnManId();
  // The first offer under the own id is taken. An own id of 0 means no known player and matches
  // nothing, even an offer whose seller is 0.
  const auto it = std::find_if(FOffers.begin(), FOffers.end(),
                               [own](const auction::TCardOffer& o) { return own != 0 && o.Seller == own; });
  if (it == FOffers.end()) return note_form::Notice("你并未贩卖储值卡", 0);
  if (Twb_MsgSender* rq = GameContext().Requests()) SendCardWithdraw(*rq, it->CardKind == 1);
  Close();
}

void Tqor_MonthCard_info_type::PointMallClick() {
  OpenPointMallWindow();
  Close();
}

// Empties the list but leaves FVisibleRows and FFirst as they were; the next ShowOffers sets both
// again.
void Tqor_MonthCard_info_type::Close() {
  FOffers.clear();
  FRowCount = 0;
  FSelected = -1;
  if (wb_Cursor) wb_Cursor->Reset();
  HideCardWindow(this);
}

void Tqor_MonthCard_info_type::ScrollUp() {
  // Stops at the first offer; UpdateRows then recounts the visible rows and moves the thumb to
  // match.
  if (FFirst >= 1) --FFirst;
  UpdateRows();
}

void Tqor_MonthCard_info_type::ScrollDown() {
  if (FFirst < FRowCount - kRows) ++FFirst;
  UpdateRows();
}

void Tqor_MonthCard_info_type::PlaceThumb() {
  if (FRowCount <= kRows) return FThumb->SetPos(kCardThumbLow);
  // Multiplies before dividing, since FFirst / (FRowCount - kRows) alone would be 0 until the last
  // step. With 20 offers and first row 2 the thumb goes to 42 + 303 * 2 / 6 = 143. The early
  // return above keeps the divisor above zero.
  FThumb->SetPos(kCardThumbLow + (kCardThumbHigh - kCardThumbLow) * FFirst / (FRowCount - kRows));
}

void Tqor_MonthCard_info_type::ThumbMoved() {
  if (FRowCount <= kRows) return;
  // The reverse of PlaceThumb: with 20 offers a thumb at 143 gives 6 * 101 / 303 = 2. The division
  // rounds down, so the last page is reached only at the very end of the track. The thumb itself
  // is not placed again here, which leaves it where the player drags it.
  FFirst = (FRowCount - kRows) * (FThumb->Pos() - kCardThumbLow) / (kCardThumbHigh - kCardThumbLow);
  FFirst = std::clamp(FFirst, 0, FRowCount - kRows);
  FVisibleRows = FRowCount < FFirst + kRows ? FRowCount - FFirst : kRows;
}

void Tqor_MonthCard_info_type::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("cser_3"), Left + 24, Top + 40, true);
  CardText(Left + 200, Top + 15, "储值交易", kCardTitleColour, 2);
  if (FOffers.empty()) {
    CardText(Left + 180, Top + 130, "尚未有储值卡交易", kCardEmptyColour);
  } else {
    static constexpr std::array<std::pair<int32_t, const char*>, 5> kHeads = {
        {{84, "卖家名称"}, {210, "点数"}, {270, "天数"}, {330, "所需价格"}, {410, "+物品"}}};
    for (const auto& [x, text] : kHeads) CardText(Left + x, Top + 55, text, kCardHeaderColour);
  }
  static constexpr std::array<const char*, 4> kLabels = {"贩卖储值卡", "取消贩卖", "购买储值卡", "点数兑换宝物"};
  const int32_t underline = p.PictureNo("Life07");
  for (int32_t k = 0; k < 4; ++k) {
    // The labels stand at fixed screen positions, 104 pixels apart, while the rows follow Left and
    // Top. MouseDown's label areas are fixed too, so moving the window means changing both places.
    CardText(332 + 104 * k, 456, kLabels[static_cast<size_t>(k)], kCardButtonColour);
    p.DrawPictureRect(underline, 332 + 104 * k, 474, TRect{0, 0, 86, 2}, true);
  }
  // Without a menu handler the mouse counts as being at -1, -1, which lies outside the rows, so
  // none is highlighted.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t d = i + FFirst;
    // FVisibleRows can be out of date after Close has emptied the list; this stops the loop before
    // it indexes past the end.
    if (d < 0 || d >= FRowCount) break;
    const auction::TCardOffer& o = FOffers[static_cast<size_t>(d)];
    const int32_t top = Top + 80 + 21 * i;
    const bool over = mx >= Left + 45 && mx <= Left + 450 && my >= top && my <= top + 16;
    // Selection wins over hovering, so the chosen row stays yellow under the mouse.
    const uint16_t colour = d == FSelected ? rgb565::kYellow : over ? rgb565::kRed : rgb565::kWhite;
    // The number is the place on the screen, not in the list: after scrolling down by 3 the top
    // row still reads 1.
    CardText(Left + 40, top, std::to_string(i + 1) + "." + Trim(o.Name), colour);
    // The number ends at the very X where its unit begins, so the units line up whatever the
    // number of digits.
    CardTextRight(Left + 224, top, std::to_string(o.Points), colour);
    CardText(Left + 224, top, " 点", colour);
    CardTextRight(Left + 284, top, std::to_string(o.Days), colour);
    CardText(Left + 284, top, " 天", colour);
    CardTextRight(Left + 374, top, std::to_string(o.Money), colour);
    CardText(Left + 374, top, " 两", colour);
    if (o.Item == 0)
      CardText(Left + 424, top, "无", colour);
    else if (over)
      CardText(Left + 416, top, KnownItemName(o.Item) + std::to_string(o.ItemCount) + "个", colour);
    else
      CardText(Left + 424, top, "需要", colour);
  }
}

// Takes screen coordinates, the same ones Paint compares for hovering.
void Tqor_MonthCard_info_type::MouseDown(TShiftState, int x, int y) {
  if (y >= kCardButtonTop && y <= kCardButtonBottom) {
    if (x >= 330 && x <= 420) return SellClick();
    if (x >= 463 && x <= 514) return WithdrawClick();
    if (x >= 538 && x <= 626) return BuyClick();
    if (x >= 643 && x <= 748) return PointMallClick();
  }
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t top = Top + 80 + 21 * i;
    // Each row answers on 17 of its 21 pixels, and a click in the gap keeps the old selection.
    // With Top at 40, y = 165 falls in row 2 (162 to 178); with FFirst at 3 this selects offer 5.
    if (x >= Left + 45 && x <= Left + 450 && y >= top && y <= top + 16) {
      FSelected = i + FFirst;
      return;
    }
  }
}

// --- the sell dialog ------------------------------------------------------------

namespace {

struct TCardEditorPlace {
  int32_t X, Y, W, H, MaxBytes;
  const char* Picture;
};
// In field order: number, password, item name, item count, money. The constructor takes bounds and
// byte limits from here and Paint the backgrounds, so a moved field keeps its picture. Fields and
// Submit rely on the same order.
constexpr std::array<TCardEditorPlace, 5> kCardEditors = {{{130, 45, 140, 32, 16, "yes003"},
                                                           {130, 80, 140, 32, 16, "yes003"},
                                                           {60, 196, 198, 32, 20, "cwugon26"},
                                                           {100, 254, 140, 32, 5, "yes003"},
                                                           {100, 310, 140, 32, 7, "yes003"}}};

}  // namespace

Tqor_InputPriceForm::Tqor_InputPriceForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(350, 80, 300, 400);
  Picture = p.PictureNo("ash004");
  const bool simplified = IsSimplifiedChinese(false);
  FOk = new Twb_Button(this);
  FOk->SetBounds(56, 358, 48, 20);
  SetButtonPicture(*FOk, simplified ? "flw002s" : "flw002");
  FOk->OnPress = [this](TShiftState, int) { Submit(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(178, 358, 48, 20);
  SetButtonPicture(*FCancel, simplified ? "flw003s" : "flw003");
  FCancel->OnPress = [this](TShiftState, int) { Close(); };
  // Only a window built in game-master view has the button.
  if (SessionValue(&TWorldState::wb_GMView) != 0) {
    FResend = new Twb_Button(this);
    FResend->SetBounds(0, 0, 48, 20);
    SetButtonPicture(*FResend, "flw002");
    FResend->OnPress = [this](TShiftState, int) { Resend(); };
  }
  for (size_t i = 0; i < kCardEditors.size(); ++i) {
    const TCardEditorPlace& e = kCardEditors[i];
    auto* editor = new Twb_Editor(this);
    editor->SetBounds(e.X, e.Y, e.W, e.H);
    editor->SetMaxLength(e.MaxBytes);
    // The first two fields, the card's number and password, are written in yellow.
    if (i < 2) editor->SetFontColor(rgb565::kYellow);
    FEditors[i] = editor;
  }
  SetVisible(false);
}

Tqor_InputPriceForm::~Tqor_InputPriceForm() {
  ForgetSessionWindow(this, &TTradeState::wb_CardPriceForm);
}

void Tqor_InputPriceForm::FocusField(int32_t Field) {
  if (!wb_MenuHandler) return;
  if (Field >= 0 && Field < static_cast<int32_t>(FEditors.size()))
    wb_MenuHandler->SetFocus(FEditors[static_cast<size_t>(Field)]);
  // HideCardWindow later releases this claim by comparing the owner with the window, so it has to
  // be made in the dialog's own name.
  wb_MenuHandler->SetModal(1, this);
}

auction::TCardForm Tqor_InputPriceForm::Fields() const {
  // The order must match the members of TCardForm, which are filled by position.
  return {FEditors[0]->Text, FEditors[1]->Text, FEditors[2]->Text, FEditors[3]->Text, FEditors[4]->Text};
}

void Tqor_InputPriceForm::Submit() {
  // A refusal leaves the dialog open with the entries kept, except the faulty field when the
  // verdict asks for it to be emptied. The cursor goes to that field and the dialog is made modal
  // again.
  const auction::TCardVerdict v = auction::CheckCardForm(Fields());
  if (!v.Ok) {
    if (!v.Notice.empty()) note_form::Notice(v.Notice, v.NoticeColour);
    if (v.EmptyField) FEditors[static_cast<size_t>(v.Focus)]->Clear();
    FocusField(static_cast<int32_t>(v.Focus));
    return;
  }
  FEditors[0]->SetText(v.Number);
  // A negative id becomes 0 before the cast; -1 would otherwise turn into 4294967295.
  const uint32_t own = static_cast<uint32_t>(std::max<int32_t>(OwnManId(), 0));
  if (Twb_MsgSender* rq = GameContext().Requests()) {
    // The number, money and item come from the verdict, but the password is read straight from its
    // editor. The request must therefore be built before Close, which clears the editors.
    const std::string sent = SendCardOffer(*rq, v.Long, own, v.Number, FEditors[1]->Text, v.Money, v.ItemCount, v.Item,
                               v.StackByte);
    // Kept for the game master's resend only.
    if (SessionValue(&TWorldState::wb_GMView) != 0) FLastOffer = sent;
  }
  Close();
  // The market closes as well if it is showing, since its list was received before this offer was
  // sent.
  if (Tqor_MonthCard_info_type* market = SessionSlot(&TTradeState::wb_MonthCardInfo); market && market->Visible) market->Close();
}

void Tqor_InputPriceForm::Close() {
  // The entries, password included, do not stay in the hidden window; FLastOffer is left alone, so
  // Resend still works after the dialog is opened again.
  for (Twb_Editor* e : FEditors) e->Clear();
  HideCardWindow(this);
}

void Tqor_InputPriceForm::Resend() {
  // The view is checked again at the press because the button was created according to its value
  // when the window was built. Before a first offer there is nothing to repeat and the press does
  // nothing.
  if (SessionValue(&TWorldState::wb_GMView) != 0 && !FLastOffer.empty()) GameContext().Send(SendRawMsg, FLastOffer);
}

void Tqor_InputPriceForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The field backgrounds go over the window's picture and under the captions, so this order of
  // drawing matters.
  for (const TCardEditorPlace& e : kCardEditors) p.DrawPicture(p.PictureNo(e.Picture), Left + e.X, Top + e.Y, true);
  CardText(Left + 30, Top + 20, "请确定身上或钱庄尚有足够空间", kCardLabelColour);
  CardText(Left + 30, Top + 56, "储值卡卡号", kCardLabelColour);
  CardText(Left + 30, Top + 90, "储值卡密码", kCardLabelColour);
  CardText(Left + 30, Top + 140, "《请输入购买此储值卡所需价格》", kCardPriceColour);
  CardText(Left + 116, Top + 170, "物品名称", kCardPriceColour);
  CardText(Left + 140, Top + 234, "X", kCardPriceColour);
  CardText(Left + 52, Top + 264, "数量", kCardPriceColour);
  CardText(Left + 140, Top + 290, "+", kCardPriceColour);
  CardText(Left + 52, Top + 320, "金额", kCardPriceColour);
}
