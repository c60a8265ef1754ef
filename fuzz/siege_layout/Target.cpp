// A siege's layout file ("\dat\NpcRace<n>.dat", "\dat\Bomb<n>.dat") of any length and
// content, placed on a besieged ground twice: only whole 4-byte records are read, the
// second siege replaces the first, every placed module stays inside the slot's 1,500
// entries and its pictures inside the grid, and the layers stay sorted.
//
// Input: the file whole.
#include <memory>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "scene/Fep_KDraw.h"
#include "world/FightState.h"

namespace {

struct TSiege : TFightState {
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

int32_t Used(const TFep_KBuildingNPC::TTable& Table) {
  int32_t n = 0;
  for (const TFep_Module& m : Table) n += m.Model != 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string file = in.Rest();
  static auto view = std::make_unique<TFep_KDraw>();
  TSiege siege;
  siege.FBattleKind = 11;
  siege.FMapId = 9601;
  wb_FightState = &siege;
  const std::vector<uint8_t> records(file.begin(), file.end());
  view->LoadSiege(9601, records);
  const int32_t first = Used(view->Layouts().Slot(2));
  view->LoadSiege(9601, records);
  FUZZ_CHECK(Used(view->Layouts().Slot(2)) == first);
  size_t whole = 0;
  for (size_t at = 0; at + 4 <= records.size() && at < 12'000; at += 4) whole += records[at] != 0;
  FUZZ_CHECK(first <= static_cast<int32_t>(whole) + 1);  // the records and the altar of the character's map
  for (int32_t layer = 0; layer < 3; ++layer) {
    const TLayoutGrid::TLayer& l = view->Layer(layer);
    FUZZ_CHECK(l.Count >= 0 && l.Count <= TLayoutGrid::kLayerItems);
    for (int32_t i = 0; i < l.Count; ++i) {
      const TLayoutGrid::TDrawItem& it = l.Items[static_cast<size_t>(i)];
      FUZZ_CHECK(it.Column >= 0 && it.Column < TLayoutGrid::kGrid + 2 && it.Row >= 0 && it.Row < TLayoutGrid::kGrid + 2);
      if (i > 0) {
        const TLayoutGrid::TDrawItem& a = l.Items[static_cast<size_t>(i - 1)];
        FUZZ_CHECK(a.DepthKey < it.DepthKey || (a.DepthKey == it.DepthKey && a.XKey <= it.XKey));
      }
    }
  }
  wb_FightState = nullptr;
  return 0;
}
