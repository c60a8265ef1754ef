// The advanced skills' side of working a resource area: the reach of the tool in
// hand, the energy rule and the three work steps the server paces.
#include <algorithm>

#include "engine/util/GameNotice.h"
#include "net/requests/StallRequests.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

constexpr uint8_t kWorkRequest = 4;
constexpr uint8_t kNoToolKind = 4;
constexpr uint8_t kWorking = 2;

// Does nothing while there is no own figure.
void SetWorkState(int32_t State) {
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->FWorkState = State;
}

// The request takes the tool as item, value, tag, while this helper takes tag, value, item. Keep
// the two orders apart when changing either call.
void SendStep(uint8_t Step, uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue, uint16_t ToolItem) {
  if (wb_MsgSender) SendWorkRequest(*wb_MsgSender, Step, AreaType, AreaId, ToolItem, ToolValue, ToolTag, kWorkRequest);
}

uint16_t ToolInHand() { return wb_Role1 ? wb_Role1->FPendingToolItem : 0; }

}  // namespace

// The results are squared distances, to be compared without a square root: 12,800 is about 113
// pixels, 32,400 is 180 and 32,800 about 181.
int32_t Twix_HighLevelSkill::WorkReach(uint16_t ToolItem) {
  switch (ToolItem) {
    case 45204: case 45251: case 45259: case 45302: case 45311: case 45354: return 12'800;
    case 45211: case 45266: case 45318: return 32'400;
    default: return 32'800;
  }
}

bool Twix_HighLevelSkill::WithinWorkReach(int32_t MouseX, int32_t MouseY) const {
  const uint16_t tool = ToolInHand();
  // With no tool pending, distance does not matter, and this is answered before the own figure or
  // the map view is needed.
  if (tool == 0) return true;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !wb_MapView) return false;
  // Brings the figure into screen coordinates, where the mouse is. The 64-bit type keeps the
  // squares below from overflowing. Distances 100 and 50 give 12,500, within the shortest reach;
  // 100 and 60 give 13,600, beyond it.
  const int64_t dx = int64_t{own->GetX()} - wb_MapView->FViewX - MouseX;
  const int64_t dy = int64_t{own->GetY()} - wb_MapView->FViewY - MouseY;
  return dx * dx + dy * dy <= WorkReach(tool);
}

bool Twix_HighLevelSkill::HasEnoughEnergy() const {
  const Twb_Role* role = wb_Role1;
  if (!role) return false;
  // Each full 8 points of the two attributes together lower the need by one: 50 and 30 make 80, so
  // 20 is needed. From a sum of 240 on, the need is zero or less.
  const int32_t need = 30 - ((int32_t{role->FArmStrength} + role->FConstitution) >> 3);
  return int32_t{role->FEssence} >= need;
}

// The tools listed here are the ones with a reach of their own in WorkReach; a tool outside the
// list fits no area.
bool Twix_HighLevelSkill::ToolFitsArea(uint16_t ToolItem, uint8_t AreaType) {
  switch (ToolItem) {
    case 45204: case 45259: case 45311: return AreaType == 3;
    case 45251: case 45302: case 45354: return AreaType == 1;
    case 45211: case 45266: case 45318: return AreaType == 2;
    default: return false;
  }
}

bool Twix_HighLevelSkill::ToolFitsAreaType(uint8_t AreaType) const { return ToolFitsArea(ToolInHand(), AreaType); }

void Twix_HighLevelSkill::StartAutoWork(uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue,
                                        uint16_t ToolItem) {
  FRunning = 1;
  // Kind and area are remembered for ContinueRunningWork and EndRunningWork, which get no
  // arguments.
  FWorkKind = AreaType;
  FAreaId = AreaId;
  // Area type 4 starts without the working state and the notice, but its step 1 is still sent.
  if (AreaType != kNoToolKind) {
    SetWorkState(kWorking);
    AddNotice("工作中... 自动做进阶技能启动", 0);
  }
  SendStep(1, AreaType, AreaId, ToolTag, ToolValue, ToolItem);
}

void Twix_HighLevelSkill::ContinueWork(uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue,
                                       uint16_t ToolItem) {
  SendStep(2, AreaType, AreaId, ToolTag, ToolValue, ToolItem);
}

// Sends step 3 and puts the work fields and the cursor back to their idle values. FWorkKind and
// FAreaId keep their last values.
void Twix_HighLevelSkill::EndAutoWork(uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue,
                                      uint16_t ToolItem) {
  SetWorkState(0);
  SendStep(3, AreaType, AreaId, ToolTag, ToolValue, ToolItem);
  FRunning = 0;
  FActionKind = 1;
  FLastSlot = 0;
  FPracticeSlot = 0;
  if (wb_Cursor) {
    wb_Cursor->SetKind(0);
    wb_Cursor->SetActionMode(0);
  }
  AddNotice("工作结束", 0);
}

// The tool is read from the role at each step, so a tool value changed since the start is the one
// sent. Without a role it goes out as zeros.
void Twix_HighLevelSkill::ContinueRunningWork() {
  const Twb_Role* role = wb_Role1;
  ContinueWork(FWorkKind, FAreaId, role ? role->FPendingToolTag : 0, role ? role->FPendingToolValue : 0,
               role ? role->FPendingToolItem : 0);
}

void Twix_HighLevelSkill::EndRunningWork() {
  const Twb_Role* role = wb_Role1;
  EndAutoWork(FWorkKind, FAreaId, role ? role->FPendingToolTag : 0, role ? role->FPendingToolValue : 0,
              role ? role->FPendingToolItem : 0);
}

// Takes the first matching entry of bag 3 and also stores its value and tag in the role, where the
// running work reads them. Without a match, the outputs and the role's fields stay unchanged.
bool Twix_HighLevelSkill::FindWorkTool(uint16_t Item, uint16_t& Value, uint8_t& Tag) {
  Twb_Role* role = wb_Role1;
  if (!role) return false;
  const TRoleBagSection& bag = role->Bag(3);
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  for (int32_t i = 0; i < used; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != Item) continue;
    Value = e.Value;
    Tag = e.Wear;
    role->FPendingToolValue = Value;
    role->FPendingToolTag = Tag;
    return true;
  }
  return false;
}
