#pragma once
// A text log whose file name carries the date and time of its opening, whose lines
// carry a time stamp, which flushes every line and starts a new file when the day of
// the month changes. A log whose file cannot be created or written stays silent: the
// client runs on without it.
#include <memory>
#include <string>

class TTextFileWriter;

class TFileLog {
 public:
  TFileLog();
  ~TFileLog();
  TFileLog(const TFileLog&) = delete;
  TFileLog& operator=(const TFileLog&) = delete;

  void SetFileName(const std::string& baseName, const std::string& extension);
  void Open();
  void Close();
  static std::string TimePrefix();
  void WriteText(const std::string& text, bool stamped);
  void WriteError(const std::string& text);
  void WriteLine(const std::string& line);

  const std::string& FileName() const { return FFileName; }
  bool IsOpen() const { return FFile != nullptr; }

  std::string FFileName;
  std::string FBaseName;
  int FDay = 0;
  bool FWatchDay = true;

 private:
  std::unique_ptr<TTextFileWriter> FFile;
};

extern TFileLog* wb_ErrorLog;
extern TFileLog* wb_WarningLog;
extern TFileLog* wb_Log;

void WriteErrorLog(const std::string& text);
void WriteLog(const std::string& text);

// Creates the three logs under "log" of the current folder (making the folder), and
// frees them; run by the main unit's set-up and finalisation.
void CreateLogs();
void FreeLogs();
