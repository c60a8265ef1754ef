/*
 * Converts text between GBK and Big5 by turning a byte pair into a table index and reading the
 * other set's code there. Both directions run through Walk, which takes its lookup from GBPairCode
 * or Big5PairCode and writes either to a growing string or to a fixed pair of bytes. The two
 * writable tables are global and hold zeros until FillChineseOrder has run, so it must come before
 * a conversion. Running it again discards patches made through AddGBOrder and AddBID5Order.
 */
#include "text/ChineseOrder.h"

#include <algorithm>

// Generated into the build folder from the system's code pages.
extern const uint16_t kBuiltinGBOrder[kGBOrderCount];
extern const uint16_t kBuiltinBig5Order[kBig5OrderCount];
// GBK's extension: leads 0x81..0xFE of 190 places (trails 0x40..0xFE but 0x7F).
constexpr int kGBKExtensionCount = 126 * 190;
extern const uint16_t kBuiltinGBKExtensionOrder[kGBKExtensionCount];

uint16_t GBOrder[kGBOrderCount];
uint16_t Big5Order[kBig5OrderCount];

void FillChineseOrder() {
  std::copy(kBuiltinGBOrder, kBuiltinGBOrder + kGBOrderCount, GBOrder);
  std::copy(kBuiltinBig5Order, kBuiltinBig5Order + kBig5OrderCount, Big5Order);
}

int GBIndex(uint8_t first, uint8_t second) {
  // The formula would give 61 * 94 + 24 = 5758 here. Entry 13000 lies beyond its reach, since even
  // FF FF gives 8930.
  if (first == 0xDE && second == 0xB9) return 13000;
  return (first - 0xA1) * 94 + (second - 0xA1);
}

int GBIndex(std::string_view pair) {
  if (pair.size() < 2) return -1;
  return GBIndex(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

namespace {

// Closes the gap between the two trail ranges: 0x7E gives 62 and 0xA1 gives 63, so a row runs from
// 0 to 156.
int Big5Place(uint8_t second) {
  if (second >= 0x40 && second <= 0x7E) return second - 0x40;
  if (second >= 0xA1 && second <= 0xFE) return 63 + (second - 0xA1);
  return -1;
}

// A1 40 gives 0 and FE FE gives 93 * 157 + 156 = 14757, the last table entry. Lead 0xFF passes
// IsBig5Pair but starts at 14758, so Big5PairCode still needs its range test.
int Big5Index(uint8_t first, uint8_t second) {
  const int place = Big5Place(second);
  if (place < 0) return -1;
  return (first - 0xA1) * 157 + place;
}

bool IsBig5Pair(uint8_t first, uint8_t second) { return first >= 0xA1 && Big5Place(second) >= 0; }

// The walk both conversions share. Each step looks at the pair at i (a blank stands in
// for the byte after the last one) and lets `pairCode` decide: a code >= 0 replaces the
// pair, -1 keeps the first byte alone. Out stops taking bytes once it is full.
template <class Out, class PairCode>
void Walk(std::string_view text, Out& out, PairCode pairCode) {
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && !out.Full()) {
    const auto first = static_cast<uint8_t>(text[i]);
    const uint8_t second = i + 1 < n ? static_cast<uint8_t>(text[i + 1]) : 0x20;
    if (first == 0) {
      const size_t take = std::min<size_t>(6, n - i);
      for (size_t k = 0; k < take; ++k) out.Put(static_cast<uint8_t>(text[i + k]));
      i += take;
      continue;
    }
    const int code = pairCode(first, second);
    if (code >= 0) {
      out.Put(static_cast<uint8_t>(code >> 8));
      out.Put(static_cast<uint8_t>(code & 0xFF));
      i += 2;
    } else {
      out.Put(first);
      i += 1;
    }
  }
}

struct TStringOut {
  std::string S;
  bool Full() const { return false; }
  void Put(uint8_t b) { S.push_back(static_cast<char>(b)); }
};

// Walk tests Full only between steps, and a step may put more bytes than there is room for, so Put
// itself drops the surplus.
struct TPairOut {
  uint8_t* P;
  int N = 0;
  bool Full() const { return N >= 2; }
  void Put(uint8_t b) {
    if (N < 2) P[N++] = b;
  }
};

// The extension lookup answers 0 for "none" and control then falls through to GBOrder. Table codes
// are unsigned, so -1 cannot be mistaken for one.
int GBPairCode(uint8_t first, uint8_t second) {
  if (const uint16_t code = GBKExtensionBig5(first, second)) return code;
  const int index = GBIndex(first, second);
  return index >= 0 && index < kGBOrderCount ? GBOrder[index] : -1;
}

int Big5PairCode(uint8_t first, uint8_t second) {
  if (!IsBig5Pair(first, second)) return -1;
  const int index = Big5Index(first, second);
  return index >= 0 && index < kBig5OrderCount ? Big5Order[index] : -1;
}

}  // namespace

int Big5Index(std::string_view pair) {
  if (pair.size() < 2) return -1;
  return Big5Index(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

bool IsBig5Pair(std::string_view pair) {
  return pair.size() >= 2 && IsBig5Pair(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

std::string CodeToText(uint16_t code) {
  // The braces build a string of two characters; parentheses would mean a count and a fill
  // character.
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

int64_t HexToInt(std::string_view text) {
  constexpr int64_t kCap = int64_t{1} << 32;
  int64_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return 0;
    // Capping at each digit keeps value * 16 + digit below 2^37, well inside 64 bits.
    value = std::min(value * 16 + digit, kCap);
  }
  return value;
}

bool AddGBOrder(int index, int64_t code) {
  if (index < 0 || index >= kGBOrderCount || code < 0 || code > 0xFFFF) return false;
  GBOrder[index] = static_cast<uint16_t>(code);
  return true;
}

bool AddBID5Order(int index, int64_t code) {
  if (index < 0 || index >= kBig5OrderCount) return false;
  Big5Order[index] = (code < 0 || code >= 0x10000) ? kNoCounterpart : static_cast<uint16_t>(code);
  return true;
}

std::string GBToBig5(std::string_view text, bool convert) {
  if (!convert || text.empty()) return std::string(text);
  TStringOut out;
  // A lone last byte may be paired with the blank and become two bytes, so the result can outgrow
  // the text.
  out.S.reserve(text.size() + 2);
  Walk(text, out, GBPairCode);
  // A member of a local is not moved implicitly; without std::move the string would be copied.
  return std::move(out.S);
}

std::string Big5ToGB(std::string_view text) {
  TStringOut out;
  out.S.reserve(text.size());
  Walk(text, out, Big5PairCode);
  return std::move(out.S);
}

uint16_t GBKExtensionBig5(uint8_t first, uint8_t second) {
  if (first < 0x81 || first == 0xFF || second < 0x40 || second == 0x7F || second == 0xFF) return 0;
  if (first >= 0xA1 && second >= 0xA1) return 0;  // the GB2312 area: GBOrder's
  // The skipped trail 0x7F shifts later ones down by one: 82 80 gives 190 + 63 = 253.
  const int index = (first - 0x81) * 190 + (second - 0x40 - (second > 0x7F ? 1 : 0));
  const uint16_t code = kBuiltinGBKExtensionOrder[index];
  return code == kNoCounterpart ? 0 : code;
}

void GBPairToBig5(uint8_t first, uint8_t second, uint8_t out[2]) {
  const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
  TPairOut o{out};
  // Both output bytes get written in every case: if the first byte is kept alone, Walk takes a
  // second step for the other.
  Walk(std::string_view(pair, 2), o, GBPairCode);
}
