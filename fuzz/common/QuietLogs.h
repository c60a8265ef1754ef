#pragma once
// For the targets above the platform: drops the engine's error-log lines (and with them
// the text library's, which go the same way) for the whole run.
#include <string>

#include "engine/util/EngineLog.h"

namespace fuzz {
inline void QuietLogs() {
  SetEngineLogSink([](const std::string&) {});
}
}  // namespace fuzz
