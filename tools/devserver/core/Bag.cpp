#include "devserver/core/Bag.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/Notices.h"
#include "fixtures/DemoGame.h"
#include "fixtures/ServerNoticeWriter.h"

namespace {

// Item, value and tag as the answers carry them.
std::string ItemBytes(uint16_t item, uint16_t value, uint8_t tag) {
  return WordToBytes(item) + WordToBytes(value) + std::string(1, static_cast<char>(tag));
}

void NeedSize(const std::string& m, size_t n, const char* what) {
  if (m.size() != n)
    throw std::runtime_error(std::string(what) + " of " + std::to_string(m.size()) + " bytes, not " + std::to_string(n));
}

// The request reaches to field (its last byte at End - 1).
void NeedField(const std::string& m, size_t End, const char* field) {
  if (m.size() < End) throw std::runtime_error(std::string("the request ends inside ") + field);
}

}  // namespace

void RegisterDevBag(TDevModules& m) {
  m.State<TDevBag>();
  m.Fallback(0x0B, &TDevBag::OnUseItem);
  m.Fallback(0x0D, &TDevBag::OnDropItem);
  m.Fallback(0x0F, &TDevBag::OnPickUpItem);
  m.Fallback(0x15, &TDevBag::OnEquipment);
  m.Fallback(0x16, &TDevBag::OnEquipment);
  m.ItemUse(&TDevBag::SendItemEffect);
}

void TDevBag::OnUseItem(const std::string& m) {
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
  for (const TDevModules::TItemFn& hook : DevModules().ItemUseHooks()) hook(Session(), item);
}

void TDevBag::SendItemEffect(uint16_t item) {
  const fixtures::TDemoEffectItem* e = fixtures::DemoEffectItemOf(item);
  if (!e) return;
  Send(kNoticeCode, WriteEffectsAdded(1, {{e->Effect, 0, int64_t{e->Seconds} * 1000, 0, 0, 0}}));
  Log("   item " + std::to_string(item) + " puts effect " + std::to_string(e->Effect) + " on for " +
      std::to_string(e->Seconds) + " s");
}

void TDevBag::OnDropItem(const std::string& m) {
  // The same code carries the item texts; only the drop has this size.
  if (m.size() != 10) return;
  const uint16_t item = devbytes::Le16At(m, 1), value = devbytes::Le16At(m, 3);
  const auto tag = static_cast<uint8_t>(m[5]);
  const uint16_t x = devbytes::Le16At(m, 6), y = devbytes::Le16At(m, 8);
  Log("   item " + std::to_string(item) + " dropped at " + std::to_string(x) + "," + std::to_string(y));
  // The item lies on the map as the own character's drop.
  Send(13, IntToBytes(OwnId()) + ItemBytes(item, value, tag) + WordToBytes(x) + WordToBytes(y));
}

void TDevBag::OnPickUpItem(const std::string& m) {
  // Code, x, y, tag, item, value, check byte.
  NeedSize(m, 11, "a pick-up");
  const uint16_t x = devbytes::Le16At(m, 1), y = devbytes::Le16At(m, 3);
  const auto tag = static_cast<uint8_t>(m[5]);
  const uint16_t item = devbytes::Le16At(m, 6), value = devbytes::Le16At(m, 8);
  Log("   item " + std::to_string(item) + " picked up at " + std::to_string(x) + "," + std::to_string(y));
  Send(168, ItemBytes(item, value, tag) + WordToBytes(x) + WordToBytes(y));
}

void TDevBag::OnEquipment(const std::string& m) {
  if (!InWorld()) return;
  NeedField(m, 2, "the slot");
  const auto slot = static_cast<uint8_t>(m[1]);
  if (m[0] == 0x16) {
    // The piece is off: the own character's take-off is confirmed.
    Send(24, IntToBytes(OwnId()) + std::string(1, static_cast<char>(slot)));
    Log("   slot " + std::to_string(slot) + " taken off");
    return;
  }
  // Code, slot, item, value, wear.
  NeedField(m, 4, "the item");
  NeedField(m, 6, "the value");
  NeedField(m, 7, "the wear");
  const uint16_t item = devbytes::Le16At(m, 2), value = devbytes::Le16At(m, 4);
  const auto wear = static_cast<uint8_t>(m[6]);
  // A slot outside 1..9 is refused: the piece goes back to the bag (slot 255).
  const uint8_t answer = slot >= 1 && slot <= 9 ? slot : 255;
  Send(23, IntToBytes(OwnId()) + std::string(1, static_cast<char>(answer)) + WordToBytes(item) + WordToBytes(value) +
               std::string(1, static_cast<char>(wear)));
  Log("   item " + std::to_string(item) + (answer == 255 ? " refused" : " worn in slot " + std::to_string(slot)));
}
