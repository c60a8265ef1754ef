#pragma once
// The item links a chat line carries in front of its text. The chat editor of the
// control panel holds up to five links, each as the first five bytes of the linked
// bag entry (u16 item number, u16 item word, u8 item byte); the widget toolkit packs
// them as a count byte followed by five bytes per link, and the chat requests put
// that block between their header and the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TChatItemLink {
  uint16_t Item = 0;
  uint16_t Word = 0;
  uint8_t Byte = 0;
};

class TChatItemLinks {
 public:
  static constexpr size_t kMaxLinks = 5;
  static constexpr size_t kLinkBytes = 5;

  // False (and nothing added) when five links are there already.
  bool Add(const TChatItemLink& link);
  size_t Count() const { return FCount; }
  const TChatItemLink& operator[](size_t i) const { return FLinks[i]; }

  // The block of the chat requests: the count byte, then five bytes per link.
  std::string Pack() const;
  // The links of a packed block; nothing when the count is above five or the length
  // is not that of the count.
  static std::optional<TChatItemLinks> FromPacked(std::string_view block);

 private:
  std::array<TChatItemLink, kMaxLinks> FLinks{};
  size_t FCount = 0;
};
