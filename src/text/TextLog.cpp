/*
 * Lines go to the installed sink when there is one and to the engine's error log otherwise.
 */
#include "text/TextLog.h"

#include "engine/util/EngineLog.h"

namespace {
TTextErrorSink& Sink() {
  static TTextErrorSink sink;
  return sink;
}
}  // namespace

void SetTextErrorSink(TTextErrorSink sink) { Sink() = std::move(sink); }

void TextErrorLog(const std::string& line) {
  if (Sink()) {
    Sink()(line);
  } else {
    EngineLogError(line);
  }
}
