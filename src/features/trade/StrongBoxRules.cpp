/*
 * Works out how many units of an item a bag section holds, how a count is cut into messages and
 * whether the money suffices. It keeps no state: CollectUnits builds the groups that
 * DirectStoreBatches later draws from, and SplitCount does the cutting for stores and takes alike.
 */
#include "features/trade/StrongBoxRules.h"

#include <algorithm>

#include "world/Role.h"

namespace strongbox {

int32_t CollectUnits(const TRoleBagSection& Section, uint16_t Item, std::vector<Rwix_SavingStuff>& Groups,
                     uint8_t& SmallestTag) {
  // The outputs are reset before the item test, so a call with item 0 leaves no groups from an
  // earlier one.
  Groups.clear();
  SmallestTag = 200;
  int32_t matching = 0;
  if (Item == 0) return 0;
  for (int32_t i = 0; i < UsedOf(Section); ++i) {
    const TRoleBagEntry& e = Section.Entries[static_cast<size_t>(i)];
    if (e.Item != Item) continue;
    // Each matching entry counts as one unit.
    ++matching;
    SmallestTag = std::min(SmallestTag, e.Wear);
    auto group = std::find_if(Groups.begin(), Groups.end(), [&](const Rwix_SavingStuff& g) { return g.Tag == e.Wear; });
    if (group == Groups.end()) group = Groups.insert(Groups.end(), Rwix_SavingStuff{e.Item, e.Value, e.Wear, 0});
    ++group->Units;
  }
  return matching;
}

std::vector<uint8_t> SplitCount(int32_t Count) {
  std::vector<uint8_t> out;
  for (int32_t left = Count; left > 0; left -= kCountByteMax)
    out.push_back(static_cast<uint8_t>(std::min(left, kCountByteMax)));
  return out;
}

std::vector<TStrongBoxBatch> DirectStoreBatches(const std::vector<Rwix_SavingStuff>& Groups, int32_t Count) {
  std::vector<TStrongBoxBatch> out;
  int32_t left = Count;
  for (const Rwix_SavingStuff& g : Groups) {
    if (left <= 0) break;
    if (g.Item == 0 || g.Units <= 0) continue;
    const int32_t share = std::min(g.Units, left);
    // Groups of 300 and 100 with a count of 320 give messages of 255, 45 and 20.
    for (uint8_t n : SplitCount(share)) out.push_back({g.Item, g.Value, g.Tag, n});
    left -= share;
  }
  return out;
}

bool MoneyCovers(uint32_t Money, int64_t Cost) { return Cost <= int64_t{Money}; }

bool PorterMoneyCovers(uint32_t Money, int64_t Cost) {
  return MoneyCovers(Money, Cost) && int64_t{Money} - Cost >= kPorterReserve;
}

// 120 becomes 100, while 50 and 30 stay as they are.
int32_t PorterUnits(int32_t Units) { return Units > kPorterBatch ? Units / kPorterBatch * kPorterBatch : Units; }

}  // namespace strongbox
