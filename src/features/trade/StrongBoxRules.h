#pragma once
// The rules of the strong box and the porter that need no window: how the bag's units
// of one item fall into groups by tag, how a stored or taken count goes out in
// messages whose count is one byte, and what money a store needs.
#include <cstdint>
#include <vector>

struct TRoleBagSection;

// One group of a bag section's units of an item that share a tag.
struct Rwix_SavingStuff {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  int32_t Units = 0;
};

// One store or take message: the unit and its count (1..255).
struct TStrongBoxBatch {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Count = 0;
};

namespace strongbox {

// A count byte holds at most this many units; larger counts go as several messages.
constexpr int32_t kCountByteMax = 255;
// The porter keeps this much money in hand beyond the fee, and carries this many
// units a trip.
constexpr int64_t kPorterReserve = 1'000;
constexpr int32_t kPorterBatch = 50;

// The used entries of Section holding Item, grouped by tag in the order the tags first
// appear (a group takes its value from its first entry); SmallestTag the least tag
// among them (200 when none). Returns the number of matching entries.
int32_t CollectUnits(const TRoleBagSection& Section, uint16_t Item, std::vector<Rwix_SavingStuff>& Groups,
                     uint8_t& SmallestTag);

// Count units taken from the groups in order, each group giving what it holds until
// the count is reached; a group's share above 255 is split into messages of at most
// 255.
std::vector<TStrongBoxBatch> DirectStoreBatches(const std::vector<Rwix_SavingStuff>& Groups, int32_t Count);

// The counts of the messages that take Count units: 255 each, the rest last; none for
// a count below 1.
std::vector<uint8_t> SplitCount(int32_t Count);

// Direct storage: the money covers the fee. Costs are counted in 64 bits, so a large
// count times the fee never wraps into a negative cost that any purse would pass.
bool MoneyCovers(uint32_t Money, int64_t Cost);
// The porter: the money covers the fee and leaves at least kPorterReserve.
bool PorterMoneyCovers(uint32_t Money, int64_t Cost);

// The porter carries whole trips: a count above one trip is cut down to whole trips.
int32_t PorterUnits(int32_t Units);

}  // namespace strongbox
