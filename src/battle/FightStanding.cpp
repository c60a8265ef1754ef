// What the own unit does beside walking: the item it finds on the cell it arrives on,
// the work of every frame it stands (the view settles on it, its move marks are
// refreshed, it takes over the role's life and statuses, the panel comes back at a
// full gauge, the last selection and the continuous action are taken up again), and
// the end of the contests' timed pills and shoes.
#include <algorithm>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "net/Commute.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "world/Role.h"

namespace {

using fight_rules::In;
using fight_rules::Notice;
using fight_rules::OneOf;
using fight_rules::kConfusion;

constexpr int32_t kHeldItemsMost = 300;
constexpr uint32_t kZoneFollowMs = 3000;
constexpr uint8_t kAutoCommand = 11;
constexpr uint8_t kAutoSide = 3;

// The headquarters' tokens.
bool IsToken(int32_t Item) { return In(Item, 40421, 40425) || In(Item, 33731, 33733); }
// The companion items never picked up by walking onto them.
bool IsCompanionItem(int32_t Item) { return In(Item, 58027, 58030); }

bool IsZoneMapKind(uint8_t Kind, int32_t Map) {
  return OneOf(Kind, {5, 11, 13, 15}) || (Kind == 12 && In(Map, 9601, 9603));
}

void PickUp() { SendBattleAction(228, 0, 0); }

// The war field: the own squad entry takes the item when one of its six slots is free.
void OfferToSquad(int32_t Own, uint16_t Item, uint8_t Row, uint8_t Column, uint8_t Picture) {
  for (const TWarFieldSquadEntry& e : wb_WarFieldSquads) {
    if (e.MemberId != Own) continue;
    const bool free = std::any_of(e.Carried.begin(), e.Carried.end(), [](const auto& c) { return c.Item == 0; });
    if (free && wb_Commute) {
      const std::string m{static_cast<char>(209), 4, static_cast<char>(Item & 0xFF), static_cast<char>(Item >> 8),
                          static_cast<char>(Row), 0, static_cast<char>(Column), 0, static_cast<char>(Picture)};
      wb_Commute->SendMsg(m);
    }
    return;
  }
}

}  // namespace

void TDZ_Fight::PickUpGroundItem() {
  Human& o = FPlayers[0];
  const CellRd* cell = Cell(o.Y, o.X);
  if (!cell || cell->GroundItem == 0) return;
  const uint16_t g = cell->GroundItem;
  const uint8_t kind = FBattleKind;
  if (OneOf(kind, {23, 28, 31})) PickUp();
  if (OneOf(kind, {11, 13, 15}) && IsToken(g)) PickUp();
  if (kind == 19) OfferToSquad(o.Id, g, o.Y, o.X, cell->GroundPic);
  const Twb_Role* role = wb_Role1;
  if (kind == 5 && IsToken(g)) {
    if (FHqFinished != 0)
      Notice("胜败已定,无法捡拾虎符");
    else if (role && role->CountHeldItems(false) >= kHeldItemsMost)
      Notice("空间不足");
    else
      PickUp();
    return;
  }
  const bool ownRules = OneOf(kind, {11, 13, 15, 19, 23, 28, 31});
  const int32_t load = (role ? role->GetLoad() : 0) + GetItemRecord(g).Weight;
  const int32_t most = role ? role->GetMaxLoad() : 0;
  if (load <= most && !ownRules && !IsCompanionItem(g)) {
    PickUp();
    return;
  }
  if (ownRules) return;
  if (!IsCompanionItem(g) || (kind == 12 && In(FMapId, 9601, 9603))) Notice("负重不足,无法捡拾");
}

void TDZ_Fight::RunStandingWork() {
  Human& o = FPlayers[0];
  TableStructure& s = FCmdState;
  if (FFollowState == 1) {
    MarkActionArea(0, 0);
    MarkReachableCells(o.Y, o.X, o.Side, o.MoveRadius, 0);
    FFollowState = 2;
  }
  if (FFollowState == 0) {
    if (FStage != 6) {
      FMouseX = 400;
      FMouseY = 300;
    }
    ScrollViewTo(o.PixelX, o.PixelY);
    FFollowState = 1;
  }
  if (IsZoneMapKind(FBattleKind, FMapId) && FStage == 6 && FFollowDone == 0) {
    if (FEndTimer.ElapsedMs() < kZoneFollowMs)
      ScrollViewTo(o.PixelX, o.PixelY);
    else
      FFollowDone = 1;
  }
  if (FStatusChanged != 0) {
    FStatusChanged = 0;
    SyncOwnLifeFromRole();
    SyncOwnStatus();
  }
  const bool ready = IsActionReady();
  if (ready && s.Enabled == 0 && s.Selection[0] == 0 && FStage != 6 && FPanelHidden == 0) FPanelDirty = 1;
  if (o.GuardSlot >= 0 && o.GuardSlot < kUnits && FNpcs[o.GuardSlot].CharId == battle_npcs::kGuard) {
    FPanelDirty = 0;
    if (FAutoOn == 0 && FNpcs[o.GuardSlot].Action == 0) SendBattleAction(226, 0, 0);
  }
  if (!ready || s.Enabled == 0) return;
  if (s.ReselectLast != 0) {
    s.Level = s.SavedLevel;
    if (s.Level == 1) {
      s.HoverCommand = s.SavedCommand;
      RunSelectedCommand(true);
    } else {
      s.Selection[0] = s.SavedCommand;
      s.HoverEntry = s.SavedEntry;
      RunSelectedEntry();
    }
    MarkActionArea(0, 0);
  }
  if (FRepeatOn != 0) {
    const int32_t depth = std::clamp<int32_t>(FRepeatDepth, 1, 5);
    s.Level = static_cast<uint8_t>(depth);
    for (int32_t k = 0; k + 1 < depth; ++k) s.Selection[k] = FRepeatPath[k];
    if (depth == 1)
      s.HoverCommand = FRepeatPath[0];
    else
      s.HoverEntry = FRepeatPath[depth - 1];
    FCursorY = FRepeatY;
    FCursorX = FRepeatX;
    if (depth == 1)
      RunSelectedCommand(true);
    else
      RunSelectedEntry();
    MarkActionArea(3, 0);
    ActAtCursor();
  }
}

void TDZ_Fight::SyncOwnLifeFromRole() {
  if (OneOf(FBattleKind, {11, 13, 15, 19})) return;
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  Human& o = FPlayers[0];
  if (o.Life != role->FVitality) o.Life = role->FVitality;
  const int32_t p = role->FInnerForce;
  if (p < o.InnerPower) {
    o.InnerPower = p;
  } else if (o.HealTicks == 0 && p > o.InnerPower) {
    // The gain shows with the heal pulse; a rise during the pulse waits for its end.
    o.HealTicks = 1;
    o.InnerPower = p;
  }
}

void TDZ_Fight::SyncOwnStatus() {
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  Human& o = FPlayers[0];
  for (int32_t k = 1; k <= 27; ++k) {
    const int16_t v = role->FStatus[static_cast<size_t>(k)];
    if (o.Status[k] == v) continue;
    o.Status[k] = v;
    if (k != kConfusion || v == 0 || FAutoOn != 0) continue;
    if (!IsActionReady()) {
      // Handed over on a later frame, once the gauge is full.
      FStatusChanged = 1;
      continue;
    }
    o.SavedSide = o.Side;
    o.Side = kAutoSide;
    SendBattleAction(214, 0, 0);
    o.QueuedCommand = kAutoCommand;
    FAutoOn = 1;
    SendBattleAction(222, 0, 0);
    if (FCmdState.Selection[0] != 0) ResetCommandState();
    FinishAction(true);
  }
}

namespace {

struct TTimedItem {
  size_t Timer;
  const char* Name;
  bool Shoes;
};
constexpr TTimedItem kTimedItems[] = {{4, "狂暴丹", false}, {5, "铁甲丸", false}, {6, "不平衡慢跑鞋", true}};

// The own unit's move radius back from the shoes: its eminent-duel role's.
void RestoreEminentRadius(Human& O) {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  for (const auto& e : scene->FEminentRoles) {
    if (e.CharId != O.CharId) continue;
    if (!In(e.Role, 1, 23)) {
      WriteErrorLog(Format("battle kind 13: the shoes' wearer has hero class %d", e.Role));
      return;
    }
    O.MoveRadius = EminentHero(e.Role).MoveRadius;
    return;
  }
}

}  // namespace

void TDZ_Fight::EndTimedItems() {
  if (FBattleKind != 11 && FBattleKind != 13) return;
  const bool longer = FBattleKind == 13 && !In(FMapId, 9601, 9603);
  for (const TTimedItem& t : kTimedItems) {
    std::unique_ptr<TGTime>& timer = FTimers[t.Timer];
    if (!timer) continue;
    const uint32_t limit = !longer ? 30'000 : t.Shoes ? 120'000 : 60'000;
    if (timer->ElapsedMs() < limit) continue;
    Notice(timer->Caption + "使用" + t.Name + "结束");
    timer.reset();
    if (t.Shoes && FBattleKind == 13) RestoreEminentRadius(FPlayers[0]);
  }
}
