#pragma once
// The river crossing solved with the game's own rules: a breadth-first search over
// the eight people's banks and the raft's side, where a trip takes one or two people
// of the raft's bank, one of whom rows (hero, master, wife), and may not leave a rule
// broken. The trips of a shortest solution, in order; empty when there is none.
#include <array>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "features/minigames/PassRiver.h"

namespace river_test {

inline std::vector<std::vector<int>> ShortestTrips() {
  using TBanks = std::array<bool, Twix_PassRiver::kPeople>;
  const auto key = [](const TBanks& b, bool side) {
    int k = side ? 256 : 0;
    for (size_t i = 0; i < b.size(); ++i) k |= b[i] ? 1 << i : 0;
    return k;
  };
  const auto rows = [](int i) { return i == Twix_PassRiver::kHero || i == Twix_PassRiver::kMaster || i == Twix_PassRiver::kWife; };
  std::map<int, std::pair<int, std::vector<int>>> from;  // state -> (the state before, the trip)
  std::queue<std::pair<TBanks, bool>> open;
  open.push({TBanks{}, false});
  from[key(TBanks{}, false)] = {-1, {}};
  const int goal = 255 + 256;
  while (!open.empty() && !from.count(goal)) {
    const auto [banks, side] = open.front();
    open.pop();
    for (int a = 0; a < Twix_PassRiver::kPeople; ++a)
      for (int b = a; b < Twix_PassRiver::kPeople; ++b) {
        if (banks[static_cast<size_t>(a)] != side || banks[static_cast<size_t>(b)] != side || !(rows(a) || rows(b)))
          continue;
        TBanks next = banks;
        next[static_cast<size_t>(a)] = next[static_cast<size_t>(b)] = !side;
        if (Twix_PassRiver::RuleBroken(next) != 0 || from.count(key(next, !side))) continue;
        from[key(next, !side)] = {key(banks, side), a == b ? std::vector<int>{a} : std::vector<int>{a, b}};
        open.push({next, !side});
      }
  }
  std::vector<std::vector<int>> trips;
  for (int k = goal; from.count(k) && from[k].first >= 0; k = from[k].first) trips.insert(trips.begin(), from[k].second);
  return trips;
}

}  // namespace river_test
