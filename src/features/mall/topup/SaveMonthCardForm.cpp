/*
 * Leads the holder of an expired account through the top-up windows at the login.
 * OpenSaveMonthCardForm shows the first, whose Confirm lets RouteExpiredCard sort the typed texts
 * and then passes the card on, builds a promotion list, or opens the gift choice or the other
 * account's form. Each window has one global pointer, filled by TopUpWindow and emptied by
 * DismissTopUp. The login stage is handed from window to window through Login. Cancelling the gift
 * choice or the other account's form brings back a cleared top-up window.
 */
#include "features/mall/topup/SaveMonthCardForm.h"

#include <utility>

#include "features/mall/topup/ExpiredCard.h"
#include "features/mall/topup/TopUpKit.h"
#include "items/ListPops.h"
#include "net/requests/AccountRequests.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"

namespace {

constexpr uint16_t kTopUpTextColor = 2113;
constexpr int32_t kTopUpLine = 18;

// A pair of editors where Tab (and Enter in the first) moves between them.
void LinkEditors(Twb_Editor* first, Twb_Editor* second) {
  // The handlers hold plain pointers, so both editors must live equally long; here they belong to
  // the same form. Enter in the second is left free, and the top-up window uses it to confirm.
  first->OnEnter = first->OnTab = [second](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(second);
  };
  second->OnTab = [first](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(first);
  };
}

// The kind is 0 for a card without a gift, and the chosen option, 1 or 2, when it comes from the
// gift window.
void SendTopUpCard(const std::string& card, const std::string& password, int kind) {
  GameContext().Send(SendCardRecharge, card, password, kind);
}

void WaitForLogin(TSessionContext* login, bool on) {
  if (login) login->WaitForLogin(on);
}

// The global is taken by reference so that a new window is stored in it. The menu handler gets the
// window once, when it is made; later calls return the same one until it is dismissed.
template <class T>
T& TopUpWindow(T*& global) {
  if (!global) {
    global = new T();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(global);
  }
  return *global;
}

// Frees the window after the current event and forgets it.
template <class T>
void DismissTopUp(T*& global) {
  // The pointer is emptied before the window is given up for freeing, so TopUpWindow can make a
  // new one within the same event. A null global is left alone.
  if (T* w = std::exchange(global, nullptr)) DismissForm(w);
}

void ShowTopUp(Twb_GrBasic* form, Twb_GrBasic* focus) {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(form, true);
  wb_MenuHandler->SetFocus(focus);
}

}  // namespace

// ---- The top-up window ----

Twb_SaveMonthCardForm::Twb_SaveMonthCardForm() : Twb_DialogForm(250, 150, 254, 240, "add002") {
  CardEditor = new Twb_Editor(this);
  SetUpTopUpEditor(*CardEditor, 48, 80, 132, "yes003", 16);
  PasswordEditor = new Twb_PasswdEditor(this);
  SetUpTopUpEditor(*PasswordEditor, 48, 134, 132, "yes003", 16);
  LinkEditors(CardEditor, PasswordEditor);
  PasswordEditor->OnEnter = [this](uint16_t&, TShiftState) { Confirm(); };
  OKButton = PlaceButton(new Twb_ModalButton(this), 35, 186, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { Confirm(); };
  CancelButton = PlaceButton(new Twb_ModalButton(this), 148, 186, "yes002");
  // Login is still null while the constructor runs, so it is read at the press.
  CancelButton->OnPress = [this](TShiftState, int) {
    if (Login) Login->ExitGame();
  };
}

void Twb_SaveMonthCardForm::Reset() {
  CardEditor->Clear();
  PasswordEditor->Clear();
  ShowTopUp(this, CardEditor);
  WaitForLogin(Login, false);
}

void Twb_SaveMonthCardForm::Confirm() {
  TSessionContext* const login = Login;
  // The route and the login pointer are taken before the window is dismissed; the branches below
  // work from these two and not from the window.
  const TExpiredCardStep step = RouteExpiredCard(CardEditor->Text, PasswordEditor->Text);
  // Whatever the rule, this window goes.
  DismissTopUp(wb_SaveMonthCardForm);
  switch (step.Kind) {
    // Both kinds go out alike, without a login wait; SendWaiting below differs by starting the
    // wait first.
    case TExpiredCardStep::SendTyped:
    case TExpiredCardStep::SendCard:
      SendTopUpCard(step.Card, step.Password, 0);
      break;
    case TExpiredCardStep::PromotionChoice:
      // Code and password travel as one string: code 12 and password ab become 12@#@ab.
      BuildOzmListPop(255, step.ChoiceKind, step.Code + "@#@" + step.Password);
      break;
    case TExpiredCardStep::GiftChoice: {
      Twb_ShoesOrDrug& gift = TopUpWindow(wb_ShoesOrDrug);
      gift.Login = login;
      gift.Open(step.Card, step.Password, step.GiftList);
      break;
    }
    case TExpiredCardStep::OtherAccount: {
      Twb_MonthCardForm2& other = TopUpWindow(wb_MonthCardForm2);
      other.Login = login;
      // Reset empties FCode and FPassword, so it must run before they are filled.
      other.Reset();
      other.FCode = step.Code;
      other.FPassword = step.Password;
      break;
    }
    case TExpiredCardStep::SendWaiting:
      WaitForLogin(login, true);
      SendTopUpCard(step.Card, step.Password, 0);
      break;
  }
}

void Twb_SaveMonthCardForm::Paint() {
  PaintTopUpForm(*this, "帐号已到期，请重新储值", "请输入储值卡卡号", "请输入储值卡密码");
}

void OpenSaveMonthCardForm(TSessionContext* Login) {
  Twb_SaveMonthCardForm& f = TopUpWindow(wb_SaveMonthCardForm);
  // Set before Reset, which ends the login's wait through this pointer.
  f.Login = Login;
  f.Reset();
}

// ---- The gift choice ----

Twb_ShoesOrDrug::Twb_ShoesOrDrug() : Twb_DialogForm(300, 200, 194, 133, "add009") {
  OKButton = PlaceButton(new Twb_ModalButton(this), 30, 89, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { Send(); };
  CancelButton = PlaceButton(new Twb_ModalButton(this), 112, 89, "yes002");
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

// The card and password are kept until Send, because the window they were typed in is already
// dismissed.
void Twb_ShoesOrDrug::Open(const std::string& card, const std::string& password, int list) {
  FList = list;
  FCard = card;
  FPassword = password;
  FSelected = 1;
  ShowTopUp(this, OKButton);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

// The rows repeat the layout of Paint, 8 pixels a byte plus 2, and must change together with it.
// At Left 300 and Top 200 a name of 10 bytes in row 1 covers x 340 to 421 and y 240 to 255. Row 2
// starts at y 260, so the 4 pixels between the rows hit nothing.
int Twb_ShoesOrDrug::OptionAt(int x, int y) const {
  for (int i = 1; i <= 2; ++i) {
    const int32_t width = 8 * static_cast<int32_t>(std::string_view(GiftChoiceItem(FList, i)).size()) + 2;
    const int32_t left = Left + 40, top = Top + 20 + 20 * i;
    if (x >= left && x < left + width && y >= top && y < top + 16) return i;
  }
  return 0;
}

// The window goes after its OK and its cancel: left on screen and modal, it would
// hold the login stage with no way out.
void Twb_ShoesOrDrug::Send() {
  TSessionContext* const login = Login;
  // Copied out before the window is dismissed, so the sending does not depend on the form.
  const std::string card = FCard, password = FPassword;
  const int option = FSelected;
  DismissTopUp(wb_ShoesOrDrug);
  WaitForLogin(login, true);
  SendTopUpCard(card, password, option);
}

void Twb_ShoesOrDrug::Cancel() {
  TSessionContext* const login = Login;
  DismissTopUp(wb_ShoesOrDrug);
  // The confirmation that led here emptied the top-up window's pointer, so a new window is made.
  OpenSaveMonthCardForm(login);
}

void Twb_ShoesOrDrug::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  p.DrawText(0, Left + 40, Top + 20, 1, "请点选赠送道具", kTopUpLine, 192, 0, kTopUpTextColor, 0);
  const int hover = wb_MenuHandler ? OptionAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY) : 0;
  for (int i = 1; i <= 2; ++i) {
    // The chosen option is left out of the loop and drawn after it, so it keeps its own colour
    // even under the mouse.
    if (i == FSelected) continue;
    const std::string_view name = GiftChoiceItem(FList, i);
    const int32_t width = 8 * static_cast<int32_t>(name.size()) + 2;
    if (i == hover)
      p.DrawText(0, Left + 40, Top + 20 + 20 * i, 0, name, kTopUpLine, width, 2016, 31, 0);
    else
      p.DrawText(0, Left + 40, Top + 20 + 20 * i, 1, name, kTopUpLine, width, 0, kTopUpTextColor, 0);
  }
  const std::string_view chosen = GiftChoiceItem(FList, FSelected);
  p.DrawText(0, Left + 40, Top + 20 + 20 * FSelected, 1, chosen, kTopUpLine, 8 * static_cast<int32_t>(chosen.size()) + 2,
             0, 0xF800, 0);
}

void Twb_ShoesOrDrug::MouseDown(TShiftState, int x, int y) {
  // A click outside both rows gives 0 and keeps the present choice.
  if (const int option = OptionAt(x, y)) FSelected = option;
}

// ---- Another player's account ----

Twb_MonthCardForm2::Twb_MonthCardForm2() : Twb_DialogForm(250, 150, 254, 240, "add002") {
  AccountEditor = new Twb_Editor(this);
  SetUpTopUpEditor(*AccountEditor, 48, 80, 132, "yes003", 10);
  PasswordEditor = new Twb_PasswdEditor(this);
  SetUpTopUpEditor(*PasswordEditor, 48, 134, 132, "yes003", 10);
  LinkEditors(AccountEditor, PasswordEditor);
  // What the OK would send with the kept code and the typed account is not settled:
  // it does nothing.
  OKButton = PlaceButton(new Twb_ModalButton(this), 35, 186, "yes001");
  CancelButton = PlaceButton(new Twb_ModalButton(this), 148, 186, "yes002");
  CancelButton->OnPress = [this](TShiftState, int) { Close(); };
}

void Twb_MonthCardForm2::Reset() {
  AccountEditor->Clear();
  PasswordEditor->Clear();
  FCode.clear();
  FPassword.clear();
  ShowTopUp(this, AccountEditor);
}

// The top-up window was freed by the confirmation that brought this form: without it
// again the login stage would be left with no window at all.
void Twb_MonthCardForm2::Close() {
  // Passed on because a newly made top-up window starts with a null Login.
  TSessionContext* const login = Login;
  DismissTopUp(wb_MonthCardForm2);
  OpenSaveMonthCardForm(login);
}

void Twb_MonthCardForm2::Paint() {
  PaintTopUpForm(*this, "设定受储值玩家资料", "请输入受储值人帐号", "请输入受储值人密码");
}
