#pragma once
// The stored-value card market (code 9B): offering a card, withdrawing the own offer
// and buying another's. Each has two forms, for the short-number cards (3B, 3C, 3D)
// and for the cards of sixteen characters (41, 42, 43). The auction's own requests are
// the sales builders of NpcRequests.h.
#include <cstdint>
#include <string>

class Twb_MsgSender;

// 9B 3B / 9B 41: the own id, the card number (10 or 16 bytes, as given), the password
// as typed, the money, the item count, the item number, a zero word and the item's
// stack byte. Answers the bytes it queued (the game master may send them again).
std::string SendCardOffer(Twb_MsgSender& s, bool longCard, uint32_t ownId, const std::string& number,
                   const std::string& password, uint32_t money, uint16_t count, uint16_t item, uint8_t stack);
// 9B 3C / 9B 42.
void SendCardWithdraw(Twb_MsgSender& s, bool longCard);
// 9B 3D / 9B 43 and the seller's id.
void SendCardBuy(Twb_MsgSender& s, bool longCard, uint32_t seller);
