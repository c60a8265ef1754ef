/*
 * Scans and reshapes byte strings without decoding them. The scanners that respect double-byte
 * characters walk from the front and step over two bytes after a lead byte, since a trail byte can
 * have the value of a letter and a scan begun in the middle could not tell the two apart. The
 * bounds for a lead byte are not the same in all of them, so one cannot simply stand in for
 * another. Nothing here keeps state; WrapText and SortBytes change their argument in place, the
 * others return a new value.
 */
#include "engine/util/StrUtils.h"

#include <stdexcept>
#include <vector>

#include "platform/Machine.h"

std::string GetLocalIPv4() {
  const std::vector<std::string> addresses = GetLocalIPv4Addresses();
  return addresses.empty() ? std::string() : addresses.back();
}

std::string ReverseString(std::string_view Text) { return std::string(Text.rbegin(), Text.rend()); }

std::string UpperCaseLatin(std::string_view Text) {
  std::string out(Text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<uint8_t>(out[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < out.size()) {
      ++i;  // the trail byte of a double-byte character may look like a letter
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

bool ByteToBool(uint8_t Value) { return Value == 1; }

bool TextToBool(std::string_view Text) {
  if (Text.empty()) throw std::out_of_range("TextToBool of an empty text");
  return Text[0] == 1;
}

std::string SecondsToText(int64_t Seconds) {
  const int64_t days = Seconds / 86400;
  const int64_t hours = Seconds % 86400 / 3600;
  const int64_t minutes = Seconds % 3600 / 60;
  std::string out;
  if (days > 0) out += std::to_string(days) + "天";
  if (hours > 0) out += std::to_string(hours) + "小时";
  if (minutes > 0) out += std::to_string(minutes) + "分";
  return out;
}

// Bit 0 of High is dropped: Low 0x1234 and High 5 give (2 << 16) + 0x1234 = 0x21234.
int32_t CombineWordAndByte(uint16_t Low, uint8_t High) { return ((High >> 1) << 16) + Low; }

void WrapText(std::string& Text, uint8_t Columns) {
  size_t col = 1, i = 1;  // 1-based, as the rule is written
  // As i counts from 1, the loop ends before a break could be put in front of the last byte.
  while (i < Text.size()) {
    if (Text[i - 1] == '\r') col = 1;
    // With Columns 5, "abcdefgh" reaches column 5 at "e" and becomes "abcd", a carriage return,
    // "efgh".
    if (col >= Columns) {
      Text.insert(i - 1, 1, '\r');
      // Steps over the inserted byte, so that i is again at the character that did not fit.
      ++i;
      col = 1;
    }
    if (static_cast<uint8_t>(Text[i - 1]) > 0x7E) {
      i += 2;
      col += 2;
    } else {
      i += 1;
      col += 1;
    }
  }
}

std::string CutGbk(const std::string& Text, size_t Bytes) {
  size_t i = 0;
  while (i < Text.size()) {
    const size_t step = static_cast<uint8_t>(Text[i]) >= 0x81 && i + 1 < Text.size() ? 2 : 1;
    // Two double-byte characters cut to 3 bytes stop here at i = 2, since 2 + 2 > 3, and one
    // character is kept.
    if (i + step > Bytes) break;
    i += step;
  }
  return Text.substr(0, i);
}

bool IsDigitsOnly(std::string_view Text) {
  if (Text.empty()) return false;
  for (char c : Text)
    if (c < '0' || c > '9') return false;
  return true;
}

void SortBytes(uint8_t* Values, int Count) {
  // Everything before i is already in order; a Count of 0 or 1 changes nothing.
  for (int i = 1; i < Count; ++i) {
    const uint8_t v = Values[i];
    int j = i - 1;
    while (j >= 0 && Values[j] > v) {
      Values[j + 1] = Values[j];
      --j;
    }
    Values[j + 1] = v;
  }
}

namespace {
bool IsDroppedPair(uint8_t Lead, uint8_t Trail) {
  // The lead byte is the high half: A1 followed by 40 gives 0xA140.
  const uint16_t code = static_cast<uint16_t>(Lead << 8 | Trail);
  switch (code) {
    case 0xA0FF: case 0xA140: case 0xA3BC: case 0xC73F: case 0xF9FF: case 0xFA40: case 0xFCBC: case 0xFFFF:
      return true;
    default:
      return false;
  }
}
}  // namespace

std::string FilterChatText(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  size_t i = 0;
  while (i < Text.size()) {
    const auto b = static_cast<uint8_t>(Text[i]);
    if (b >= 0x80) {
      // A lead byte cut off at the end of the field goes.
      if (i + 1 >= Text.size()) break;
      const auto trail = static_cast<uint8_t>(Text[i + 1]);
      if (!IsDroppedPair(b, trail)) out.append(Text.substr(i, 2));
      i += 2;
    } else {
      // Control bytes other than NUL pass here and are trimmed only at the ends: tab, "a", tab,
      // "b" comes out as "a", tab, "b".
      if (b != 0 && b != ' ') out += static_cast<char>(b);
      ++i;
    }
  }
  // Blanks and control bytes at either end go too.
  size_t first = 0, last = out.size();
  while (first < last && static_cast<uint8_t>(out[first]) <= ' ') ++first;
  while (last > first && static_cast<uint8_t>(out[last - 1]) <= ' ') --last;
  return out.substr(first, last - first);
}

std::string CutAtCharacter(std::string_view Text, size_t Limit) {
  size_t i = 0;
  while (i < Text.size()) {
    // 0x80 counts as a lead byte here, while CutGbk takes it as a single byte.
    const size_t step = static_cast<uint8_t>(Text[i]) >= 0x80 && i + 1 < Text.size() ? 2 : 1;
    if (i + step > Limit) break;
    i += step;
  }
  return std::string(Text.substr(0, i));
}
