// Talking to an NPC: what a click on it does by the cursor, the map and its code.
#include <algorithm>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/Commute.h"
#include "net/requests/FightRequests.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/FightStart.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapEvents.h"
#include "world/MapView.h"
#include "world/NPC.h"
#include "world/NpcLink.h"
#include "world/OwnRequests.h"
#include "world/PanelLink.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/SlotMachineLink.h"
#include "world/TalkWindowLink.h"
#include "world/session/GameEvents.h"

namespace {

// Compared with dx * dx + dy * dy, so no square root is needed: 160 * 160 = 25,600, and a click
// exactly 160 pixels away still counts as near.
constexpr int32_t kCraftReachSquared = 25'600;  // 160 pixels
const char* const kTooFar = "距离太远，无法合成物品";

// Within crafting reach: the own figure's screen point and the click point.
bool InCraftRange() {
  // Without an own figure or a menu handler there is nothing to measure, and the answer is "too
  // far".
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !wb_MenuHandler) return false;
  // The figure stands in map coordinates and the mouse in screen coordinates, so the view's origin
  // is taken off first. A figure at x 1000 under a view starting at 700 is drawn at 300; with the
  // mouse at 200, dx is 100.
  const int64_t dx = own->GetX() - (wb_MapView ? wb_MapView->FViewX : 0) - wb_MenuHandler->MouseX;
  const int64_t dy = own->GetY() - (wb_MapView ? wb_MapView->FViewY : 0) - wb_MenuHandler->MouseY;
  return dx * dx + dy * dy <= kCraftReachSquared;
}

// The arena's message of an NPC: 0x31 0xBA, the code, point A's x and y (16 bits each).
std::string ArenaMessage(int32_t Code, int32_t X, int32_t Y) {
  // Eight bytes in all, each value low byte first: code 55001 is 0xD6D9 and goes out as 0xD9 0xD6.
  // Only the low 16 bits of a value are kept.
  std::string m = {'\x31', '\xBA'};
  for (const int32_t v : {Code, X, Y}) {
    m += static_cast<char>(v & 0xFF);
    m += static_cast<char>((v >> 8) & 0xFF);
  }
  return m;
}

void Send(std::initializer_list<uint8_t> bytes) {
  if (wb_Commute) wb_Commute->SendMsg(std::string(bytes.begin(), bytes.end()));
}

// The byte of a map-17004 gate report by code; -1 for other codes.
int GateByte17004(int32_t code) {
  // The two tables are paired by index, so an entry added to one needs its partner in the other:
  // 60252 is the second code and gives 4.
  static constexpr int32_t kCodes[] = {60251, 60252, 60253, 60254, 60255, 60256, 60257};
  static constexpr uint8_t kBytes[] = {5, 4, 6, 3, 2, 7, 1};
  if (code == 60265) return 0;
  for (size_t i = 0; i < 7; ++i)
    if (kCodes[i] == code) return kBytes[i];
  return -1;
}

constexpr uint16_t kTokenItem = 63057;  // the slot machine's token

// The role carries at least one piece of the item in a held bag entry.
bool CarriesItem(uint16_t item) {
  if (!wb_Role1) return false;
  for (const TRoleBagSection* section : {&wb_Role1->FBag1, &wb_Role1->FBag2, &wb_Role1->FBag3, &wb_Role1->FBag4,
                                         &wb_Role1->FBag5})
    for (int32_t i = 0; i < std::min(section->Used, TRoleBagSection::kEntries); ++i) {
      const TRoleBagEntry& e = section->Entries[static_cast<size_t>(i)];
      // The top bit of the state is ignored and the rest decides: 0x94 becomes 20 and counts as
      // held, 0x90 becomes 16 and does not.
      const uint8_t state = e.State & 0x7F;
      if (e.Item == item && (state < 16 || state == 20 || state == 21)) return true;
    }
  return false;
}

bool GateMap(int32_t map) { return map == 17174 || map == 17175 || Within(map, 17316, 17333); }

}  // namespace

// The event object carries the answer back: a handler fills in its Name while the event is being
// raised, and it is read right after.
std::string NpcAccount() {
  TAccountNameAsked ask;
  RaiseGameEvent(ask);
  return ask.Name;
}

// Runs as a chain of checks on map and code, followed by a choice by cursor. Some branches return
// and end the click; the others fall through, so one click can send a gate message and still reach
// the map event or the attack below. A new branch has to decide which of the two it wants.
void Twb_NPC::DoSelect() {
  const std::string account = NpcAccount();
  // Tested before the time is stamped, so a click refused on a cart does not start the waiting
  // gap.
  if (wb_Role1 && wb_Role1->FRidingCart != 0) {
    WriteErrorLog(Format("Twb_NPC.DoSelect(wb_Role1.FGetOnCartID=%d)! account=%s", wb_Role1->FRidingCart,
                         account.c_str()));
    return;
  }
  if (wb_NowTime - FSelectTime < kSelectGap) {
    WriteErrorLog(Format("Twb_NPC.DoSelect(wb_NowTime=%u, FSelectTime=%u, wb_NPCGap=%u)! account=%s", wb_NowTime,
                         FSelectTime, kSelectGap, account.c_str()));
    return;
  }
  // Stamped for accepted clicks only: clicks refused for coming too soon do not lengthen the wait.
  FSelectTime = wb_NowTime;
  if (wb_TalkWindowOwner) wb_TalkWindowOwner->OpenTalk(FCode);

  const int32_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
  const int32_t code = FCode;
  // Map 8000's token changer and conference host answer with their windows alone.
  if (map == 8000 && code == 39003 && FKey == 200) {
    if (CarriesItem(kTokenItem)) OpenSlotPrizeChooser();
    else AddNotice("需有岚霄对对碰代币才能玩!");
    // Returning here keeps the click from also reaching the cursor handling and the map event.
    return;
  }
  if (map == 8000 && code == 39007 && FKey == 199) {
    OpenConferenceWindow(2, 251);  // the prize exchange; an open pop-up stays as it is
    return;
  }
  // An NPC in battle can still be joined at the four camp gates, marked as such.
  if (Within(code, 60028, 60063)) {
    // Out of battle all of 60028 to 60063 open the panel with 0. In battle only 60028 to 60031 do,
    // with 5, and the rest open nothing. In either case the click goes on to the cursor handling.
    if (FInBattle == 0)
      PanelAttackCampNpc(code, FAX, 0, FAY);
    else if (Within(code, 60028, 60031))
      PanelAttackCampNpc(code, FAX, 5, FAY);
  }
  // The arena's message waits in the panel for the event that sends it.
  if (Within(code, 55001, 55004) && PanelInArenaEventMap()) {
    if (wb_CommandState) wb_CommandState->FPendingText = ArenaMessage(code, FAX, FAY);
  }
  // Shared by the gate reports below. With no role loaded, the role's flag counts as clear and
  // only FShown decides.
  const bool gateOpen = FShown && (!wb_Role1 || wb_Role1->FGateFlag == 0);
  if (GateMap(map) && code == 60265 && gateOpen) Send({0xD1, 0x02, 0x03, 0x00});

  if ((code == 41073 || code == 41074) && map == 15195) PanelShuffleNpcs(2);
  if (code == 41231 && Within(map, 15462, 15468)) PanelShuffleNpcs(1);
  if (Within(code, 41262, 41268)) {
    if (!InCraftRange()) {
      AddNotice(kTooFar);
    } else {
      // The cursor goes back to 0 only once the reach test has passed; a click from too far away
      // leaves it as it was.
      if (wb_Cursor) wb_Cursor->SetKind(0);
      if (code == 41268) OpenEmptyListPopWindow(22);
      else OpenCraftRecipeWindow(code);
    }
    // Near or far, a crafting NPC ends here, so the cursor branches below never see codes 41262 to
    // 41268.
    return;
  }
  if ((Within(code, 60251, 60257) || code == 60265) && gateOpen) {
    // The enclosing test lets through just the eight codes GateByte17004 knows, so its -1 never
    // reaches the cast.
    if (map == 17004) Send({0xD1, 0x02, 0x01, static_cast<uint8_t>(GateByte17004(code))});
    else if (map == 17347 && code == 60265) Send({0xD1, 0x02, 0x04, 0x00});
  }
  static constexpr int32_t kGateCodes[] = {60797, 60799, 60802, 60803, 60804, 60806, 60820};
  // Paired by index with kGateCodes: 60802 is the third entry and sends 0x2B.
  static constexpr uint8_t kGate17347[] = {0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x32};
  for (size_t i = 0; i < 7; ++i)
    if (code == kGateCodes[i] && gateOpen) {
      // On the gate maps the byte is computed instead of looked up: 60797 gives 16 and 60820 gives
      // 39.
      if (GateMap(map)) Send({0xD1, 0x02, 0x03, static_cast<uint8_t>(code - 60781)});
      else if (map == 17347) Send({0xD1, 0x02, 0x04, kGate17347[i]});
    }

  const int32_t cursor = wb_Cursor ? wb_Cursor->Kind : 0;
  if (cursor == 0) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    // Inside a group whose id is not the own figure's, the click is only logged. Ungrouped, or in
    // a group under the own id, it goes on to the map's event, looked up by this NPC's key.
    if (own && own->FGroup && own->FGroup->FId != own->FId) {
      WriteLog(Format("Twb_NPC.DoSelect(wb_Cursor.Kind = %d)! account=%s", cursor, account.c_str()));
    } else if (wb_MapEvents) {
      wb_MapEvents->Happen(this, FKey);
    }
  } else if (cursor == 1 || cursor == 2) {
    // Leaves without a notice and before the cursor is reset, so the attack cursor stays in hand
    // for another target.
    if (!Within(GetSchool(), 10, 40)) return;
    if (wb_Cursor) wb_Cursor->Reset();
    if (code < 10000) {
      WriteErrorLog(Format("Twb_NPC.DoSelect(aid = %d)! account=%s", code, account.c_str()));
      return;
    }
    if (wb_ManManager && wb_ManManager->FOwnMan) wb_ManManager->FOwnMan->StopMoving();
    if (!wb_SceneState || !wb_FightStart) return;
    int32_t target = code;
    wb_SceneState->PrepareFight(target, 1, 1, 0, 0, 1);
    // Read only after PrepareFight has run, as the fields sent below describe the fight just
    // prepared.
    const TFightStartState::TBattleRequest& f = wb_FightStart->FRequest;
    if (wb_MsgSender)
      SendAttack(*wb_MsgSender, OwnFigureId(), target, 1, f.SecondFlag, f.TargetKind, f.Kind, f.StartValue,
                 f.AttackMode, f.MapNo, f.Tag, 0, FKey);
  } else if (cursor == 25) {
    // Unlike the plain click on codes 41262 to 41268, this cursor opens the recipe window for any
    // code that gets this far, under the same reach rule.
    if (!InCraftRange()) {
      WriteErrorLog(Format("Twb_NPC.DoSelect(wb_err0037 = %d)! account=%s", code, account.c_str()));
      AddNotice(kTooFar);
      return;
    }
    OpenCraftRecipeWindow(code);
  }
  if (FKey != 37 && map == 2800 && code == 41288 && Within(GetFigure(), 41379, 41390))
    OpenStatueItemPageOf(GetFigure());
}
