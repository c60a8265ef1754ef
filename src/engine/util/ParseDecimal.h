#pragma once
// Decimal integers typed by the player or read from the game's text files: an optional
// sign, then digits only, nothing around them. A number that does not fit the result
// is refused rather than wrapped, so a long string of digits never turns into a small
// or negative amount.
#include <cstdint>
#include <string>
#include <string_view>

bool ParseDecimal(const std::string& text, int& value);
bool ParseDecimal(const std::string& text, int64_t& value);
// Digits only, no sign, at most Limit; Value is left as it was on a refusal.
bool ParseDecimal(std::string_view Text, uint64_t Limit, uint64_t& Value);
