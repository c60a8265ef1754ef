#pragma once
// The client's logs as the running client has them, for a whole-client test: the three
// log files in the test's folder (the current folder) and the engine's errors written
// to the error log, as the client's start does; both undone at the end.
#include <string>

#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "support/TempFolder.h"

class TErrorLogCapture {
 public:
  TErrorLogCapture() {
    CreateTestLogs();
    FSaved = SetEngineLogSink([](const std::string& Text) { WriteErrorLog(Text); });
  }
  ~TErrorLogCapture() {
    SetEngineLogSink(FSaved);
    FreeLogs();
  }
  TErrorLogCapture(const TErrorLogCapture&) = delete;
  TErrorLogCapture& operator=(const TErrorLogCapture&) = delete;
  // Everything the error log holds so far.
  static std::string Text() { return wb_ErrorLog ? Slurp(wb_ErrorLog->FileName()) : std::string(); }

 private:
  TEngineLogSink FSaved;
};
