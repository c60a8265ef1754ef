// The martial-art learning rule table "dat\KFLearn.dat": a u16 count and 86-byte
// records. Whatever the file holds, the manager keeps the whole records present up to
// the count; a missing file is shown in a message box and leaves the table empty. The
// learning check over any rules and any player gives a refusal of bounded length, and
// nothing for an art without a rule.
//
// Input: flags byte (file present), the file as a part, the player's values (a part),
// then art ids (i32) to check.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "battle/KFManager.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "world/Role.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

namespace {

constexpr size_t kRecord = 86;

uint16_t ArtAt(const std::string& file, size_t i) {
  uint16_t id = 0;
  std::memcpy(&id, file.data() + 2 + kRecord * i + 1, 2);
  return id;
}

// The player the rules are checked against, its values from the input.
void FillRole(Twb_Role& r, fuzz::TInput& in) {
  r.FSex = in.Byte(), r.FCastrated = in.Byte() & 1, r.FSectSkill = in.Byte();
  r.FReadingLevel = in.U16(), r.FTradingLevel = in.U16();
  for (TRoleBasicSkill& b : r.FBasicSkills) b.Level = in.U16();
  r.FArmStrength = in.Byte(), r.FCourage = in.Byte(), r.FInsight = in.Byte(), r.FFortune = in.Byte();
  r.FComposure = in.Byte(), r.FAgility = in.Byte(), r.FConstitution = in.Byte(), r.FPKValue = in.Byte();
  r.FValue41 = static_cast<int32_t>(in.U32()), r.FValue42 = static_cast<int32_t>(in.U32());
  r.FCombatExp = in.U32(), r.FEvilAura = static_cast<int32_t>(in.U32()), r.FFame = in.U32();
  r.FJianghuExp = in.U32(), r.FValue80 = static_cast<int16_t>(in.U16()), r.FGoodEvil = static_cast<int16_t>(in.U16());
  for (size_t i = 0; i < 4; ++i) r.FArts[i] = {0, in.U16(), 0, in.U16()};
  for (size_t i = 0; i < 4; ++i) r.Bag(3).Entries[i].Item = in.U16();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/KFLearn.dat", present);
  const auto role = std::make_unique<Twb_Role>();
  const std::string values = in.Part();
  fuzz::TInput player(values);
  FillRole(*role, player);
  Twb_Role* const saved = std::exchange(wb_Role1, role.get());
  TSC_KFManager kf;
  size_t whole = 0;
  if (file.size() >= 2) {
    const size_t count = static_cast<uint8_t>(file[0]) | static_cast<size_t>(static_cast<uint8_t>(file[1])) << 8;
    whole = std::min(count, (file.size() - 2) / kRecord);
  }
  FUZZ_CHECK(kf.LearnCount == whole && kf.Learn.size() == whole);
  for (size_t i = 0; i < whole; ++i) FUZZ_CHECK(std::memcmp(&kf.Learn[i], file.data() + 2 + kRecord * i, kRecord) == 0);
  bool told = false;
  for (const auto& box : host.Host().MessageBoxes()) told = told || box.Text == "no KFLearn.dat";
  FUZZ_CHECK(told == !present);
  for (int k = 0; k < 8 && !in.Empty(); ++k) {
    const int32_t art = static_cast<int32_t>(in.U32());
    bool ruled = false;
    for (size_t i = 0; i < whole && !ruled; ++i) ruled = ArtAt(file, i) == art;
    const std::string refusal = kf.CheckLearnRequirements(art);
    if (!ruled) FUZZ_CHECK(refusal.empty());
    // The longest: "缺少" and an item name of at most 68 bytes, or an art name and its level.
    FUZZ_CHECK(refusal.size() <= 4 + 68);
  }
  wb_Role1 = saved;
  return 0;
}
