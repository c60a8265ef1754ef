#pragma once
// The wedding requests (8A): booking a slot, the lottery gifts, the answer to a
// proposal and the invitation cards. Each takes what it sends.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Twb_MsgSender;

// One lottery gift as it goes on the wire: u16 item, u16 value, u8 tag.
struct TWeddingGiftWire {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

// 8A 02, u32 the booked time in quarters.
void SendWeddingBooking(Twb_MsgSender& s, uint32_t Time);
// 8A 03 (first setting) or 8A 08 (a change), then the three gifts (15 bytes).
void SendWeddingGifts(Twb_MsgSender& s, bool Change, const std::array<TWeddingGiftWire, 3>& Gifts);
// 8A 07, u32 the proposer, 01 accepted or 02 refused.
void SendMarriageAnswer(Twb_MsgSender& s, uint32_t Proposer, bool Accept);
// 8A 04, then each name as a length byte and its bytes (names over 255 bytes are cut).
void SendInvitationCards(Twb_MsgSender& s, const std::vector<std::string>& Names);
