// The interface picture cache in a steady frame: 500 draws by picture number against
// direct keyed blits of the same surfaces (the cost of the lookup and use counting);
// and compaction of a full 8 MB pool against one plain move of the bytes it keeps.
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/EngineLog.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Paths.h"
#include "platform/Surface.h"

namespace {

constexpr int kFramePictures = 500;
constexpr int kPoolPictures = 400;  // 100 x 100 each: 8,000,000 bytes, the whole pool

// A data folder with "pic\menu.mrg" (the frame's pictures, 16..63 pixels a side) and
// "pic\menu2.mrg" (the pool's 100 x 100 pictures), made once per run.
struct TData {
  TBenchFolder Folder{"wb_bench_picture_cache"};
  std::vector<std::vector<uint16_t>> Pixels;
  std::vector<std::pair<int, int>> Sizes;
  TData() {
    std::vector<fixtures::TMrgEntry> frame, pool;
    for (int i = 0; i < kFramePictures; ++i) {
      const int w = 16 + i % 48, h = 16 + (i * 7) % 48;
      auto px = fixtures::PatternPixels(w, h, static_cast<uint16_t>(i));
      for (size_t k = 0; k < px.size(); k += 5) px[k] = 0;  // some transparent pixels
      char name[16];
      std::snprintf(name, sizeof name, "f%03d", i);
      frame.push_back({name, fixtures::BuildInterfacePicture(w, h, px)});
      Pixels.push_back(std::move(px));
      Sizes.emplace_back(w, h);
    }
    const auto big = fixtures::PatternPixels(100, 100, 3);
    for (int i = 0; i < kPoolPictures; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "p%03d", i);
      pool.push_back({name, fixtures::BuildInterfacePicture(100, 100, big)});
    }
    fixtures::WriteMrg((Folder.Root / "pic/menu.mrg").string(), std::move(frame));
    fixtures::WriteMrg((Folder.Root / "pic/menu2.mrg").string(), std::move(pool));
    Folder.Use();
  }
};
TData& Data() {
  static TData data;
  return data;
}

int XOf(int i) { return (i * 37) % 760; }
int YOf(int i) { return (i * 53) % 560; }

void CachedFrame(benchmark::State& state) {
  Data();
  wb_PicPoolPixels = 4000000;
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(5242880);
  TDirectDrawSurface back(800, 600);
  for (int i = 0; i < kFramePictures; ++i) db.DrawPicture(i, back, XOf(i), YOf(i), true);
  for (auto _ : state) {
    for (int i = 0; i < kFramePictures; ++i) db.DrawPicture(i, back, XOf(i), YOf(i), true);
    db.AgeUseCounts();
    benchmark::DoNotOptimize(back.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kFramePictures);
}

void DirectFrame(benchmark::State& state) {
  TData& data = Data();
  std::vector<TDirectDrawSurface> surfaces(kFramePictures);
  for (int i = 0; i < kFramePictures; ++i) {
    const auto [w, h] = data.Sizes[i];
    surfaces[i].SetSize(w, h);
    std::memcpy(surfaces[i].Bits(), data.Pixels[i].data(), data.Pixels[i].size() * 2);
  }
  TDirectDrawSurface back(800, 600);
  for (auto _ : state) {
    for (int i = 0; i < kFramePictures; ++i) back.Draw(XOf(i), YOf(i), surfaces[i], true);
    benchmark::DoNotOptimize(back.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kFramePictures);
}

// Fills the 8 MB pool with 400 pictures and lets every other one age to -1.
void FillPool(Twb_CachePicDB& db, Twb_PlainPic& scratch, int first) {
  for (int i = 0; i < kPoolPictures; ++i) db.DrawToPlainPic(first + i, scratch, 0, 0, false);
  for (int frame = 0; frame < 3; ++frame) {
    for (int i = 0; i < kPoolPictures; i += 2) db.DrawToPlainPic(first + i, scratch, 0, 0, false);
    db.AgeUseCounts();
  }
}

void CompactFullPool(benchmark::State& state) {
  Data();
  wb_PicPoolPixels = 4000000;
  Twb_PlainPic scratch;
  scratch.SetSize(1, 1);
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
    const int first = db->GetPictureNo("p000");
    FillPool(*db, scratch, first);
    state.ResumeTiming();
    db->CompactPool();
    benchmark::DoNotOptimize(db->PoolUsed());
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
}

// The least any compaction must do: move the kept half of the pool down once.
void MoveKeptBytes(benchmark::State& state) {
  std::vector<uint8_t> pool(8000000, 1);
  const size_t block = 20000;
  for (auto _ : state) {
    for (size_t k = 0; k < kPoolPictures / 2; ++k)
      std::memmove(pool.data() + k * block, pool.data() + (2 * k) * block, block);
    benchmark::DoNotOptimize(pool.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Frame500/cached", CachedFrame)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Frame500/direct_surface_blits", DirectFrame)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Compact8MB/cache", CompactFullPool)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Compact8MB/memmove_kept_half", MoveKeptBytes)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"Frame500/cached", "Frame500/direct_surface_blits"},
                        {"Compact8MB/cache", "Compact8MB/memmove_kept_half"}});
}
