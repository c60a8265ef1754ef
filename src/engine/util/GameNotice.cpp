#include "engine/util/GameNotice.h"

#include <utility>

namespace {
TNoticeSink& Sink() {
  static TNoticeSink sink;
  return sink;
}
}  // namespace

TNoticeSink SetNoticeSink(TNoticeSink sink) { return std::exchange(Sink(), std::move(sink)); }

void AddNotice(const std::string& text, int colour) {
  if (Sink().Message) Sink().Message(text, colour);
}

void AddNoticeChatLine(const std::string& text, int channel, bool linkCheck, int speaker) {
  if (Sink().ChatLine) Sink().ChatLine(text, channel, linkCheck, speaker);
}
