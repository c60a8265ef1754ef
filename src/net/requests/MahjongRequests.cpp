/*
 * Turns the moves at a mahjong table into an action character and a short run of data bytes, which
 * SendMahjongMsg sends along with the table number. The two MjBytes helpers build that data, one
 * from bytes listed in place and one from a vector. No function here judges whether a move is
 * legal.
 */
#include "net/requests/MahjongRequests.h"

#include "net/requests/GameHallRequests.h"

namespace {

// A zero byte is kept like any other, since the string carries its own length.
std::string MjBytes(std::initializer_list<uint8_t> bytes) {
  std::string s;
  for (uint8_t b : bytes) s += static_cast<char>(b);
  return s;
}

std::string MjBytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void SendMjStart(Twb_MsgSender& s, uint8_t table) { SendMahjongMsg(s, ')', table, ""); }

void SendMjFlowers(Twb_MsgSender& s, uint8_t table, uint8_t seat, const std::vector<uint8_t>& flowers) {
  // The flowers carry no count: they are whatever follows the seat byte.
  SendMahjongMsg(s, '+', table, MjBytes({seat}) + MjBytes(flowers));
}

void SendMjWin(Twb_MsgSender& s, uint8_t table, uint8_t total, const std::vector<uint8_t>& tiles,
               const std::vector<uint8_t>& kongs, const std::vector<uint8_t>& codes) {
  // Counts are single bytes; the table never holds more than fits.
  if (tiles.size() > 255 || kongs.size() > 255) return;
  // Tiles and kongs each follow their count, while the codes run to the end uncounted. A total of
  // 5 with 14 tiles, no kongs and one code gives 5, 14, the 14 tiles, 0 and the code: 18 bytes.
  SendMahjongMsg(s, ',', table,
                 MjBytes({total, static_cast<uint8_t>(tiles.size())}) + MjBytes(tiles) +
                     MjBytes({static_cast<uint8_t>(kongs.size())}) + MjBytes(kongs) + MjBytes(codes));
}

void SendMjKongOnDiscard(Twb_MsgSender& s, uint8_t table, uint8_t discard) {
  SendMahjongMsg(s, '-', table, MjBytes({discard}));
}

void SendMjPung(Twb_MsgSender& s, uint8_t table, uint8_t discard) { SendMahjongMsg(s, '/', table, MjBytes({discard})); }

void SendMjConcealedKong(Twb_MsgSender& s, uint8_t table, uint8_t tile) {
  SendMahjongMsg(s, '.', table, MjBytes({tile}));
}

void SendMjDiscard(Twb_MsgSender& s, uint8_t table, uint8_t tile) { SendMahjongMsg(s, '1', table, MjBytes({tile})); }

void SendMjChow(Twb_MsgSender& s, uint8_t table, uint8_t discard, uint8_t pick1, uint8_t pick2) {
  // The claimed discard goes first, then the two tiles from the hand.
  SendMahjongMsg(s, '2', table, MjBytes({discard, pick1, pick2}));
}

void SendMjAfterHand(Twb_MsgSender& s, uint8_t table, uint8_t seat, uint8_t choice) {
  SendMahjongMsg(s, '3', table, MjBytes({seat, choice}));
}

void SendMjNoClaim(Twb_MsgSender& s, uint8_t table, uint8_t seat) { SendMahjongMsg(s, '4', table, MjBytes({seat})); }

void SendMjAddedKong(Twb_MsgSender& s, uint8_t table, uint8_t seat, uint8_t tile) {
  SendMahjongMsg(s, '5', table, MjBytes({seat, tile}));
}
