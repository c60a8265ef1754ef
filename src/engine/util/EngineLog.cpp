/*
 * Sends each error line to one replaceable sink, or stderr without one.
 */
#include "engine/util/EngineLog.h"

#include <cstdio>
#include <utility>

namespace {
TEngineLogSink& EngineLogSinkRef() {
  // Built on first use, so static initialisation order cannot matter.
  static TEngineLogSink sink;
  return sink;
}
}  // namespace

void EngineLogError(const std::string& text) {
  if (EngineLogSinkRef()) {
    EngineLogSinkRef()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

TEngineLogSink SetEngineLogSink(TEngineLogSink sink) {
  return std::exchange(EngineLogSinkRef(), std::move(sink));
}
