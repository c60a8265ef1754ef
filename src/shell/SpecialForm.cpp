/*
 * Edits a working copy of the player's options. Open fills FSwitches from wb_GameSet and
 * wb_FullScreen, MouseDown flips entries of the copy, and Confirm writes them back and has
 * wb_GameSet send them. Switch 23 stands apart: it has no option byte, and its choice travels
 * through FDisplayMode to wb_FullScreen. Switch 21 also asks for a password, which goes to the
 * stage context together with the switch.
 */
#include "shell/SpecialForm.h"

#include <cstring>

#include "features/children/Ozm_ChildMenu.h"
#include "items/ListPops.h"
#include "shell/MainForm.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "shell/login/DeleteRoleForm.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"

namespace {
struct TSwitchLabels {
  const char* On;
  const char* Off;
};
// Indexed directly by the switch number, hence the blank row 0. A row must stay at its switch's
// number. In row 30 the set state reads 关, the reverse of its neighbours.
const TSwitchLabels kSwitchLabels[Twb_SpecialForm::kSwitches + 1] = {
    {"", ""},
    {"切磋叫战 开", "切磋叫战 关"}, {"接受参战 开", "接受参战 关"}, {"加入组织 开", "加入组织 关"},
    {"加入队伍 开", "加入队伍 关"}, {"显示人名 开", "显示人名 关"}, {"遗物漂浮 开", "遗物漂浮 关"},
    {"情感指令 开", "情感指令 关"}, {"安全交易 开", "安全交易 关"}, {"技能称号 开", "技能称号 关"},
    {"战斗快捷 开", "战斗快捷 关"}, {"建立默契 开", "建立默契 关"}, {"武功光影 开", "武功光影 关"},
    {"显示天灯 开", "显示天灯 关"}, {"组织合并 开", "组织合并 关"}, {"Q 宝交易 开", "Q 宝交易 关"},
    {"战斗门技 开", "战斗门技 关"}, {"Q 宝邮件 开", "Q 宝邮件 关"}, {"点人密频 开", "点人密频 关"},
    {"Q 宝观摩 开", "Q 宝观摩 关"}, {"师徒关系 开", "师徒关系 关"}, {"自动连线 开", "自动连线 关"},
    {"NPC 特技 开", "NPC 特技 关"}, {Twb_SpecialForm::kFullScreen, Twb_SpecialForm::kWindowed},
    {"自动天书 开", "自动天书 关"}, {"脚夫合成 开", "脚夫合成 关"}, {"原料筛选 开", "原料筛选 关"},
    {"讯息开关 开", "讯息开关 关"}, {"门派并派 开", "门派并派 关"}, {"损血显示 开", "损血显示 关"},
    {"人物置中 关", "人物置中 开"}, {"损益效果 图", "损益效果 字"}, {"总坛光影 开", "总坛光影 关"},
};

// Odd numbers stand on the left, even ones on the right: n = 6 gives x = 130 and y = 25 + 20 * 2 =
// 65. The last row starts at 325 and ends at 341, just above the buttons at 350.
TRect SwitchCellOf(int n) {
  const int x = n % 2 == 1 ? 20 : 130, y = 25 + 20 * ((n - 1) / 2);
  return TRect{x, y, x + 96, y + 16};
}

// The reconnection password is kept scrambled with a one-byte key.
constexpr uint8_t kPasswordKey = 0x3B;
}  // namespace

Twb_SpecialForm::Twb_SpecialForm() {
  SetBounds(280, 50, 300, 400);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash004");
  FOkButton = new Twb_ModalButton(this);
  FOkButton->SetBounds(60, 350, 48, 20);
  SetButtonPicture(*FOkButton, "yes001");
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancelButton = new Twb_ModalButton(this);
  FCancelButton->SetBounds(170, 350, 48, 20);
  SetButtonPicture(*FCancelButton, "yes002");
  FDisplayMode = kWindowed;
}

// Switches 1 to 22 map to bytes 60 to 81. After that no single offset fits, because 27 takes 83
// while 24 to 26 take 84 to 86 and 28 to 32 take 87 to 91.
int Twb_SpecialForm::OptionOf(int n) {
  if (n >= 1 && n <= 22) return 59 + n;
  switch (n) {
    case 24: return 84;
    case 25: return 85;
    case 26: return 86;
    case 27: return 83;
    case 28: return 87;
    case 29: return 88;
    case 30: return 89;
    case 31: return 90;
    case 32: return 91;
    default: return -1;
  }
}

const char* Twb_SpecialForm::LabelOf(int n, bool on) {
  if (n < 1 || n > kSwitches) return "";
  return on ? kSwitchLabels[n].On : kSwitchLabels[n].Off;
}

// Reading everything afresh at each opening is what discards flips that were not confirmed.
// Nonzero bytes become 1, and without wb_GameSet the mapped switches read as off.
void Twb_SpecialForm::LoadOptions() {
  for (int n = 1; n <= kSwitches; ++n) {
    const int option = OptionOf(n);
    if (option >= 0) FSwitches[static_cast<size_t>(n)] = wb_GameSet ? (wb_GameSet->FOptions[static_cast<size_t>(option)] ? 1 : 0) : 0;
  }
  FSwitches[23] = wb_FullScreen ? 1 : 0;
  FDisplayMode = wb_FullScreen ? kFullScreen : kWindowed;
}

void Twb_SpecialForm::StoreOptions() {
  if (!wb_GameSet) return;
  for (int n = 1; n <= kSwitches; ++n) {
    const int option = OptionOf(n);
    if (option >= 0) wb_GameSet->FOptions[static_cast<size_t>(option)] = FSwitches[static_cast<size_t>(n)];
  }
  // The stage context keeps its own copy of switch 21, beside the password that PasswordEntered
  // stores there.
  if (StageContext()) StageContext()->FResume[TStageContext::kResumeSwitch] = FSwitches[21];
}

void Twb_SpecialForm::Open() {
  LoadOptions();
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(FOkButton);
    wb_MenuHandler->SetModal(1, this);
  }
  SetVisible(true);
}

void Twb_SpecialForm::Confirm() {
  // Stored first, so wb_GameSet already holds the new choices when it is told to send them.
  StoreOptions();
  if (wb_GameSet) wb_GameSet->SendOptionText();
  const bool wantFull = FDisplayMode == kFullScreen;
  // Compared before wb_FullScreen is overwritten below; afterwards the two would be equal and the
  // notice would never appear.
  if (wantFull != wb_FullScreen && wb_MessageForm) wb_MessageForm->ShowMessage("您的显示模式将会在下次执行时变更");
  wb_FullScreen = wantFull;
  // Released only while this window is still the owner, so another window's modal state is left
  // alone.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void Twb_SpecialForm::PasswordEntered(bool confirmed, const std::string& text) {
  if (!confirmed) {
    // Without a confirmed password the switch goes back to off.
    FSwitches[21] = 0;
    return;
  }
  std::string scrambled = Twb_DeleteRoleForm::UpperCase(text);
  // XOR with the same key restores the upper-cased text; the original letter case is lost.
  for (char& c : scrambled) c = static_cast<char>(static_cast<uint8_t>(c) ^ kPasswordKey);
  if (StageContext()) StageContext()->SetResumeText(TStageContext::kResumePassword, 16, scrambled.substr(0, 16));
  BuildOzmListPop(255, 108, "");
}

int32_t Twb_SpecialForm::SwitchAt(int x, int y) const {
  const TPoint o = GetClientOrigin();
  for (int n = 1; n <= kSwitches; ++n)
    if (SwitchCellOf(n).Contains(x - o.X, y - o.Y)) return n;
  return 0;
}

void Twb_SpecialForm::MouseDown(TShiftState, int x, int y) {
  const int32_t n = SwitchAt(x, y);
  if (n == 0) return;
  uint8_t& s = FSwitches[static_cast<size_t>(n)];
  s = s ? 0 : 1;
  // The flip has already happened, so s is the new state and the prompt appears only on switching
  // on.
  if (n == 21 && s && wb_TextInputForm) {
    Twb_TextInputForm* prompt = wb_TextInputForm;
    // Must run before the editors are swapped below, since showing the prompt makes the plain
    // editor visible.
    prompt->AskText("请输入密码", [this, prompt](bool ok, const std::string&) {
      // Typed into the masked editor: the prompt's answer is the open one's, which the
      // prompt's showing makes visible again.
      const std::string typed = prompt->PasswordEditor->Text;
      // The prompt types in the open again for the next caller.
      prompt->Editor->SetVisible(true);
      prompt->PasswordEditor->SetVisible(false);
      PasswordEntered(ok, typed);
    });
    // Typed masked.
    prompt->Editor->SetVisible(false);
    prompt->PasswordEditor->SetVisible(true);
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(prompt->PasswordEditor);
  }
  // Flips along with the byte of switch 23; LoadOptions starts both from wb_FullScreen, and
  // Confirm reads only this text.
  if (n == 23) FDisplayMode = FDisplayMode == kFullScreen ? kWindowed : kFullScreen;
  // Switching the resource filter on opens its page of the child window.
  if (n == 26 && s) TOzm_ChildMenu::Open(9);
}

void Twb_SpecialForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const TPoint o = GetClientOrigin();
  for (int n = 1; n <= kSwitches; ++n) {
    const std::string label = n == 23 ? FDisplayMode : LabelOf(n, FSwitches[static_cast<size_t>(n)] != 0);
    const bool green = label == kFullScreen || label == "损益效果 图" ||
                       (label.size() >= 2 && label.compare(label.size() - 2, 2, "开") == 0);
    const bool hover = n == FHoverSwitch;
    // The row formula has to match SwitchCellOf, or labels and click areas drift apart.
    p.DrawText(0, o.X + (n % 2 == 1 ? 40 : 160), o.Y + 25 + 20 * ((n - 1) / 2), 1, label, 18, 128,
               hover ? 0x07E0 : 0, hover ? 0x001F : (green ? 0x0841 : 0xF800), 0);
  }
}

void Twb_SpecialForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FHoverSwitch = SwitchAt(handler.MouseX, handler.MouseY);
  Twb_Form::Draw(handler);
}
