/*
 * Counts lottery picks, formats them as list text and fixed-width request bytes, and enumerates
 * large packs on a worker thread. The worker feeds its numbers to the header's enumeration
 * templates, gathers the picks into batches and passes them on through FQueue. Its kind, numbers
 * and group count must be set before it starts, because Execute reads them without a lock.
 */
#include "features/minigames/NumberLottery.h"

#include <algorithm>

namespace number_lottery {

uint32_t CountCombinations(uint8_t n, uint8_t k) {
  if (k > n) return 0;
  const uint8_t big = std::max<uint8_t>(k, static_cast<uint8_t>(n - k));
  const uint8_t small = std::min<uint8_t>(k, static_cast<uint8_t>(n - k));
  // The products need 64 bits: C(49, 6) multiplies 49 down to 44 into 10068347520, then divides by
  // 720 to give 13983816. Dividing once at the end keeps the result exact.
  uint64_t top = 1, bottom = 1;
  for (uint64_t i = n; i > big; --i) top *= i;
  for (uint64_t i = small; i >= 2; --i) bottom *= i;
  return static_cast<uint32_t>(top / bottom);
}

TNumbers AvailableNumbers(const TNumbers& Preferred, const TNumbers& Excluded) {
  TNumbers out;
  for (uint8_t n = 1; n <= kHighestNumber; ++n)
    if (std::find(Preferred.begin(), Preferred.end(), n) == Preferred.end() &&
        std::find(Excluded.begin(), Excluded.end(), n) == Excluded.end())
      out.push_back(n);
  return out;
}

namespace {
// Capped because a plain cast would wrap, turning a size of 256 into 0.
uint8_t Small(size_t n) { return static_cast<uint8_t>(std::min<size_t>(n, 255)); }
}  // namespace

uint64_t LinkedCount(size_t N) { return CountCombinations(Small(N), 6); }

uint64_t SmartCount(size_t Preferred, size_t Available) {
  if (Preferred < 1 || Preferred > 5) return 0;
  return CountCombinations(Small(Available), static_cast<uint8_t>(6 - Preferred));
}

uint64_t GroupCount(size_t Group1, uint8_t K, size_t Group2) {
  if (K < 1 || K > 5) return 0;
  // Widened before multiplying. K = 2 with groups of 5 and 10 gives C(5, 2) x C(10, 4) = 10 x 210
  // = 2100.
  return uint64_t{CountCombinations(Small(Group1), K)} * CountCombinations(Small(Group2), static_cast<uint8_t>(6 - K));
}

std::string PickText(const TPick& Pick) {
  std::string out;
  for (size_t i = 0; i < Pick.size(); ++i) {
    if (i > 0) out += " ,";
    out += static_cast<char>('0' + Pick[i] / 10 % 10);
    out += static_cast<char>('0' + Pick[i] % 10);
  }
  return out;
}

namespace {
// Numbers in a field of Width bytes: the first Width of them, then zeros.
std::string Field(const TNumbers& Numbers, size_t Width) {
  std::string out(Width, '\0');
  for (size_t i = 0; i < Numbers.size() && i < Width; ++i) out[i] = static_cast<char>(Numbers[i]);
  return out;
}
}  // namespace

std::string OwnPickData(const TPick& Pick) { return Field(TNumbers(Pick.begin(), Pick.end()), 6); }

std::string LinkedPackData(const TNumbers& Numbers) { return Field(Numbers, 49); }

std::string SmartPackData(const TNumbers& Preferred, const TNumbers& Available) {
  return Field(Preferred, 5) + Field(Available, 48);
}

std::string GroupPackData(uint8_t K, const TNumbers& Group1, const TNumbers& Group2) {
  // Always 98 bytes: each group's 48-byte field follows its own count byte, so K = 2 writes 2
  // before the first and 4 before the second.
  return std::string(1, static_cast<char>(K)) + Field(Group1, 48) + std::string(1, static_cast<char>(6 - K)) +
         Field(Group2, 48);
}

}  // namespace number_lottery

TB_AddComposeNums::~TB_AddComposeNums() {
  // The thread must end here, before the members Execute uses, such as FQueue, are destroyed.
  Terminate();
  WaitFor();
}

void TB_AddComposeNums::Execute() {
  using namespace number_lottery;
  TBatch batch;
  batch.reserve(kBatchPicks);
  const auto emit = [&](const TPick& pick) {
    if (Terminated()) return false;
    batch.push_back(pick);
    if (batch.size() == kBatchPicks) {
      FQueue.Put(std::move(batch));
      // A moved-from vector has no guaranteed contents, so a new one is started.
      batch = TBatch();
      batch.reserve(kBatchPicks);
    }
    return true;
  };
  bool complete = false;
  switch (FKind) {
    case 2: complete = ForEachLinkedPick(FFirstNumbers, emit); break;
    case 3: complete = ForEachSmartPick(FFirstNumbers, FSecondNumbers, emit); break;
    case 4: complete = ForEachGroupPick(FFirstNumbers, FGroup1Count, FSecondNumbers, emit); break;
    default: complete = true; break;
  }
  // A stopped composer's last picks are dropped with its queue anyway.
  if (complete && !batch.empty()) FQueue.Put(std::move(batch));
}
