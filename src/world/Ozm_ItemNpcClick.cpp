// Clicks on placed objects. The cursor's map click reaches a placed object with the
// cursor kind it carries: any kind on a campfire, the wish pointer (58) on the wish
// tree, the building pointer (102) on a sand castle; resource areas answer the plain
// press and the work pointers. Stalls take no clicks.
#include <cmath>
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/StallRequests.h"
#include "world/CommandState.h"
#include "world/Wix_HighLevelSkill.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"

namespace {

constexpr int32_t kCampfireReach = 100;
constexpr uint8_t kWishPointer = 58, kBuildPointer = 102, kWorkToolCursor = 63;
// Hall sub-codes of the requests sent from here.
constexpr int kAskBarbecue = 18, kAskFood = 17, kBuildCastle = 91, kWish = 162;

uint8_t CursorKind() { return wb_Cursor ? static_cast<uint8_t>(wb_Cursor->Kind) : 0; }
void ResetCursorKind() {
  if (wb_Cursor) wb_Cursor->SetKind(0);
}
TPoint Mouse() { return wb_MenuHandler ? TPoint{wb_MenuHandler->MouseX, wb_MenuHandler->MouseY} : TPoint{}; }
TPoint View() { return wb_MapView ? TPoint{wb_MapView->FViewX, wb_MapView->FViewY} : TPoint{}; }
void SendHall(int Sub, const std::string& Data) {
  if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, Sub, Data);
}

void ClickCampfire(const TOzm_ItemNpc& Fire) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return;
  const TPoint m = Mouse(), v = View();
  const int32_t sx = Fire.FLeft - v.X, sy = Fire.FTop - v.Y;
  // Only the fire itself, not the food piled above it.
  if (m.X < sx || m.X >= sx + 96 || m.Y < sy || m.Y >= sy + 96) return;
  const double dx = own->GetX() - (Fire.FLeft + 52), dy = own->GetY() - (Fire.FTop + 76);
  if (static_cast<int64_t>(std::sqrt(dx * dx + dy * dy)) > kCampfireReach) {
    AddNotice("距离太远");
    return;
  }
  if (BarbecueWindowOpen()) return;  // one barbecue at a time
  if (Fire.FVariant == 0 || Fire.FVariant == 255) return;  // nothing on it to grill at
  SendHall(kAskBarbecue, IntToBytes(static_cast<uint32_t>(Fire.FId)));
  // The barbecue window that answers belongs to this campfire.
  if (wb_CommandState) wb_CommandState->FPendingTarget = Fire.FId;
}

void ClickCastle(const TOzm_ItemNpc& Castle) {
  if (CursorKind() != kBuildPointer) return;
  if (wb_Cursor && wb_Cursor->ShortcutSlot != 255 && wb_Role1) wb_Role1->ClearShortcutItem(wb_Cursor->ShortcutSlot);
  SendHall(kBuildCastle, IntToBytes(static_cast<uint32_t>(Castle.FId)));
}

void ClickResourceArea(const TOzm_ItemNpc& Area) {
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  if (!skill) return;
  const TPoint m = Mouse(), v = View();
  // Ore answers only on its ground, not on the empty corners of its picture.
  if (Area.FValue == TOzm_ItemNpc::kOre && (!SessionSlot(&TWorldState::wb_ItemNpcManager) || !SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(m.X + v.X, m.Y + v.Y)))
    return;
  if (!skill->WithinWorkReach(m.X, m.Y)) {
    AddNotice("距离太远，无法工作或授权");
    ResetCursorKind();
    return;
  }
  if (!skill->HasEnoughEnergy()) {
    AddNotice("(精力不足)无法工作");
    ResetCursorKind();
    return;
  }
  const uint16_t areaId = static_cast<uint16_t>(Area.FId);
  const uint8_t kind = CursorKind();
  const bool owner = Area.FOwnerId == OwnRoleId();
  if (skill->FWorkArea == areaId) {
    if (kind != 0 && skill->ToolFitsAreaType(Area.FValue)) skill->SetActionKind(0);
  } else if (!owner) {
    AddNotice("你无法在此资源区工作");
    return;
  }
  if (owner) {
    if (kind == 0) {
      if (Area.FValue == TOzm_ItemNpc::kCrops) {
        skill->StartAutoWork(TOzm_ItemNpc::kCrops, areaId, 0, 0, 0);
      } else if (Area.FValue == TOzm_ItemNpc::kFish) {
        return;
      } else if (!skill->FRequestPending) {
        // Timber and ore: the owner is asked who may work here.
        if (wb_CommandState) wb_CommandState->FPendingTarget = Area.FId;
        if (wb_MsgSender) SendWorkCode07(*wb_MsgSender, WordToBytes(areaId));
      }
    } else {
      if (Area.FValue == TOzm_ItemNpc::kCrops) return;
      if (skill->ToolFitsAreaType(Area.FValue)) skill->SetActionKind(0);
    }
  }
  if (!skill->FRunning) {
    // The tool's work goes on at each end of the cursor's timed action.
    if (kind == kWorkToolCursor) {
      UiGame().StampActionTimer();
      UiGame().SetActionTimerRunning(true);
    }
    const Twb_Role* role = wb_Role1;
    skill->StartAutoWork(Area.FValue, areaId, role ? role->FPendingToolTag : 0, role ? role->FPendingToolValue : 0,
                         role ? role->FPendingToolItem : 0);
  }
}

}  // namespace

void TOzm_ItemNpc::Click() {
  switch (FKind) {
    case kCampfire: ClickCampfire(*this); return;
    case kWishTree:
      if (CursorKind() == kWishPointer) SendHall(kWish, wb_CommandState ? wb_CommandState->FPendingText : std::string());
      return;
    case kSandCastle: ClickCastle(*this); return;
    case kResourceArea: ClickResourceArea(*this); return;
    default: return;
  }
}

void TOzm_ItemNpc::RequestPutFood() {
  if (FKind != kCampfire || FVariant != 255) return;  // food already on the fire
  if (FId == OwnRoleId())
    SendHall(kAskFood, IntToBytes(static_cast<uint32_t>(FId)));
  else
    AddNotice("不是自个儿的营火堆");
}
