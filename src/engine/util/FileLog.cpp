#include "engine/util/FileLog.h"

#include <cstdio>

#include "engine/util/ErrorLines.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

TFileLog* wb_ErrorLog = nullptr;
TFileLog* wb_WarningLog = nullptr;
TFileLog* wb_Log = nullptr;

TFileLog::TFileLog() {
  FWatchDay = true;
  // Two logs opened back to back must not share a stamped name.
  Sleep(100);
}

TFileLog::~TFileLog() { Close(); }

void TFileLog::SetFileName(const std::string& baseName, const std::string& extension) {
  const TDateTimeParts t = DecodeDateTime(Now());
  FBaseName = baseName;
  FDay = t.Day;
  FFileName = Format("%s_%d_%d_%d_%d_%d_%d_%d.%s", baseName.c_str(), t.Year, t.Month, t.Day, t.Hour,
                     t.Minute, t.Second, t.MilliSecond, extension.c_str());
}

void TFileLog::Open() {
  Close();
  try {
    FFile = std::make_unique<TTextFileWriter>(FFileName);
  } catch (const std::exception&) {
    FFile.reset();  // no log folder or no write access: this log stays silent
  }
}

void TFileLog::Close() { FFile.reset(); }

std::string TFileLog::TimePrefix() {
  const TDateTimeParts t = DecodeDateTime(Now());
  return Format("[%d/%d/%d %d:%d:%d.%d] ", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, t.MilliSecond);
}

void TFileLog::WriteText(const std::string& text, bool stamped) {
  WriteLine(stamped ? TimePrefix() + text : text);
}

void TFileLog::WriteError(const std::string& text) {
  WriteLine(Format("%s【Error】%s", TimePrefix().c_str(), text.c_str()));
}

void TFileLog::WriteLine(const std::string& line) {
  const TDateTimeParts t = DecodeDateTime(Now());
  if (FWatchDay && t.Day != FDay) {
    Close();
    SetFileName(FBaseName, "log");
    Open();
  }
  if (FFile) FFile->WriteLine(line);
}

namespace {
uint64_t gErrorLines = 0;
}  // namespace

uint64_t ErrorLinesWritten() { return gErrorLines; }

void WriteErrorLog(const std::string& text) {
  ++gErrorLines;
  if (wb_ErrorLog) wb_ErrorLog->WriteError(text);
}

void WriteLog(const std::string& text) {
  if (wb_Log) wb_Log->WriteText(text, true);
}

namespace {
TFileLog* MakeLog(const char* baseName) {
  auto* log = new TFileLog();
  log->SetFileName(baseName, "log");
  log->Open();
  return log;
}
}  // namespace

void CreateLogs() {
  if (!DirectoryExists("log")) CreateDir("log");
  wb_ErrorLog = MakeLog("log\\ErrorLog");
  wb_WarningLog = MakeLog("log\\WarningLog");
  wb_Log = MakeLog("log\\Log");
  // A kept file that could not be written is told in the general log and on stderr:
  // the log lives in the game folder, so a full or read-only folder that refused the
  // file refuses the log's line too.
  SetFileWriteFailureSink([](const std::string& text) {
    WriteLog(text);
    std::fprintf(stderr, "%s\n", text.c_str());
  });
}

void FreeLogs() {
  SetFileWriteFailureSink(nullptr);
  delete wb_ErrorLog;
  delete wb_WarningLog;
  delete wb_Log;
  wb_ErrorLog = wb_WarningLog = wb_Log = nullptr;
}
