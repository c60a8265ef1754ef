#pragma once
// The client's three logs for a test that reads them back. The logs start a new file
// when the day of the month changes; a test that happens to run across midnight would
// then count its error lines in a fresh file, so a test's logs keep the file they
// opened with.
#include "engine/util/FileLog.h"

inline void CreateTestLogs() {
  CreateLogs();
  for (TFileLog* log : {wb_ErrorLog, wb_WarningLog, wb_Log})
    if (log) log->FWatchDay = false;
}
