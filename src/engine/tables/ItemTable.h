#pragma once
// The global item table: every item's record, found from its item number. Filled
// once at start-up from "Dat\Item3.dat" and its sequel "Dat\Item4.dat" (stored with
// some fields scrambled), completed with three items of the client's own, and never
// written afterwards. Beside it: the suit-stone table (from "Dat\SuitStone.dat") and
// the equipment-stone table (filled by a server message).
#include <array>
#include <cstdint>
#include <string>

#include "engine/tables/ItemRecord.h"

inline constexpr int ItemTableSize = 30001;  // indices 0 .. 30,000
// The two files together may fill indices 0 .. 29,997, so that the three built-in
// records still fit.
inline constexpr int MaxItemFileRecords = ItemTableSize - 3;

// Index 0 holds the first record of the first file read and answers every item
// number that no record carries.
extern std::array<ItemRecord, ItemTableSize> ItemTable;
// Index of the last valid record.
extern uint16_t ItemCount;
// Item number -> record index; 0 for numbers that no record carries.
extern std::array<uint16_t, 65536> ItemIndexMap;

// Entries 1 .. SuitStoneCount in use (index 0 unused).
extern std::array<SuitStoneRecord, 101> SuitStoneTable;
extern uint16_t SuitStoneCount;
// Entries 1 .. EquipStoneCount in use (index 0 unused); read from the equipment hole
// table with the item table.
extern std::array<EquipStoneRecord, 501> EquipStoneTable;
extern uint16_t EquipStoneCount;

extern const std::array<std::string, 2> ItemFileNames;

// Fills ItemTable and ItemCount from the data folder's item files, appends the
// built-in records, loads the suit-stone table and clears the equipment-stone table.
void LoadItemTable();
// The same from another folder (client style, ending in "\").
void LoadItemTableFrom(const std::string& dataFolder);
// Fills ItemIndexMap from ItemTable.
void BuildItemIndex();

uint16_t GetItemRecordIndex(uint16_t itemNo);
// The record of an item number (record 0 for unknown numbers); its index in `index`.
const ItemRecord& GetItemRecord(uint16_t itemNo, int& index);
const ItemRecord& GetItemRecord(uint16_t itemNo);
// The weapon class of an item: its kind 1..5 as 11..15, any other kind 0.
int32_t WeaponClassOfItem(uint16_t itemNo);
// The name of a known item, empty for an unknown number.
std::string KnownItemName(uint16_t itemNo);
// The full-stack byte of a known item, 0 for an unknown number.
uint8_t ItemStackByte(uint16_t itemNo);
// The highest index whose record carries exactly this name; 0 when none.
int FindItemIndexByName(const std::string& name);
// 1-based position in SuitStoneTable of the first record of this stone; -1 when none.
int FindSuitStone(uint16_t stoneNo);
// 1-based position in EquipStoneTable of the first record with this key; -1 when none.
// The records come from the equipment hole table.
int FindEquipStoneEntry(int key);

// Special item kinds 1 .. 6 from fixed number lists; -1 for all other items.
int GetSpecialItemKind(uint16_t itemNo);
// Equipment class 1 .. 8 and its stone-hole limit; 0 and 0 for unlisted items.
int GetEquipHoleClass(uint16_t itemNo, int& holeLimit);
// 1 .. 4 for the four items of special kind 6; 0 otherwise.
int GetBonusItemOrder(uint16_t itemNo);
// An equipment item's hole class (or stone kind) and hole limit from the equipment
// hole table (engine/tables/EquipHoleTable.h); 0 and limit 0 for unlisted items.
uint8_t LookupItemExtra(uint16_t itemNo, int& limit);
bool HasItemExtra(uint16_t itemNo);
