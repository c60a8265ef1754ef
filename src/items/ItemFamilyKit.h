#pragma once
// What the item families that open windows, lists and prompts share: the number
// spans of their rows, the notice, the battle test and hiding the bag window.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "items/ItemFamilies.h"

namespace itemkit {

struct TSpan {
  uint16_t First, Last;
};
inline bool In(uint16_t Item, std::initializer_list<TSpan> Spans) {
  return std::any_of(Spans.begin(), Spans.end(), [Item](const TSpan& s) { return Item >= s.First && Item <= s.Last; });
}

inline bool OneOf(uint16_t Item, std::initializer_list<uint16_t> Items) {
  return std::find(Items.begin(), Items.end(), Item) != Items.end();
}

inline constexpr TFamilyResult kDone = TFamilyResult::Done;
inline constexpr TFamilyResult kNext = TFamilyResult::Next;

void Notice(const char* Text);
// The command panel remembers the item, its value and tag for the answer to come.
void RememberItem(const TItemUse& u);
bool InBattle();
// The map the own figure is on, as the item requests carry it (16 bits).
uint16_t OwnMap();
void Hide(const TItemUse& u);

// The second of the server's day (0 .. 86,399), -1 while the server has not told its
// clock; the stage answers.
int32_t ServerSecondOfDay();

// Whether a jade's effect lasts; the stage answers.
bool JadeEffectLasts();

// The travelling merchant's dialogue, called with the bag slot of the item that
// calls him; the organisation windows answer.
void CallMerchant(uint8_t Slot);

// The headquarters item window in a mode: 2 pairs items (item 45016), 3 stores
// medicinal materials in the medicine box, 4 deposits items in the sect store; nothing
// while one is open. The organisation windows answer.
void OpenHeadquartersItemForm(uint8_t Mode);

// A family part answers nothing for the numbers it does not take.
using TPartResult = std::optional<TFamilyResult>;

}  // namespace itemkit

// The rows of the items that open windows, dialogs and lists, by kind of window.
itemkit::TPartResult UseFeatureWindowItem(const TItemUse& Use);
itemkit::TPartResult UseConfirmationItem(const TItemUse& Use);
itemkit::TPartResult UsePromptItem(const TItemUse& Use);
itemkit::TPartResult UseChoiceListItem(const TItemUse& Use);
itemkit::TPartResult UseListPopItem(const TItemUse& Use);
itemkit::TPartResult UseManualItem(const TItemUse& Use);
