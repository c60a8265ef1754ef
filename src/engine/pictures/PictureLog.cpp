/*
 * Keeps the error sink in a function-local static, so it is built on first use, even during static
 * initialisation.
 */
#include "engine/pictures/PictureLog.h"

#include <cstdio>
#include <utility>

namespace {
TPictureErrorSink& Sink() {
  static TPictureErrorSink sink;
  return sink;
}
}  // namespace

void SetPictureErrorSink(TPictureErrorSink sink) { Sink() = std::move(sink); }

void PictureErrorLog(const std::string& text) {
  if (Sink()) {
    Sink()(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
