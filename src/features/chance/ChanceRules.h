#pragma once
// The rules of the festival zodiac guess and of the three-number ticket: the signs'
// phrases, and the ticket's money and number checks in the order they are made.
#include <array>
#include <cstdint>
#include <string>

namespace chance {

inline constexpr int32_t kZodiacSigns = 12;
// The phrase of sign 1..12; empty for any other.
std::string ZodiacPhrase(int32_t Sign);

// The ticket costs 300; each of its three numbers lies in 0..31.
inline constexpr uint32_t kTicketPrice = 300;
inline constexpr int32_t kTicketHighest = 31;
enum class TTicketCheck { Send, NoMoney, OutOfRange };
// The money first, then the fields in order: a field that is not a whole decimal
// number (an empty one too) or lies outside 0..31 refuses the ticket.
TTicketCheck CheckTicket(uint32_t Money, const std::array<std::string, 3>& Fields, std::array<int32_t, 3>& Numbers);

}  // namespace chance
