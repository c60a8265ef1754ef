// Chat lines, the chat settings, the friends chat line and the service chat. Every
// chat line carries the item links of the control panel's chat editor, whatever
// window sends it, in a block between its header and its text.
#include <algorithm>

#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

namespace {

constexpr size_t kMaxRecipients = 255;

}  // namespace

void Twb_MsgSender::SendLinkedChat(const std::string& head, const std::string& text, const TChatItemLinks& links) {
  Queue(head + links.Pack() + text);
}

void Twb_MsgSender::SendChat(int channel, const std::string& text, const TChatItemLinks& links) {
  SendLinkedChat(Code(0x02) + U8(channel), text, links);
}

void Twb_MsgSender::SendWhisper(int64_t id, const std::string& text, const TChatItemLinks& links) {
  SendLinkedChat(Code(0x03) + U32(id), text, links);
}

void Twb_MsgSender::SendGroupChat(const std::string& text, const TChatItemLinks& links) {
  SendLinkedChat(Code(0x04), text, links);
}

void Twb_MsgSender::SendChannelSwitches(const std::string& text) { Queue(Code(0x2A) + text); }

void Twb_MsgSender::SendSpecialSwitches(const std::string& text) { Queue(Code(0x24) + text); }

void Twb_MsgSender::SendFriendsChat(std::span<const uint32_t> ids, const std::string& text,
                                    const TChatItemLinks& links) {
  // The count travels in one byte: the ids beyond the 255th stay behind.
  const size_t count = std::min(ids.size(), kMaxRecipients);
  if (count == 0) return;
  std::string recipients;
  for (size_t i = 0; i < count; ++i) recipients += U32(ids[i]);
  SendLinkedChat(Code(0x04, 0xFF) + U8(static_cast<int64_t>(count)) + recipients, text, links);
}

void Twb_MsgSender::SendServiceChat(const std::string& data) { Queue(Code(0xC7, 0x04) + data); }
