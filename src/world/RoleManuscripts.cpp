/*
 * Removes manuscripts from the role's bag in two passes, first by item number and then by handling
 * class in sections 1 and 2, after compacting the art records.
 */
#include <array>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "world/Role.h"

namespace {

// The manuscripts and the copying items.
constexpr std::array<std::pair<uint16_t, uint16_t>, 5> kManuscripts{
    {{58184, 58194}, {57901, 57950}, {33550, 33552}, {33620, 33622}, {33727, 33728}}};

}  // namespace

void Twb_Role::RemoveManuscriptItems() {
  CompactArtRecords();
  // Both ends of a range count, so {33550, 33552} covers three items.
  for (const auto& [first, last] : kManuscripts)
    for (uint16_t item = first; item <= last; ++item)
      if (const int32_t n = CountBagItem(item); n >= 1) ChangeItemCount(item, -n, 0);
  for (const int section : {1, 2}) {
    TRoleBagSection& bag = Bag(section);
    for (int32_t pos = 0; pos < bag.Used; ++pos) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(pos)];
      if (e.Item == 0 || GetItemRecordIndex(e.Item) == 0) continue;
      if (GetItemRecord(e.Item).HandlingClass == 3 && e.Value == 1) DeleteBagEntry(section, pos);
    }
  }
}
