/*
 * Applies each change to both grids separately, by content and not by position, because the same
 * entry can lie in different cells of the two. Load, count and types are not adjusted by adding or
 * removing.
 */
#include "world/PetItemStore.h"

#include <algorithm>

namespace {

template <size_t N>
bool PutFirstEmpty(std::array<TPetItem, N>& Grid, const TPetItem& E) {
  auto it = std::find_if(Grid.begin(), Grid.end(), [](const TPetItem& c) { return c.Item == 0; });
  if (it == Grid.end()) return false;
  *it = E;
  return true;
}

template <size_t N>
void FreeFirst(std::array<TPetItem, N>& Grid, const TPetItem& E) {
  auto it = std::find(Grid.begin(), Grid.end(), E);
  if (it != Grid.end()) *it = TPetItem{};
}

template <size_t N>
void RetagFirst(std::array<TPetItem, N>& Grid, const TPetItem& E) {
  // The tag is left out of the comparison because it is what changes.
  auto it = std::find_if(Grid.begin(), Grid.end(),
                         [&](const TPetItem& c) { return c.Item == E.Item && c.Value == E.Value; });
  if (it != Grid.end()) it->Tag = E.Tag;
}

}  // namespace

void TPetItemStore::Clear() {
  ClearGrids();
  FTypes.clear();
}

void TPetItemStore::ClearGrids() {
  FGridA.fill(TPetItem{});
  FGridB.fill(TPetItem{});
  FLoad = 0;
  FCount = 0;
}

bool TPetItemStore::Add(const TPetItem& E) {
  if (E.Item == 0) return false;
  // Grid A has 100 cells and grid B 102, so an entry can still enter B when A is full; the result
  // speaks for A alone.
  const bool inA = PutFirstEmpty(FGridA, E);
  PutFirstEmpty(FGridB, E);
  return inA;
}

void TPetItemStore::Remove(const TPetItem& E) {
  if (E.Item == 0) return;
  FreeFirst(FGridA, E);
  FreeFirst(FGridB, E);
}

void TPetItemStore::Retag(const TPetItem& E) {
  if (E.Item == 0) return;
  RetagFirst(FGridA, E);
  RetagFirst(FGridB, E);
}
