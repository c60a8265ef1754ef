// Putting pieces on and taking them off: the player's changes with their rules, the
// requests, the local two-phase swap, and the server's answers and take-off commands.
#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/ItemsRequests.h"
#include "platform/SysUtils.h"
#include "world/CommandState.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Slots are numbered from 1 while FEquip starts at 0, so each access subtracts 1 and needs this
// check first.
bool ValidSlot(int slot) { return slot >= 1 && slot <= 9; }

bool AnyAttrWeaponEffect(const TFightState& fight) {
  return std::any_of(fight.FAttrWeaponEffects.begin(), fight.FAttrWeaponEffects.end(),
                     [](uint8_t f) { return f == 1; });
}

// Without a fight state this is false for every kind, so the rules tied to a kind of fight do not
// apply then.
bool FightOfKind(uint8_t kind) { return wb_FightState && wb_FightState->FBattleKind == kind; }

uint8_t CreateWeaponClass() { return wb_CommandState ? wb_CommandState->FCreateWeaponClass : 0; }

}  // namespace

void RecomputeEquipSums() {
  if (Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill)) {
    skill->SumEquipElementAttrs(0);
    skill->SumEquipSpecialAttrs();
  }
}

// The -1 for an item without record fails ValidSlot and equals no slot number, so callers need no
// separate test.
int GetItemEquipSlot(uint16_t Item) {
  if (GetItemRecordIndex(Item) == 0) return -1;
  return GetItemRecord(Item).EquipSlot;
}

// Swaps the pieces locally at once and marks both as pending: 18 on the worn piece, 2 on the one
// that went to the bag. ConfirmEquip and ConfirmUnequip later set these to 0, and
// TakeOffMarkedEquipment brings a refused piece back to the bag.
void Twb_Role::EquipFromBag(int Slot, int Section, int32_t Pos) {
  if (wb_NowTime - FEquipTime < kChangeSpacing) return;
  // The time is taken before the checks, so a refused attempt also starts the waiting time.
  FEquipTime = wb_NowTime;
  if (Section != 1 && Section != 2) return;
  if (!ValidSlot(Slot) || Pos < 0 || Pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("equip: no slot %d or bag entry %d", Slot, Pos));
    return;
  }
  TRoleBagSection& bag = Bag(Section);
  TRoleBagEntry& e = bag.Entries[static_cast<size_t>(Pos)];
  if (e.Item == 0) return;
  const uint16_t item = e.Item;
  const TFightState* fight = wb_FightState;
  // Only the low byte of Value is tested: 259 (0x0103) gives 3 and is refused, 260 gives 4 and
  // passes.
  if (item >= 14901 && item <= 14908 && (e.Value & 0xFF) < 4) {
    AddNotice("这把枪尚未装填子弹 无法装备", 0);
    return;
  }
  if (Section == 1 && fight && AnyAttrWeaponEffect(*fight)) {
    AddNotice("属性武器效果尚未结束,无法卸下此装备", 0);
    return;
  }
  if (fight && fight->FClayFigureCount != 0) {
    AddNotice("绝学泥偶效用仍在,不得使用此指令", 0);
    return;
  }
  // A piece in any pending or reserved state stays where it is. A price mark alone does not stop
  // it.
  if ((e.State & 0x7F) != 0) return;
  // Division by 1000 gives the weapon class of the item number: 14905 belongs to class 14.
  if (Slot == 6 && FightOfKind(9) && item / 1000 != CreateWeaponClass()) {
    AddNotice("自创武功时只能换同性质武器", 0);
    return;
  }
  const uint16_t map = CurrentMapNo();
  if (IsTournamentBannedItem(item) && (FightOfKind(6) || FightOfKind(18) || map == 64 || map == 1744)) {
    AddNotice("武林大会中无法使用此装备", 0);
    return;
  }
  if (FightOfKind(10) && (IsTournamentBannedItem(item) || IsBannedInSectContest(item))) {
    AddNotice("门派竞技中无法使用此装备", 0);
    return;
  }
  if (GetItemEquipSlot(item) != Slot) return;
  if (!MeetsItemRequirements(item)) {
    AddNotice("条件不足，无法装备", 0);
    return;
  }
  TRoleEquipSlot& slot = FEquip[static_cast<size_t>(Slot - 1)];
  // An occupied slot that still waits for its answer is not changed again, so at most one put-on
  // is pending per slot.
  if (slot.Item != 0 && slot.State == 18) return;

  if (wb_MsgSender) {
    // An occupied slot is given up before the new piece is asked for. Both requests go out before
    // the swap below, which overwrites the entry's Value and Wear.
    if (slot.Item != 0) SendUnequipSlot(*wb_MsgSender, Slot);
    SendEquipItem(*wb_MsgSender, Slot, item, e.Value, e.Wear);
  }
  // The copy is needed because the next line overwrites the slot, while the old piece still has to
  // go into the bag entry.
  const TRoleEquipSlot old = slot;
  slot = TRoleEquipSlot{item, e.Value, e.Wear, 18};
  e.Item = old.Item;
  e.Value = old.Value;
  e.Wear = old.Wear;
  e.Filled = 1;
  if (old.Item != 0) {
    // The old piece takes over the same bag entry, so the number of entries is unchanged. State 2
    // stays until ConfirmUnequip.
    e.State = 2;
  } else {
    // The slot was empty, so the entry has just received Item 0 and become a hole; only then do
    // the counters go down.
    e.State = 0;
    --bag.Count;
    --FBagCount;
  }
  // Slot 6 holds the weapon. The list is rebuilt after the swap so that it sees the new one.
  if (wb_FightState && Slot == 6) wb_FightState->RebuildCommandList();
}

void Twb_Role::UnequipSlot(int Slot) {
  if (!ValidSlot(Slot)) {
    WriteErrorLog(Format("unequip: no slot %d", Slot));
    return;
  }
  TRoleEquipSlot& slot = FEquip[static_cast<size_t>(Slot - 1)];
  const TFightState* fight = wb_FightState;
  if (IsAttributeWeapon(slot.Item) && fight && AnyAttrWeaponEffect(*fight)) {
    AddNotice("属性武器效果尚未结束,无法卸下此装备", 0);
    return;
  }
  if (fight && fight->FClayFigureCount != 0) {
    AddNotice("绝学泥偶效用仍在,不得使用此指令", 0);
    return;
  }
  if (slot.Item == 0 || slot.State == 18) return;
  if (FightOfKind(10) && IsContestSect(GetSectId()) && Slot != 6) {
    AddNotice("门派竞技中无法卸下此装备", 0);
    return;
  }
  // Class 18 is the exception: with it the weapon may be taken off during this kind of fight.
  if (Slot == 6 && FightOfKind(9) && CreateWeaponClass() != 18) {
    AddNotice("自创武功时不能卸下武器", 0);
    return;
  }
  // The bag takes the piece first: a piece it refuses would vanish from the client's
  // copy while the server still has it worn.
  if (!AddBagItem(slot.Item, slot.Value, 2, slot.Wear)) {
    WriteLog(Format("unequip: the bag cannot take item %d; it stays worn", slot.Item));
    return;
  }
  if (wb_MsgSender) SendUnequipSlot(*wb_MsgSender, Slot);
  // Item 0 is what marks a slot as empty; the other fields keep their old values until the next
  // piece is written.
  slot.Item = 0;
  if (wb_FightState && Slot == 6) wb_FightState->RebuildCommandList();
}

// The piece does not go to the bag: once the request is sent it is gone from the client's copy.
// The slot comes from the item's record, and a worn piece that differs in worth or is still
// pending is left alone.
bool Twb_Role::DiscardEquippedItem(uint16_t Item, uint16_t Value, uint8_t Wear) {
  const int own = GetItemEquipSlot(Item);
  if (!ValidSlot(own)) return false;
  TRoleEquipSlot& slot = FEquip[static_cast<size_t>(own - 1)];
  if (slot.Item != Item || slot.Value != Value || slot.Wear != Wear || slot.State == 18) return false;
  if (wb_MsgSender) SendUnequipSlot(*wb_MsgSender, own);
  slot.Item = 0;
  return true;
}

void Twb_Role::ConfirmEquip(int Slot, uint16_t Item, uint16_t Value, uint8_t Wear) {
  if (!ValidSlot(Slot)) {
    WriteErrorLog(Format("equip result: no slot %d", Slot));
    return;
  }
  TRoleEquipSlot& slot = FEquip[static_cast<size_t>(Slot - 1)];
  // An answer must match the worn piece in item, Value and Wear. One that belongs to another piece
  // changes nothing here, so it cannot confirm the wrong one.
  if (slot.Item == Item && slot.Value == Value && slot.Wear == Wear) {
    slot.State = 0;
    RecomputeEquipSums();
  }
  // A piece put on before it was activated carries the placeholder worth 1000; the
  // server's answer brings its activated value.
  const bool placeholder =
      slot.Value == 1000 || (slot.Value != 3 && (slot.Value & 3) * 256 + slot.Wear == 1000);
  if (slot.Item == Item && GetSpecialItemKind(Item) == 1 && placeholder) {
    slot.Value = Value;
    slot.Wear = Wear;
    slot.State = 0;
  }
}

void Twb_Role::ConfirmUnequip(int Slot) {
  if (!ValidSlot(Slot)) {
    WriteErrorLog(Format("take-off result: no slot %d", Slot));
    return;
  }
  // The pending mark of a take-off sits on the bag entry, not on the slot, so it is sought in the
  // bag by the slot the item belongs to.
  ClearSlotItemState(Slot, 2);
  RecomputeEquipSums();
}

void Twb_Role::TakeOffMarkedEquipment(uint16_t Item, uint16_t Value, uint8_t Wear) {
  for (TRoleEquipSlot& slot : FEquip) {
    // State 18 is part of the match, so a confirmed piece of the same worth stays worn.
    if (slot.State != 18 || slot.Item != Item || slot.Value != Value || slot.Wear != Wear) continue;
    // Emptied first: the pending slot itself would keep the bag from taking a piece of
    // special kind 1.
    slot = TRoleEquipSlot{};
    if (!AddBagItem(Item, Value, 0, Wear))
      WriteErrorLog(Format("equip refused: the bag cannot take item %d back", Item));
    return;
  }
}

void Twb_Role::PutOnSectContestItem(uint16_t Item, uint16_t Value, uint8_t Wear, int Slot) {
  if (Item == 0) return;
  if (!ValidSlot(Slot)) {
    WriteErrorLog(Format("contest piece: no slot %d", Slot));
    return;
  }
  // The slot is overwritten without a look at what it held, and the piece counts as confirmed at
  // once. The matching bag entry is then freed so that the piece is not held twice.
  FEquip[static_cast<size_t>(Slot - 1)] = TRoleEquipSlot{Item, Value, Wear, 0};
  RemoveBagItem(Item, Value, 0, Wear);
}

// Codes 10 to 13 stand for groups of pieces, and 21 to 29 for the single slots 1 to 9. No request
// is sent, since the command comes from the server.
void Twb_Role::ApplyServerTakeOff(uint8_t Code) {
  Twb_Man* own = OwnMan();
  // The slot's piece goes back to the bag as it is.
  const auto empty = [this](int slotNo) {
    TRoleEquipSlot& slot = FEquip[static_cast<size_t>(slotNo - 1)];
    const TRoleEquipSlot held = slot;
    // The slot is emptied before the bag is asked, because a slot left in state 18 would make
    // AddBagItem refuse a piece of special kind 1.
    slot = TRoleEquipSlot{};
    if (held.Item != 0 && !AddBagItem(held.Item, held.Value, 0, held.Wear))
      WriteErrorLog(Format("take-off command: the bag cannot take item %d", held.Item));
  };
  switch (Code) {
    case 10:
      for (int s = 1; s <= 9; ++s)
        if (s != 5 && s != 6 && FEquip[static_cast<size_t>(s - 1)].Item != 0) empty(s);
      if (own) own->ClearEquipLooks();
      return;
    case 11:
      RemoveSectContestItems();
      return;
    case 12:
      // Index 5 is slot 6. The worn weapon is moved to the bag first, so the removal below can
      // take it away together with those already there.
      if (IsSectWeapon(FEquip[5].Item)) {
        empty(6);
        if (own) own->ClearEquipLook(6);
      }
      RemoveSectWeapons();
      return;
    case 13:
      if (FEquip[5].Item != 0) empty(6);
      if (own) own->ClearEquipLook(6);
      return;
    default:
      break;
  }
  if (Code >= 21 && Code <= 29) {
    const int slotNo = Code - 20;
    empty(slotNo);
    // Only slots 1, 3 and 6 have their look cleared here; for code 26 that is slot 6.
    if (own && (slotNo == 1 || slotNo == 3 || slotNo == 6)) own->ClearEquipLook(static_cast<uint8_t>(slotNo));
  }
}

void Twb_Role::RemoveSectWeapons() {
  TRoleBagSection& bag = Bag(1);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (!IsSectWeapon(e.Item)) continue;
    const TRoleBagEntry held = e;
    // The shortcut is released only for a reserved entry, by the values in the copy and the
    // position, before the entry is reset.
    if ((held.State & 0x7F) == 20) ReleaseShortcutFor(held.Item, held.Value, i, held.Wear);
    e = TRoleBagEntry{};
    --bag.Count;
    --FBagCount;
  }
}

// Pieces in sections 1 and 2 and worn ones are erased alike; a worn piece is not returned to the
// bag.
void Twb_Role::RemoveSectContestItems() {
  for (int s : {2, 1}) {
    TRoleBagSection& bag = Bag(s);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (!IsSectContestItem(e.Item)) continue;
      e = TRoleBagEntry{};
      --bag.Count;
      --FBagCount;
    }
  }
  for (TRoleEquipSlot& slot : FEquip)
    if (IsSectContestItem(slot.Item)) slot = TRoleEquipSlot{};
}

// Clears one entry per call, the first match with section 1 before section 2, so one answer from
// the server settles one piece.
void Twb_Role::ClearSlotItemState(int Slot, uint8_t State) {
  for (int s : {1, 2}) {
    TRoleBagSection& bag = Bag(s);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // Comparing the item's own slot keeps pieces taken off other slots marked until their own
      // answers come.
      if (e.Item == 0 || (e.State & 0x7F) != State || GetItemEquipSlot(e.Item) != Slot) continue;
      e.State &= 0x80;
      return;
    }
  }
}
