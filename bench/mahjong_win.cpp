// The mahjong table's win test (the split into groups and the tai count) on 100,000
// seeded random 14-tile hands, against a plain recursive test for four sets and a
// pair on tile counts: the table's whole pass should stay well under a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "features/minigames/QOR_Mj.h"

namespace {

constexpr size_t kHands = 100'000;

std::vector<std::array<uint8_t, 14>> SeededHands() {
  std::vector<uint8_t> wall;
  for (int t : {1, 11, 21})
    for (int f = 0; f < 9; ++f)
      for (int n = 0; n < 4; ++n) wall.push_back(static_cast<uint8_t>(t + f));
  for (int t = 31; t <= 37; ++t)
    for (int n = 0; n < 4; ++n) wall.push_back(static_cast<uint8_t>(t));
  std::mt19937 rng(20'261'215);
  std::vector<std::array<uint8_t, 14>> hands(kHands);
  for (auto& h : hands) {
    std::shuffle(wall.begin(), wall.end(), rng);
    std::copy_n(wall.begin(), 14, h.begin());
    std::sort(h.begin(), h.begin() + 13);
  }
  return hands;
}

const std::vector<std::array<uint8_t, 14>>& Hands() {
  static const auto hands = SeededHands();
  return hands;
}

void BM_CheckWin(benchmark::State& state) {
  TQOR_Mj mj({1, 2, 3, 4}, 1, 7);
  mj.FDealerId = 2;
  std::vector<std::vector<std::string>> texts;
  for (const auto& h : Hands()) {
    std::vector<std::string> t;
    for (size_t i = 0; i < 13; ++i) t.push_back(TQOR_Mj::TileText(h[i]));
    texts.push_back(std::move(t));
  }
  for (auto _ : state) {
    size_t wins = 0;
    for (size_t i = 0; i < kHands; ++i) {
      mj.Hand(1) = texts[i];
      mj.FDrawnTile = Hands()[i][13];
      mj.FActions = {};
      mj.CheckWin();
      wins += mj.FActions[TQOR_Mj::kWin];
    }
    benchmark::DoNotOptimize(wins);
  }
}
BENCHMARK(BM_CheckWin)->Unit(benchmark::kMillisecond);

// Four sets and a pair on counts by tile code, the plain recursive way.
bool PlainSets(std::array<int, 40>& c, int sets) {
  int t = 1;
  while (t < 40 && c[static_cast<size_t>(t)] == 0) ++t;
  if (t >= 40) return sets == 0;
  auto& n = c;
  const auto u = static_cast<size_t>(t);
  if (n[u] >= 3) {
    n[u] -= 3;
    const bool ok = PlainSets(c, sets - 1);
    n[u] += 3;
    if (ok) return true;
  }
  if (t < 30 && t % 10 <= 7 && n[u + 1] > 0 && n[u + 2] > 0) {
    --n[u], --n[u + 1], --n[u + 2];
    const bool ok = PlainSets(c, sets - 1);
    ++n[u], ++n[u + 1], ++n[u + 2];
    if (ok) return true;
  }
  return false;
}

bool PlainWin(const std::array<uint8_t, 14>& h) {
  std::array<int, 40> c{};
  for (uint8_t t : h) ++c[t];
  for (size_t p = 1; p < 40; ++p) {
    if (c[p] < 2) continue;
    c[p] -= 2;
    const bool ok = PlainSets(c, 4);
    c[p] += 2;
    if (ok) return true;
  }
  return false;
}

void BM_PlainSetPairTest(benchmark::State& state) {
  for (auto _ : state) {
    size_t wins = 0;
    for (const auto& h : Hands()) wins += PlainWin(h) ? 1 : 0;
    benchmark::DoNotOptimize(wins);
  }
}
BENCHMARK(BM_PlainSetPairTest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_CheckWin", "BM_PlainSetPairTest"}}); }
