#include "engine/util/ParseDecimal.h"

#include "engine/util/StrUtils.h"

bool ParseDecimal(std::string_view Text, uint64_t Limit, uint64_t& Value) {
  if (!IsDigitsOnly(Text)) return false;
  uint64_t v = 0;
  for (char c : Text) {
    const auto d = static_cast<uint64_t>(c - '0');
    // Checked before the step, which itself could wrap.
    if (v > Limit / 10 || v * 10 > Limit - d) return false;
    v = v * 10 + d;
  }
  Value = v;
  return true;
}

bool ParseDecimal(const std::string& text, int64_t& value) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  // Gathered as a magnitude below 2^63, so the lowest value is refused with the rest
  // of the overflow; no amount comes near it.
  uint64_t v = 0;
  if (!ParseDecimal(digits, static_cast<uint64_t>(INT64_MAX), v)) return false;
  value = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return true;
}

bool ParseDecimal(const std::string& text, int& value) {
  int64_t v = 0;
  if (!ParseDecimal(text, v) || v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int>(v);
  return true;
}
