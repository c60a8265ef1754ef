// The game hall's requests: every one goes through the hall's generic sender.
#include "net/requests/CasinoRequests.h"

#include <initializer_list>

#include "net/requests/GameHallRequests.h"

namespace {

// Each value is appended as one char, so a zero byte stays in the string as data: {2, 0} gives a
// string of length two.
std::string CasinoBytes(std::initializer_list<uint8_t> Bytes) {
  std::string out;
  for (uint8_t b : Bytes) out += static_cast<char>(b);
  return out;
}

// The shifts put the lowest byte first whatever the host's byte order: 0x00012345 becomes 45 23 01
// 00.
std::string CasinoLe32(uint32_t V) {
  return CasinoBytes({static_cast<uint8_t>(V), static_cast<uint8_t>(V >> 8), static_cast<uint8_t>(V >> 16),
                      static_cast<uint8_t>(V >> 24)});
}

}  // namespace

void SendHallPage(Twb_MsgSender& s, uint8_t Type, uint8_t Page) { SendGameHallMsg(s, 0x16, CasinoBytes({Type, Page})); }

void SendHallLeave(Twb_MsgSender& s, uint8_t Type, uint8_t Table) { SendGameHallMsg(s, 0x18, CasinoBytes({Type, Table})); }

void SendHallOpenTable(Twb_MsgSender& s, uint8_t Type, uint8_t Table, const std::string& Password, uint8_t MoveTime,
                       const std::string& Note) {
  // Neither the password nor the note gets a length byte. A password that is not 6 bytes long
  // would shift the move-time byte, and the note simply runs to the end of the message.
  SendGameHallMsg(s, 0x19, CasinoBytes({Type, Table}) + Password + CasinoBytes({MoveTime}) + Note);
}

void SendHallJoin(Twb_MsgSender& s, uint8_t Type, uint8_t Table) { SendGameHallMsg(s, 0x1A, CasinoBytes({Type, Table})); }

// Shares sub-code 1A with SendHallJoin; only the trailing bytes differ, so an empty password
// yields exactly the public join.
void SendHallJoinPrivate(Twb_MsgSender& s, uint8_t Type, uint8_t Table, const std::string& Password) {
  SendGameHallMsg(s, 0x1A, CasinoBytes({Type, Table}) + Password);
}

void SendHallStart(Twb_MsgSender& s, uint8_t Type, uint8_t Table) { SendGameHallMsg(s, 0x1B, CasinoBytes({Type, Table})); }

void SendHallCloseTable(Twb_MsgSender& s, uint8_t Type, uint8_t Table) {
  SendGameHallMsg(s, 0x1C, CasinoBytes({Type, Table}));
}

// Here the first byte is the table, not the type; the sub-code alone tells this request from
// SendHallCardStake.
void SendHallChipsStake(Twb_MsgSender& s, uint8_t Table, uint8_t Level, uint8_t Coin) {
  SendGameHallMsg(s, 0xB6, CasinoBytes({Table, Level, Coin}));
}

void SendHallCardStake(Twb_MsgSender& s, uint8_t Table, uint8_t Level, uint8_t Coin) {
  SendGameHallMsg(s, 0xBC, CasinoBytes({Table, Level, Coin}));
}

void SendHallCoinStake(Twb_MsgSender& s, uint8_t Type, uint8_t Table, uint8_t Coin, uint32_t Stake) {
  // A stake of 500 goes out as F4 01 00 00 after the three single bytes.
  SendGameHallMsg(s, 0xC1, CasinoBytes({Type, Table, Coin}) + CasinoLe32(Stake));
}
