// The sprite composer in a busy frame: 300 player figures of five layers each (shadow,
// body, three looks) drawn from a warm cache, at full and at three-quarter size,
// against the same pixels drawn as pre-expanded RGB565 pictures with keyed blits (the
// least a frame of figures costs); and a cold frame that loads every entry and trims
// the caches under small budgets.
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/pictures/IndexedPicture.h"
#include "engine/pictures/PlainPic.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "fixtures/DemoFigures.h"
#include "fixtures/ItemTableWriter.h"
#include "fixtures/TableBytes.h"
#include "platform/Paths.h"
#include "world/MainRole.h"

namespace {

constexpr int kFigures = 300;
// Figures drawn without a drop of their anchor; all walk (action 1).
constexpr int kCodes[] = {1, 2, 6, 7, 8, 128, 132, 133, 134};
const uint16_t kLooks[3] = {10003, 10002, 10003};

struct TFigure {
  int X, Y, Code, Direction, Frame;
};

// The demo figures in a data folder of their own, the composer on them, made once.
struct TWorld {
  TBenchFolder Folder{"wb_bench_sprites"};
  std::unique_ptr<Tmainrole> Role;
  std::vector<TFigure> Figures;
  TWorld() {
    std::string why;
    fixtures::WriteDemoFigures(Folder.Root.string(), why);
    std::vector<fixtures::TItemSpec> items(3);
    items[1].Number = 10002;
    items[1].FemalePartKey = items[1].MalePartKey = "WA0100";
    items[2].Number = 10003;
    items[2].FemalePartKey = "MA0102";
    items[2].MalePartKey = "MA0103";
    fixtures::WriteFileBytes((Folder.Root / "Dat" / "Item3.dat").string(), fixtures::BuildItemFile(items, true));
    Folder.Use();
    LoadItemTable();
    BuildItemIndex();
    Role = std::make_unique<Tmainrole>();
    Role->FBodyBudget = Role->FPartBudget = Role->FSpriteBudget = 10 * 1048576;
    for (int i = 0; i < kFigures; ++i)
      Figures.push_back({40 + (i * 53) % 720, 80 + (i * 37) % 500, kCodes[i % 9], (i / 9) % 8, i % 8});
  }
};
TWorld& World() {
  static TWorld world;
  return world;
}

Twb_PlainPic& Screen() {
  static Twb_PlainPic screen;
  if (!screen.Pixels) screen.SetSize(800, 600);
  return screen;
}

void DrawAll(bool reduced) {
  TWorld& w = World();
  for (const TFigure& f : w.Figures) {
    if (reduced)
      w.Role->DrawRoleReduced(f.X, f.Y, nullptr, f.Code, 1, f.Direction, f.Frame, kLooks, Screen(), 0, false, 1, true,
                              0, 0);
    else
      w.Role->DrawRole(f.X, f.Y, nullptr, f.Code, 1, f.Direction, f.Frame, kLooks, Screen(), 0, false, 1, true, 0, 0);
  }
}

void Composer(benchmark::State& state, bool reduced) {
  DrawAll(reduced);  // warm the caches
  const uint64_t before = gAllocations.load();
  for (auto _ : state) {
    DrawAll(reduced);
    benchmark::DoNotOptimize(Screen().Pixels);
  }
  const uint64_t allocated = gAllocations.load() - before;
  if (allocated != 0) state.SkipWithError(("the warm frames allocated " + std::to_string(allocated) + " times").c_str());
  state.SetItemsProcessed(state.iterations() * kFigures);
}

// The composer held to the gathers (where the level would take more).
void ComposerGathers(benchmark::State& state) {
  const TIndexedPath before = SetIndexedPath(TIndexedPath::Gather);
  Composer(state, false);
  SetIndexedPath(before);
}

// The layers of every figure expanded once into pictures of their own, at their
// places: what the composer draws, without the lookups and the expansion.
struct TPreExpanded {
  struct TLayer {
    int X, Y;
    std::unique_ptr<Twb_PlainPic> Pic;
  };
  std::vector<TLayer> Layers;
  explicit TPreExpanded(bool reduced) {
    TWorld& w = World();
    Tmainrole& r = *w.Role;
    Tzaumem8bit& work = r.WorkPicture();
    const int lift = reduced ? 42 : 56;
    const auto scale = [&](int v) { return reduced ? v * 3 / 4 : v; };
    for (const TFigure& f : w.Figures) {
      int order[4] = {0, 1, 2, 3};
      GetPartOrder(f.Code, f.Direction, order);
      for (int layer = -1; layer < 4; ++layer) {
        const int which = layer < 0 ? 0 : order[layer];
        int slot = -1, colour = 0;
        const TLayoutFrame* fr = nullptr;
        const uint8_t* px = nullptr;
        const uint16_t* pal = nullptr;
        if (which == 0) {
          r.GetBodyLayout(f.Code, 1, f.Direction, layer < 0, slot);
          const TBodySlot& s = r.BodySlot(slot);
          fr = &s.Frames[f.Frame];
          px = s.FramePixels(f.Frame);
          pal = s.Palette.data();
        } else {
          r.GetPartLayout(f.Code, 1, f.Direction, kLooks[which - 1], slot, colour);
          const TPartSlot& s = r.PartSlot(slot);
          fr = &s.Frames[f.Frame];
          px = s.FramePixels(f.Frame);
          pal = r.Palette(s.PaletteIndex).Variants[colour].data();
        }
        const int x = f.X + scale(fr->OffsetX), y = f.Y - lift + scale(fr->OffsetY);
        const int dither = layer < 0 ? 1 : 0;
        if (reduced) work.ExpandReduced(x, y, dither, fr->Width, fr->Height, px, pal, 0);
        else work.Expand(x, y, dither, fr->Width, fr->Height, px, pal, 0);
        auto pic = std::make_unique<Twb_PlainPic>();
        pic->SetSize(work.Width(), work.Height());
        std::memcpy(pic->Pixels, work.Pixels(), static_cast<size_t>(work.Width()) * work.Height() * 2);
        pic->SetKeyFlags(1);
        pic->SetKeyColor(0);
        Layers.push_back({x, y, std::move(pic)});
      }
    }
  }
};

void PreExpanded(benchmark::State& state, bool reduced) {
  static TPreExpanded full(false), small(true);
  const TPreExpanded& pre = reduced ? small : full;
  for (auto _ : state) {
    for (const auto& l : pre.Layers) Screen().DrawPick(nullptr, 0, 0, l.X, l.Y, *l.Pic, 1);
    benchmark::DoNotOptimize(Screen().Pixels);
  }
  state.SetItemsProcessed(state.iterations() * kFigures);
}

// Every entry loaded again from the archives, under budgets that make the caches trim.
void ColdFrameWithTrim(benchmark::State& state) {
  Tmainrole& r = *World().Role;
  for (auto _ : state) {
    state.PauseTiming();
    for (int s = 0; s < Tmainrole::kBodySlots; ++s) r.FreeBodySlot(s);
    for (int s = 0; s < Tmainrole::kPartSlots; ++s) r.FreePartSlot(s);
    r.FBodyBudget = r.FPartBudget = 1048576;
    state.ResumeTiming();
    DrawAll(false);
    benchmark::DoNotOptimize(Screen().Pixels);
  }
  r.FBodyBudget = r.FPartBudget = 10 * 1048576;
  state.SetItemsProcessed(state.iterations() * kFigures);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Figures300/DrawRole", Composer, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Figures300/pre_expanded_keyed_blits", PreExpanded, false)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Figures300/DrawRole_gathers", ComposerGathers)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Figures300/DrawRoleReduced", Composer, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Figures300/reduced_pre_expanded_keyed_blits", PreExpanded, true)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Figures300/cold_load_and_trim", ColdFrameWithTrim)->Unit(benchmark::kMillisecond);
  return RunWithRatios(argc, argv,
                       {{"Figures300/DrawRole", "Figures300/pre_expanded_keyed_blits"},
                        {"Figures300/DrawRole_gathers", "Figures300/pre_expanded_keyed_blits"},
                        {"Figures300/DrawRoleReduced", "Figures300/reduced_pre_expanded_keyed_blits"}});
}
