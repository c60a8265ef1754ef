#include "shell/ChgPasswdForm.h"

#include "hud/NoteForm.h"
#include "net/requests/AccountRequests.h"
#include "world/session/HandlerKit.h"
#include "shell/login/LoginShared.h"
#include "ui/Button.h"
#include "shell/login/DeleteRoleForm.h"
#include "ui/MenuHandler.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"
#include "shell/ShellState.h"

using note_form::Notice;

namespace {
constexpr int32_t kPasswordLength = 10;
const char* const kPasswordLabels[4] = {"输入旧密码", "输入新密码", "确认新密码", "输入暗码"};

}  // namespace

Twb_ChgPasswdForm::Twb_ChgPasswdForm() {
  SetBounds(190, 120, 254, 300);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add007");
  for (int k = 0; k < 4; ++k) {
    auto* e = new Twb_PasswdEditor(this);
    e->SetBounds(48, 32 + 54 * k, 132, 32);
    e->Picture = p.PictureNo("yes003");
    SetUpLoginEditor(*e, 0, kPasswordLength);
    FEdits[static_cast<size_t>(k)] = e;
  }
  // Enter and Tab walk down the editors; in the last, Enter submits and Tab goes back
  // to the first.
  for (int k = 0; k < 3; ++k)
    FEdits[static_cast<size_t>(k)]->OnEnter = FEdits[static_cast<size_t>(k)]->OnTab =
        [this, k](uint16_t&, TShiftState) { Focus(k + 1); };
  FEdits[3]->OnEnter = [this](uint16_t&, TShiftState) { Submit(); };
  FEdits[3]->OnTab = [this](uint16_t&, TShiftState) { Focus(0); };
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(35, 242, 48, 20);
  SetButtonPicture(*FOkButton, "yes001");
  FOkButton->OnPress = [this](TShiftState, int) { Submit(); };
  FCancelButton = new Twb_ModalButton(this);
  FCancelButton->SetBounds(148, 242, 48, 20);
  SetButtonPicture(*FCancelButton, "yes002");
}

void Twb_ChgPasswdForm::Focus(int k) {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEdits[static_cast<size_t>(k)]);
}

void Twb_ChgPasswdForm::Open() {
  for (Twb_PasswdEditor* e : FEdits) e->Clear();
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, true);
  SetVisible(true);
  Focus(0);
}

bool Twb_ChgPasswdForm::IsPasswordText(std::string_view text) {
  for (char c : text) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 32 || b > 126) return false;
  }
  return true;
}

void Twb_ChgPasswdForm::Submit() {
  std::array<std::string, 4> texts;
  for (size_t k = 0; k < texts.size(); ++k) texts[k] = Twb_DeleteRoleForm::UpperCase(FEdits[k]->Text);
  const char* refusal = !IsPasswordText(texts[1]) ? "密码请用英文字母或数字"
                        : texts[1] != texts[2]     ? "新密码输入错误"
                                                   : nullptr;
  if (refusal) {
    Notice(refusal);
    FEdits[1]->Clear();
    FEdits[2]->Clear();
    return;
  }
  if (wb_MsgSender) SendSetPassword(*wb_MsgSender, texts[0], texts[1], texts[3]);
  // Freed by the next frame's queues: this is the OK button's own handler.
  ForgetSessionSlot(&TShellState::wb_ChgPasswdForm, this);
  if (wb_GameSession) wb_GameSession->Release(this);
  SetVisible(false);
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(this);
    wb_MenuHandler->FreeLater(this);
  }
}

void Twb_ChgPasswdForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const TPoint o = GetClientOrigin();
  for (int k = 0; k < 4; ++k) p.DrawText(0, o.X + 34, o.Y + 20 + 54 * k, 1, kPasswordLabels[k], 18, 96, 0, 0x0841, 0);
}
