#pragma once
// The steps the short-cut slot's item rules share, and the rule families kept in
// files of their own. Internal to the short-cut use.
#include <cstdint>
#include <initializer_list>

class TDZ_Fight;

namespace shortcut_use {

// One use: the slot and what its record held when the press came.
struct TUse {
  int Slot = 0;
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

inline bool In(uint16_t I, uint16_t First, uint16_t Last) { return I >= First && I <= Last; }
inline bool OneOf(uint16_t I, std::initializer_list<uint16_t> List) {
  for (uint16_t n : List)
    if (n == I) return true;
  return false;
}
// A one-line notice in the default colour.
void Notice(const char* Text);
// The own figure's map; 0 without one.
uint16_t OwnMapNo();

TDZ_Fight* Fight();
uint8_t BattleKind();  // 0 outside battle

// The slot's reserved bag entry: found, its section and position.
bool FindEntry(const TUse& U, int32_t& Section, int32_t& Pos);
// Gives the entry back its normal state and empties the slot.
void ReleaseSlot(const TUse& U);
// Item, value, tag and filled flag 0; the bag-index fields stay.
void EmptySlot(const TUse& U);
// All of the slot 0.
void ResetSlot(const TUse& U);
// The entry found: release the slot and use the entry; gone: empty the slot. True when
// the entry was found.
bool StandardUse(const TUse& U);
// The entry found: release the slot, else reset it; then use the entry from the
// consumables' section.
void KindUse(const TUse& U);
// Found: release the slot; gone: empty it (the bag index kept) or reset it. True when
// found.
bool FindReleaseOrEmpty(const TUse& U, int32_t& Pos);
bool FindReleaseOrReset(const TUse& U, int32_t& Section, int32_t& Pos);
// Found and released; nothing when the entry is gone.
void ReleaseIfFound(const TUse& U);

// One of the first 20 ancient-weapon records has the equipped weapon's number and key.
bool WearsAncientWeapon();

// The rules by item kind.
void UseByKind(const TUse& U);
// The rules of hidden weapons, medicines and battle consumables and kind 30; true when
// the default rule of the kind follows.
bool UseByItemKind(const TUse& U, uint8_t Kind);
// The cursor's pending slot becomes the slot.
void MarkSlotPending(const TUse& U);

// The pills of timed effects, the elemental and sea pills, the clay figures and the
// items that depend on the battle's kind. True when the item is one of them.
bool UseEffectOrBattleItem(const TUse& U);

// Work tools, seeds, prospecting and crafting tools. True when the item is one of them.
bool UseWorkOrCraftItem(const TUse& U);

// Items that wait for a click on the map, and items that send their request at once.
// True when the item is one of them.
bool UseTargetedOrDirectItem(const TUse& U);

// Items that ask first (OK/Cancel, a text, a choice) or open the window they are used
// in. True when the item is one of them.
bool UseConfirmedItem(const TUse& U);

}  // namespace shortcut_use
