// The special id lists of the player directory that the figure drawing asks.
#include <algorithm>

#include "world/PlayerManager.h"

namespace {

template <class List>
bool Holds(const List& Ids, size_t Limit, int32_t Id) {
  // Id 0 stands for an unused place in the fixed lists, so it is refused before the search;
  // otherwise it would match every empty place.
  if (Id == 0) return false;
  // The smaller of the two sizes keeps the end inside a short list: with Limit 256, a list of 10
  // ids is searched whole, one of 300 only up to its 256th.
  const auto end = Ids.begin() + static_cast<std::ptrdiff_t>(std::min(Limit, Ids.size()));
  return std::find(Ids.begin(), end, Id) != end;
}

}  // namespace

int Twb_PlayerManager::ChampionRank(int32_t Id) const {
  if (Id == 0) return 0;
  for (size_t i = 0; i < FMarkedIdsC.size(); ++i)
    if (FMarkedIdsC[i] == Id) return static_cast<int>(i) + 1;
  return 0;
}

bool Twb_PlayerManager::InListA(int32_t Id) const { return Holds(FMarkedIdsA, 3, Id); }
bool Twb_PlayerManager::InListB(int32_t Id) const { return Holds(FMarkedIdsB, 3, Id); }
bool Twb_PlayerManager::InDynamicList(int32_t Id) const { return Holds(FIdListA, 256, Id); }
