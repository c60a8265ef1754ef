#pragma once
// The rules of the real-name registration at the login: the resident ID number's check
// and the bit writer the contest values use.
#include <cstdint>
#include <span>
#include <string_view>

struct TCalendarDay {
  int Year = 0, Month = 0, Day = 0;
};

// 0 a valid number of a holder at least 18 years old on `today`; 1 not 18 bytes (or a
// byte among the first 17 that is no digit); 2 a century other than 18-20; 3 no month
// 1-12; 4 and 5 a day outside a 31- or 30-day month; 6 a February day outside its
// month; 7 a wrong check character; 8 valid, but the holder is not yet 18 (on the
// 18th birthday itself as well).
int CheckIdNumber(std::string_view text, TCalendarDay today);

// The check character of the first 17 digits ('1', '0', 'X', '9' .. '2' for the
// weighted sum's remainders 0 .. 10); 0 when one of them is no digit.
char IdCheckCharacter(std::string_view text);

// Sets the bits (mask << s) of the little-endian word at byte bit div 8 (s = bit mod
// 8) to those of (value << s) and keeps the others. Bits that would fall past the
// buffer's end are left out: the word's second byte is written only when the buffer
// holds it.
void SetBitField(std::span<uint8_t> buffer, uint8_t mask, uint32_t bit, uint8_t value);
