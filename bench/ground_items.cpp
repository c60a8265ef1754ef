// Removing every one of 10,000 ground items by its own removal message: the lookup of
// the entry a message names (item, value, slot byte, position and state), through the
// table's index, against a scan of the slots as the baseline. The items are removed
// last slot first, the order in which a scan pays most.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "world/GdItemManager.h"

namespace {

struct TEntry {
  uint16_t Item, Value, X, Y;
  uint8_t Slot;
};

std::vector<TEntry> Entries() {
  std::vector<TEntry> out;
  for (int i = 0; i < Twb_GdItemManager::kSlots; ++i)
    out.push_back({static_cast<uint16_t>(10'000 + i % 50), static_cast<uint16_t>(i % 7), static_cast<uint16_t>(i % 400 * 5),
                   static_cast<uint16_t>(i / 400 * 5), static_cast<uint8_t>(i % 3)});
  return out;
}

int32_t Scan(const Twb_GdItemManager& m, const TEntry& e) {
  for (int32_t i = 0; i < m.Top(); ++i)
    if (const Twb_GroundItem* g = m.GetItem(i); g && g->FState == 0 && g->FItem == e.Item && g->FValue == e.Value &&
                                                g->FSlot == e.Slot && g->FX == e.X && g->FY == e.Y)
      return i;
  return -1;
}

template <bool Indexed>
void BM_RemoveAllOneMessageEach(benchmark::State& state) {
  const std::vector<TEntry> entries = Entries();
  auto m = std::make_unique<Twb_GdItemManager>();
  for (auto _ : state) {
    state.PauseTiming();
    for (const TEntry& e : entries) m->AddItem(e.Item, e.Value, e.X, e.Y, e.Slot);
    state.ResumeTiming();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      const int32_t i = Indexed ? m->FindMatching(it->Item, it->Value, 0, it->Slot, it->X, it->Y) : Scan(*m, *it);
      m->RemoveAt(i);
    }
    benchmark::DoNotOptimize(m->Count());
  }
}

BENCHMARK(BM_RemoveAllOneMessageEach<true>)->Name("ground_items/remove_10000/index")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveAllOneMessageEach<false>)->Name("ground_items/remove_10000/scan")->Unit(benchmark::kMillisecond);

}  // namespace
