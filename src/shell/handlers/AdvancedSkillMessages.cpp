// Message 189, the advanced life skills: work permits, training, restoring, the
// repair of advanced items by another player and the alchemy furnace. The repair
// window lives with the trade feature, the furnace with the houses' service rooms;
// the survey's radar and the worker list are the houses module's.
#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/houses/GoldStoveForm.h"
#include "features/trade/Wix_HighLevelSkillRepair.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/ServiceState.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/trade/TradeState.h"
#include "features/houses/HousesState.h"
#include "shell/ShellState.h"

using handlers::KnownName;

namespace {

// The attribute number under which a training result stores its energy field.
constexpr uint16_t kEssence = 22;

void Say(const std::string& text) { AddNotice(text, 0); }

// The three fields are read first, then the result picks the notice. A grant changes FWorkArea
// only when the id is the own one; a grant to another character is just told, by name. Results
// outside 1 to 4 do nothing.
void OnResourcePermit(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint8_t result = r.U8("the result");
  const uint16_t area = r.U16("the area");
  switch (result) {
    case 1:
      if (id == Stage.OwnId()) {
        if (wb_Role1) wb_Role1->FWorkArea = area;
        Say("你已被授权在此资源区工作");
      } else {
        Say(KnownName(id) + "已被授权使用此资源区");
      }
      break;
    case 2: Say("人数已满 授权失败"); break;
    case 3: Say("被授权人技能不足 授权失败"); break;
    case 4: Say("对方在别的资源区已被授权 一个人只能被授权一个工作区"); break;
    default: break;
  }
}

void OnAdvancedWorkResult(TStageContext&, TPayloadReader& r) {
  // The reader itself is handed on, so the skill object reads the fields. Without that object the
  // payload stays unread and the message has no effect.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->ApplyWorkResult(r);
}

void OnAdvancedPracticeResult(TStageContext&, TPayloadReader& r) {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->ApplyCraftResult(r);
}

void OnAdvancedSkillTraining(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const uint8_t sub = r.U8("the sub-kind");
  const uint8_t level = r.U8("the level");
  const uint32_t exp = r.U32("the experience");
  const uint16_t energy = r.U16("the energy");
  Twb_Role* role = wb_Role1;
  if (!role) return;
  // Only the first record matching both kind and sub-kind changes. With no match no record is
  // added, but the energy below is stored all the same.
  for (TRolePracticeRecord& rec : role->FPracticeRecords) {
    if (rec.Kind != kind || rec.Skill != sub) continue;
    rec.Value32 = exp;
    rec.Value16 = level;
    break;
  }
  // Comes before the FEssence test, so that the test sees the role after this result and not
  // before it.
  role->SetAttribute(kEssence, energy);
  // At 39 the work code is cleared and the notice shown; at 40 training goes on.
  if (role->FEssence < 40) {
    SessionValue(&TShellState::wb_ServiceState).WorkCode = 0;
    Say("精不足 无法修炼");
  }
  if (wb_Cursor && wb_Cursor->Kind != 0) Say("进阶技能 修练中...");
}

void OnRestoreResult(TStageContext&, TPayloadReader& r) {
  Say(r.U8("the result") == 1 ? "还原成功" : "还原失败");
  // Restored or not, the item picked from the restore list is gone: free, or else
  // reserved by the item bar.
  if (const Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill); skills && wb_Role1 && skills->FRestorePicked >= 0 &&
                                                               static_cast<size_t>(skills->FRestorePicked) < skills->FRestoreList.size()) {
    const Twix_HighLevelSkill::TRestoreRow& row = skills->FRestoreList[static_cast<size_t>(skills->FRestorePicked)];
    // The second call runs only when the first one removed nothing, so no more than one piece
    // leaves the bag.
    if (!wb_Role1->RemoveBagItem(row.Item, row.Value, 0, row.Tag)) wb_Role1->RemoveBagItem(row.Item, row.Value, 20, row.Tag);
  }
  // An entry is five bytes (2 + 2 + 1), so 12 bytes give two items and the last two bytes are left
  // unread. The fields are read even without a role, because reading is what moves the loop
  // towards its end.
  while (r.Has(5)) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the state");
    if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
  }
}

// The repairer's side: this character started the repair.
bool RepairerSide() {
  // Either mark is enough. ClearRepairFlags wipes both, so a handler that words its notice by side
  // has to ask here before it clears or closes anything.
  return SessionValue(&TShellState::wb_ServiceState).Repairer || (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairInvited != 0);
}

// Ends the marks without touching the window. OnRepairProgress uses it alone when the other side
// agreed, where the window has to stay open; CloseRepair adds the dismissal.
void ClearRepairFlags() {
  SessionValue(&TShellState::wb_ServiceState).Repairer = false;
  SessionValue(&TShellState::wb_ServiceState).RepairActive = false;
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) {
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairInvited = 0;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairSelf = 0;
  }
}

void CloseRepair() {
  // Cleared before the window goes, so whatever Dismiss runs already finds no repair active.
  ClearRepairFlags();
  if (Twix_HighLevelSkillRepair* w = SessionSlot(&TTradeState::wb_HighLevelSkillRepair)) w->Dismiss();
}

void RepairCancelled() {
  Say("对方已取消要修复");
  CloseRepair();
}

void OnRepairRequest(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  // Read only to step past it; nothing here uses the value.
  r.U32("the value");
  // The own request comes back too: it gets no notice, but the flag and the window below follow
  // for both sides.
  if (id != Stage.OwnId()) Say(KnownName(id) + "要修复你的物品");
  SessionValue(&TShellState::wb_ServiceState).RepairActive = true;
  OpenAdvancedRepair();
}

// 12 the repair cell, 13 a crystal added, 14 one taken back, 15 a given item added
// (1) or taken back (2): the other side's change shows in this side's window.
void OnServiceGrid(TStageContext&, TPayloadReader& r) {
  const int sub = r.CurrentSubCode();
  // Only sub-code 15 carries the operation, and it stands ahead of the item, so it must be read
  // first. Its layout is 7 bytes: operation, item, value, kind, result. Sub-codes 12 and 13 have 6
  // bytes, 14 has 5.
  const uint8_t op = sub == 15 ? r.U8("the operation") : 1;
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the kind");
  // Sub-code 14 has no result byte, and the order of this test keeps one from being read for it.
  // For the other three, a result other than 1 calls off the whole repair, not just this change.
  if (sub != 14 && r.U8("the result") != 1) {
    RepairCancelled();
    return;
  }
  Twix_HighLevelSkillRepair* w = SessionSlot(&TTradeState::wb_HighLevelSkillRepair);
  if (!w) return;
  switch (sub) {
    case 12: w->MirrorRepairItem(item, value, tag); break;
    case 13: w->MirrorCrystal(item, value, tag, true); break;
    case 14: w->MirrorCrystal(item, value, tag, false); break;
    case 15:
      // Operation 1 passes true and 2 passes false; other values leave the window as it is.
      if (op == 1 || op == 2) w->MirrorGivenItem(item, value, tag, op == 1);
      break;
    default: break;
  }
}

void OnServiceEditor(TStageContext&, TPayloadReader& r) {
  const uint32_t amount = r.U32("the amount");
  if (Twix_HighLevelSkillRepair* w = SessionSlot(&TTradeState::wb_HighLevelSkillRepair)) w->MirrorMoney(amount);
}

void OnRepairProgress(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  // The server's word about the own character also arrives here. This flag holds back notices that
  // speak of "the other side" when the own character gave the answer.
  const bool own = id == Stage.OwnId();
  switch (r.U8("the answer")) {
    case 1:
      if (RepairerSide()) {
        Say("对方已同意要你修复");
      } else {
        Say("对方已同意要修复");
        // The side that did not start the repair drops its marks once it is agreed, while the
        // repairer keeps them: a later answer 2 still needs them to choose its wording.
        ClearRepairFlags();
      }
      break;
    case 2:
      if (RepairerSide()) {
        if (!own) Say("对方已拒绝要你修复");
      } else {
        Say("对方已取消要修复");
      }
      // Has to follow the notices, since closing clears the marks RepairerSide reads.
      CloseRepair();
      break;
    case 3:
      if (!own) Say("对方断线 停止修复");
      CloseRepair();
      break;
    default: break;
  }
}

void OnServantRecord(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the servant kind");
  const uint16_t value = r.U16("the servant value");
  const uint32_t value32 = r.U32("the servant money");
  // The value arrives in 16 bits but is kept in one byte. Above 255 the whole record is dropped,
  // as 256 would otherwise be stored as 0.
  if (!wb_Role1 || value > 255) return;
  wb_Role1->FServant = {kind, static_cast<uint8_t>(value), value32};
}

// The least money a servant of the kind needs for one more cycle in the mode; 0: no
// limit.
uint32_t ServantMoneyNeeded(uint8_t mode, uint8_t kind) {
  static constexpr uint32_t kNeeds[4][2] = {{220, 340}, {220, 370}, {320, 420}, {320, 470}};
  // Keeps both table indexes in range: mode 3 with kind 2 reads kNeeds[2][1], which is 420. The 0
  // given for anything else can't exceed the role's money, so the caller's check passes.
  if (mode < 1 || mode > 4 || kind < 1 || kind > 2) return 0;
  return kNeeds[mode - 1][kind - 1];
}

// Resets the form's progress and the cursor separately, so either may be absent.
void StopFurnace() {
  if (SessionSlot(&THousesState::wb_GoldStoveForm)) SessionSlot(&THousesState::wb_GoldStoveForm)->FProgressStart = 0;
  if (wb_Cursor) {
    wb_Cursor->SetKind(0);
    wb_Cursor->SetActionMode(0);
  }
}

// A product of the furnace started: its progress runs from now.
void OnFurnaceCycleTime(TStageContext&, TPayloadReader&) { GoldStoveCycleStarted(); }

void OnAlchemyResult(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t state = r.U8("the state");
  const uint8_t pieces = r.U8("the pieces");
  if (wb_Role1)
    for (uint8_t i = 0; i < pieces; ++i) wb_Role1->AddBagItem(item, value, 0, state);
  TServiceState& s = SessionValue(&TShellState::wb_ServiceState);
  // Points into the skill object so that the count can be lowered in place. Null means there is no
  // such object; the furnace then stops below, in servant mode too.
  int32_t* repeats = SessionSlot(&TWorldState::wb_HighLevelSkill) ? &SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount : nullptr;
  if (!s.ServantAlchemy) {
    // Without a servant each result uses up one repeat, held at 0: 3 becomes 2 and the next
    // product starts, 1 becomes 0 and the furnace stops.
    if (repeats) *repeats = std::max(*repeats - 1, 0);
  } else if (wb_Role1) {
    const uint32_t needed = ServantMoneyNeeded(s.ServantMode, wb_Role1->FServant.Kind);
    // In mode 1 with a servant of kind 2, 339 stops the furnace and 340 lets it go on. The pieces
    // were put in the bag above, so the product is kept either way.
    if (wb_Role1->FMoney < needed) {
      StopFurnace();
      Say("雇用仆人状态下 金钱不足");
      return;
    }
  }
  if (repeats && *repeats != 0)
    GoldStoveNextProduct();
  else
    StopFurnace();
  if (item != 0)
    Say("得到" + (GetItemRecordIndex(item) ? GetItemRecord(item).NameText() : std::string()));
  else
    Say("合成失败");
  s.FurnaceResult = true;
}

}  // namespace

// Sub-codes 12 to 15 share one handler, which tells them apart by the reader's current sub-code.
// Another sub-code sent there also needs its field layout and its case in OnServiceGrid.
void RegisterAdvancedSkillHandlers(TDispatch& d) {
  d.AddSub(189, 3, "OnResourcePermit", OnResourcePermit);
  d.AddSub(189, 6, "OnAdvancedWorkResult", OnAdvancedWorkResult);
  d.AddSub(189, 8, "OnAdvancedSkillTraining", OnAdvancedSkillTraining);
  d.AddSub(189, 10, "OnRestoreResult", OnRestoreResult);
  d.AddSub(189, 11, "OnRepairRequest", OnRepairRequest);
  d.AddSub(189, 12, "OnServiceGrid12", OnServiceGrid);
  d.AddSub(189, 13, "OnServiceGrid13", OnServiceGrid);
  d.AddSub(189, 14, "OnServiceGrid14", OnServiceGrid);
  d.AddSub(189, 15, "OnServiceGrid15", OnServiceGrid);
  d.AddSub(189, 16, "OnServiceEditor", OnServiceEditor);
  d.AddSub(189, 17, "OnRepairProgress", OnRepairProgress);
  d.AddSub(189, 19, "OnAdvancedPracticeResult", OnAdvancedPracticeResult);
  d.AddSub(189, 34, "OnServantRecord", OnServantRecord);
  d.AddSub(189, 35, "OnFurnaceCycleTime", OnFurnaceCycleTime);
  d.AddSub(189, 36, "OnAlchemyResult", OnAlchemyResult);
}
