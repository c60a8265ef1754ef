// The lantern-festival host's guest: the zodiac guess's pick (31 C0 01 and the sign
// 1..12, 0 without one) is confirmed with 169/212 kind 1; a sign picked marks the guest
// a winner (kind 3) and is drawn at once (kind 2). The draw asked for (31 C0 02) draws
// the last pick again, sign 1 before any. The three-number ticket (84) is logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/chance/Festival.h"

namespace {

constexpr uint8_t kZodiacMessage = 169, kZodiacSub = 212;
constexpr uint8_t kZodiacFeature = 0xC0, kZodiacPick = 1, kZodiacDrawAsked = 2;
constexpr uint8_t kPickConfirmed = 1, kDrawn = 2, kWinner = 3;

std::string ZodiacAnswer(uint8_t Kind, uint8_t Sign) {
  return devbytes::Byte(kZodiacSub) + devbytes::Byte(Kind) + devbytes::Byte(Sign);
}

}  // namespace

bool TDevFestival::OnZodiacRequest(const std::string& m) {
  if (m.size() < 3 || static_cast<uint8_t>(m[1]) != kZodiacFeature) return false;
  const auto kind = static_cast<uint8_t>(m[2]);
  if (kind == kZodiacPick && m.size() >= 4) {
    const auto sign = static_cast<uint8_t>(m[3]);
    Log("   the zodiac pick: sign " + std::to_string(sign));
    Send(kZodiacMessage, ZodiacAnswer(kPickConfirmed, sign <= 12 ? sign : 0));
    if (sign < 1 || sign > 12) return true;
    FZodiacPick = sign;
    Send(kZodiacMessage, ZodiacAnswer(kWinner, 0));
    Send(kZodiacMessage, ZodiacAnswer(kDrawn, sign));
  } else if (kind == kZodiacDrawAsked) {
    const uint8_t sign = FZodiacPick != 0 ? FZodiacPick : 1;
    Log("   the zodiac draw asked for: sign " + std::to_string(sign));
    Send(kZodiacMessage, ZodiacAnswer(kDrawn, sign));
  }
  return true;
}

void TDevFestival::OnTicketRequest(const std::string& m) {
  if (m.size() < 4) return;
  Log("   the three-number ticket: " + std::to_string(static_cast<uint8_t>(m[1])) + " " +
      std::to_string(static_cast<uint8_t>(m[2])) + " " + std::to_string(static_cast<uint8_t>(m[3])));
}
