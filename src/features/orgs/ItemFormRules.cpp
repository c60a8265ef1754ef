/*
 * Answers the item window's questions from fixed number ranges and small tables, without any
 * window state. Donations are looked up in runs of consecutive item numbers, and the pairing mode
 * first sorts an item to a tab, then derives slot and partner from that tab. The ranges in
 * IsDonatable cover the same items as the runs, so a change to one needs the other changed too.
 */
#include "features/orgs/ItemFormRules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace itemform {
namespace {

// A run of item numbers and what each piece adds, in item order.
struct TDonationRun {
  // The item First + i adds Amounts[i], so the order of the amounts is the order of the item
  // numbers.
  uint16_t First;
  TMaterial Material;
  std::vector<int32_t> Amounts;
};

const std::array<TDonationRun, 5>& DonationRuns() {
  static const std::array<TDonationRun, 5> runs{{
      {44151, kWood, {60, 30, 15, 8, 4, 1}},
      {44001, kStone, {60, 30, 16, 8, 4, 2, 1}},
      {44008, kSteel, {60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4}},
      {44157, kCharcoal, {10, 40, 80, 150, 300}},
      {44168, kCharcoal, {300}},
  }};
  return runs;
}

bool InSpan(uint16_t Item, uint16_t First, uint16_t Last) { return Item >= First && Item <= Last; }

}  // namespace

bool DonationOf(uint16_t Item, TDonation& Out) {
  for (const TDonationRun& run : DonationRuns()) {
    // The lower bound is tested first, so the offset is never negative. Item 44010 passes the wood
    // and stone runs and has offset 2 in the steel run, which gives 16. Out stays untouched when
    // no run matches.
    if (Item < run.First || Item - run.First >= static_cast<int>(run.Amounts.size())) continue;
    Out = {run.Material, run.Amounts[static_cast<size_t>(Item - run.First)]};
    return true;
  }
  return false;
}

bool IsDonatable(uint16_t Item) {
  return InSpan(Item, 44151, 44161) || InSpan(Item, 44001, 44021) || Item == 44168;
}

bool RefusedOnSlot(uint8_t Kind) { return Kind == 4 || Kind == 5 || Kind == 8 || Kind == 9 || Kind == 12; }

bool RefusedByRightClick(uint8_t Kind) { return Kind == 4 || Kind == 5 || Kind == 8 || Kind == 12; }

bool IsMedicinalMaterial(uint16_t Item) {
  return InSpan(Item, 55004, 55027) || InSpan(Item, 55601, 55605) || InSpan(Item, 55701, 55717) ||
         InSpan(Item, 40805, 40813) || InSpan(Item, 44213, 44217);
}

int PairingTabA(uint16_t Item, uint8_t ClassByte) {
  if (InSpan(Item, 11001, 19999) && ClassByte == 1) return 1;
  if (InSpan(Item, 31001, 34999) && ClassByte == 2) return 3;
  return 0;
}

int PairingTabB(uint16_t Item, uint16_t Requirement, uint16_t PoisonLevel) {
  if (Requirement > PoisonLevel) return 0;
  if (InSpan(Item, 46001, 46999)) return 2;
  if (InSpan(Item, 43001, 43999)) return 4;
  return 0;
}

int PairSlotOfTab(int Tab) {
  if (Tab == 1 || Tab == 3) return 0;
  if (Tab == 2 || Tab == 4) return 1;
  return -1;
}

bool CanPair(int Tab, int OtherTab) {
  switch (Tab) {
    case 1: return OtherTab == 0 || OtherTab == 2;
    case 2: return OtherTab == 0 || OtherTab == 1;
    case 3: return OtherTab == 0 || OtherTab == 4;
    case 4: return OtherTab == 0 || OtherTab == 3;
    // An unlisted tab is refused even when the other slot is empty.
    default: return false;
  }
}

std::vector<std::pair<uint16_t, uint16_t>> CountByFirstAppearance(const std::vector<uint16_t>& Items) {
  std::vector<std::pair<uint16_t, uint16_t>> counts;
  for (uint16_t item : Items) {
    // Items 7, 9, 7 give (7, 2), (9, 1).
    auto it = std::find_if(counts.begin(), counts.end(), [item](const auto& c) { return c.first == item; });
    if (it == counts.end())
      counts.emplace_back(item, 1);
    else
      ++it->second;
  }
  return counts;
}

int ReadStockAmounts(std::string_view Payload, std::array<int64_t, kMaterials>& Stock) {
  int read = 0;
  for (size_t i = 0; i < Stock.size() && Payload.size() >= 4 * (i + 1); ++i, ++read) {
    uint32_t v = 0;
    // The inner cast to uint8_t keeps bytes from 0x80 up from being sign-extended into the higher
    // bits. A 10-byte payload yields two amounts.
    for (size_t b = 0; b < 4; ++b) v |= static_cast<uint32_t>(static_cast<uint8_t>(Payload[4 * i + b])) << (8 * b);
    Stock[i] = v;
  }
  return read;
}

// Rounds up to whole rows: 11 entries fill three, so the last is row 2. An empty list would give
// -1 and is held at 0.
int32_t LastListRow(int32_t Count) { return std::max<int32_t>(0, (Count + 4) / 5 - 1); }

}  // namespace itemform
