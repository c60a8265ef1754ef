/*
 * Cases, compares, trims, parses and formats byte strings. Comparison builds on one ASCII fold,
 * and the int parsers build on StrToInt64Def, which trims its input and signals failure only by
 * returning the caller's default. TryStrToInt turns that into a bool by passing a default that no
 * input can produce.
 */
#include "platform/SysUtils.h"

#include <cstdio>
#include <limits>

namespace {
inline unsigned char Fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
}  // namespace

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (auto& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

// Folding upward decides how letters sort against the characters between 'Z' and 'a': "a" folds to
// 65 and comes before "_" at 95. When one text is a prefix of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int ca = Fold(static_cast<unsigned char>(a[i]));
    const int cb = Fold(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string TrimLeft(std::string_view s) {
  // The unsigned cast keeps bytes from 0x80 up, negative where char is signed, from being trimmed
  // as blanks.
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string IntToStr(int64_t value) { return std::to_string(value); }

bool TryStrToInt(std::string_view text, int& value) {
  const int64_t sentinel = std::numeric_limits<int64_t>::min();
  const int64_t v = StrToInt64Def(text, sentinel);
  // Values up to the unsigned 32-bit maximum pass and wrap: "$FFFFFFFF" parses to 4294967295 and
  // is stored as -1. On failure value stays untouched.
  if (v == sentinel || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<uint32_t>::max())
    return false;
  value = static_cast<int>(static_cast<int32_t>(v));
  return true;
}

int64_t StrToInt64Def(std::string_view s, int64_t def) {
  std::string t = Trim(s);
  size_t i = 0;
  bool neg = false;
  // The sign comes before the hex prefix, so "-$10" gives -16; a sign or prefix without digits
  // gives def.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    neg = t[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < t.size() && t[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= t.size()) return def;
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return def;
    v = v * base + d;
    // Tested after each digit, so v stays below 2^48 and the next multiplication cannot overflow.
    if (v > 0xFFFFFFFFFFFFull) return def;  // far beyond any field we read
  }
  const int64_t r = static_cast<int64_t>(v);
  return neg ? -r : r;
}

int StrToIntDef(std::string_view s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

std::string FormatV(const char* fmt, va_list args) {
  va_list copy;
  // The measuring pass uses up its list, so it gets a copy and args is still fresh for the second
  // pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  // One byte more for the terminator vsnprintf writes; the resize drops it again.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string r = FormatV(fmt, args);
  va_end(args);
  return r;
}
