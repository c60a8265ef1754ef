// Message 189, the advanced life skills: work permits, training, restoring, the
// repair of advanced items by another player and the alchemy furnace. The repair
// window and the furnace are not built yet: what they would show waits for them. The
// survey's radar and the worker list are the houses module's.
#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/handlers/ServiceState.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

using handlers::KnownName;

namespace {

constexpr const char* kSkillsArea = "features/skills";
constexpr uint16_t kEssence = 22;

void Say(const std::string& text) { AddNotice(text, 0); }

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

void WaitsForWindow(TStageContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 14: NotBuilt(kSkillsArea, "Twix_HighLevelSkillRepair (crystal grid)"); break;
    case 16: NotBuilt(kSkillsArea, "Twix_HighLevelSkillRepair (amount)"); break;
    case 35: NotBuilt(kSkillsArea, "Twix_GoldStoveForm (cycle time)"); break;
    default: break;
  }
}

void OnAdvancedWorkResult(TStageContext&, TPayloadReader& r) {
  if (wb_HighLevelSkill) wb_HighLevelSkill->ApplyWorkResult(r);
}

void OnAdvancedPracticeResult(TStageContext&, TPayloadReader& r) {
  if (wb_HighLevelSkill) wb_HighLevelSkill->ApplyCraftResult(r);
}

void OnAdvancedSkillTraining(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const uint8_t sub = r.U8("the sub-kind");
  const uint8_t level = r.U8("the level");
  const uint32_t exp = r.U32("the experience");
  const uint16_t energy = r.U16("the energy");
  Twb_Role* role = wb_Role1;
  if (!role) return;
  for (TRolePracticeRecord& rec : role->FPracticeRecords) {
    if (rec.Kind != kind || rec.Skill != sub) continue;
    rec.Value32 = exp;
    rec.Value16 = level;
    break;
  }
  role->SetAttribute(kEssence, energy);
  if (role->FEssence < 40) {
    wb_ServiceState.WorkCode = 0;
    Say("精不足 无法修炼");
  }
  if (wb_Cursor && wb_Cursor->Kind != 0) Say("进阶技能 修练中...");
}

void OnRestoreResult(TStageContext&, TPayloadReader& r) {
  Say(r.U8("the result") == 1 ? "还原成功" : "还原失败");
  NotBuilt(kSkillsArea, "Twix_HighLevelSkill restore list");
  while (r.Has(5)) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the state");
    if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
  }
}

void CloseRepair() {
  wb_ServiceState.Repairer = false;
  wb_ServiceState.RepairActive = false;
  NotBuilt(kSkillsArea, "Twix_HighLevelSkillRepair (close)");
}

void RepairCancelled() {
  Say("对方已取消要修复");
  CloseRepair();
}

void OnRepairRequest(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  r.U32("the value");
  if (id != Stage.OwnId()) Say(KnownName(id) + "要修复你的物品");
  NotBuilt(kSkillsArea, "Twix_HighLevelSkillRepair (open)");
}

void OnServiceGrid(TStageContext&, TPayloadReader& r) {
  const int sub = r.CurrentSubCode();
  if (sub == 15) r.U8("the operation");
  r.U16("the item");
  r.U16("the value");
  r.U8("the kind");
  if (r.U8("the result") != 1) {
    RepairCancelled();
    return;
  }
  NotBuilt(kSkillsArea, "Twix_HighLevelSkillRepair (grids)");
}

void OnRepairProgress(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const bool own = id == Stage.OwnId();
  TServiceState& s = wb_ServiceState;
  switch (r.U8("the answer")) {
    case 1:
      if (s.Repairer) {
        Say("对方已同意要你修复");
      } else {
        Say("对方已同意要修复");
        s.Repairer = false;
        s.RepairActive = false;
      }
      break;
    case 2:
      if (s.Repairer) {
        if (!own) Say("对方已拒绝要你修复");
      } else {
        Say("对方已取消要修复");
      }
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
  if (!wb_Role1 || value > 255) return;
  wb_Role1->FServant = {kind, static_cast<uint8_t>(value), value32};
}

// The least money a servant of the kind needs for one more cycle in the mode; 0: no
// limit.
uint32_t ServantMoneyNeeded(uint8_t mode, uint8_t kind) {
  static constexpr uint32_t kNeeds[4][2] = {{220, 340}, {220, 370}, {320, 420}, {320, 470}};
  if (mode < 1 || mode > 4 || kind < 1 || kind > 2) return 0;
  return kNeeds[mode - 1][kind - 1];
}

void StopFurnace() {
  wb_ServiceState.FurnaceCycleStart = 0;
  if (wb_Cursor) {
    wb_Cursor->SetKind(0);
    wb_Cursor->SetActionMode(0);
  }
}

void OnAlchemyResult(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t state = r.U8("the state");
  const uint8_t pieces = r.U8("the pieces");
  if (wb_Role1)
    for (uint8_t i = 0; i < pieces; ++i) wb_Role1->AddBagItem(item, value, 0, state);
  TServiceState& s = wb_ServiceState;
  if (!s.ServantAlchemy) {
    s.AlchemyRepeats = std::max(s.AlchemyRepeats - 1, 0);
  } else if (wb_Role1) {
    const uint32_t needed = ServantMoneyNeeded(s.ServantMode, wb_Role1->FServant.Kind);
    if (wb_Role1->FMoney < needed) {
      StopFurnace();
      Say("雇用仆人状态下 金钱不足");
      return;
    }
  }
  if (s.AlchemyRepeats != 0)
    NotBuilt(kSkillsArea, "Twix_GoldStoveForm.NextCycle");
  else
    StopFurnace();
  if (item != 0)
    Say("得到" + (GetItemRecordIndex(item) ? GetItemRecord(item).NameText() : std::string()));
  else
    Say("合成失败");
  s.FurnaceResult = true;
}

}  // namespace

void RegisterAdvancedSkillHandlers(TDispatch& d) {
  d.AddSub(189, 3, "OnResourcePermit", OnResourcePermit);
  d.AddSub(189, 6, "OnAdvancedWorkResult", OnAdvancedWorkResult);
  d.AddSub(189, 8, "OnAdvancedSkillTraining", OnAdvancedSkillTraining);
  d.AddSub(189, 10, "OnRestoreResult", OnRestoreResult);
  d.AddSub(189, 11, "OnRepairRequest", OnRepairRequest);
  d.AddSub(189, 12, "OnServiceGrid12", OnServiceGrid);
  d.AddSub(189, 13, "OnServiceGrid13", OnServiceGrid);
  d.AddSub(189, 14, "OnServiceGrid14", WaitsForWindow);
  d.AddSub(189, 15, "OnServiceGrid15", OnServiceGrid);
  d.AddSub(189, 16, "OnServiceEditor", WaitsForWindow);
  d.AddSub(189, 17, "OnRepairProgress", OnRepairProgress);
  d.AddSub(189, 19, "OnAdvancedPracticeResult", OnAdvancedPracticeResult);
  d.AddSub(189, 34, "OnServantRecord", OnServantRecord);
  d.AddSub(189, 35, "OnFurnaceCycleTime", WaitsForWindow);
  d.AddSub(189, 36, "OnAlchemyResult", OnAlchemyResult);
}
