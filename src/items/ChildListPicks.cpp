// The picks of the children's shared lists that lead to the child windows: the
// midwife's nursery entry, the nursery's visit and take-back choices, the take-back
// list and the battle-assistance list's pick-up page; and the work list, which sends
// the own child to work at the next work place clicked on the map.
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/children/Ozm_ChildMenu.h"
#include "features/children/Ozm_ViewChild.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/requests/MsgSender.h"
#include "ui/Cursor.h"
#include "world/Ozm_ChildMan.h"
#include "world/Ozm_ChildManager.h"

namespace {

constexpr uint8_t kNurseryListSubCode = 6, kFetchSubCode = 7, kStopWorkSubCode = 17, kLeaveAtNurserySubCode = 24;

// The work list's rows 1..4: the cursor over the map and over a work place, and the
// work skill they choose.
struct TWorkRow {
  const char* Cursor;
  const char* TargetCursor;
  uint8_t Skill;
};
constexpr TWorkRow kWorkRows[4] = {{"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
                                   {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
                                   {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
                                   {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2}};
// The child-work cursor and the one shown over a work place it can work at.
constexpr int32_t kChildWorkCursor = 64, kChildTargetCursor = 67;

bool ChildAlong() { return wb_ChildManager && wb_ChildManager->FOwnChild; }

void SendChild(uint8_t Sub, const std::string& Data) {
  if (wb_MsgSender) wb_MsgSender->SendChildMsg(Sub, Data);
}

// A pick whose child window is not built yet.
void ChildWindowNotBuilt(const char* What) { NotBuilt("world", What); }

}  // namespace

void TOzm_Form::PickMidwifeService(int32_t row) {
  // The nursery; the other services check the pregnancy and the party first.
  if (row == 2) BuildOzmListPop(255, 116, "");
  else ChildWindowNotBuilt("PickMidwifeService");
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
  else ChildWindowNotBuilt("PickChildBattleAid");
}

void TOzm_Form::PickChildWork(int32_t row) {
  if (row == 5) {
    SendChild(kStopWorkSubCode, "");
    return;
  }
  if (row < 1 || row > 4 || !wb_ChildManager) return;
  // A child that works or travels already is given no other work.
  if (const TOzm_ChildMan* child = wb_ChildManager->FOwnChild; child && child->FState >= 1 && child->FState <= 6)
    return;
  const TWorkRow& r = kWorkRows[row - 1];
  Twb_Cursor::LoadCursorFile(kChildWorkCursor, r.Cursor);
  Twb_Cursor::LoadCursorFile(kChildTargetCursor, r.TargetCursor);
  wb_ChildManager->BeginWork(r.Skill);
}
