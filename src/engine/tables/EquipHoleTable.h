#pragma once
// The game's own table of equipment holes, "Dat\EquipHoles.dat": per equipment item
// its hole class (or stone kind) and hole limit, and per equipment value the stone
// record the hole punches and stone removers read (hole count and one remover flag for
// each of the three removers). Layout, integers little-endian:
//   "EQH1"
//   u16 n, then n item rows   {u16 item, u8 class, u8 limit}
//   u16 m, then m stone rows  {u16 value, u8 holes, u8 remover1, u8 remover2, u8 remover3}
// A file that does not keep to it (wrong mark, cut short, more rows than the tables
// hold) leaves both tables empty, with a log line.
#include <cstdint>
#include <string>

inline constexpr int kEquipHoleItemRows = 4096;

// Parses a whole file's bytes into the item rows and the equipment-stone table
// (EquipStoneTable, from position 1). False, with both empty, when it is malformed.
bool ParseEquipHoles(const std::string& bytes, std::string& why);
// Reads "Dat\EquipHoles.dat" of a data folder; no file leaves both tables empty.
void LoadEquipHoles(const std::string& dataFolder);
// Empties both tables.
void ClearEquipHoles();
