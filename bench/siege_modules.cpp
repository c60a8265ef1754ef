// One battle frame's siege-module work with a full table of 1,501 modules and 500
// units: TowersFire (each intact tower fires by chance at the nearest enemy in its
// reach), UpdateModuleVisibility (each probed building looks for the own unit or a
// marked cell along its diagonal) and MarkModulesNearFocus (the gates set the focus,
// the modules near it are marked), against a plain loop that does the same work for
// each module in one pass. The frame should stay under 200 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "RatioReporter.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/SiegeRules.h"
#include "platform/Random.h"

namespace {

using namespace siege_rules;

constexpr int kModuleCount = TDZ_Fight::kModules;  // 1,501
constexpr int kUnitCount = 2 * TDZ_Fight::kUnits;  // 500
constexpr int kLast = 160;

// The mix of a large headquarters: a tenth towers, walls, banners, flags and
// decorations; module 0 is the gate.
uint16_t ModelOf(int I) {
  if (I == 0) return 44003;
  switch (I % 10) {
    case 0: return static_cast<uint16_t>(45023 + I / 10 % 5);
    case 1: case 2: case 3: case 4: return 45028;
    case 5: return 45001;
    case 6: return 45010;
    case 7: return 46001;
    default: return 45100;
  }
}

struct TSiegeFrame {
  std::unique_ptr<TDZ> Scene = std::make_unique<TDZ>();
  std::unique_ptr<TDZ_Fight> Fight = std::make_unique<TDZ_Fight>();

  TSiegeFrame() {
    TDZ_Fight& f = *Fight;
    wb_DZ = Scene.get();
    wb_DZ_Fight = Fight.get();
    f.FBattleKind = 5;
    f.FMapId = 9606;
    f.FNpcHost = 1;
    f.FGridLast = kLast;
    for (int y = 0; y <= kLast; ++y)
      for (int x = 0; x <= kLast; ++x) f.FTerrain[y][x] = {1, 0, 0, 1};
    f.FModuleCount = kModuleCount;
    int keys = 0;
    for (int i = 0; i < kModuleCount; ++i) {
      ModuleRd& m = f.FModules[i];
      m = ModuleRd{};
      m.Present = 1;
      m.Model = ModelOf(i);
      m.Serial = static_cast<uint16_t>(i % 200 + 1);
      m.AnchorY = static_cast<uint16_t>(10 + i % 39 * 3);
      m.AnchorX = static_cast<uint16_t>(10 + i / 39 * 3);
      m.Width = m.Height = 1 + i % 2;
      m.ZoneKind = TDZ_Fight::ZoneKindOfModel(m.Model);
      m.Hits = 35;
      m.Side = 2;
      keys += IsKeyModel(m.Model) ? 1 : 0;
    }
    f.FKeyModulesLeft = keys;
    f.FUnitCount = kUnitCount;
    for (int k = 0; k < kUnitCount; ++k) {
      Human& u = f.FUnits[k];
      u.Used = 1;
      u.Side = static_cast<uint8_t>(1 + k % 2);
      u.Y = static_cast<uint8_t>(8 + k * 7 % 125);
      u.X = static_cast<uint8_t>(8 + k * 13 % 125);
    }
    Human& own = f.FPlayers[0];
    own.Used = 1;
    own.Side = 1;
    own.Y = own.X = 60;
    // The own unit's move marks around it.
    for (int y = 55; y <= 65; ++y)
      for (int x = 55; x <= 65; ++x) f.Cell(y, x)->RangeMark = 1;
    SetRandSeed(20'240'601);
  }
  ~TSiegeFrame() {
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
  }
  // Every frame starts from the same state: no shot under way, no focus yet.
  void Reset() {
    for (int i = 0; i < kModuleCount; ++i) Fight->FModules[i].ShotState = Fight->FModules[i].NearFocus = 0;
    Scene->FGateFocus[0] = Scene->FGateFocus[1] = 0;
    Scene->FGateFocusCount = 0;
  }
};

int32_t Reach(uint16_t Model) {
  switch (Model) {
    case 45023: case 45024: return 6;
    case 45025: return 8;
    case 45026: case 45027: return 7;
    default: return 10;
  }
}

// The same work, module by module in one loop: the tower's chance and nearest enemy in
// reach, the diagonal probe and the focus test.
void PlainFrame(TDZ_Fight& F, TDZ& S) {
  const Human& own = F.FPlayers[0];
  const int32_t chance = F.FKeyModulesLeft / 10 + 8;
  for (int i = 0; i < kModuleCount; ++i) {
    ModuleRd& m = F.FModules[i];
    if (IsKeyModel(m.Model) && m.ShotState == 0 && Random(chance) == 0) {
      int32_t best = -1, bestDist = Reach(m.Model) + 1;
      for (int k = 0; k < F.FUnitCount; ++k) {
        const Human& u = F.FUnits[k];
        const int32_t d = std::abs(m.AnchorY - 1 - u.Y) + std::abs(m.AnchorX - 1 - u.X);
        if (u.Used == 0 || u.Down != 0 || u.Side == m.Side || u.Y > 146 || d >= bestDist) continue;
        best = k;
        bestDist = d;
        Random(3);
      }
      if (best >= 0) {
        m.TargetY = static_cast<uint8_t>(F.FUnits[best].Y);
        m.TargetX = static_cast<uint8_t>(F.FUnits[best].X);
        m.ShotState = 2;
      }
    }
    m.Visible = 0;
    if (IsProbedModel(m.Model))
      for (int32_t k = 0; k <= m.ZoneKind && m.Visible == 0; ++k) {
        const int32_t y = m.AnchorY - k, x = m.AnchorX - k;
        const CellRd* c = F.Cell(y, x);
        m.Visible = (own.Y >= y - m.Width && own.Y <= y && own.X >= x - m.Height && own.X <= x) ||
                    (c && (c->RangeMark != 0 || c->GroundItem != 0));
      }
    if ((IsGateModel(m.Model) || IsGroupModel(m.Model)) && m.AnchorX != 0 && m.AnchorY != 0) {
      S.FGateFocus[0] = m.AnchorX;
      S.FGateFocus[1] = m.AnchorY;
      S.FGateFocusCount = static_cast<uint8_t>(std::min(2, S.FGateFocusCount + 1));
    }
    const int32_t dx = m.AnchorX - S.FGateFocus[0], dy = m.AnchorY - S.FGateFocus[1];
    if (S.FGateFocus[0] != 0 && S.FGateFocus[1] != 0 && dx >= 0 && dx <= 5 && dy >= 0 && dy <= 5) m.NearFocus = 1;
  }
}

void BM_SiegeModulesFrame(benchmark::State& state) {
  TSiegeFrame s;
  for (auto _ : state) {
    s.Reset();
    s.Fight->TowersFire();
    s.Fight->UpdateModuleVisibility();
    s.Fight->MarkModulesNearFocus();
  }
  benchmark::DoNotOptimize(s.Fight->FModules[10].ShotState);
}
BENCHMARK(BM_SiegeModulesFrame);

void BM_PlainModulesFrame(benchmark::State& state) {
  TSiegeFrame s;
  for (auto _ : state) {
    s.Reset();
    PlainFrame(*s.Fight, *s.Scene);
  }
  benchmark::DoNotOptimize(s.Fight->FModules[10].ShotState);
}
BENCHMARK(BM_PlainModulesFrame);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_SiegeModulesFrame", "BM_PlainModulesFrame"}});
  benchmark::Shutdown();
  return 0;
}
