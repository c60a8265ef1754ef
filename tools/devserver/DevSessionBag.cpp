// The bag's requests to the local game server: a use, a drop on the map and a pick-up,
// each granted at once with the answer the game server gives.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "devserver/core/Notices.h"

namespace {

// Item, value and tag as the answers carry them.
std::string ItemBytes(uint16_t item, uint16_t value, uint8_t tag) {
  return WordToBytes(item) + WordToBytes(value) + std::string(1, static_cast<char>(tag));
}

void NeedSize(const std::string& m, size_t n, const char* what) {
  if (m.size() != n)
    throw std::runtime_error(std::string(what) + " of " + std::to_string(m.size()) + " bytes, not " + std::to_string(n));
}

}  // namespace

void TDevSession::OnUseItem(const std::string& m) {
  // Code, item, value, tag, amount, serial, check byte, target.
  NeedSize(m, 16, "a use");
  const uint16_t item = devbytes::Le16At(m, 1), value = devbytes::Le16At(m, 3);
  const auto tag = static_cast<uint8_t>(m[5]);
  // The pieces asked for leave the bag (the item bar's automatic use asks for several
  // at once); a request for none still takes one.
  const uint8_t amount = std::max<uint8_t>(static_cast<uint8_t>(m[6]), 1);
  Log("   item " + std::to_string(item) + " (value " + std::to_string(value) + ", tag " + std::to_string(tag) +
      ") used" + (amount > 1 ? ", " + std::to_string(amount) + " pieces" : std::string()));
  Send(11, ItemBytes(item, value, tag) + std::string(1, static_cast<char>(amount)));
  Feature<TDevNotices>().SendUseEffect();
  SendItemEffect(item);
  for (const TDevModules::TItemFn& hook : DevModules().ItemUseHooks()) hook(*this, item);
}

void TDevSession::OnDropItem(const std::string& m) {
  // The same code carries the item texts; only the drop has this size.
  if (m.size() != 10) return;
  const uint16_t item = devbytes::Le16At(m, 1), value = devbytes::Le16At(m, 3);
  const auto tag = static_cast<uint8_t>(m[5]);
  const uint16_t x = devbytes::Le16At(m, 6), y = devbytes::Le16At(m, 8);
  Log("   item " + std::to_string(item) + " dropped at " + std::to_string(x) + "," + std::to_string(y));
  // The item lies on the map as the own character's drop.
  Send(13, IntToBytes(FOwnId) + ItemBytes(item, value, tag) + WordToBytes(x) + WordToBytes(y));
}

void TDevSession::OnPickUpItem(const std::string& m) {
  // Code, x, y, tag, item, value, check byte.
  NeedSize(m, 11, "a pick-up");
  const uint16_t x = devbytes::Le16At(m, 1), y = devbytes::Le16At(m, 3);
  const auto tag = static_cast<uint8_t>(m[5]);
  const uint16_t item = devbytes::Le16At(m, 6), value = devbytes::Le16At(m, 8);
  Log("   item " + std::to_string(item) + " picked up at " + std::to_string(x) + "," + std::to_string(y));
  Send(168, ItemBytes(item, value, tag) + WordToBytes(x) + WordToBytes(y));
}
