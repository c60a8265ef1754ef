#pragma once
// What the quiz banks share with the server: the one-byte key that scrambles the texts
// of each bank file, and the two offset tables that turn an answer code (1..10) into
// the correct slot of a question for one character. The server never sends the slot
// in plain (but for bank kind 5): it sends a code the client turns back with the
// character's own values, so a copied code is no use to another character.
#include <array>
#include <cstdint>

namespace quiz {

inline constexpr uint8_t kBankKinds = 7;
// Bank kind 1..7 -> the key of its file.
inline constexpr std::array<uint8_t, kBankKinds> kBankKeys = {0x5A, 0x3C, 0x71, 0x2E, 0x66, 0x19, 0x4B};
inline constexpr std::array<int32_t, 10> kOffsetsA = {7, 13, 22, 31, 44, 58, 61, 79, 86, 97};
inline constexpr std::array<int32_t, 10> kOffsetsB = {5, 11, 17, 26, 38, 41, 53, 67, 72, 89};

inline constexpr uint8_t BankKey(uint8_t Kind) { return Kind >= 1 && Kind <= kBankKinds ? kBankKeys[Kind - 1u] : 0; }

// The character's number: attributes 21 and 25 (16-bit) and 23 (32-bit), plus its
// money in every kind but 2, as a wrapping signed 32-bit sum.
inline constexpr int32_t CharacterNumber(uint16_t A21, uint16_t A25, int32_t A23, uint32_t Money, uint8_t Kind) {
  uint32_t n = static_cast<uint32_t>(A21) + A25 + static_cast<uint32_t>(A23);
  if (Kind != 2) n += Money;
  return static_cast<int32_t>(n);
}

// The correct slot (1..4) of code 1..10 for number N; 0 for any other code. The sums
// are taken modulo 2^32 and the remainders are never negative, so every character
// gets a slot it can answer.
inline constexpr uint8_t SlotOfCode(int32_t N, uint8_t Code) {
  if (Code < 1 || Code > 10) return 0;
  const auto mod = [](int32_t n, int32_t a, uint32_t m) {
    const int64_t r = (static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(n) + static_cast<uint32_t>(a)))) % m;
    return static_cast<uint8_t>(r < 0 ? r + m : r);
  };
  const uint8_t slot = mod(N, kOffsetsA[Code - 1u], 5) + 1;
  return slot == 5 ? static_cast<uint8_t>(mod(N, kOffsetsB[Code - 1u], 3) + 2) : slot;
}

// The points exchange of the quiz challenge: fifteen price groups, each a price in
// points and up to six prizes (0 for none). An exchange names its group by the price,
// so the server reads the same table.
struct TPriceGroup {
  uint16_t Price = 0;
  std::array<uint16_t, 6> Prizes{};
};
inline constexpr std::array<TPriceGroup, 15> kPriceGroups = {{
    {100, {48015, 48014}},
    {300, {58518}},
    {400, {58519}},
    {500, {28055, 28056}},
    {600, {31122}},
    {700, {58399}},
    {800, {44001, 44023, 44169}},
    {900, {28176}},
    {1000, {58182, 63555}},
    {1100, {28168, 28173}},
    {1200, {28345}},
    {1300, {40270}},
    {1500, {63023}},
    {1600, {63024}},
    {2000, {28311}},
}};

}  // namespace quiz
