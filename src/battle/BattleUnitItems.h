#pragma once
// What the server's item messages change in a running battle's units (item marks,
// status flags, effect numbers) and the worn firearm or kite the server replaces once
// it is used up. The message handlers cut the records; these apply them.
#include <cstdint>
#include <span>

// One effect record of a unit: its effect kind, the unit's id and the value. Ids above
// 99,999,999 are NPC units.
struct TUnitEffectRecord {
  uint8_t Kind = 0;
  int32_t UnitId = 0;
  int32_t Value = 0;
};

// An equipment piece as the replacement messages carry it.
struct TWornPiece {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

// The item mark of the first player unit in use with this id (value 2 counts as 0);
// refused with a notice in the contest battles.
void SyncBattleUnitMark(int32_t Id, uint8_t Value);
// Status flag Index (21 .. 27 from the state messages) of the first player unit in use
// with this id: 1 when Value is 1, else 0.
void SyncBattleUnitFlag(int32_t Id, uint8_t Value, uint8_t Index);
// Every player unit's mark 1 becomes 2; refused with a notice in the contest battles.
void AgeBattleUnitMarks();
// The effect numbers of the records' units; records of units not in the battle change
// nothing. Nothing happens without a battle.
void HandleItemMessage189(std::span<const TUnitEffectRecord> Records);
// The firearm in hand (slot 6) was used up: the old piece leaves, the new one (item 0:
// none, "火枪已损坏") takes the slot. Only in battle.
void OnFirearmReplaced(const TWornPiece& Old, const TWornPiece& New);
// The same for the kite of slot 3, in battle or not; the old piece is what the slot
// holds.
void OnKiteReplaced(const TWornPiece& New);
