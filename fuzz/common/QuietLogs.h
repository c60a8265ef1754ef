#pragma once
// For the targets above the platform: drops the engine's error-log lines (and with them
// the text library's, which go the same way) for the whole run.
#include <string>

#include "engine/util/EngineLog.h"

#include "common/FuzzTarget.h"
#include "engine/Folders.h"

namespace fuzz {
inline void QuietLogs() {
  SetEngineLogSink([](const std::string&) {});
}
// Both, for the readers that open files.
inline void QuietReaders() {
  QuietLogs();
  QuietPathWarnings();
}
// The scratch folder as the data folder, where archives are looked up.
inline void ScratchIsDataFolder() { wb_DataFolder = TScratch::Get().Client() + "\\"; }
}  // namespace fuzz
