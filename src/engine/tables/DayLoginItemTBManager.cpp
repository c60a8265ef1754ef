/*
 * Loads the daily-login records into a vector and answers a day with its first matching record by
 * linear scan; the highest day is worked out once per load.
 */
#include "engine/tables/DayLoginItemTBManager.h"

#include <algorithm>

#include "engine/tables/CountedFile.h"
#include "engine/util/LocalMessage.h"
#include "platform/Files.h"

TDayLoginItemTBManager* wb_DayLoginItemTB = nullptr;

bool TDayLoginItemTBManager::Load(const std::string& path) {
  if (!FileExists(path)) {
    ShowLocalMessage("DayLoginItem.Dat Not Found");
    return false;
  }
  // A local vector takes the read, so a failed one leaves DayRecords and FMaxDay alone.
  std::vector<DayLoginRecord> records;
  if (!ReadCountedFile(path, records)) return false;
  DayRecords = std::move(records);
  FMaxDay = 0;
  for (const DayLoginRecord& r : DayRecords)
    if (r.Day > FMaxDay) FMaxDay = r.Day;
  return true;
}

const DayLoginRecord* TDayLoginItemTBManager::Find(int32_t day) const {
  if (day == 0) return nullptr;
  for (const DayLoginRecord& r : DayRecords)
    if (r.Day == day) return &r;
  return nullptr;
}
