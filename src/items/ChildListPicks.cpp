// The picks of the children's shared lists that lead to the child windows: the
// midwife's nursery entry, the nursery's visit and take-back choices, the take-back
// list and the battle-assistance list's pick-up page.
#include <set>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/requests/MsgSender.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ChildMenu.h"
#include "world/Ozm_ViewChild.h"

namespace {

constexpr uint8_t kNurseryListSubCode = 6, kFetchSubCode = 7, kLeaveAtNurserySubCode = 24;

bool ChildAlong() { return wb_ChildManager && wb_ChildManager->FOwnChild; }

void SendChild(uint8_t Sub, const std::string& Data) {
  if (wb_MsgSender) wb_MsgSender->SendChildMsg(Sub, Data);
}

void LogOnce(const char* What) {
  static std::set<std::string> seen;
  if (seen.insert(What).second) WriteLog(std::string("choice list: ") + What + " is not built yet");
}

}  // namespace

void TOzm_Form::PickMidwifeService(int32_t row) {
  // The nursery; the other services check the pregnancy and the party first.
  if (row == 2) BuildOzmListPop(255, 116, "");
  else LogOnce("PickMidwifeService");
}

void TOzm_Form::PickNurseryAction(int32_t row) {
  if (row == 1 || row == 2) {
    if (row == 2 && ChildAlong()) {
      AddNotice("一次只能带一个");
      return;
    }
    // The server's list opens the visit window in this mode.
    wb_NurseryChoice = static_cast<uint8_t>(row);
    SendChild(kNurseryListSubCode, "");
  } else if (row == 3) {
    if (ChildAlong()) SendChild(kLeaveAtNurserySubCode, "");
    else AddNotice("小孩必须带在身边");
  }
}

void TOzm_Form::PickChildToFetch(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRows.size() || static_cast<size_t>(row) > FRowValues.size()) return;
  const size_t i = static_cast<size_t>(row - 1);
  if (i < FRowTexts.size() && FRowTexts[i] == "1") {
    AddNotice(FRows[i].Text + "已被接回");
    return;
  }
  SendChild(kFetchSubCode, Twb_MsgSender::U16(FRowValues[i]));
}

void TOzm_Form::PickChildBattleAid(int32_t row) {
  if (row == 1) TOzm_ChildMenu::Open(8);
  else LogOnce("PickChildBattleAid");
}
