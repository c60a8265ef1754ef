/*
 * Drives a top-up menu with two separate routes: web pages opened by address, and a stored-value
 * card sent to the server. The two page buttons and the clickable menu lines all end in
 * OpenTopUpPage, which looks the address up in the settings of wb_TopUp. Draw finds the menu line
 * under the mouse before the base class draws, and Paint shows that line in red.
 */
#include "features/mall/topup/MonthCardForm.h"

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/mall/topup/TopUpKit.h"
#include "features/mall/topup/TopUpRules.h"
#include "features/mall/topup/TopUpState.h"
#include "net/requests/CardsRequests.h"
#include "platform/Url.h"
#include "text/LocaleText.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"

namespace {

constexpr uint16_t kMenuWhite = 0xFFFF, kMenuCyan = 0x07FF, kMenuRed = 0xF800, kMenuYellow = 0xFFE0;
constexpr int32_t kMenuLineHeight = 18;

// Returns the button it was given, as a plain Twb_Button even when it is a modal one, so that
// making, placing and storing fit in one statement.
Twb_Button* MenuButton(Twb_Button* b, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  b->SetBounds(x, y, w, h);
  SetButtonPicture(*b, picture);
  return b;
}

}  // namespace

Twb_MonthCardForm::Twb_MonthCardForm() : Twb_DialogForm(kLeft, kTop, kWidth, kHeight, "lote06") {
  RefreshButton = MenuButton(new Twb_Button(this), 310, 245, 66, 28, "mcdfresh");
  RefreshButton->OnPress = [this](TShiftState, int) { Refresh(); };
  // The close box closes like the cancel button.
  CloseBox = MenuButton(new Twb_Button(this), 534, 5, 16, 16, "cls002");
  CloseBox->OnPress = [this](TShiftState, int) { Close(); };
  AtmButton = MenuButton(new Twb_ModalButton2(this), 30, 70, 128, 64, "Mcd001");
  // The tag is the number of the menu line whose page the button opens, so it must stay within 1
  // to kTopUpMenuLines.
  AtmButton->Tag = 1;
  AtmButton->OnPress = [this](TShiftState, int) { AtmButtonClick(); };
  CardBrandButton = MenuButton(new Twb_ModalButton2(this), 30, 160, 128, 64, "Mcd003");
  CardBrandButton->Tag = 4;
  CardBrandButton->OnPress = [this](TShiftState, int) { CardBrandButtonClick(); };
  CardEditor = new Twb_Editor(this);
  SetUpTopUpEditor(*CardEditor, 340, 90, 152, "cwugon26", 18);
  PasswordEditor = new Twb_PasswdEditor(this);
  SetUpTopUpEditor(*PasswordEditor, 340, 160, 152, "cwugon26", 18);
  // The window stays open after OK: a plain button, which does not hide it.
  OKButton = PlaceButton(new Twb_Button(this), 360, 206, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { Confirm(); };
  CancelButton = PlaceButton(new Twb_Button(this), 420, 206, "yes002");
  CancelButton->OnPress = [this](TShiftState, int) { Close(); };
  SetVisible(false);
}

// Without a menu handler the window is not shown at all.
void Twb_MonthCardForm::FocusFirstInput() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(AtmButton);
}

// TakeRefresh decides whether enough time has passed. A refused refresh gives a notice and sends
// nothing; without wb_TopUp the press has no effect.
void Twb_MonthCardForm::Refresh() {
  if (!wb_TopUp) return;
  if (!wb_TopUp->TakeRefresh(FFirstRefresh)) return AddNotice("还未到刷新时间");
  GameContext().Send(SendRechargeRefresh);
}

void Twb_MonthCardForm::AtmButtonClick() {
  if (!WordHasTopUpBits(kTopUpAtm)) return AddNotice("ATM 充值功能暂时未开放");
  OpenTopUpPage(AtmButton->Tag);
}

void Twb_MonthCardForm::CardBrandButtonClick() {
  // Tested here first so that a missing card brand bit gets its own notice.
  if (!WordHasTopUpBits(kTopUpCardBrand)) return AddNotice("Mycard 充值功能暂时未开放");
  OpenTopUpPage(CardBrandButton->Tag);
}

void Twb_MonthCardForm::OpenTopUpPage(int line) {
  // Every page, the card brand's too, needs the ATM bit as well.
  if (!WordHasTopUpBits(kTopUpAtm)) return AddNotice("ATM 充值功能暂时未开放");
  // A line out of range or a missing wb_TopUp ends the call without a notice. The test has to
  // stand before the settings are read through the pointer.
  if (line < 1 || line > kTopUpMenuLines || !wb_TopUp) return;
  const std::string address = TopUpPageAddress(wb_TopUp->Settings, line);
  // An empty address is only logged; no page opens and the player gets no notice.
  if (address.empty()) return WriteLog("top-up page without an address: " + TopUpPageCaption(line));
  WriteLog("top-up page " + LocalText(TopUpPageCaption(line)) + ": " + address);
  OpenURL(address);
}

// The editors are emptied whether the fields were valid or not, so after an error both have to be
// typed again. Clearing must stay below the send, which still reads their texts.
void Twb_MonthCardForm::Confirm() {
  if (CardFieldsValid(CardEditor->Text, PasswordEditor->Text)) {
    if (Twb_MsgSender* rq = GameContext().Requests())
      SendTopUpCardRecharge(*rq, CardEditor->Text, PasswordEditor->Text, 0);
  } else if (wb_MessageForm) {
    wb_MessageForm->ShowMessage("卡片资料错误，请重新输入");
  }
  CardEditor->Clear();
  PasswordEditor->Clear();
}

void Twb_MonthCardForm::Close() {
  CardEditor->Clear();
  PasswordEditor->Clear();
  if (wb_MenuHandler) {
    // Releases the modal hold only when this window owns it, so another window's hold survives.
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(this, false);
  } else {
    SetVisible(false);
  }
}

void Twb_MonthCardForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  p.DrawText(2, Left + 213, Top + 20, 1, "设定储值点数", kMenuLineHeight, 180, 0, kMenuWhite, 0);
  p.DrawText(0, Left + 340, Top + 70, 1, "请输入储值卡卡号", kMenuLineHeight, 192, 0, kMenuWhite, 0);
  p.DrawText(0, Left + 340, Top + 150, 1, "请输入储值卡密码", kMenuLineHeight, 192, 0, kMenuWhite, 0);
  p.DrawText(0, Left + 190, Top + 260, 1, TopUpBalanceText(), kMenuLineHeight, 280, 0, kMenuCyan, 0);
  for (int line = 1; line <= kTopUpMenuLines; ++line) {
    const TPoint at = TopUpMenuPoint(line);
    p.DrawText(0, Left + at.X, Top + at.Y, 1, TopUpMenuLine(line), kMenuLineHeight, 180, 0,
               line == FHoverLine ? kMenuRed : kMenuCyan, 0);
  }
  p.DrawText(0, Left + 190, Top + 315, 1, "本游戏支持：【9Card】", kMenuLineHeight, 520, 0, kMenuYellow, 0);
  // The notes stand 20 pixels apart, the first at Top + 340 and the fourth at Top + 400.
  for (int j = 1; j <= 4; ++j)
    p.DrawText(0, Left + 34, Top + 320 + 20 * j, 1, TopUpNote(j), kMenuLineHeight, 520, 0, kMenuYellow, 0);
}

void Twb_MonthCardForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The mouse position is made relative to the window because the menu lines are laid out from its
  // corner; MouseDown does the same, so the red line is the one a click opens.
  FHoverLine = TopUpMenuLineAt(handler.MouseX - Left, handler.MouseY - Top);
  Twb_DialogForm::Draw(handler);
}

void Twb_MonthCardForm::MouseDown(TShiftState, int x, int y) {
  const int line = TopUpMenuLineAt(x - Left, y - Top);
  if (line < 0) return;
  if (line >= 4 && !WordHasTopUpBits(kTopUpCardBrand)) return AddNotice("Mycard 充值功能暂时未开放");
  if (line <= 3 && !WordHasTopUpBits(kTopUpAtm)) return AddNotice("ATM 充值功能暂时未开放");
  OpenTopUpPage(line);
}
