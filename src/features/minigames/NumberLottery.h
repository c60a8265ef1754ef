#pragma once
// The number lottery's picks: six numbers of 1 to 49 for one ticket of 2000, and the
// three packs that stand for many picks at once (linked, smart and group). The counts
// and the enumeration order here are the ones the server prices and the purchase
// window lists; the purchase requests carry the numbers in fixed zero-filled fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/HandOver.h"
#include "platform/Thread.h"

namespace number_lottery {

using TPick = std::array<uint8_t, 6>;
using TNumbers = std::vector<uint8_t>;

inline constexpr uint32_t kPickPrice = 2000;
inline constexpr uint8_t kHighestNumber = 49;

// Exact k-combinations of n numbers (0 when k > n); the largest use is C(49, 6).
uint32_t CountCombinations(uint8_t n, uint8_t k);
// The money Picks picks cost, in 64 bits (C(49, 6) x 2000 passes 32 bits).
inline uint64_t PicksCost(uint64_t Picks) { return Picks * kPickPrice; }

// 1 to 49 without the preferred and the excluded numbers, ascending.
TNumbers AvailableNumbers(const TNumbers& Preferred, const TNumbers& Excluded);

// The pack counts.
uint64_t LinkedCount(size_t N);
uint64_t SmartCount(size_t Preferred, size_t Available);
uint64_t GroupCount(size_t Group1, uint8_t K, size_t Group2);

// Visits every R-position combination of Size positions in ascending lexicographic
// order (the last position fastest), with one index per position, building nothing
// beforehand. Visit(const size_t* positions) returns false to stop; the result is
// false when stopped.
template <class F>
bool ForEachPositions(size_t Size, size_t R, F&& Visit) {
  if (R > Size) return true;
  std::array<size_t, 6> at{};
  for (size_t i = 0; i < R; ++i) at[i] = i;
  for (;;) {
    if (!Visit(at.data())) return false;
    if (R == 0) return true;
    size_t i = R;
    while (i > 0 && at[i - 1] == Size - R + (i - 1)) --i;
    if (i == 0) return true;
    ++at[i - 1];
    for (size_t j = i; j < R; ++j) at[j] = at[j - 1] + 1;
  }
}

// The picks of the packs, in the order the window lists them. Emit(const TPick&)
// returns false to stop; each returns false when stopped.
// Linked: Sorted holds the chosen numbers ascending; every six of them.
template <class F>
bool ForEachLinkedPick(const TNumbers& Sorted, F&& Emit) {
  if (Sorted.size() < 6) return true;
  return ForEachPositions(Sorted.size(), 6, [&](const size_t* p) {
    TPick pick{};
    for (size_t i = 0; i < 6; ++i) pick[i] = Sorted[p[i]];
    return Emit(pick);
  });
}

// Smart: the sorted preferred numbers first, then 6 - P of the available ones.
template <class F>
bool ForEachSmartPick(const TNumbers& Preferred, const TNumbers& Available, F&& Emit) {
  const size_t p = Preferred.size();
  if (p < 1 || p > 5) return true;
  TPick pick{};
  for (size_t i = 0; i < p; ++i) pick[i] = Preferred[i];
  return ForEachPositions(Available.size(), 6 - p, [&](const size_t* at) {
    for (size_t i = p; i < 6; ++i) pick[i] = Available[at[i - p]];
    return Emit(pick);
  });
}

// Group: K of group 1 then 6 - K of group 2, each group in its own order.
template <class F>
bool ForEachGroupPick(const TNumbers& Group1, uint8_t K, const TNumbers& Group2, F&& Emit) {
  if (K < 1 || K > 5 || Group1.size() < K || Group2.size() + K < 6) return true;
  TPick pick{};
  return ForEachPositions(Group1.size(), K, [&](const size_t* a) {
    for (size_t i = 0; i < K; ++i) pick[i] = Group1[a[i]];
    return ForEachPositions(Group2.size(), 6u - K, [&](const size_t* b) {
      for (size_t i = K; i < 6; ++i) pick[i] = Group2[b[i - K]];
      return Emit(pick);
    });
  });
}

// A pick as a list row: two digits a number, joined by " ,".
std::string PickText(const TPick& Pick);

// The data after A2 and the sub-code of the pack purchases: numbers in their field,
// zeros after the last.
std::string OwnPickData(const TPick& Pick);
std::string LinkedPackData(const TNumbers& Numbers);
std::string SmartPackData(const TNumbers& Preferred, const TNumbers& Available);
std::string GroupPackData(uint8_t K, const TNumbers& Group1, const TNumbers& Group2);

}  // namespace number_lottery

// The composer of a large pack: a worker that enumerates its own copies of the
// numbers and hands the picks over in batches; the stop request is tested before every
// pick. It touches no widget; the purchase window takes the batches once a frame.
class TB_AddComposeNums : public TThread {
 public:
  using TBatch = std::vector<number_lottery::TPick>;
  static constexpr size_t kBatchPicks = 4096;

  // The window's mode of the pack: 2 linked, 3 smart, 4 group.
  uint8_t FKind = 2;
  number_lottery::TNumbers FFirstNumbers, FSecondNumbers;
  uint8_t FGroup1Count = 0;
  THandOver<TBatch> FQueue;

  ~TB_AddComposeNums() override;

 protected:
  void Execute() override;
};
