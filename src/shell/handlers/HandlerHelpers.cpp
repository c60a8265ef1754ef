// What many server message handlers share: the check of a name the player typed, the
// word filter, the busy windows, and the answers of the questions and prompts that
// the handlers put to the player (each sends the player's choice back).
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "features/martial/StudyWugon.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/MailWindows.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/StageContext.h"
#include "text/GBBIG5Convert.h"
#include "text/ChineseType.h"
#include "text/DirtyWord.h"
#include "engine/tables/SchoolTables.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/OwnRequests.h"
#include "world/Role.h"

using note_form::Notice;
using handlers::kCombinedSkillFight;
using handlers::kFightRandomBound;
using handlers::kFirstSchool;
using handlers::kNameBytes;

namespace {

// The name no player may take.
const char* const kSystemName = "系统";

// Answer bytes of the questions.
constexpr char kYes = 1;
constexpr char kNo = 2;

const char* const kRenamePrompt = "您的姓名跟其他的玩家重复，必须更名";
const char* const kChildNamePrompt = "请为小孩取名";
const char* const kSectNamePrompt = "请输入要创立门派的名字";
// A sect's name is at most 8 bytes; the shared prompt's editor goes back to 16 after.
constexpr int32_t kSectNameBytes = 8;
constexpr int32_t kSchoolCount = 32;
// The sect tokens, one of each number.
constexpr uint16_t kFirstSectToken = 53818;
constexpr uint16_t kLastSectToken = 53842;

// The shared prompt's cancel button: hidden while the player must answer.
void ShowPromptCancel(bool shown) {
  if (wb_TextInputForm && wb_TextInputForm->CancelButton) wb_TextInputForm->CancelButton->SetVisible(shown);
}

// Asks the prompt again, without a way out, with the same answer routine.
void AskAgain(const char* prompt, void (TStageContext::*answer)(bool, const std::string&)) {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText(prompt, [answer](bool ok, const std::string& text) {
    if (TStageContext* stage = StageContext()) (stage->*answer)(ok, text);
  });
  ShowPromptCancel(false);
}

std::string Answer(bool accepted, char no = kNo) { return std::string(1, accepted ? kYes : no); }

}  // namespace

// ---- Checks ----

bool TStageContext::IsValidName(const std::string& name) const {
  // A name typed in Big5 mode is compared and filtered as GB text; a GB name is taken
  // as it is (converting it as Big5 would garble it, and "系统" would pass).
  const std::string working = IsSimplifiedChinese(false) ? name : TGBBIG5Convert::Big5ToSimplifiedGB(name);
  if (!Twb_CommandForm::HasNoBlanks(name)) return false;
  if (Trim(working) == kSystemName) return false;
  if (!IsPlainText(name)) return false;
  return !HasDirtyWord(working);
}

bool TStageContext::HasDirtyWord(const std::string& text) const {
  // The servers of the third and fourth hundred filter nothing.
  if (FServerNo >= 201 && FServerNo <= 400) return false;
  return wb_DirtyWord && wb_DirtyWord->Contains(text);
}

bool TStageContext::IsBusyWindowOpen() { return BusyWindowOpen(); }

// ---- Answers ----

void TStageContext::OnSectMailConfirmed(bool accepted) {
  if (accepted) OpenSectMailComposer();
}

void TStageContext::OnCoupleRequestAnswer(bool accepted) {
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 10, Answer(accepted));
}

void TStageContext::OnChildWishAnswer(bool accepted) {
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 12, Answer(accepted));
}

void TStageContext::OnStrongBoxRentAnswer(bool accepted, int64_t rent) {
  if (!accepted) return;
  const int64_t money = wb_Role1 ? wb_Role1->FMoney : 0;
  if (rent > money) {
    Notice("你的金钱不足 缴月租费失败");
    return;
  }
  if (wb_MsgSender) SendStrongBoxRent(*wb_MsgSender, Answer(true));
}

void TStageContext::OnBoatInviteAnswer(bool accepted, int64_t inviter) {
  // The event effect that led to the invitation is done with once the answer goes.
  if (wb_MsgSender && SendSeaBoatMsg(*wb_MsgSender, 14, wb_req::U32(inviter) + Answer(accepted)) && wb_SceneCtrl)
    wb_SceneCtrl->PopEffect();
}

void TStageContext::OnCombinedSkillInviteAnswer(bool accepted, int64_t inviter) {
  if (!wb_MsgSender) return;
  if (accepted) {
    SendAttack(*wb_MsgSender, OwnFigureId(), 0, 1, 1, 0, 9, 1, 3, kCombinedSkillFight, Random(kFightRandomBound), 0, 0);
    if (wb_SceneCtrl) {
      wb_SceneCtrl->FFightPending = 1;
      wb_SceneCtrl->FFightRequestTime = wb_NowTime;
    }
    SendWugonMsg(*wb_MsgSender, 6, wb_req::U32(inviter) + Answer(true));
    return;
  }
  SendWugonMsg(*wb_MsgSender, 6, wb_req::U32(inviter) + Answer(false));
  SendWugonMsg(*wb_MsgSender, 10, std::string());
  if (wb_CommandForm) wb_CommandForm->FCombinedSkillPartner = 0;
}

void TStageContext::OnSectFoundingSupportAnswer(bool accepted, int64_t founder) {
  // Declining sends 0 here, not the 2 of the other questions.
  if (wb_MsgSender) SendFactionMsg(*wb_MsgSender, 32, wb_req::U32(founder) + Answer(accepted, 0));
}

void TStageContext::AskSectName() {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText(kSectNamePrompt, [](bool ok, const std::string& text) {
    if (TStageContext* stage = StageContext()) stage->OnSectNameAnswer(ok, text);
  });
  if (wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(kSectNameBytes);
}

void TStageContext::OnSectNameAnswer(bool accepted, const std::string& text) {
  if (wb_TextInputForm && wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(static_cast<int32_t>(kNameBytes));
  if (!accepted) return;
  if (text.empty()) {
    Notice("门派名称不能空白");
    AskSectName();
    return;
  }
  if (HasDirtyWord(text)) {
    Notice("请输入正确名称");
    AskSectName();
    return;
  }
  const std::string name = text.substr(0, kSectNameBytes);
  bool school = false;
  for (int32_t code = kFirstSchool; code < kFirstSchool + kSchoolCount; ++code) school |= Trim(name) == SchoolName(code);
  if (school || !IsValidName(name)) {
    Notice("请输入适用名称");
    return;
  }
  if (wb_MsgSender) SendFactionMsg(*wb_MsgSender, 1, name);
}

void TStageContext::RemoveSectTokens() {
  if (!wb_Role1) return;
  for (uint16_t item = kFirstSectToken; item <= kLastSectToken; ++item) wb_Role1->RemoveItemEntries(item, -1, 1);
}

void TStageContext::OnRenameAnswer(bool accepted, const std::string& text) {
  if (!accepted) {
    ShowPromptCancel(true);
    return;
  }
  const std::string name = text.substr(0, kNameBytes);
  if (Twb_CommandForm::HasNoBlanks(name) && Trim(name) != kSystemName && IsPlainText(name) && !HasDirtyWord(name)) {
    if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, 18, 0, 0, name);
    ShowPromptCancel(true);
    return;
  }
  Notice("请输入正确玩家姓名");
  AskAgain(kRenamePrompt, &TStageContext::OnRenameAnswer);
}

void TStageContext::OnChildNameAnswer(bool accepted, const std::string& text) {
  if (!accepted) {
    ShowPromptCancel(true);
    return;
  }
  if (!text.empty() && IsValidName(text)) {
    if (wb_MsgSender) SendChildMsg(*wb_MsgSender, 23, WordToBytes(FPendingChildNo) + text);
    ShowPromptCancel(true);
    return;
  }
  Notice("请输入适当的名字");
  AskAgain(kChildNamePrompt, &TStageContext::OnChildNameAnswer);
}
