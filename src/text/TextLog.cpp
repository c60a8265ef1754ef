#include "text/TextLog.h"

#include <cstdio>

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
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}
