#include "engine/util/TextUtils.h"

#include <stdexcept>

#include "platform/FileVersion.h"
#include "platform/SysUtils.h"

TFileVersion wb_FileVersion;

int StrToIntOrZero(std::string_view text) {
  // Decimal only: a sign and digits, nothing else.
  std::string_view t = text;
  if (t.empty()) return 0;
  size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i >= t.size()) return 0;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + (t[i] - '0');
    if (v > 2147483648LL) return 0;
  }
  if (t[0] == '-') v = -v;
  if (v > 2147483647LL) return 0;
  return static_cast<int>(v);
}

std::string StripSpacesLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c);
  }
  return out;
}

bool IsNumericText(std::string_view text) {
  const std::string t = Trim(text);
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string GetDelimitedField(std::string_view text, int index, char delimiter) {
  if (text.empty() || index < 1) return {};
  int field = 1;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == delimiter) {
      if (field == index) return std::string(text.substr(start, i - start));
      ++field;
      start = i + 1;
    }
  }
  return {};
}

void AppendZeroPadded(std::string_view prefix, int64_t value, int digits, std::string& result) {
  if (digits < 5) digits = 8;
  // The limit 10^(digits+1) is a 32-bit number for 8 digits at most.
  if (digits > 8) throw std::out_of_range("AppendZeroPadded: more than 8 digits");
  int64_t limit = 1;
  for (int i = 0; i < digits + 1; ++i) limit *= 10;
  if (value >= limit) return;
  result = std::string(prefix) + Format("%0*lld", digits, static_cast<long long>(value));
}

std::string NormalizeAccountName(std::string_view name, std::string_view prefix) {
  std::string result(name);
  if (IsNumericText(name)) {
    // A number too large for an integer would read as 0 and log in as
    // prefix + 00000000, somebody else's account: such a name stays as typed.
    const std::string digits = Trim(name);
    const int value = StrToIntOrZero(digits);
    if (value == 0 && digits.find_first_not_of('0') != std::string::npos) return result;
    AppendZeroPadded(prefix, value, 8, result);
    return result;
  }
  const std::string t = StripSpacesLower(name);
  if (t.size() >= 10) return result;
  size_t firstDigit = 0;
  while (firstDigit < t.size() && !(t[firstDigit] >= '0' && t[firstDigit] <= '9')) ++firstDigit;
  const std::string head = t.substr(0, firstDigit);
  const std::string tail = t.substr(firstDigit);
  if (tail.empty()) return result;
  for (char c : tail)
    if (c < '0' || c > '9') return result;
  return Format("%s%.8d", head.c_str(), StrToIntOrZero(tail));
}

std::string GetFileVersionText(std::string_view) {
  // Our executable's version is fixed by the build rather than read from a resource.
  return WB_FILE_VERSION_TEXT;
}
