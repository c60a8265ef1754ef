// Chat lines, the chat settings, the friends chat line and the service chat. Every
// chat line carries the item links of the control panel's chat editor, whatever
// window sends it, in a block between its header and its text.
#include <algorithm>

#include "net/requests/ChatItemLinks.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

constexpr size_t kMaxRecipients = 255;


void SendLinkedChat(Twb_MsgSender& s, const std::string& head, const std::string& text, const TChatItemLinks& links) {
  s.Queue(head + links.Pack() + text);
}

}  // namespace

void SendChat(Twb_MsgSender& s, int channel, const std::string& text, const TChatItemLinks& links) {
  SendLinkedChat(s, Code(0x02) + U8(channel), text, links);
}

void SendWhisper(Twb_MsgSender& s, int64_t id, const std::string& text, const TChatItemLinks& links) {
  SendLinkedChat(s, Code(0x03) + U32(id), text, links);
}

void SendGroupChat(Twb_MsgSender& s, const std::string& text, const TChatItemLinks& links) {
  SendLinkedChat(s, Code(0x04), text, links);
}

void SendChannelSwitches(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x2A) + text); }

void SendSpecialSwitches(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x24) + text); }

void SendFriendsChat(Twb_MsgSender& s, std::span<const uint32_t> ids, const std::string& text,
                                    const TChatItemLinks& links) {
  // The count travels in one byte: the ids beyond the 255th stay behind.
  const size_t count = std::min(ids.size(), kMaxRecipients);
  if (count == 0) return;
  std::string recipients;
  for (size_t i = 0; i < count; ++i) recipients += U32(ids[i]);
  SendLinkedChat(s, Code(0x04, 0xFF) + U8(static_cast<int64_t>(count)) + recipients, text, links);
}

void SendServiceChat(Twb_MsgSender& s, const std::string& data) { s.Queue(Code(0xC7, 0x04) + data); }
