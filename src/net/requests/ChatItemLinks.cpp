/*
 * Turns a list of chat links into its byte block and back; FromPacked refills a fresh list through
 * Add, so the order Pack wrote is kept.
 */
#include "net/requests/ChatItemLinks.h"

#include "engine/util/WireBytes.h"

bool TChatItemLinks::Add(const TChatItemLink& link) {
  if (FCount >= kMaxLinks) return false;
  FLinks[FCount++] = link;
  return true;
}

std::string TChatItemLinks::Pack() const {
  // An empty list still packs to one zero byte.
  std::string block(1, static_cast<char>(FCount));
  for (size_t i = 0; i < FCount; ++i)
    block += WordToBytes(FLinks[i].Item) + WordToBytes(FLinks[i].Word) + static_cast<char>(FLinks[i].Byte);
  return block;
}

std::optional<TChatItemLinks> TChatItemLinks::FromPacked(std::string_view block) {
  if (block.empty()) return std::nullopt;
  const size_t count = static_cast<uint8_t>(block[0]);
  // Two links need exactly 1 + 2 * 5 = 11 bytes; this match keeps the reads below inside the
  // block.
  if (count > kMaxLinks || block.size() != 1 + count * kLinkBytes) return std::nullopt;
  TChatItemLinks links;
  for (size_t i = 0; i < count; ++i) {
    const std::string_view data = block.substr(1 + i * kLinkBytes, kLinkBytes);
    links.Add({WireToU16(data), WireToU16(data.substr(2)), static_cast<uint8_t>(data[4])});
  }
  return links;
}
