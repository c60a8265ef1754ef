/*
 * Puts typed bytes together into characters and finds character boundaries in GBK text. A second
 * byte may itself be 0x80 or more, so a byte alone does not show whether it starts a character;
 * GbkCharStart therefore walks from the start, and stepping back and cutting rely on it.
 */
#include "ui/TextEntry.h"

#include <algorithm>

#include "platform/Types.h"

namespace {
bool IsLead(char c) { return static_cast<uint8_t>(c) >= 0x80; }
}  // namespace

bool TakeTypedByte(uint8_t ch, uint8_t& LeadPending, std::string& Pending) {
  if (ch == 0) {
    LeadPending = 0;
    Pending.clear();
    return false;
  }
  // Tested before the 0x80 check: after a lead byte, any byte but 0 is its partner, even one that
  // looks like a lead.
  if (LeadPending) {
    LeadPending = 0;
    Pending.push_back(static_cast<char>(ch));
    return true;
  }
  Pending.assign(1, static_cast<char>(ch));
  if (ch >= 0x80) {
    LeadPending = 1;
    return false;
  }
  return true;
}

int32_t GbkCharWidth(std::string_view text, int32_t pos) {
  const auto size = static_cast<int32_t>(text.size());
  return IsLead(text[static_cast<size_t>(pos)]) && pos + 1 < size ? 2 : 1;
}

int32_t GbkCharStart(std::string_view text, int32_t pos) {
  const auto size = static_cast<int32_t>(text.size());
  int32_t q = 0;
  // With a one-byte character followed by a double-byte one, position 2 is inside the second and
  // gives 1, while position 3 is a boundary and gives 3.
  while (q < pos && q < size) {
    const int32_t w = GbkCharWidth(text, q);
    if (q + w > pos) return q;
    q += w;
  }
  return std::min(q, pos);
}

int32_t GbkWidthBefore(std::string_view text, int32_t pos) {
  if (pos <= 0) return 0;
  // The byte at pos - 1 belongs to the character before, so the distance from that character's
  // start is its width.
  return pos - GbkCharStart(text, pos - 1);
}

int32_t GbkCutWithin(std::string_view text, int32_t limit) {
  const auto size = static_cast<int32_t>(text.size());
  if (limit >= size) return size;
  return limit <= 0 ? 0 : GbkCharStart(text, limit);
}

int32_t GbkCoverAtLeast(std::string_view text, int32_t bytes) {
  const auto size = static_cast<int32_t>(text.size());
  int32_t q = 0;
  while (q < bytes && q < size) q += GbkCharWidth(text, q);
  return q;
}

bool MoveInLine(uint16_t key, std::string_view line, int32_t& caret) {
  const auto length = static_cast<int32_t>(line.size());
  switch (key) {
    case VK_END:
      caret = length;
      return true;
    case VK_HOME:
      caret = 0;
      return true;
    case VK_LEFT:
      caret -= GbkWidthBefore(line, caret);
      return true;
    case VK_RIGHT:
      if (caret < length) caret += GbkCharWidth(line, caret);
      return true;
    default:
      return false;
  }
}
