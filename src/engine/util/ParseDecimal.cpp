#include "engine/util/ParseDecimal.h"

bool ParseDecimal(const std::string& text, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  // Gathered as a magnitude below 2^63, so the lowest value is refused with the rest
  // of the overflow; no amount comes near it.
  uint64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    // Checked before the step, which itself could wrap.
    if (v > (static_cast<uint64_t>(INT64_MAX) - digit) / 10) return false;
    v = v * 10 + digit;
  }
  value = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return true;
}

bool ParseDecimal(const std::string& text, int& value) {
  int64_t v = 0;
  if (!ParseDecimal(text, v) || v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int>(v);
  return true;
}
