// The character sheet's and the martial-arts list's role: a sect-19 character born on
// the 9th of March with a few arts, a sword art and the firearm 5522 in their slots;
// a choice of art is stored and answered at once.
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/DevSession.h"
#include "fixtures/RoleBlockWriter.h"

namespace {
// Sword 1201 in slot 2 and the firearm 5522 in its slot 1; the rest learned but not chosen.
constexpr uint16_t kSwordSlot = 2, kFirearmSlot = 1;
constexpr uint8_t kSeparateList = 16;
// The two fist arts fill the first two page hotkeys of a character without a weapon.
constexpr TEnterWorldSpec::TArt kSheetArts[] = {{1101, 12}, {1201, 30}, {1202, 8}, {1301, 5},
                                                {1902, 40}, {5522, 1},  {1203, 10}, {1322, 6}};
}  // namespace

std::vector<std::array<uint16_t, 2>> TDevSession::SheetArts() {
  std::vector<std::array<uint16_t, 2>> arts;
  for (const TEnterWorldSpec::TArt& a : kSheetArts) arts.push_back({a.No, a.Level});
  return arts;
}

void TDevSession::SetSheetRole(TEnterWorldSpec& spec) const {
  spec.SectId = 19;
  spec.EvilAura = 3001;
  spec.BirthMonth = 3;
  spec.BirthDay = 9;
  spec.Arts.assign(std::begin(kSheetArts), std::end(kSheetArts));
  spec.ArtSlots[kSwordSlot] = 1201;
  spec.ArtSlots[kFirearmSlot] = 5522;
}

void TDevSession::OnSelectWugon(const std::string& m) {
  // Code, slot, art (u16).
  if (m.size() != 4) throw std::runtime_error("an art choice of " + std::to_string(m.size()) + " bytes, not 4");
  const uint8_t slot = static_cast<uint8_t>(m[1]);
  const uint16_t art = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
  // The separate list's choice (the battle's art hotkeys send it) is kept by the server
  // alone: the switch result knows slots 0..14 only.
  if (slot == kSeparateList) {
    Log("   the art of the separate list becomes " + std::to_string(art));
    return;
  }
  if (slot > 14) throw std::runtime_error("an art choice for slot " + std::to_string(slot));
  Log("   the art of slot " + std::to_string(slot) + " becomes " + std::to_string(art));
  Send(110, std::string(1, static_cast<char>(slot)) + std::string(1, static_cast<char>(art & 0xFF)) +
                std::string(1, static_cast<char>(art >> 8)));
}
