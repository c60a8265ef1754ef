/*
 * Builds a small modal form from two labels and one button. ShowAccount fills the labels and hands
 * the form to the menu handler, and a press on the button ends in OKClick, which gives the modal
 * state and the focus back. SetModal(1, this) and SetModal(0, nullptr) belong together, one on
 * each path.
 */
#include "features/contests/JoinRaceForm.h"

#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr uint16_t kJoinRaceText = 2113;

Twb_FixedLabel* JoinRaceLabel(Twb_Form* Owner, int32_t Y) {
  auto* label = new Twb_FixedLabel(Owner);
  label->SetBounds(84, Y, 128, 15);
  label->SetFontColor(kJoinRaceText);
  label->SetBackColor(0);
  label->Visible = true;
  return label;
}
}  // namespace

Twb_JoinRaceForm::Twb_JoinRaceForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add004");
  FAccount = JoinRaceLabel(this, 54);
  FPassword = JoinRaceLabel(this, 76);
  auto* ok = new Twb_DoCloseButton(this);
  ok->SetBounds(64, 100, 48, 20);
  SetButtonPicture(*ok, "yes001");
  ok->Visible = true;
  ok->OnPress = [this](TShiftState, int) { OKClick(); };
}

void Twb_JoinRaceForm::ShowAccount(const std::string& Account, const std::string& Password) {
  FAccount->SetCaption(Account);
  FPassword->SetCaption(Password);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(1, this);
  wb_MenuHandler->ShowLater(this);
}

void Twb_JoinRaceForm::OKClick() {
  // Hiding comes before the handler check, so the box goes away even without a menu handler.
  SetVisible(false);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->SetFocus(nullptr);
}

void Twb_JoinRaceForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The captions at 62 and 84 belong to the labels set at 54 and 76, each eight lower, so move
  // them in pairs.
  p.DrawText(0, Left + 30, Top + 18, 1, "报名成功！请记好帐号密码", 18, 142, 0, kJoinRaceText, 0);
  p.DrawText(0, Left + 20, Top + 62, 1, "比赛帐号 ", 18, 160, 0, kJoinRaceText, 0);
  p.DrawText(0, Left + 20, Top + 84, 1, "比赛密码 ", 18, 160, 0, kJoinRaceText, 0);
}
