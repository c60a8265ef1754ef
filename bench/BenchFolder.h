#pragma once
// A data folder of its own for one benchmark, under the system's temporary folder: the
// fixture writers fill it, Use makes it the client's data folder, and it is removed
// when the benchmark ends. The engine's log lines are silenced, since a benchmark's
// folder holds only what it measures and the archives it lacks are expected.
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "platform/Paths.h"

class TBenchFolder {
 public:
  explicit TBenchFolder(const std::string& name) : Root(std::filesystem::temp_directory_path() / name) {
    SetEngineLogSink([](const std::string&) {});
  }
  ~TBenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
  TBenchFolder(const TBenchFolder&) = delete;
  TBenchFolder& operator=(const TBenchFolder&) = delete;

  // The folder becomes the client's data folder.
  void Use() const {
    wb_DataFolder = Root.string() + "\\";
    ClearPathCache();
  }

  const std::filesystem::path Root;
};
