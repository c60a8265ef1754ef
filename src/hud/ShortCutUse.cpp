// The short-cut slot's item use: gates, the shared steps and the plain item rules.
#include "hud/ShortCutUse.h"

#include <initializer_list>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemUseChecks.h"
#include "items/ListPopAsks.h"
#include "items/SectBook.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"

namespace shortcut_use {

namespace {

// Two closed blocks of eight figures each: 18 and 138 count, 19 and 137 do not.
bool IsMerchantFigure(uint8_t Figure) { return (Figure >= 11 && Figure <= 18) || (Figure >= 138 && Figure <= 145); }


// Gates 1 to 4: the ones that hold whatever the slot holds. True when the press goes on.
bool PassesSceneGates(uint16_t MapNo) {
  // A missing scene state does not block the press. Kind 3 ends it without a word, as do the
  // battle's item block and the open shark race menu below.
  if (wb_SceneState && wb_SceneState->FSceneKind == 3) return false;
  if (TDZ_Fight* fight = Fight()) {
    if (fight->FItemUseBlocked != 0) return false;
    // UseClayFigure stores the used figure's item number here, for example 58603, so the test is
    // for nonzero. While it is set, every item press in the battle is refused, not just a second
    // figure.
    if (fight->FClayFigureCount != 0) {
      Notice("绝学泥偶效用仍在,不得使用此指令");
      return false;
    }
  }
  if (SharkRaceMenuShown()) return false;
  // The map number comes from the scene state and is 0 without one, which is in neither list. The
  // item gates below ask the own figure for its map instead.
  if (OneOf(MapNo, {1741, 1742, 1743, 6457})) {
    Notice("特殊场景不能使用此指令");
    return false;
  }
  if (OneOf(MapNo, {1300, 2800, 3300, 8100}) && wb_Role1->FQuizFlag == 1) {
    Notice("「智力大挑战活动尚未结束」");
    return false;
  }
  return true;
}

// Asked only for merchant figures, and before the silent refusals in PassesItemGates. A merchant
// pressing 56001 therefore gets the notice, while anyone else gets no reaction.
bool MerchantRefuses(uint16_t I) {
  return In(I, 35001, 35054) || In(I, 44001, 44400) || In(I, 45001, 45360) || In(I, 56001, 57999) ||
         In(I, 28285, 28310) || OneOf(I, {40787, 58494, 58495, 63554, 63576});
}

// Gates 6 to 20. True when the item's rule may run.
bool PassesItemGates(const TUse& U) {
  // The gates run in a fixed order and the first refusal ends the press, so at most one notice
  // appears. wb_Role1 is used without a test because UseShortcutSlot has already made it.
  const uint16_t I = U.Item;
  const Twb_Man* own = OwnMan();
  if (!CanUseItem(I)) {
    Notice("使用条件不符");
    return false;
  }
  if (own && own->GetMapNo() == 1802) {
    Notice("狱中不能使用任何物品");
    return false;
  }
  if (IsMerchantFigure(wb_Role1->FBaseFigure) && MerchantRefuses(I)) {
    Notice("商人,不能使用此指令");
    return false;
  }
  if (In(I, 56001, 56999) || In(I, 57001, 57499) || In(I, 57701, 57860) || In(I, 33553, 33557) ||
      In(I, 33624, 33635))
    return false;
  // The limit itself still passes: a status word of 30 lets the press through, 31 refuses it.
  if (wb_Role1->FStatus[9] > 30) {
    Notice("昏迷状态下无法使用");
    return false;
  }
  if (wb_Commute && wb_Commute->FActivityFlag2 != 0 && OneOf(I, {37122, 37123, 37124, 37162, 37163})) return false;
  // These numbers are ignored only when both hold, a battle and a nonzero status word 10. Outside
  // battle the word does not matter here.
  if (OneOf(I, {28046, 28094, 28095, 28143, 28172, 58084, 58085}) && Fight() && wb_Role1->FStatus[10] != 0)
    return false;
  const bool inParty = own && own->FGroup != nullptr;
  // Only a party member who does not lead is refused. A character without a group passes, since
  // inParty is false.
  if ((I == 48013 || I == 48014) && inParty && own->FGroupLead == 0) {
    Notice("队员无法使用此物品");
    return false;
  }
  // 255 stands for no pending slot. It is set before any item rule runs, because a rule may then
  // call MarkSlotPending; clearing it later would wipe that mark. A press refused by a gate above
  // leaves an earlier mark in place.
  if (wb_Cursor) wb_Cursor->ShortcutSlot = 255;
  if (OneOf(I, {58518, 58519, 58520, 58522})) return false;
  // Passing here is not final for all of them: 28055, 28056, 28267, 28268 and 28331 meet further
  // battle-kind tests in UseBattleModeItem.
  if (OneOf(I, {28055, 28056, 28168, 28173, 28205, 28267, 28268, 28331, 48016})) {
    if (own && (own->GetMapNo() == 1744 || own->GetMapNo() == 1755)) {
      Notice("特殊场景,不能使用此物品");
      return false;
    }
    if (Fight() && IsSpecialBattle()) {
      Notice("特殊战役不能使用此物品");
      return false;
    }
  }
  // 45307 lies between the two ranges and is no work tool here. Work and special tools do not
  // overlap, so the choice below asks exactly one skill test for each number.
  const bool workTool = In(I, 45201, 45306) || In(I, 45308, 45358);
  const bool specialTool = In(I, 45401, 45440);
  if (workTool || specialTool) {
    if (inParty) {
      Notice("组队中 不能工作");
      return false;
    }
    if (workTool ? !Twix_HighLevelSkill::HasSkillForToolItem(I) : !Twix_HighLevelSkill::HasSkillForSpecialTool(I)) {
      Notice("无此进阶技能 无法使用此工具");
      return false;
    }
  }
  if (PrivilegeItemLocked(I)) {
    Notice("使用条件不符");
    return false;
  }
  // Catches what the silent ranges above leave of this block, such as 57600, again without a
  // notice. The gates in between can still give their own notice for such a number first.
  return !In(I, 56001, 57999);
}

bool OwnIsMerchant() { return Twb_SceneCtrl::OwnIsMerchant(); }

// The equipped weapon's key matches the first or second attribute-weapon record.
bool WearsAttributeWeapon() {
  // A key of 0 never matches, so an empty key cannot pass by equalling an empty record. Fewer than
  // two records are fine, as the loop also stops at the list's size.
  const uint32_t key = list_pop::EquippedWeaponId();
  const std::vector<TUiWeaponRecord> records = list_pop::WeaponAttributeRecords();
  for (size_t i = 0; i < records.size() && i < 2; ++i)
    if (key != 0 && records[i].Id == key) return true;
  return false;
}

// These numbers count as handled: UsePlainItem returns true for them, which keeps the press from
// reaching the rule of the item's kind. Slot and bag entry stay as they are.
bool DoesNothing(uint16_t I) {
  return OneOf(I, {23045, 23046, 31132, 31134, 40331, 40333, 40515, 40840, 48024, 48028, 48034, 48037, 48041, 58414,
                   58636, 63064, 63553, 63575}) ||
         In(I, 28206, 28215) || In(I, 48030, 48032) || In(I, 58536, 58538);
}

bool IsStandardUse(uint16_t I) {
  return OneOf(I, {28062, 28269, 28273, 28276, 28277, 28388, 31082, 33035, 35053, 37113, 37132, 37133, 37134, 37135,
                   40295, 40332, 40781, 44087, 48008, 48040, 48042, 48043, 58241, 58242, 58589, 58637, 63010, 63538,
                   63561, 63562}) ||
         In(I, 37117, 37121) || In(I, 58596, 58602);
}

bool IsSectBook(uint16_t I) { return OneOf(I, {33542, 33617, 33781, 64806, 64807}) || In(I, 58184, 58194); }

// The plain item rules. True when the item has one (it ran).
bool UsePlainItem(const TUse& U) {
  // True means the number is claimed, even if the press ended in a notice or in silence. Returning
  // false after a refusal would let the later families and UseByKind run on the same press.
  const uint16_t I = U.Item;
  if (DoesNothing(I)) return true;
  if (IsStandardUse(I)) {
    StandardUse(U);
    return true;
  }
  if (I == 63585) {
    if (Fight()) Notice("战斗中不能使用此物品");
    else StandardUse(U);
    return true;
  }
  if (I == 58593) {
    if (wb_Role1->FMerchantItemInUse == 1) Notice("已经在使用中...");
    else if (!OwnIsMerchant()) Notice("非商人不能用...");
    else StandardUse(U);
    return true;
  }
  if (I == 58641) {
    // The in-use flag is set only when StandardUse found the entry, so a press on a slot whose
    // entry is gone does not lock the item. 58593 above reads the same flag but does not set it.
    if (!OwnIsMerchant()) Notice("此角色无法使用...");
    else if (wb_Role1->FMerchantItemInUse == 1) Notice("已经在使用中...");
    else if (StandardUse(U)) wb_Role1->FMerchantItemInUse = 1;
    return true;
  }
  if (In(I, 58638, 58640) || OneOf(I, {58642, 63023, 63024, 63522, 63533, 63583, 63584})) {
    if (OwnIsMerchant()) Notice("此角色无法使用...");
    else StandardUse(U);
    return true;
  }
  if (I == 40825 || I == 40826) {
    const Twb_Man* own = OwnMan();
    if (!own || !own->FHorse) Notice("无马匹跟随");
    else StandardUse(U);
    return true;
  }
  if (In(I, 44048, 44050)) {
    // In battle the press is swallowed without a notice, and the weapon is not looked at.
    if (Fight()) return true;
    if (WearsAttributeWeapon()) StandardUse(U);
    else Notice("请先装备属性武器");
    return true;
  }
  if (OneOf(I, {37111, 37112, 37115})) {
    if (Fight()) return true;
    if (WearsAncientWeapon()) StandardUse(U);
    else Notice("请先装备上古武器");
    return true;
  }
  if (I == 28166 || In(I, 28178, 28184)) {
    if (Fight()) Notice("战斗中不能使用此物品");
    else UseByKind(U);
    return true;
  }
  if (I == 28169) {
    if (wb_Role1->FStatus[12] == 0) Notice("没有中生死符");
    else UseByKind(U);
    return true;
  }
  if (I == 28270) {
    if (!Fight()) Notice("非战斗中,无法使用");
    else UseByKind(U);
    return true;
  }
  if (I == 28172) {
    if (wb_Role1->FStatus[9] > 30) {
      Notice("昏迷中......");
      return true;
    }
    // The status words are cleared here only outside battle; in battle they stay untouched and
    // just the use by kind follows.
    if (!Fight()) {
      // The cleansing keeps word 17.
      for (size_t w = 0; w < wb_Role1->FStatus.size(); ++w)
        if (w != 17) wb_Role1->FStatus[w] = 0;
    }
    UseByKind(U);
    return true;
  }
  if (IsSectBook(I)) {
    UseSectBook(I);
    return true;
  }
  return false;
}

}  // namespace

// One of the first 20 ancient-weapon records has the equipped weapon's number and key.
bool WearsAncientWeapon() {
  // Number and key must both match the same record, so another weapon of the same number but with
  // a different key does not count. With no weapon equipped the number is 0 and nothing matches.
  const uint32_t key = list_pop::EquippedWeaponId();
  const uint16_t weapon = wb_Role1->FEquip[5].Item;
  const std::vector<TUiWeaponRecord> records = list_pop::SecondWeaponRecords();
  for (size_t i = 0; i < records.size() && i < 20; ++i)
    if (weapon != 0 && records[i].ItemNo == weapon && records[i].Id == key) return true;
  return false;
}

TDZ_Fight* Fight() { return wb_DZ_Fight; }
uint8_t BattleKind() { return wb_DZ_Fight ? wb_DZ_Fight->FBattleKind : 0; }

// FindReservedBagEntry takes the position before the section, the reverse of this function's own
// order. Both are int32_t references, so a swap would compile and silently exchange them.
bool FindEntry(const TUse& U, int32_t& Section, int32_t& Pos) {
  return wb_Role1->FindReservedBagEntry(U.Item, U.Value, U.Tag, Pos, Section);
}

void Notice(const char* Text) { AddNotice(Text, 0); }

uint16_t OwnMapNo() {
  const Twb_Man* own = OwnMan();
  return own ? own->GetMapNo() : 0;
}

// The section found is dropped; callers get only the position, and it means something only when
// the result is true.
bool FindReleaseOrEmpty(const TUse& U, int32_t& Pos) {
  int32_t section = 0;
  if (!FindEntry(U, section, Pos)) {
    EmptySlot(U);
    return false;
  }
  ReleaseSlot(U);
  return true;
}

bool FindReleaseOrReset(const TUse& U, int32_t& Section, int32_t& Pos) {
  if (!FindEntry(U, Section, Pos)) {
    ResetSlot(U);
    return false;
  }
  ReleaseSlot(U);
  return true;
}

// Call it after FindEntry, not before: the lookup is for a reserved entry, and releasing ends the
// reservation.
void ReleaseSlot(const TUse& U) { wb_Role1->ClearShortcutItem(U.Slot); }

void EmptySlot(const TUse& U) {
  TRoleItemBarSlot& slot = wb_Role1->FItemBar[static_cast<size_t>(U.Slot)];
  slot.Item = 0;
  slot.Value = 0;
  slot.Wear = 0;
  slot.Set = 0;
}

void ResetSlot(const TUse& U) { wb_Role1->ClearItemBarSlot(U.Slot); }

// Look up, release, then use, in that order. The result tells only whether the entry was found,
// not whether the use succeeded.
bool StandardUse(const TUse& U) {
  int32_t section = 0, pos = 0;
  if (!FindEntry(U, section, pos)) {
    EmptySlot(U);
    return false;
  }
  ReleaseSlot(U);
  wb_Role1->UseBagItem(section, pos, 0);
  return true;
}

// The section found is not passed on: UseBagItem gets 3 whatever FindEntry reported. With the
// entry gone the slot is reset and nothing is used.
void KindUse(const TUse& U) {
  int32_t section = 0, pos = 0;
  const bool found = FindEntry(U, section, pos);
  if (found) ReleaseSlot(U);
  else ResetSlot(U);
  if (found) wb_Role1->UseBagItem(3, pos, 0);
}

void ReleaseIfFound(const TUse& U) {
  int32_t section = 0, pos = 0;
  if (FindEntry(U, section, pos)) ReleaseSlot(U);
}

void UseByKind(const TUse& U) {
  // A number the item table does not hold has no kind to go by.
  if (GetItemRecordIndex(U.Item) == 0) return;
  const ItemRecord& record = GetItemRecord(U.Item);
  const uint8_t K = record.Kind;
  if (K == 25) {
    // More than 5000 must have passed since the cursor's start time; exactly 5000 does not read
    // the book. Either way the effect test at the end still follows.
    if (wb_Cursor && wb_NowTime - wb_Cursor->StartTime > 5000) wb_Role1->ReadBook(U.Item, U.Value, U.Tag);
  } else if (!UseByItemKind(U, K)) {
    return;
  }
  // Reached by books and by kinds for which UseByItemKind returned true. If a rule gave the slot
  // up earlier, KindUse finds no reserved entry and uses nothing a second time.
  if (record.UseEffectKind == 1) KindUse(U);
}

}  // namespace shortcut_use

void UseShortcutSlot(int Slot) {
  using namespace shortcut_use;
  // Establishes what the helpers rely on: a role exists and the slot indexes FItemBar. They do not
  // test either again.
  if (!wb_Role1 || Slot < 0 || Slot >= static_cast<int>(wb_Role1->FItemBar.size())) return;
  const uint16_t mapNo = wb_SceneState ? wb_SceneState->FMapNo : 0;
  if (!PassesSceneGates(mapNo)) return;
  const TRoleItemBarSlot& slot = wb_Role1->FItemBar[static_cast<size_t>(Slot)];
  // A copy, while slot refers to the live record. The rules clear that record and still need the
  // number, value and tag afterwards. The record's Wear is what TUse calls Tag.
  const TUse use{Slot, slot.Item, slot.Value, slot.Wear};
  if (use.Item == 0 || !PassesItemGates(use)) return;
  // The families are asked in this order and the first to return true ends the press, so a number
  // listed in two of them follows the earlier one.
  if (UsePlainItem(use) || UseEffectOrBattleItem(use) || UseWorkOrCraftItem(use) || UseTargetedOrDirectItem(use) ||
      UseConfirmedItem(use))
    return;
  UseByKind(use);
}
