// The character sheet's and the martial-arts list's role: a sect-19 character born on
// the 9th of March with a few arts, a sword art and the firearm 5522 in their slots;
// a choice of art is stored and answered at once (martial/Books.cpp).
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
