#pragma once
// The global NPC table: every non-player character that can appear, sorted by id.
// Loaded once at start-up from "Dat\Npc3.Dat" and its sequel "Dat\Npc4.Dat", whose
// records are merged into the first table.
#include <array>
#include <cstdint>
#include <string>

#include "engine/tables/NpcRecord.h"

inline constexpr int NpcTableSize = 10001;  // indices 0 .. 10,000

// Index 0 holds the first record of "Dat\Npc3.Dat" and is never an NPC.
extern std::array<NpcRecord, NpcTableSize> NpcTable;
extern uint16_t NpcCount;
// "Dat\Npc4.Dat" as loaded, for the merge.
extern std::array<NpcRecord, NpcTableSize> NpcTable2;
extern uint16_t NpcCount2;
// NPC id -> index in NpcTable; 0 for ids that no record carries.
extern std::array<uint16_t, 65536> NpcIndexMap;

// Mode 0: both files, unscrambled and merged (the start-up call); 1: "Dat\Npc3.Dat"
// alone into NpcTable; 2: "Dat\Npc4.Dat" alone into NpcTable2, each name losing its
// first byte. Files are looked up in the data folder, then in the current folder.
void LoadNpcTable(uint8_t mode);
void LoadNpcTableFrom(const std::string& dataFolder, uint8_t mode);
void BuildNpcIndex();
// Index of the record with this id in NpcTable; 0 when none.
int FindNpcRecord(uint16_t id);

// Merges NpcTable2 into NpcTable: a record whose id is present overwrites the first
// record of that id, others are inserted before the first larger id or appended.
// With a sorted NpcTable this runs in O(n log n); otherwise it walks as the reference.
void MergeNpcTables();
// The reference walk, record by record from index 1 (quadratic).
void MergeNpcTablesWalk();
