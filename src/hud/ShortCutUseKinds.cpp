// The short-cut slot's rules by item kind: hidden weapons, medicines, pills and battle
// consumables, and the kind-30 items. In battle most of them become the own unit's
// next command; outside battle they are used from the bag, after the checks of the
// pills whose effect the client tracks.
#include <initializer_list>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemUseChecks.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace shortcut_use {

namespace {




// The team sparring battles, in which neither the safe zone nor some medicines count
// as elsewhere.
bool IsTeamSparring(const TDZ_Fight& F) { return F.FBattleKind == 12 && F.FSubId >= 9601 && F.FSubId <= 9603; }

// The own unit may be given an item command now.
bool MayChooseItem(const TDZ_Fight& F) { return F.FSecondMode != 6 && F.IsActionReady() && F.FCommandOpen != 0; }

// Found: release the slot and use the entry; gone: reset the slot.
void UseOrReset(const TUse& U) {
  int32_t section = 0, pos = 0;
  if (!FindReleaseOrReset(U, section, pos)) return;
  wb_Role1->UseBagItem(section, pos, 0);
}

void UseHiddenWeapon(const TUse& U) {
  TDZ_Fight* f = Fight();
  if (f) {
    const uint8_t k = f->FBattleKind;
    const bool zoned = k == 5 || k == 11 || k == 13 || k == 15 || IsTeamSparring(*f);
    if (zoned && f->FOwnPosition >= 90) {
      Notice("安全区内无法使用暗器");
      return;
    }
  }
  if (!f || !f->IsActionReady() || f->FCommandOpen == 0) return;
  if (OneOf(U.Item, {16013, 16016, 16017, 16020, 16050, 16051})) return;
  int32_t section = 0, pos = 0;
  if (!FindReleaseOrReset(U, section, pos)) return;
  f->SelectItemCommand(U.Item, U.Value, U.Tag);
}

// Battle-only items (kind 38): used in a battle that allows them, reported to it.
void UseBattleOnlyItem(const TUse& U) {
  TDZ_Fight* f = Fight();
  if (!f || f->FSecondMode == 6 || OneOf(f->FBattleKind, {6, 9, 18, 32}) || !f->IsActionReady() ||
      f->FCommandOpen == 0)
    return;
  int32_t section = 0, pos = 0;
  if (!FindReleaseOrReset(U, section, pos)) return;
  wb_Role1->UseBagItem(section, pos, 0);
  f->NoteSummonItem(U.Item);
}

void UseInBattle(const TUse& U, TDZ_Fight& F) {
  const uint16_t I = U.Item;
  Twb_Role& role = *wb_Role1;
  if (OneOf(I, {28165, 28176, 28201, 28275, 48025, 63555}) || In(I, 28185, 28196) || In(I, 28351, 28353)) {
    Notice("战斗中不能使用此物品");
    return;
  }
  if (const TTimedPill* p = TimedPill(I)) {
    if (I == 28202 && OneOf(F.FBattleKind, {6, 10, 32})) {
      Notice("此类战役，不能使用此物品");
      return;
    }
    if (PillTimerRuns(*p)) {
      Notice(p->Running);
      return;
    }
    if (p->SceneFlag) {
      const uint16_t map = OwnMapNo();
      if (map < 13000 || map > 13185) {
        Notice(p->WrongScene);
        return;
      }
      AddNotice("", 0);
      role.*(p->SceneFlag) = 1;
    }
  }
  if (I == 28252 && role.FVitality < 10000) {
    Notice("你的血量太低了, 先治疗一下吧!");
    return;
  }
  if (I == 28253 && role.FInnerForce < role.FInnerForceMax / 2) {
    Notice("你的内力太少了, 先补充一下吧!");
    return;
  }
  if ((I == 28252 || I == 28253) && OneOf(F.FBattleKind, {6, 10, 11, 13, 14, 15, 18, 32})) {
    const uint8_t k = F.FBattleKind;
    Notice(k == 6 || k == 18 ? "武林大会,无法食用此丹药"
           : k == 10         ? "门派比武,无法食用此丹药"
           : k == 32         ? "模拟比武,无法食用此丹药"
                             : "名门之战,无法食用此丹药");
    return;
  }
  if (!MayChooseItem(F)) return;
  const uint16_t map = OwnMapNo();
  if (In(map, 1741, 1743) || map == 1750 || map == 1751) {
    // The arenas hand out their own items: the bar forgets the item on every page.
    F.SelectItemCommand(I, U.Value, U.Tag);
    role.RemoveShortcutsOfItem(I, 1);
    return;
  }
  int32_t section = 0, pos = 0;
  if (!FindReleaseOrReset(U, section, pos)) return;
  F.SelectItemCommand(I, U.Value, U.Tag);
  role.DeleteBagEntry(section, pos);
}

void UseInPeace(const TUse& U) {
  if (PassConsumableChecks(U.Item, U.Value, U.Tag, true)) UseOrReset(U);
}

void UseMedicine(const TUse& U, uint8_t K) {
  TDZ_Fight* f = Fight();
  if (K >= 18 && K <= 21 && f && IsTeamSparring(*f)) {
    Notice("团体切磋模式不可使用");
    return;
  }
  if (f && (K == 18 || K == 19 || K == 20 || K == 32)) {
    UseInBattle(U, *f);
    return;
  }
  if (K == 38) {
    UseBattleOnlyItem(U);
    return;
  }
  UseInPeace(U);
}

// True when the default rule follows (a slot given up before it leaves it nothing to
// use).
bool UseKind30(const TUse& U) {
  const uint16_t I = U.Item;
  if (CanUseType30Item(I, U.Value, U.Tag)) {
    KindUse(U);
    return true;
  }
  TDZ_Fight* f = Fight();
  if (f && (In(I, 58027, 58031) || I == 58179)) {
    if (!f->IsActionReady() || f->FItemLock == 1) return false;
    // The bar ignores the item without a word when the art requirement fails.
    if (I == 58179 && !MeetsArtRequirementForBattleItem()) return false;
    if (f->FBattleKind == 5 && IsInHeadquartersSafeZone()) {
      Notice("安全区内无法使用蛊雷");
      return false;
    }
    f->SelectItemCommand(I, U.Value, U.Tag);
    MarkSlotPending(U);
    return false;
  }
  if (I == 58424) {
    if (wb_MapCtrl) {
      const int32_t x = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, y = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
      wb_MapCtrl->AddFireworks(x, y, 2, 2);
      wb_MapCtrl->StartCelebration();
    }
  }
  if (In(I, 58372, 58383)) {
    int32_t section = 0, pos = 0;
    if (FindReleaseOrReset(U, section, pos)) {
      const Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill);
      if (skills && skills->FRunningItem != 0 && wb_OKCancelForm) {
        wb_OKCancelForm->Confirm(pos, skills->FRunningItemName + " 使用中" + "确定要使用吗?", [](bool Ok, int32_t Pos) {
          if (Ok && wb_Role1) wb_Role1->UseBagItem(3, Pos, 0);
        });
      } else {
        wb_Role1->UseBagItem(3, pos, 0);
      }
    }
  }
  return true;
}

}  // namespace

void MarkSlotPending(const TUse& U) {
  if (wb_Cursor) wb_Cursor->ShortcutSlot = static_cast<uint8_t>(U.Slot);
}

bool UseByItemKind(const TUse& U, uint8_t K) {
  if (K == 6) {
    UseHiddenWeapon(U);
    return false;
  }
  if ((K >= 18 && K <= 24) || K == 27 || K == 32 || K == 33 || K == 38) {
    UseMedicine(U, K);
    return false;
  }
  if (K == 30) return UseKind30(U);
  return true;
}

}  // namespace shortcut_use
