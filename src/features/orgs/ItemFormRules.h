#pragma once
// The rules of the headquarters item window that need no window: what one donated
// piece adds to which material total, which items may be donated, which kinds no mode
// takes, which bag items the pairing mode lists on which tab and which pairs it
// accepts, the medicinal materials of the medicine box, and how the box's placed
// items are counted for the request.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace itemform {

// The four material totals (and stock figures), in their drawing order.
enum TMaterial : uint8_t { kWood = 0, kStone = 1, kSteel = 2, kCharcoal = 3 };
inline constexpr int kMaterials = 4;

// What one piece of Item adds to its material's total; false for an item without a
// row (it changes no total).
struct TDonation {
  TMaterial Material = kWood;
  int32_t Amount = 0;
};
bool DonationOf(uint16_t Item, TDonation& Out);

// The items the donation mode takes: 44151-44161, 44001-44021 and 44168. Items
// 44162-44167 sit between the charcoal items and 44168 and are not taken.
bool IsDonatable(uint16_t Item);

// Item kinds (the item table's kind byte) refused when placed on a slot: 4, 5, 8, 9
// and 12; a right click in the donation and medicine modes still takes kind 9.
bool RefusedOnSlot(uint8_t Kind);
bool RefusedByRightClick(uint8_t Kind);

// Items the medicine box stores: 55004-55027, 55601-55605, 55701-55717, 40805-40813
// and 44213-44217.
bool IsMedicinalMaterial(uint16_t Item);

// The pairing mode's tabs: filter A puts base items (11001-19999 of class 1) on tab 1
// and 31001-34999 of class 2 on tab 3; filter B puts poison items 46001-46999 on tab 2
// and 43001-43999 on tab 4 while their poison-art requirement is at most the player's
// level. 0: the filter does not list the item.
int PairingTabA(uint16_t Item, uint8_t ClassByte);
int PairingTabB(uint16_t Item, uint16_t Requirement, uint16_t PoisonLevel);

// The placing slot (0 or 1) an entry of the tab goes to: tabs 1 and 3 the first, 2 and
// 4 the second; -1 for any other tab.
int PairSlotOfTab(int Tab);
// Whether an entry of Tab may be placed while the other slot holds an entry of
// OtherTab (0: empty): pairs are tab 1 with tab 2 and tab 3 with tab 4 only.
bool CanPair(int Tab, int OtherTab);

// The item numbers of the placed slots, in slot order, counted by number in the
// order each number is first met.
std::vector<std::pair<uint16_t, uint16_t>> CountByFirstAppearance(const std::vector<uint16_t>& Items);

// The stock message's amounts (u32 each, low byte first, wood first), as many whole
// ones as the payload holds, at most four; the figures it does not reach keep their
// value. The number read.
int ReadStockAmounts(std::string_view Payload, std::array<int64_t, kMaterials>& Stock);

// The largest first row of a list of Count entries shown five to a row.
int32_t LastListRow(int32_t Count);

}  // namespace itemform
