// The race and duel family (9B), the data-file checksums, the world map, the control
// codes, the hunters' word lists, the mailbox requests and the raw send.
#include "net/requests/MsgSender.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

// Each function turns its arguments into one message and queues it on the sender it is given, with
// no serial and no check byte. Data strings are appended as they come, without a length, so the
// caller must have laid out their bytes already.
void SendRaceMsg(Twb_MsgSender& s, int sub, const std::string& data) { s.Queue(Code(0x9B) + U8(sub) + data); }
void SendDataFileSums(Twb_MsgSender& s, int kind, const std::string& data) { s.Queue(Code(0x74) + U8(kind) + data); }
void SendMapOpened(Twb_MsgSender& s) { s.Queue(Code(0x7A)); }
void SendControlCode(Twb_MsgSender& s, int b) { s.Queue(Code(0x7F) + U8(b)); }
// Shares code 7F with SendControlCode; one byte of data gives the same form of message.
void SendControlData(Twb_MsgSender& s, const std::string& data) { s.Queue(Code(0x7F) + data); }

namespace {

// The count is not sent, so only the message length tells how many words follow: count 3 out of
// five values sends the code and the first three. A count of 0 still sends the code alone.
void SendWordList(Twb_MsgSender& s, int code, int count, std::span<const int> values) {
  if (count < 0 || static_cast<size_t>(count) > values.size()) return;
  std::string m = Code(code);
  for (int v : values.first(static_cast<size_t>(count))) m += U16(v);
  s.Queue(m);
}

}  // namespace

void SendWordList82(Twb_MsgSender& s, int count, std::span<const int> values) { SendWordList(s, 0x82, count, values); }
void SendWordList83(Twb_MsgSender& s, int count, std::span<const int> values) { SendWordList(s, 0x83, count, values); }

void SendMailCodeC703(Twb_MsgSender& s, const std::string& data) { s.Queue(Code(0xC7, 0x03) + data); }

void SendRawMsg(Twb_MsgSender& s, const std::string& data) {
  // No message is empty: its first byte is its code.
  if (!data.empty()) s.Queue(data);
}

void SendGiveBackResistance(Twb_MsgSender& s, int index) { s.Queue(Code(0x31, 0x1D) + U8(index)); }
// The fixed 02 stands where SendMailboxQuery puts its own byte, so the two share the prefix 31 AA
// and differ in length.
void SendMailboxCode(Twb_MsgSender& s, int b) { s.Queue(Code(0x31, 0xAA, 0x02) + U8(b)); }
void SendInnerPill(Twb_MsgSender& s, int sub) { s.Queue(Code(0x31, 0xAF) + U8(sub)); }
// Same prefix as SendInnerPill with two more bytes; the caller picks the function that fits the
// sub-code, as neither checks it.
void SendInnerPillValue(Twb_MsgSender& s, int sub, uint16_t value) { s.Queue(Code(0x31, 0xAF) + U8(sub) + U16(value)); }
void SendQuizScoreQuery(Twb_MsgSender& s) { s.Queue(Code(0x31, 0x0A)); }
void SendQuizExchange(Twb_MsgSender& s, uint16_t price, uint16_t quantity) {
  s.Queue(Code(0x31, 0x0B) + U16(price) + U16(quantity));
}
void SendMailboxQuery(Twb_MsgSender& s, int b) { s.Queue(Code(0x31, 0xAA) + U8(b)); }
