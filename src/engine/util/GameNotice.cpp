/*
 * Three replaceable callbacks live in function-local statics, so a setter called during another
 * file's static initialisation still finds them constructed. The setters hand back the old
 * callback, which lets a caller restore it, and the other functions test for an empty one first,
 * since calling an empty std::function throws.
 */
#include "engine/util/GameNotice.h"

#include <utility>

namespace {
TNoticeSink& NoticeSinkRef() {
  static TNoticeSink sink;
  return sink;
}

TItemLinkCheck& LinkCheck() {
  static TItemLinkCheck check;
  return check;
}

TNoticeTextCheck& TextCheck() {
  static TNoticeTextCheck check;
  return check;
}
}  // namespace

TNoticeSink SetNoticeSink(TNoticeSink sink) { return std::exchange(NoticeSinkRef(), std::move(sink)); }

void AddNotice(const std::string& text, int colour) {
  // Message and ChatLine are tested separately, so a sink may fill just one.
  if (NoticeSinkRef().Message) NoticeSinkRef().Message(text, colour);
}

void AddNoticeChatLine(const std::string& text, int channel, bool linkCheck, int speaker) {
  if (NoticeSinkRef().ChatLine) NoticeSinkRef().ChatLine(text, channel, linkCheck, speaker);
}

TItemLinkCheck SetItemLinkCheck(TItemLinkCheck check) { return std::exchange(LinkCheck(), std::move(check)); }

bool NoticeLogHasItemLink(uint16_t item, uint16_t value, uint8_t byte) {
  return LinkCheck() && LinkCheck()(item, value, byte);
}

TNoticeTextCheck SetNoticeTextCheck(TNoticeTextCheck check) { return std::exchange(TextCheck(), std::move(check)); }

bool NoticeQueueHolds(const std::string& text) { return TextCheck() && TextCheck()(text); }
