#pragma once
// The daily-login gift table "dat\DayLoginItem.dat": which items the player gets on
// which consecutive login day.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tables/EffectRecord.h"

class TDayLoginItemTBManager {
 public:
  TDayLoginItemTBManager() = default;

  // Replaces the table with the file's records and answers true; a missing file
  // shows "DayLoginItem.Dat Not Found" and answers false, a damaged one is logged
  // and answers false; either way the table stays as it was.
  bool Load(const std::string& path);
  // The first record of this day; nullptr for day 0 or a day not in the table.
  const DayLoginRecord* Find(int32_t day) const;
  int32_t MaxDay() const { return FMaxDay; }
  static void SplitU16(uint16_t value, uint8_t& low, uint8_t& high) {
    low = static_cast<uint8_t>(value & 0xFF);
    high = static_cast<uint8_t>(value >> 8);
  }

  std::vector<DayLoginRecord> DayRecords;

 private:
  int32_t FMaxDay = 0;
};

// The program's daily-login table, created and loaded by the main form.
extern TDayLoginItemTBManager* wb_DayLoginItemTB;
