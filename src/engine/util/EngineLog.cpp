#include "engine/util/EngineLog.h"

#include <cstdio>
#include <utility>

namespace {
TEngineLogSink& Sink() {
  static TEngineLogSink sink;
  return sink;
}
}  // namespace

void EngineLogError(const std::string& text) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

TEngineLogSink SetEngineLogSink(TEngineLogSink sink) {
  return std::exchange(Sink(), std::move(sink));
}
