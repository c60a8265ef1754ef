/*
 * Builds each wedding message as a sub-code byte followed by its fields, and hands it to
 * SendWeddingMsg.
 */
#include "net/requests/WeddingsRequests.h"

#include <algorithm>

#include "net/requests/HomeRequests.h"

namespace {

// Low byte first: 0x1234 becomes 34 12.
std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }

}  // namespace

void SendWeddingBooking(Twb_MsgSender& s, uint32_t Time) { SendWeddingMsg(s, std::string(1, '\x02') + U32(Time)); }

void SendWeddingGifts(Twb_MsgSender& s, bool Change, const std::array<TWeddingGiftWire, 3>& Gifts) {
  std::string data(1, Change ? '\x08' : '\x03');
  for (const TWeddingGiftWire& g : Gifts) data += U16(g.Item) + U16(g.Value) + static_cast<char>(g.Tag);
  SendWeddingMsg(s, data);
}

void SendMarriageAnswer(Twb_MsgSender& s, uint32_t Proposer, bool Accept) {
  SendWeddingMsg(s, std::string(1, '\x07') + U32(Proposer) + (Accept ? '\x01' : '\x02'));
}

// No count of names is written; an empty name still adds its zero length byte.
void SendInvitationCards(Twb_MsgSender& s, const std::vector<std::string>& Names) {
  std::string data(1, '\x04');
  for (const std::string& n : Names) {
    // The length must fit one byte: 300 would go out as 44 and the rest be misread as further
    // names.
    const size_t len = std::min<size_t>(n.size(), 255);
    data += static_cast<char>(len);
    data += n.substr(0, len);
  }
  SendWeddingMsg(s, data);
}
