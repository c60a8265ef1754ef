// Doors, gates, ferries and guards: the map change effect and the game master's
// teleport box. Both leave the request pending until the map entry clears it; the
// tick asks again while the server stays silent.
#include <cstdlib>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "engine/util/WireBytes.h"
#include "net/requests/MallRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "platform/SysUtils.h"
#include "scene/Fep_Effect.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "scene/B_WeatherManager.h"

namespace {

template <size_t N>
bool OneOf(int32_t v, const int32_t (&list)[N]) {
  for (int32_t x : list)
    if (x == v) return true;
  return false;
}

// A result of 0 covers no own character, no player data and no organisation alike. ZoneOwner also
// answers 0 for a zone nobody holds, so a caller must rule out 0 before it compares the two.
uint16_t OwnOrgId(const Twb_Man* own) { return own && own->FPlayer ? own->FPlayer->FOrgId : 0; }

// Zones count from 1 and the slots from 0, so zone 9 reads slot 8. A zone outside 1..9, or a
// session with no organisation manager, counts as unowned.
uint16_t ZoneOwner(int32_t zone) {
  if (!SessionSlot(&TWorldState::wb_OrgManager) || zone < 1 || zone > 9) return 0;
  return SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[zone - 1].OrgId;
}

// "a-b-c": three decimal numbers 0..65535, nothing else.
bool ParseTriple(const std::string& text, int32_t (&out)[3]) {
  size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    // The first two numbers must end at a '-', while the third takes the rest of the text. So
    // "1-2" fails for want of the second dash, and "1-2-3-4" fails because the dash left in the
    // third part is not a digit. Five digits at most keep v at 99999 or below, well inside
    // int32_t, before the 65535 test.
    const size_t end = i < 2 ? text.find('-', at) : text.size();
    if (end == std::string::npos || end == at || end - at > 5) return false;
    int32_t v = 0;
    for (size_t k = at; k < end; ++k) {
      if (text[k] < '0' || text[k] > '9') return false;
      v = v * 10 + (text[k] - '0');
    }
    if (v > 65535) return false;
    out[i] = v;
    at = end + 1;
  }
  return true;
}

}  // namespace

// Decides which cell size RunChangeMap uses to turn a door's cell into a point. Maps 9360 to 9363
// are left out of the wide range on purpose of the two bounds, so they use the small cells.
bool Twb_SceneCtrl::IsWideCellMap(int32_t Map) {
  return Map == 1000 || Map == 2000 || Map == 3000 || Map == 4000 || Map == 5000 || Map == 6000 ||
         Map == 7000 || Map == 8000 || Within(Map, 9000, 9359) || Within(Map, 9364, 9999);
}

// Three kinds of answer: 0 for a map outside 9600..9799, 1..8 for a zone, and -1 for a number in
// that block that belongs to no zone. Each zone has two numbers per hundred block where the fold
// by 5 allows it: 9602 and 9607 both give 2, 9613 gives 8, while 9600 and 9614 give -1.
int32_t Twb_SceneCtrl::HeadquartersZone(int32_t Map) {
  if (Map / 100 != 96 && Map / 100 != 97) return 0;
  int32_t z = Map % 100;
  if (z > 5) z -= 5;
  return Within(z, 1, 8) ? z : -1;
}

// Works in a fixed order: refusals and rewriting of the target first, then either a step within
// the same map or a pending request to the server. In a group just the leader gets through, and
// the leader's branches send the formation messages as well.
void Twb_SceneCtrl::RunChangeMap(const TFep_Effect& E) {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const bool grouped = own && own->FGroup;
  const bool leads = grouped && own->FGroupLead != 0;
  const int32_t ownMap = own ? own->GetMapNo() : FMapNo;
  if (grouped && !leads) return;
  if (FFightPending || FSceneKind == 2) return;

  int32_t target = static_cast<uint16_t>(E.FMap);
  static constexpr int32_t kPorterBarred[] = {9134, 9141, 10200, 10201};
  if (Within(target, 9116, 9124) || OneOf(target, kPorterBarred) || Within(target, 9801, 9825) ||
      Within(target, 10100, 10109) || Within(target, 10300, 10311) || Within(target, 10400, 10404)) {
    if (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->DismissPorterHere()) {
      if (wb_MsgSender) SendCancelPorter(*wb_MsgSender);
      AddNotice("此地不能雇用脚夫 脚夫功能已被取消", 0);
    }
  }
  // Inside a house the listed targets are directions, not destinations: they lead to the map
  // number just below or above the present one. On map 23011, target 23002 becomes 23012. This
  // must come before the tests below, which judge the map really entered.
  if (FInHouse) {
    static constexpr int32_t kDown[] = {23001, 23004, 23006, 23037, 24001, 24003, 24007, 24025};
    static constexpr int32_t kUp[] = {23002, 23038, 24002, 24026};
    if (OneOf(target, kDown)) target = ownMap - 1;
    else if (OneOf(target, kUp)) target = ownMap + 1;
  }
  if ((Within(target, 21000, 21009) || Within(target, 22000, 22006) || Within(target, 23001, 24500)) && grouped) {
    AddNotice("组队中,无法进入玩家的家", 0);
    return;
  }
  if (Within(target, 10600, 10609) || Within(target, 16001, 16100)) return;
  if (ownMap == 66 && target == 2885) {
    // The first reason that applies wins, so the player reads one notice even with both a pet and
    // a horse along.
    const char* refusal = nullptr;
    if (own && own->FPet) refusal = "宠物不能带上船";
    else if (wb_Role1 && wb_Role1->FMercenaryOut != 0) refusal = "佣兵不能带上船";
    else if (wb_Role1 && wb_Role1->IsEscorting()) refusal = "运镖不能上船";
    else if (own && own->FHorse) refusal = "带马不能上船";
    if (refusal) {
      AddNotice(refusal, 0);
      return;
    }
  }
  // A zone of -1 also counts as true here, so a headquarters number without a zone enters the
  // block and is dropped at once. Only 0 passes on as an ordinary map.
  if (const int32_t zone = HeadquartersZone(target)) {
    if (zone < 0) return;
    if (grouped) {
      AddNotice("组队不能进入", 0);
      return;
    }
    const uint16_t owner = ZoneOwner(zone);
    // An unowned zone is refused before the comparison; otherwise a player without an organisation
    // would match it, 0 against 0.
    if (owner == 0 || owner != OwnOrgId(own)) return;
  }
  FFortMap = static_cast<uint32_t>(target);
  if (target >= 0 && target <= 0xFFFF) ApplyWeatherOnMapChange(static_cast<uint16_t>(target));
  if (target % 2 == 1 && Within(target, 23000, 25000) && !scene_links::IsHouseMap(target)) return;

  const bool wide = IsWideCellMap(target);
  // The effect names a cell, but the requests need a point, so the centre of the cell is taken: FX
  // 10 becomes 504 on a wide map and 210 on the others.
  const int32_t x = wide ? E.FX * 48 + 24 : E.FX * 20 + 10;
  const int32_t y = wide ? E.FY * 48 + 24 : E.FY * 20 + 10;
  if (FSceneWaiting) return;  // one request at a time: a second door does nothing

  // A door to the same map brings no map entry, so FSceneWaiting stays untouched and the character
  // and the view are moved here directly. Setting the flag in this branch would block later doors.
  if (target == ownMap) {
    if (wb_MsgSender) {
      SendSceneEvent(*wb_MsgSender, 3);
      if (SendWalk(*wb_MsgSender, x, y, E.FDir)) scene_links::CancelWalkReport();
    }
    if (own) own->PlaceAt(x, y, E.FDir);
    if (wb_MapCtrl) wb_MapCtrl->FollowPoint(x, y);
    if (leads) own->FGroup->SendFormationWalk(x, y, E.FDir);
    return;
  }
  const bool sameArea = IsSameRegion(target, ownMap);
  // The horse is looked after only when the region changes. The range test on target guards the
  // cast to 16 bits.
  if (!sameArea) {
    // A horse that follows must go to the stable before a map that refuses horses.
    if (wb_Role1 && target >= 0 && target <= 0xFFFF && wb_Role1->HorseMustBeStabled(static_cast<uint16_t>(target)) &&
        own && own->FHorse) {
      if (own->FRiding && wb_MsgSender) SendHorseCommand(*wb_MsgSender, 2);
      AddNotice("马匹寄放至马厩", 0);
      if (wb_MsgSender) SendHorseCode04(*wb_MsgSender);
    } else if (wb_ManManager) {
      // Any other far map: the horse that follows comes along.
      wb_ManManager->KeepOwnHorse();
    }
  }
  if (wb_MsgSender) SendNpcTalkClose(*wb_MsgSender, 2);
  // The refusals all lie above this line, so a refused door leaves no pending state behind. The
  // fields keep the same point and direction that the request below carries.
  FSceneWaiting = 1;
  FPendingMap = static_cast<uint16_t>(target);
  FPendingX = static_cast<int16_t>(x);
  FPendingY = static_cast<uint16_t>(y);
  FPendingDir = E.FDir;
  FChangeRequestTime = wb_NowTime;
  if (own) own->StopMoving();
  // Within one region the change goes out as SendRechangeScene with SendFormationMove; to another
  // region it goes out as SendChangeScene with SendFormationMove2. The two pairs must not be
  // mixed.
  if (sameArea) {
    WriteLog(Format("Twb_SceneCtrl.RunEffect(ChangeScene)! map=%d, account=%s", static_cast<int>(target),
                    scene_links::AccountName().c_str()));
    if (wb_MsgSender) SendRechangeScene(*wb_MsgSender, target, x, y, E.FDir);
    if (leads) own->FGroup->SendFormationMove(target, x, y, E.FDir);
    return;
  }
  scene_links::SendChangeScene(x, y, E.FDir, target);
  if (leads) own->FGroup->SendFormationMove2(target, x, y, E.FDir);
  // The sea headquarters' owners are told when they board; a player without an
  // organisation owns nothing, even while the base has no owner.
  if (ownMap == 66 && target == 2885) {
    const uint16_t org = OwnOrgId(own);
    if (org != 0 && ZoneOwner(9) == org && wb_MsgSender) SendSeaBaseMsg(*wb_MsgSender, 4, std::string());
  }
}

// The text is map, x and y. Unlike a door's cell, x and y are used as points without conversion:
// "1100-500-620" asks for map 1100 at (500, 620). Text that does not parse, or a request already
// waiting, changes nothing.
void Twb_SceneCtrl::OnTeleportInput(bool Accepted, const std::string& Text) {
  if (!Accepted) return;
  int32_t v[3] = {};
  if (!ParseTriple(Text, v)) return;
  if (FSceneWaiting) return;
  FPendingMap = static_cast<uint16_t>(v[0]);
  FPendingX = static_cast<int16_t>(v[1]);
  FPendingY = static_cast<uint16_t>(v[2]);
  // The message holds just the three numbers, so the direction is fixed here for the pending
  // entry.
  FPendingDir = 4;
  FChangeRequestTime = wb_NowTime;
  if (wb_MsgSender)
    SendRawMsg(*wb_MsgSender, std::string("\x9B\x39", 2) + WordToBytes(v[0]) +
               WordToBytes(v[1]) + WordToBytes(v[2]));
  FSceneWaiting = 1;
}
