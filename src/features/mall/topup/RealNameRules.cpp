/*
 * Checks an 18-character resident ID number and, independently of that, writes small bit fields
 * into a byte buffer. CheckIdNumber returns 1 to 7 for the first rule that fails, 8 for a minor
 * and 0 for an adult.
 */
#include "features/mall/topup/RealNameRules.h"

#include <array>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Expects digits only and a range inside the text; CheckIdNumber tests both beforehand.
int Number(std::string_view text, size_t from, size_t count) {
  int n = 0;
  for (size_t i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
  return n;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

char IdCheckCharacter(std::string_view text) {
  static constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCharacters[] = "10X98765432";
  if (text.size() < kWeights.size()) return 0;
  int sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) {
    if (!IsDigit(text[i])) return 0;
    sum += (text[i] - '0') * kWeights[i];
  }
  // A weighted sum of 167 leaves 2 when divided by 11, which selects 'X'.
  return kCharacters[sum % 11];
}

int CheckIdNumber(std::string_view text, TCalendarDay today) {
  if (text.size() != 18) return 1;
  // Every byte read as a number must be a digit: the area, date and sequence bytes.
  for (size_t i = 0; i < 17; ++i)
    if (!IsDigit(text[i])) return 1;
  const int century = Number(text, 6, 2);
  if (century < 18 || century > 20) return 2;
  const int year = Number(text, 6, 4), month = Number(text, 10, 2), day = Number(text, 12, 2);
  const char check = text[17] == 'x' ? 'X' : text[17];
  if (month < 1 || month > 12) return 3;
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      if (day < 1 || day > 31) return 4;
      break;
    case 4: case 6: case 9: case 11:
      if (day < 1 || day > 30) return 5;
      break;
    default:
      if (day < 1 || day > (IsLeapYear(year) ? 29 : 28)) return 6;
      break;
  }
  if (check != IdCheckCharacter(text)) return 7;
  // For a birth on 2000-05-10 the result is still 8 on 2018-05-10 and becomes 0 on 2018-05-11.
  const bool adult = year + 18 < today.Year ||
                     (year + 18 == today.Year && (month < today.Month || (month == today.Month && day < today.Day)));
  return adult ? 0 : 8;
}

// Joins two bytes, low one first, so that a field may cross a byte border. Mask 7, bit 6 and value
// 5 give the word mask 0x1C0 and the word value 0x140: bits 6 and 7 of the first byte and bit 0 of
// the next change, the others stay. A position past the buffer writes nothing, and in the last
// byte the part that would spill over is dropped.
void SetBitField(std::span<uint8_t> buffer, uint8_t mask, uint32_t bit, uint8_t value) {
  const size_t at = bit / 8;
  if (at >= buffer.size()) return;
  const unsigned shift = bit % 8;
  const uint16_t wordMask = static_cast<uint16_t>(mask << shift);
  const uint16_t wordValue = static_cast<uint16_t>(value << shift);
  const bool second = at + 1 < buffer.size();
  uint16_t word = static_cast<uint16_t>(buffer[at] | (second ? buffer[at + 1] << 8 : 0));
  word = static_cast<uint16_t>((word & ~wordMask) | (wordValue & wordMask));
  buffer[at] = static_cast<uint8_t>(word);
  if (second) buffer[at + 1] = static_cast<uint8_t>(word >> 8);
}
