/*
 * Holds fixed rules on item, art and map numbers, and edits the role's stored item-bar pages. The
 * number rules are mostly tables of inclusive spans searched by one helper. Putting on and
 * removing share one search that returns a pointer into the stored pages; they change the slot
 * through it and then have the role reload the page on show, so the store must be changed first.
 */
#include "items/ItemMapHelpers.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "world/ControlState.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

namespace {

// Both ends belong to the span; a single number is written with First equal to Last.
struct TMapSpan {
  int First, Last;
};
bool InSpans(int N, std::initializer_list<TMapSpan> Spans) {
  return std::any_of(Spans.begin(), Spans.end(), [N](const TMapSpan& s) { return N >= s.First && N <= s.Last; });
}

// Without a control state or a role the reload is skipped, but the edit already made to the stored
// pages stays.
void ReloadShownPage() {
  if (wb_ControlState && wb_Role1) wb_Role1->LoadItemBarPage();
}

// The first item-bar slot, page by page, that Match takes; null when none.
template <class F>
TRoleItemBarSlot* FirstSlot(F Match) {
  // The result points into the live pages, not at a copy, so writing through it changes the stored
  // bar.
  TItemBarPages* pages = RoleItemBarPages();
  if (!pages) return nullptr;
  for (TItemBarPage& page : *pages)
    for (TRoleItemBarSlot& slot : page)
      if (Match(slot)) return &slot;
  return nullptr;
}

}  // namespace

// The exemption has to run before the main list because its spans lie inside that list. In
// cross-server mode 11180 returns false here, while 11179, just outside the exempt span, still
// reaches the main list and stays undroppable.
bool IsUndroppableItem(uint16_t Item) {
  // On a cross-server battle server these may be dropped.
  if (wb_Commute && wb_Commute->FCrossServerMode != 0 &&
      InSpans(Item, {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123}, {15901, 15906},
                     {18120, 18124}}))
    return false;
  if (InSpans(Item, {{11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099}, {15118, 15123}, {15901, 15906},
                     {18119, 18124}, {23054, 23063}, {33550, 33552}, {33618, 33622}, {33782, 33784}, {37122, 37124},
                     {37199, 37199}, {37254, 37255}, {41051, 41232}, {48027, 48027}, {57501, 57523}, {57901, 57947},
                     {58463, 58463}, {58494, 58495}, {58593, 58593}, {58679, 58900}, {63182, 63511}, {63533, 63533},
                     {63553, 63554}, {63575, 63576}, {63601, 64000}}))
    return true;
  // Numbers outside the spans can still be undroppable through their special kind.
  return GetSpecialItemKind(Item) == 2;
}

bool IsJailMap(int32_t Map) {
  static constexpr int32_t kJails[] = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                       3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  for (int32_t jail : kJails)
    if (Map == jail) return true;
  return false;
}

bool IsDrillHallMap(int Map) { return Map == 10718; }

bool IsDrillableArt(int Art) {
  // The gaps between spans are meaningful: 1025 and 1027 are accepted, 1026 is not. Merging
  // neighbouring spans would let such arts in.
  return InSpans(Art, {{1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044}, {1046, 1047}, {1049, 1050},
                       {1054, 1055}, {1105, 1123}, {1125, 1125}, {1129, 1129}, {1202, 1207}, {1209, 1212}, {1214, 1214},
                       {1217, 1219}, {1303, 1304}, {1306, 1306}, {1401, 1402}, {1405, 1406}, {1502, 1508}, {1510, 1511},
                       {1513, 1518}, {1521, 1521}, {1523, 1523}, {1526, 1528}, {1601, 1609}, {1701, 1703}, {1801, 1802},
                       {1901, 1903}, {1907, 1907}, {1909, 1909}, {1914, 1914}, {2204, 2208}, {2303, 2309}, {2311, 2311},
                       {2314, 2316}, {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510}, {2514, 2514}, {2517, 2518},
                       {2601, 2601}, {2604, 2605}, {2607, 2610}, {2612, 2621}, {2623, 2623}, {2626, 2628}, {2706, 2706},
                       {2708, 2708}, {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903}, {3008, 3008}, {3100, 3105},
                       {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207}, {3210, 3210}, {3303, 3305}, {3308, 3308},
                       {3313, 3313}, {3406, 3409}, {3502, 3504}, {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616},
                       {3704, 3704}});
}

void PutOnItemBar(uint16_t Item, uint16_t Value, uint8_t Flag) {
  // Item 0 marks an empty slot. The item is not looked up first, so putting on the same one twice
  // fills two slots.
  TRoleItemBarSlot* slot = FirstSlot([](const TRoleItemBarSlot& s) { return s.Item == 0; });
  if (!slot) return;
  slot->Item = Item;
  slot->Value = Value;
  slot->Wear = Flag;
  ReloadShownPage();
}

void RemoveFromItemBar(uint16_t Item) {
  // With the same item in several slots, one call clears only the first of them.
  TRoleItemBarSlot* slot = FirstSlot([Item](const TRoleItemBarSlot& s) { return s.Item == Item; });
  if (!slot) return;
  *slot = {};
  ReloadShownPage();
}

void ReleaseAllItemBarItems() {
  TItemBarPages* pages = RoleItemBarPages();
  if (!pages || !wb_Role1) return;
  // Each slot is read when the loop reaches it, so a slot that an earlier release has emptied is
  // skipped.
  for (size_t p = 0; p < pages->size(); ++p)
    for (size_t s = 0; s < (*pages)[p].size(); ++s)
      if (const uint16_t item = (*pages)[p][s].Item; item != 0) wb_Role1->ReleaseItemBarItems(item, 1);
}

std::string RandomOrderString(uint8_t N, uint8_t Mode) {
  std::vector<int> left;
  for (int i = 1; i <= N; ++i) left.push_back(i);
  std::vector<int> order;
  while (!left.empty()) {
    // Drawing from a shrinking list gives each number exactly once. With N = 3, a draw of 1 takes
    // the 2 and leaves 1 and 3 for the next draw. Random must stay below the size it is given, or
    // the iterator would leave the list.
    const auto at = left.begin() + Random(static_cast<int>(left.size()));
    order.push_back(*at);
    left.erase(at);
  }
  std::string out;
  // The draws are already done here, so an unsupported mode still uses up N random numbers.
  if (Mode > 1) return out;
  for (int n : order) {
    const std::string digits = std::to_string(n);
    // In mode 1 the order 3, 12 becomes " 312". Numbers from 100 up take three characters, so the
    // fixed width holds only for N up to 99.
    if (Mode == 1 && digits.size() < 2) out += ' ';
    out += digits;
  }
  return out;
}

uint8_t GetKiteSightRange() {
  return wb_Role1 && wb_Role1->FEquip[2].Item == 45307 ? 6 : 0;
}

uint8_t GetBattleWeather(uint8_t BattleKind, int32_t BattleMap) {
  return BattleKind == 3 && BattleMap >= 5625 && BattleMap <= 5640 ? 3 : 0;
}
