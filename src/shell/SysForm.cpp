#include "shell/SysForm.h"

#include <functional>

#include "engine/util/NotBuilt.h"
#include "hud/ChannelForm.h"
#include "hud/HudState.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "scene/SceneLinks.h"
#include "shell/MainForm.h"
#include "shell/ChgPasswdForm.h"
#include "shell/NewInfoForm.h"
#include "shell/ShellState.h"
#include "shell/SpecialForm.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/MessageForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"

using note_form::Notice;

namespace {

// A window made once, put on the stack and shown later.
template <typename T>
void OpenOnce(T*& global) {
  if (!global) {
    global = new T();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(global);
  }
  global->Open();
}
// A window of the stay, made by the session at its first opening.
template <typename T>
void OpenOnce(T* TShellState::*Slot) {
  if (wb_GameSession) wb_GameSession->Open(Slot).Open();
}
}  // namespace

Twb_SysForm::Twb_SysForm() {
  SetBounds(150, 30, 523, 458);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("sys001");
  // Simplified and traditional picture sets, by button.
  static const char* const kSimplified[10] = {"add031s", "add037s", "add033s", "add039s", "add035s",
                                              "add036s", "add032s", "add040s", "add034s", "add038s"};
  static const char* const kTraditional[10] = {"sys002", "sys008", "sys004", "sys010", "sys006",
                                               "sys007", "sys003", "sys011", "sys005", "sys009"};
  // What each button does, shown where its picture is missing: the way out of the game
  // stays readable with a damaged interface archive.
  static const char* const kWords[10] = {"在线时间", "更改密码", "新闻介绍", "音乐开关", "频道设定",
                                         "音效开关", "清除对话", "特殊选项", "对话开关", "离开游戏"};
  const bool simplified = IsSimplifiedChinese(false);
  const std::function<void()> actions[10] = {
      [this] { ShowOnlineTime(); },     [this] { OpenChangePassword(); }, [this] { ShowNewInfo(); },
      [this] { ToggleMusic(); },        [this] { OpenChannels(); },       [this] { ToggleSound(); },
      [this] { ClearScreenChat(); },    [this] { OpenSpecial(); },        [this] { ToggleScreenChat(); },
      [this] { AskLeave(); }};
  for (int i = 0; i < 10; ++i) {
    auto* b = new Twb_DoCloseButton(this);
    b->SetBounds(i % 2 == 0 ? 100 : 282, 103 + 57 * (i / 2), 140, 30);
    SetButtonPicture(*b, simplified ? kSimplified[i] : kTraditional[i], kWords[i]);
    b->Tag = i;
    b->OnPress = [this, action = actions[i]](TShiftState, int) {
      action();
      CloseMenuAction();
    };
    FButtons[static_cast<size_t>(i)] = b;
  }
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(432, 70, 16, 16);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->OnPress = [this](TShiftState, int) { CloseMenuAction(); };
}

void Twb_SysForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

std::string Twb_SysForm::OnlineTimeText(uint32_t units) {
  const uint64_t seconds = uint64_t{units} * 75;
  return "累计上线时间：" + std::to_string(seconds / 3600) + "小时" + std::to_string(seconds % 3600 / 60) + "分";
}

void Twb_SysForm::ShowOnlineTime() {
  if (wb_MessageForm && StageContext()) wb_MessageForm->ShowMessage(OnlineTimeText(scene_links::OnlineUnits()));
}

void Twb_SysForm::ShowNewInfo() { OpenNewInfoForm(); }

void Twb_SysForm::ClearScreenChat() {
  if (wb_NoteForm) wb_NoteForm->ClearChat();
  Notice("荧幕对话清除");
}

void Twb_SysForm::ToggleScreenChat() {
  if (!wb_GameSet) return;
  uint8_t& on = wb_GameSet->FOptions[59];
  on = on ? 0 : 1;
  Notice(on ? "荧幕对话打开" : "荧幕对话关闭");
}

void Twb_SysForm::ToggleMusic() {
  if (!wb_GameSet) return;
  wb_GameSet->SetMusicOn(wb_GameSet->FMusicOn ? 0 : 1);
  Notice(wb_GameSet->FMusicOn ? "音乐打开" : "音乐关闭");
}

void Twb_SysForm::ToggleSound() {
  if (!wb_GameSet) return;
  wb_GameSet->SetSoundOn(wb_GameSet->FOptions[0] ? 0 : 1);
  Notice(wb_GameSet->FOptions[0] ? "音效打开" : "音效关闭");
}

void Twb_SysForm::OpenChangePassword() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && own->FMapNo == kPrisonMap) {
    Notice("狱中不能使用任何指令");
    return;
  }
  OpenOnce(&TShellState::wb_ChgPasswdForm);
}

void Twb_SysForm::OpenSpecial() { OpenOnce(&TShellState::wb_SpecialForm); }

void Twb_SysForm::OpenChannels() {
  if (Twb_ChannelForm* w = OpenSessionWindow(&THudState::wb_ChannelForm)) w->Open();
}

void Twb_SysForm::AskLeave() {
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, "确定要离开游戏？", [](bool confirmed, int32_t) {
    if (!confirmed || !StageContext()) return;
    StageContext()->FLeaving = true;
    StageContext()->SendLogout();
    if (wb_Commute) {
      // The leave message was only queued; the frame's send pump never runs again,
      // so it goes on the wire now, ahead of the close.
      wb_Commute->FlushQueues();
      wb_Commute->Disconnect();
    }
    if (Form1) Form1->Close();
  });
}

void Twb_SysForm::CloseMenuAction() {
  // The battle's command state has no pending command to end until the battle's
  // command table exists.
}
