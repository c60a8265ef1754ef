#pragma once
// Fixed tables shared by several windows: the martial-arts schools with their codes,
// the books that items can be synthesised into, the books the exchange passes over,
// and the level bands.
#include <array>
#include <cstdint>
#include <string>

struct TSchoolEntry {
  uint8_t Code;
  const char* Name;
};

// Entries 1 .. 17 by school index (index 0 unused: code 0 is "no school").
extern const std::array<TSchoolEntry, 18> SchoolTable;

// 0 for code 0; else the index 1 .. 17 of the first entry with this code, 0 when none.
int SchoolIndex(int32_t code);
// The name of the school with this code, or "".
std::string SchoolName(int32_t code);
// The item number of the book this item can be synthesised into; 0 when none.
uint16_t GetSynthesisResult(uint16_t itemNo);
// The number of entries of the synthesis table.
int SynthesisEntryCount();
bool IsExchangeExcluded(uint16_t itemNo);
// 1 for levels 1..100, 2 for 101..200, 3 for 201..300, 4 for 301..400, else 0.
int GetLevelBand(int32_t level);
bool InRange1To9(int32_t value);
inline int WordToInt(uint16_t value) { return value; }
