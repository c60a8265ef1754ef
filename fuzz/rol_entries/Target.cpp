// The entries of a prepared battle map in the "rol" archives, of any length and
// content: the placements, the talk, the behaviour blocks, the limits and the scene
// entry, read into a fresh battle object. Only whole records are read, no table is
// passed, a placement changes only cells below 151, and the scene entry's name and
// layer are refused past 10 characters and layer 9.
//
// Input: five parts, the entries of "rol\Rol.mrg", "rol\Tlk.mrg", "rol\Beh.mrg",
// "rol\Lim.mrg" and "rol\Sce.mrg" (each archive holds its one entry, named "7002").
#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/RolEntries.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "fixtures/MrgWriter.h"

namespace {

std::span<const uint8_t> Bytes(const std::string& S) { return {reinterpret_cast<const uint8_t*>(S.data()), S.size()}; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string placements = in.Part(), talk = in.Part(), behaviour = in.Part(), limits = in.Part(),
                    scene = in.Part();

  // The readers on their own.
  const auto p = rol::ReadPlacements(Bytes(placements));
  FUZZ_CHECK(p.size() <= rol::kPlacements && p.size() * 8 <= placements.size());
  for (size_t i = 0; i + 1 < p.size(); ++i) FUZZ_CHECK(p[i].ObjectId != 0);
  FUZZ_CHECK(rol::ReadTalk(Bytes(talk)).size() == std::min<size_t>(talk.size() / 8, 64));
  FUZZ_CHECK(rol::ReadBehaviour(Bytes(behaviour)).size() == std::min<size_t>(behaviour.size() / 32, 250));
  rol::TSceneRef ref;
  std::string why;
  if (rol::ReadScene(Bytes(scene), ref, why)) {
    FUZZ_CHECK(ref.Name.size() <= 10 && ref.Layer <= 9 && scene.size() >= 12);
  } else {
    FUZZ_CHECK(!why.empty());
  }

  // Through the archives into a battle object.
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  const std::pair<const char*, const std::string*> archives[] = {
      {"rol/Rol.mrg", &placements}, {"rol/Tlk.mrg", &talk}, {"rol/Beh.mrg", &behaviour},
      {"rol/Lim.mrg", &limits},     {"rol/Sce.mrg", &scene}};
  for (const auto& [name, entry] : archives) scratch.Put(name, fixtures::BuildMrg({{"7002", *entry}}));
  static TDZ dz;
  dz.FLimits = {};
  wb_DZ = &dz;
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ_Fight = fight.get();
  fight->FBattleKind = 3;
  fight->FMapId = 7002;
  dz.LoadPreparedMap("7002");
  for (int32_t r = 151; r <= TDZ_Fight::kGridMax; ++r)
    for (int32_t c = 0; c <= TDZ_Fight::kGridMax; ++c) {
      FUZZ_CHECK(fight->Cell(r, c)->NpcNumber == 0);
      FUZZ_CHECK(fight->Cell(c, r)->NpcNumber == 0);
    }
  FUZZ_CHECK(fight->FLimitFlag == (limits.size() >= 52 ? static_cast<uint8_t>(limits[17]) : 0));
  wb_DZ_Fight = nullptr;
  wb_DZ = nullptr;
  return 0;
}
