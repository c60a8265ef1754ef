#pragma once
// The client's three logs for a test that reads them back. The logs start a new file
// when the day of the month changes; a test that happens to run across midnight would
// then count its error lines in a fresh file, so a test's logs keep the file they
// opened with. The test processes run side by side in one folder on the same manual
// clock, so the stamped names of their logs would be the same file: each process's
// logs carry its id as well, and a test reads back only its own process's lines.
#include <string>

#include "engine/util/FileLog.h"
#include "support/ProcessId.h"

inline void CreateTestLogs() {
  CreateLogs();
  const std::string self = ProcessId();
  for (TFileLog* log : {wb_ErrorLog, wb_WarningLog, wb_Log}) {
    if (!log) continue;
    log->FWatchDay = false;
    log->SetFileName(log->FBaseName + "_" + self, "log");
    log->Open();
  }
}
