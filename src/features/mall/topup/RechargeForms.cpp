/*
 * Runs three top-up windows: a choice of payment method leads to the prepaid card window or to the
 * mobile payment window, which serves Alipay or WeChat according to FMode. The windows come from
 * the session's TMallState slots, so without a session no choice opens one. The choice and a
 * cancelled card window are hidden and kept, while a confirmed card window and a closed payment
 * window leave their slot and are freed. The payment window's Paint also drives the rebuilding of
 * a missing QR picture, timed by a watch in wb_TopUp.
 */
#include "features/mall/topup/RechargeForms.h"

#include "engine/util/GameNotice.h"
#include "features/mall/MallState.h"
#include "features/mall/QRcodeManager.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "features/mall/topup/TopUpKit.h"
#include "features/mall/topup/TopUpRules.h"
#include "features/mall/topup/TopUpState.h"
#include "net/requests/CardsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace {

constexpr uint16_t kRechargeText = 2113;
constexpr uint16_t kNoBalanceRed = 0xF800;
constexpr int32_t kRechargeLine = 18;

Twb_Button* RechargeButton(Twb_Button* b, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  b->SetBounds(x, y, w, h);
  SetButtonPicture(*b, picture);
  return b;
}

// The form is shown before it gets the focus and the modal hold. HideRecharge is the counterpart
// that gives the hold back.
void ShowModalFocused(Twb_GrBasic* form, Twb_GrBasic* focus) {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(form, true);
  wb_MenuHandler->SetFocus(focus);
  wb_MenuHandler->SetModal(1, form);
}

// The modal hold is released only when this form owns it, so hiding one window cannot drop the
// hold of another. Without a menu handler just the visibility changes.
void HideRecharge(Twb_GrBasic* form) {
  if (!wb_MenuHandler) return form->SetVisible(false);
  if (wb_MenuHandler->ModalOwner == form) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->ShowForm(form, false);
}

// The background with its columns 180 .. 260 again at screen x 480: a right edge that
// widens the picture to the window.
void PaintWidenedBackground(const Twb_DialogForm& form) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(form.Background, form.Left, form.Top, true);
  // 480 is a screen position, not an offset from the form: the strip is 80 wide and ends at 560,
  // which is kRechargeLeft 242 plus kRechargeWidth 318. A change to either constant needs a
  // matching change here.
  p.DrawPictureRect(form.Background, 480, form.Top, TRect{180, 0, 260, 240}, true);
}

// Null outside a session, so the callers open the window inside an if and otherwise do nothing. T
// follows from the slot's type.
template <class T>
T* OpenRechargeWindow(T* TMallState::*slot) {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(slot);
}

}  // namespace

// ---- The method choice ----

Twb_SelectRechargeForm::Twb_SelectRechargeForm()
    : Twb_DialogForm(kRechargeLeft, kRechargeTop, kRechargeWidth, kRechargeHeight, "add002") {
  CardButton = RechargeButton(new Twb_ModalButton2(this), 20, 160, 48, 20, "dianka");
  CardButton->OnPress = [this](TShiftState, int) { ChooseCard(); };
  AlipayButton = RechargeButton(new Twb_ModalButton2(this), 86, 160, 65, 20, "an_zhifubao");
  AlipayButton->OnPress = [this](TShiftState, int) { ChooseAlipay(); };
  WeChatButton = RechargeButton(new Twb_ModalButton2(this), 168, 160, 48, 20, "an_weixin");
  WeChatButton->OnPress = [this](TShiftState, int) { ChooseWeChat(); };
  CloseBox = RechargeButton(new Twb_Button(this), kRechargeWidth - 30, 10, 16, 16, "cls002");
  CloseBox->OnPress = [this](TShiftState, int) { Close(); };
  SetVisible(false);
}

void Twb_SelectRechargeForm::Open() { ShowModalFocused(this, AlipayButton); }

void Twb_SelectRechargeForm::ChooseCard() {
  if (Twb_UsePointCardForm* card = OpenRechargeWindow(&TMallState::wb_UsePointCardForm)) card->Open();
}

// The permission bits are tested first, so a method that is not open gives a notice and makes no
// window.
void Twb_SelectRechargeForm::ChooseAlipay() {
  if (!WordHasTopUpBits(kTopUpAlipay)) return AddNotice("支付宝充值功能暂时未开放");
  if (Twb_PhoneRechargeForm* phone = OpenRechargeWindow(&TMallState::wb_PhoneRechargeForm)) {
    phone->FMode = 2;
    phone->Open();
  }
}

void Twb_SelectRechargeForm::ChooseWeChat() {
  if (!WordHasTopUpBits(kTopUpWeChat)) return AddNotice("微信充值功能暂时未开放");
  if (Twb_PhoneRechargeForm* phone = OpenRechargeWindow(&TMallState::wb_PhoneRechargeForm)) {
    // Needed before Open because a new window starts with mode 2, which shows the Alipay title and
    // picture.
    phone->FMode = 4;
    phone->Open();
  }
}

void Twb_SelectRechargeForm::Close() { HideRecharge(this); }

void Twb_SelectRechargeForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  p.DrawText(2, Left + 60, Top + 70, 1, "充 值 选 择", kRechargeLine, 280, 0, kRechargeText, 0);
}

// ---- The prepaid card ----

Twb_UsePointCardForm::Twb_UsePointCardForm()
    : Twb_DialogForm(kRechargeLeft, kRechargeTop, kRechargeWidth, kRechargeHeight, "add002") {
  CardEditor = new Twb_Editor(this);
  SetUpTopUpEditor(*CardEditor, 58, 80, 152, "cwugon26", 18);
  PasswordEditor = new Twb_PasswdEditor(this);
  SetUpTopUpEditor(*PasswordEditor, 58, 134, 152, "cwugon26", 18);
  // Tab and Enter in the card editor lead to the password, and Tab there leads back. Enter in the
  // password editor is given no handler here.
  CardEditor->OnTab = CardEditor->OnEnter = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(PasswordEditor);
  };
  PasswordEditor->OnTab = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(CardEditor);
  };
  // A refused card leaves the window up: a plain button, which does not hide it.
  OKButton = PlaceButton(new Twb_Button(this), 65, 186, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { Confirm(); };
  CancelButton = PlaceButton(new Twb_Button(this), 178, 186, "yes002");
  CancelButton->OnPress = [this](TShiftState, int) { Close(); };
  SetVisible(false);
}

void Twb_UsePointCardForm::Open() {
  CardEditor->Clear();
  PasswordEditor->Clear();
  ShowModalFocused(this, CardEditor);
}

// The running batch is tested first, then the texts, and each refusal returns before anything is
// sent, so the player can correct the input. A card of 9 bytes is refused; one of 10 passes if the
// password is valid too.
void Twb_UsePointCardForm::Confirm() {
  if (BatchTopUpBusy()) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage("内挂正在进行充值操作");
    return;
  }
  if (!CardFieldsValid(CardEditor->Text, PasswordEditor->Text)) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage("卡片资料错误，请重新输入");
    return;
  }
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendPointCardRecharge(*rq, CardEditor->Text, PasswordEditor->Text, 0);
  // The window leaves the stay's windows and is freed after this event.
  if (SessionSlot(&TMallState::wb_UsePointCardForm) == this) {
    // Reached only while the slot still holds this window, so once it has left the slot a further
    // press does not dismiss it again.
    DismissSessionWindow(this, &TMallState::wb_UsePointCardForm);
  }
}

// Cancelling keeps the window in its slot, so both texts are cleared here rather than left in a
// hidden form.
void Twb_UsePointCardForm::Close() {
  CardEditor->Clear();
  PasswordEditor->Clear();
  HideRecharge(this);
}

void Twb_UsePointCardForm::Paint() {
  PaintWidenedBackground(*this);
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(2, Left + 90, Top + 18, 1, "设定储值点数", kRechargeLine, 280, 0, kRechargeText, 0);
  p.DrawText(0, Left + 44, Top + 70, 1, "请输入储值卡卡号", kRechargeLine, 192, 0, kRechargeText, 0);
  p.DrawText(0, Left + 44, Top + 124, 1, "请输入储值卡密码", kRechargeLine, 192, 0, kRechargeText, 0);
}

// ---- The mobile payment ----

Twb_PhoneRechargeForm::Twb_PhoneRechargeForm()
    : Twb_DialogForm(kRechargeLeft, kRechargeTop, kWidth, kRechargeHeight, "add002") {
  // The close box frees the window: it must not hide it afterwards.
  ClosesItself = true;
  CloseBox = RechargeButton(new Twb_CloseButton(this), 270, 10, 16, 16, "cls002");
  CloseBox->OnPress = [this](TShiftState, int) { Close(); };
  RefreshButton = PlaceButton(new Twb_Button(this), 116, 196, "shuaxin");
  RefreshButton->OnPress = [this](TShiftState, int) { Refresh(); };
  SetVisible(false);
}

// This window has no editor, so the form itself takes the focus.
void Twb_PhoneRechargeForm::Open() { ShowModalFocused(this, this); }

// wb_TopUp decides whether a refresh is due; a refused one ends in a notice and sends nothing.
// FFirstRefresh belongs to the window, so it starts as true again in each newly made one.
void Twb_PhoneRechargeForm::Refresh() {
  if (!wb_TopUp) return;
  if (!wb_TopUp->TakeRefresh(FFirstRefresh)) return AddNotice("还未到刷新时间");
  GameContext().Send(SendRechargeRefresh);
}

void Twb_PhoneRechargeForm::Close() {
  // The window leaves the stay's windows and is freed after this event.
  if (SessionSlot(&TMallState::wb_PhoneRechargeForm) == this) {
    DismissSessionWindow(this, &TMallState::wb_PhoneRechargeForm);
  }
}

// Mode 4 selects WeChat and every other value Alipay, the same split as the title in Paint.
// Without a manager the result is 0, which Paint treats as a missing picture.
int32_t Twb_PhoneRechargeForm::PictureNo() const {
  if (!wb_QRcodeManager) return 0;
  return FMode == 4 ? wb_QRcodeManager->WeChatPicture() : wb_QRcodeManager->AlipayPicture();
}

void Twb_PhoneRechargeForm::RetryPicture() {
  if (!wb_TopUp || !wb_TopUp->QrRetryWatch.IsElapsed(kQrRetryMs)) return;
  // Restarted before the attempt, so a failed build also waits the full interval; otherwise each
  // repaint without a picture would try again.
  wb_TopUp->QrRetryWatch.Reset();
  const bool inGame = wb_GameSession != nullptr;
  // A permission word of 0 builds nothing, and loading follows only a successful build.
  if (TopUpPermissions() != 0 && wb_QRcodeManager && wb_QRcodeManager->BuildPictures(inGame))
    wb_QRcodeManager->LoadPictures();
}

void Twb_PhoneRechargeForm::Paint() {
  PaintWidenedBackground(*this);
  IWidgetPaint& p = WidgetPaint();
  if (TopUpBalance() == 0)
    p.DrawText(0, Left + 190, Top + 206, 1, "点数:0", kRechargeLine, 280, 0, kNoBalanceRed, 0);
  else
    p.DrawText(0, Left + 190, Top + 206, 1, TopUpBalanceText(), kRechargeLine, 280, 0, kRechargeText, 0);
  if (FMode == 4)
    p.DrawText(2, Left + 115, Top + 15, 1, "微   信", kRechargeLine, 280, 0, kRechargeText, 0);
  else
    p.DrawText(2, Left + 105, Top + 15, 1, "支 付 宝", kRechargeLine, 280, 0, kRechargeText, 0);
  // With the form at 242, 188 the picture lands at 321, 236.
  if (const int32_t picture = PictureNo(); picture != 0)
    p.DrawPicture(picture, Left + kPictureX, Top + kPictureY, false);
  else
    RetryPicture();
}
