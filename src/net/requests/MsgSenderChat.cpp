// Chat lines, the chat settings, the friends chat line and the service chat. Every
// chat line carries the item links of the control panel's chat editor, whatever
// window sends it, in a block between its header and its text.
#include "net/NetGame.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

namespace {

// The mark of a friend the friends chat goes to: the bytes A1 B0, compared as they are.
constexpr std::string_view kRecipientMark = "\xA1\xB0";
constexpr size_t kMaxRecipients = 255;

}  // namespace

void Twb_MsgSender::SendLinkedChat(const std::string& head, const std::string& text) {
  Queue(head + NetGame().ChatItemLinks().Pack() + text);
}

void Twb_MsgSender::SendChat(int channel, const std::string& text) { SendLinkedChat(Code(0x02) + U8(channel), text); }

void Twb_MsgSender::SendWhisper(int64_t id, const std::string& text) { SendLinkedChat(Code(0x03) + U32(id), text); }

void Twb_MsgSender::SendGroupChat(const std::string& text) { SendLinkedChat(Code(0x04), text); }

void Twb_MsgSender::SendChannelSwitches(const std::string& text) { Queue(Code(0x2A) + text); }

void Twb_MsgSender::SendSpecialSwitches(const std::string& text) { Queue(Code(0x24) + text); }

void Twb_MsgSender::SendFriendsChat(const std::string& text) {
  std::string ids;
  size_t count = 0;
  for (const TNetFriend& f : NetGame().Friends()) {
    if (count == kMaxRecipients) break;
    if (f.Mark != kRecipientMark) continue;
    const std::optional<uint32_t> id = NetGame().KnownPlayerId(f.Name);
    if (!id) continue;
    ids += U32(*id);
    ++count;
  }
  if (count == 0) return;
  SendLinkedChat(Code(0x04, 0xFF) + U8(static_cast<int64_t>(count)) + ids, text);
}

void Twb_MsgSender::SendServiceChat(const std::string& data) { Queue(Code(0xC7, 0x04) + data); }
