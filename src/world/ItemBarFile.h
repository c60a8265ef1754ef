#pragma once
// The item-bar pages of one character between sessions, in a file of their own beside
// the character's settings ("bar" + the id in ten digits + ".dat"): the page on show
// (u16), then the 50 pages of eight 10-byte slot records, 4,002 bytes little-endian.
// The options record has no room for them.
#include <cstdint>
#include <string>
#include <string_view>

#include "world/RoleSettings.h"

struct TItemBarFile {
  uint16_t Page = 1;
  TItemBarPages Pages{};

  static constexpr size_t kRecordSize = 10;
  static constexpr size_t kSize = 2 + kItemBarPages * 8 * kRecordSize;
  // A bag holds no entry at this index or beyond.
  static constexpr uint16_t kBagEntries = 515;

  // A file shorter than kSize gives empty pages and page 1; bytes past kSize are
  // ignored. A page number outside 1..50 becomes 1, a slot's page outside 1..50 the
  // page it is stored on, and a slot's bag index past the bag loses its valid flag.
  static TItemBarFile Parse(std::string_view Bytes);
  std::string Build() const;
};
