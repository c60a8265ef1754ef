#pragma once
// The player record sheet a game master asks for (172 with first byte 1): the lines of
// the attributes view and the entry the monitor file gets while monitoring is on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

inline constexpr size_t kPlayerRecordSize = 5678;
inline constexpr const char* kMonitorFileName = "QOR_GM_monitor.txt";

struct TPlayerSheet {
  std::vector<std::string> Lines;
  // What the view counts for its scroll bar: the fixed lines, the extra lines and the
  // items present (not the number of Lines).
  int32_t LineCount = 0;
  // 12 lines are visible; the bar moves by this much for one line.
  int32_t ScrollStep = 222;
};

// One profession record (period, trade, level, proficiency; 8 bytes): its line, empty
// when the record names neither a period nor a trade.
std::string FormatTradeLine(std::string_view record);

// The sheet of a whole record (kPlayerRecordSize bytes).
TPlayerSheet BuildPlayerSheet(std::string_view record);

// The lines the monitor file gets for a record received at `now` (local time).
std::vector<std::string> BuildMonitorEntry(std::string_view record, TDateTime now);

// The monitor file in the program folder: emptied when the interval is 0, otherwise
// the record's entry appended. A file that cannot be written costs an error-log line.
void WriteMonitorFile(std::string_view record, int32_t intervalMinutes, TDateTime now);

// The sheet last received, as the attributes view shows it.
const TPlayerSheet& LastPlayerSheet();

class TDispatch;
// 172 with first byte 1.
void RegisterPlayerSheetHandler(TDispatch& d);
