/*
 * Starting inputs for the card-offer reader: raw records laid back to back, with no count or
 * framing in front of them.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string CardOfferSeed(uint32_t seller, uint32_t money, uint8_t length, const std::string& name, uint8_t kind) {
  std::string field = name;
  // Exactly 16 bytes here put the kind at offset 36 and keep the record at 37 bytes, so the next
  // one starts aligned.
  field.resize(16, '\0');
  return fuzz::U32(seller) + fuzz::U16(800) + fuzz::U16(30) + fuzz::U32(money) + fuzz::U16(2) + fuzz::U16(10004) +
         fuzz::U16(0) + std::string(1, '\x01') + std::string(1, static_cast<char>(length)) + field +
         std::string(1, static_cast<char>(kind));
}
}  // namespace

FUZZ_SEEDS(card_offers) {
  // The demo's two offers; a name longer than its field; a cut third record; nothing.
  seeds.Add("two", CardOfferSeed(20001, 30000, 6, "waiter", 0) + CardOfferSeed(20002, 0xFFFFFFFFu, 5, "smith", 1));
  seeds.Add("long_name", CardOfferSeed(7, 10, 200, "0123456789abcdefgh", 0));
  seeds.Add("cut", CardOfferSeed(7, 10, 3, "Lin", 0) + "\x01\x02\x03");
  seeds.Add("empty", std::string());
}
