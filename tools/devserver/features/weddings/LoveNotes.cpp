// Flowers and sky lanterns: the requests are logged (the demo server neither spends
// the item nor releases the lantern), and the love notes (chat channel 11) and the
// lantern wishes (channel 13) come back to the sender as the server relays them to
// everyone: the channel, the sender's id, the recipient's id, then the item links and
// the text as sent.
#include <string>

#include "devserver/features/weddings/Weddings.h"

namespace {
constexpr uint8_t kLoveNoteChannel = 11, kLanternNoteChannel = 13;

uint32_t LoveNoteId(const std::string& m, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && at + i < m.size(); ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(m[at + i])) << (8 * i);
  return v;
}
}  // namespace

void TDevWeddings::OnChatLine(const std::string& m) {
  if (m.size() < 3 || !InWorld()) return;
  const auto channel = static_cast<uint8_t>(m[1]);
  if (channel != kLoveNoteChannel && channel != kLanternNoteChannel) return;
  Log(std::string("   a ") + (channel == kLoveNoteChannel ? "love note" : "lantern wish") + " of " +
      std::to_string(m.size() - 3) + " bytes is relayed");
  // The request carries the item links ahead of the recipient's id; the relay puts
  // the id right after the speaker, ahead of the links.
  const size_t links = 1 + 5 * static_cast<size_t>(static_cast<uint8_t>(m[2]));
  if (m.size() < 2 + links + 4) return Log("   a note too short for its links and recipient");
  std::string relayed(1, static_cast<char>(channel));
  for (int i = 0; i < 4; ++i) relayed += static_cast<char>((OwnId() >> (8 * i)) & 0xFF);
  Send(4, relayed + m.substr(2 + links, 4) + m.substr(2, links) + m.substr(2 + links + 4));
}

void TDevWeddings::OnFlowerRequest(const std::string& m) {
  if (m.size() != 10) return Log("   a flower request of " + std::to_string(m.size()) + " bytes");
  const unsigned item = static_cast<uint8_t>(m[1]) | static_cast<uint8_t>(m[2]) << 8;
  Log("   flowers " + std::to_string(item) + " go to player " + std::to_string(LoveNoteId(m, 6)));
}

void TDevWeddings::OnSkyLanternRequest(const std::string& m) {
  if (m.size() < 8) return Log("   a sky lantern request of " + std::to_string(m.size()) + " bytes");
  const unsigned item = static_cast<uint8_t>(m[6]) | static_cast<uint8_t>(m[7]) << 8;
  Log("   sky lantern " + std::to_string(item) + " goes to player " + std::to_string(LoveNoteId(m, 2)));
}
