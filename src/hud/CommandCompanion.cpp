// The companion, house and hireling commands of the command panel's second tab that
// follow the fight and party commands: the porter, the refuse-to-receive list, the
// affection action, the house tax and the book boy. Each runs its own refusals in
// order and then does one thing; what waits for an unbuilt controller says so.
#include <string>

#include "engine/util/NotBuilt.h"
#include "features/martial/PracticeSkillForm.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "net/requests/MsgSender.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

using namespace command_common;

constexpr uint32_t kBookBoyFee = 1000;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool MerchantFigure(int32_t figure) { return In(figure, 11, 18) || In(figure, 138, 145); }

// Where no porter comes: the warehouse town, the headquarters and the event maps.
bool NoPorterMap(int32_t m) {
  return m == 2885 || In(m, 9116, 9124) || m == 9134 || m == 9140 || m == 9141 || In(m, 9801, 9825) ||
         In(m, 10100, 10109) || m == 10200 || m == 10201 || In(m, 10300, 10311) || In(m, 10400, 10404);
}

void HirePorter() {
  const Twb_Man* own = OwnFigure();
  if (!own) return;
  if (MerchantFigure(own->GetFigure())) return NotBuilt("features/skills", "servant hire of merchants");
  if (NoPorterMap(own->GetMapNo())) return CommandNotice("此处不可使用脚夫指令");
  if (wb_FightState || own->FGroup || own->FOnShipId != 0 || own->FRiding != 0) return CommandNotice("目前状态无法使用");
  NotBuilt("features/skills", "porter hire state");
  if (TOzm_Form* dialog = wb_OzmForm) {
    dialog->SetBounds(300, 200, 194, 133);
    dialog->FPicKey = "add009";
    dialog->FTitle = "请选择要存放的方式";
    dialog->FTitleColor = 0x001F;
    dialog->FRowColor = 0x0841;
    dialog->FRowLeft = 25;
    dialog->FOnChoose = [dialog](int32_t choice) { dialog->PickStorage(choice); };
    dialog->AddOption("1.存放钱庄");
    dialog->AddOption("2.存放保险箱");
    dialog->SetTextTop(56);
    dialog->SetLineHeight(30);
    dialog->ShowList(1);
  }
  if (wb_MsgSender) wb_MsgSender->SendServiceCode25();
}

void HireBookBoy() {
  if (!wb_Role1) return;
  if (wb_Role1->FMoney < kBookBoyFee) return CommandNotice("金钱不足 无法雇用书僮");
  if (wb_Role1->FBookBoy != 0) return CommandNotice("已经有雇用书僮了");
  if (wb_MsgSender) wb_MsgSender->SendBookBoyHire(1);
  wb_Role1->FBookBoy = 1;
}

void DismissBookBoy() {
  if (!wb_Role1 || wb_Role1->FBookBoy == 0) return;
  if (wb_MsgSender) wb_MsgSender->SendBookBoyHire(2);
  wb_Role1->FBookBoy = 0;
}

// The practice chooser of a crafting skill the character has at some level.
void OpenPracticeChooser(uint8_t kind) {
  bool has = false;
  if (wb_Role1)
    for (const TRolePracticeRecord& s : wb_Role1->FPracticeRecords) has = has || (s.Skill == kind && s.Value16 != 0);
  if (!has) return CommandNotice("职业不符");
  TB_PracticeSKillForm::Open(kind);
  if (wb_PracticeSkillForm) wb_PracticeSkillForm->ShowModal();
}

}  // namespace

void Twb_CommandForm::RunCompanionCommand(int32_t code) {
  switch (code) {
    case 2023:
      if (wb_MsgSender) wb_MsgSender->SendServiceCode18();
      NotBuilt("features/house", "house tax asked flag");
      break;
    case 2025:
      if (wb_MsgSender) wb_MsgSender->SendExtraMsg(3, std::string());
      break;
    case 2033: HirePorter(); break;
    case 2028: OpenPracticeChooser(8); break;
    case 2029: OpenPracticeChooser(4); break;
    case 2030: OpenPracticeChooser(2); break;
    case 2031: OpenPracticeChooser(3); break;
    case 2032: OpenPracticeChooser(7); break;
    case 2036: HireBookBoy(); break;
    case 2037: DismissBookBoy(); break;
    default: NotBuilt("hud", "companion command " + std::to_string(code)); break;
  }
}
