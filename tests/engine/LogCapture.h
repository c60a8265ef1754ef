/*
 * The constructor swaps in a sink that appends to Lines and the destructor puts the previous one
 * back, so nested captures must end in reverse order.
 */
#pragma once
// Collects the engine's error-log lines while a test runs.
#include <string>
#include <vector>

#include "engine/util/EngineLog.h"

class TLogCapture {
 public:
  TLogCapture() {
    FPrevious = SetEngineLogSink([this](const std::string& line) { Lines.push_back(line); });
  }
  ~TLogCapture() { SetEngineLogSink(FPrevious); }
  // The sink holds this object's address, and a copy would restore the previous sink a second
  // time.
  TLogCapture(const TLogCapture&) = delete;
  TLogCapture& operator=(const TLogCapture&) = delete;

  bool Contains(const std::string& part) const {
    for (const auto& l : Lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> Lines;

 private:
  TEngineLogSink FPrevious;
};
