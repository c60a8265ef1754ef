// The race and duel family (9B), the data-file checksums, the world map, the control
// codes, the hunters' word lists, the mailbox requests and the raw send.
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

void Twb_MsgSender::SendRaceMsg(int sub, const std::string& data) { Queue(Code(0x9B) + U8(sub) + data); }
void Twb_MsgSender::SendDataFileSums(int kind, const std::string& data) { Queue(Code(0x74) + U8(kind) + data); }
void Twb_MsgSender::SendMapOpened() { Queue(Code(0x7A)); }
void Twb_MsgSender::SendControlCode(int b) { Queue(Code(0x7F) + U8(b)); }
void Twb_MsgSender::SendControlData(const std::string& data) { Queue(Code(0x7F) + data); }

void Twb_MsgSender::SendWordList(int code, int count, std::span<const int> values) {
  if (count < 0 || static_cast<size_t>(count) > values.size()) return;
  std::string m = Code(code);
  for (int v : values.first(static_cast<size_t>(count))) m += U16(v);
  Queue(m);
}

void Twb_MsgSender::SendWordList82(int count, std::span<const int> values) { SendWordList(0x82, count, values); }
void Twb_MsgSender::SendWordList83(int count, std::span<const int> values) { SendWordList(0x83, count, values); }

void Twb_MsgSender::SendMailCodeC703(const std::string& data) { Queue(Code(0xC7, 0x03) + data); }

void Twb_MsgSender::SendRawMsg(const std::string& data) {
  // No message is empty: its first byte is its code.
  if (!data.empty()) Queue(data);
}

void Twb_MsgSender::SendGiveBackResistance(int index) { Queue(Code(0x31, 0x1D) + U8(index)); }
void Twb_MsgSender::SendMailboxCode(int b) { Queue(Code(0x31, 0xAA, 0x02) + U8(b)); }
void Twb_MsgSender::SendMailboxQuery(int b) { Queue(Code(0x31, 0xAA) + U8(b)); }
