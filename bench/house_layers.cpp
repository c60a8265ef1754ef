// A house layout shown again: 120 pieces of 1 to 20 pictures each (about 1,250 items
// over the three layers) added one picture at a time. Ours: AddDrawItem puts each
// item at its sorted place. Baseline: the exchange sort of the whole layer after every
// item (depth first, then the equal-depth runs by x), as the layer was first sorted.
// Both end in the same order of keys.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "scene/QOR_KDraw.h"

namespace {

struct TAdd {
  uint16_t Picture;
  int32_t Column, Row, Layer;
  int16_t Piece;
};

std::vector<TAdd> Layout() {
  std::mt19937 rng(87);
  std::vector<TAdd> adds;
  for (int16_t piece = 0; piece < 120; ++piece) {
    const int32_t c = 10 + static_cast<int32_t>(rng() % 20), r = 10 + static_cast<int32_t>(rng() % 20);
    const int32_t layer = piece % 6 == 0 ? 0 : 1;
    const int parts = 1 + static_cast<int>(rng() % 20);
    for (int p = 0; p < parts; ++p)
      adds.push_back({static_cast<uint16_t>(1 + rng() % 40), c - p % 3, r - p / 3, layer, piece});
  }
  return adds;
}

// The view with pictures of three anchors and assorted base heights.
std::unique_ptr<TQOR_KDraw> View() {
  auto view = std::make_unique<TQOR_KDraw>();
  std::string props;
  for (uint16_t p = 1; p <= 40; ++p) {
    const uint8_t rec[9] = {static_cast<uint8_t>(p), 0, static_cast<uint8_t>(p % 3), 0, static_cast<uint8_t>(p % 5 * 4), 0, 0, 0, 0};
    props.append(reinterpret_cast<const char*>(rec), 9);
  }
  view->LoadPictureProperties(props);
  view->FWidth = 960;
  view->FHeight = 640;
  return view;
}

// The layer as first built: every item added at the end, then the whole layer sorted.
struct TResortLayer {
  std::vector<TQOR_KDraw::TDrawItem> Items;
  void Add(const TQOR_KDraw& view, const TAdd& a) {
    TQOR_KDraw::TDrawItem it;
    it.Picture = a.Picture;
    it.Column = a.Column;
    it.Row = a.Row;
    it.Piece = a.Piece;
    int32_t x = 0, y = 0;
    view.CellToPixel(a.Column, a.Row, x, y);
    const TQOR_KDraw::TPicRecord& r = view.RecordOf(a.Picture);
    it.XKey = r.Anchor == 0 ? x : r.Anchor == 1 ? x + 48 : 0;
    it.DepthKey = y - r.BaseHeight;
    Items.push_back(it);
    const size_t n = Items.size();
    for (size_t i = 0; i + 1 < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (Items[j].DepthKey < Items[i].DepthKey) std::swap(Items[i], Items[j]);
    size_t s = 0;
    for (size_t j = 1; j <= n; ++j) {
      if (j < n && Items[j].DepthKey == Items[s].DepthKey) continue;
      for (size_t i = s; i < j; ++i)
        for (size_t k = i + 1; k < j; ++k)
          if (Items[i].XKey > Items[k].XKey) std::swap(Items[i], Items[k]);
      s = j;
    }
  }
};

void Insert(benchmark::State& state) {
  const std::vector<TAdd> adds = Layout();
  auto view = View();
  for (auto _ : state) {
    view->ClearDrawLists();
    for (const TAdd& a : adds) view->AddDrawItem(a.Picture, a.Column, a.Row, a.Layer, a.Piece);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(adds.size()));
}

void Resort(benchmark::State& state) {
  const std::vector<TAdd> adds = Layout();
  auto view = View();
  std::vector<TResortLayer> layers(3);
  for (auto _ : state) {
    for (TResortLayer& l : layers) l.Items.clear();
    for (const TAdd& a : adds) layers[static_cast<size_t>(a.Layer)].Add(*view, a);
    benchmark::ClobberMemory();
  }
  // The same order of keys as ours.
  view->ClearDrawLists();
  for (const TAdd& a : adds) view->AddDrawItem(a.Picture, a.Column, a.Row, a.Layer, a.Piece);
  for (int32_t layer = 0; layer < 3; ++layer) {
    const auto& ours = view->Layer(layer);
    const auto& base = layers[static_cast<size_t>(layer)].Items;
    if (static_cast<size_t>(ours.Count) != base.size()) state.SkipWithError("counts differ");
    for (size_t i = 0; i < base.size(); ++i)
      if (ours.Items[i].DepthKey != base[i].DepthKey || ours.Items[i].XKey != base[i].XKey)
        state.SkipWithError("orders differ");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(adds.size()));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("AddDrawItem/in_place", Insert)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("AddDrawItem/resort", Resort)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv, {{"AddDrawItem/in_place", "AddDrawItem/resort"}});
}
