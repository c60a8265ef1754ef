// Regions of maps, and the request of a change to the pending map: within the own
// map's region the near change, else the far one the stage sends.
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/NpcRequests.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

struct TRegionRange {
  int32_t Low, High, Group;
  bool OneEach;  // each map of the range a group of its own, from Group on
};

// Maps whose group is not their number div 100.
constexpr TRegionRange kRegions[] = {
    {8, 8, 28, false},         {1, 1, 101, false},        {3, 3, 101, false},        {15, 18, 102, true},
    {1234, 1235, 107, false},  {64, 64, 108, false},      {9001, 9005, 201, false},  {9006, 9010, 202, false},
    {9011, 9015, 203, false},  {9016, 9020, 204, false},  {9101, 9106, 211, true},   {9201, 9210, 217, false},
    {9211, 9211, 218, false},  {9212, 9219, 219, false},  {9501, 9517, 221, true},   {9111, 9113, 251, false},
    {9114, 9114, 252, false},  {9151, 9160, 351, true},   {9851, 9860, 451, true},   {4311, 4399, 46, false},
};

// The five groups of seven town maps, and the five fort groups.
constexpr int32_t kTownGroups[5][7] = {{20, 25, 26, 36, 37, 46, 47},
                                       {21, 27, 28, 38, 39, 48, 49},
                                       {22, 29, 30, 40, 41, 50, 51},
                                       {23, 31, 32, 42, 43, 52, 53},
                                       {24, 33, 34, 44, 45, 54, 55}};
constexpr int32_t kFortGroups[5][5] = {{9601, 9606, 9701, 0, 0},
                                       {9602, 9607, 9702, 0, 0},
                                       {9603, 9608, 9612, 9703, 9712},
                                       {9604, 9609, 9613, 9704, 9713},
                                       {9605, 9610, 9611, 9705, 9711}};

}  // namespace

int32_t Twb_SceneCtrl::GetRegionGroup(int32_t Map) {
  for (const TRegionRange& r : kRegions)
    if (Map >= r.Low && Map <= r.High) return r.OneEach ? r.Group + (Map - r.Low) : r.Group;
  for (int g = 0; g < 5; ++g)
    for (int32_t m : kTownGroups[g])
      if (m == Map) return 111 + g;
  for (int g = 0; g < 5; ++g)
    for (int32_t m : kFortGroups[g])
      if (m != 0 && m == Map) return 121 + g;
  return Map > 100 ? Map / 100 : 106;
}

void Twb_SceneCtrl::RechangeScene() {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const int32_t ownMap = own ? own->GetMapNo() : FMapNo;
  const bool same = IsSameRegion(FPendingMap, ownMap);
  WriteLog(Format(same ? "Twb_SceneCtrl.RechangeScene(ChangeScene)! map=%d, account=%s"
                       : "Twb_SceneCtrl.RechangeScene(Sd_ChangeScene)! map=%d, account=%s",
                  static_cast<int>(FPendingMap), scene_links::AccountName().c_str()));
  if (wb_MsgSender) SendNpcTalkClose(*wb_MsgSender, 2);
  FChangeRequestTime = wb_NowTime;
  if (own) own->StopMoving();
  if (same) {
    if (wb_MsgSender) SendRechangeScene(*wb_MsgSender, FPendingMap, FPendingX, FPendingY, FPendingDir);
  } else {
    scene_links::SendChangeScene(FPendingX, FPendingY, FPendingDir, FPendingMap);
  }
  // The members of a group the own character leads change map with it.
  if (own && own->FGroup && own->FGroupLead) {
    if (same)
      own->FGroup->SendFormationMove(FPendingMap, FPendingX, FPendingY, FPendingDir);
    else
      own->FGroup->SendFormationMove2(FPendingMap, FPendingX, FPendingY, FPendingDir);
  }
}
