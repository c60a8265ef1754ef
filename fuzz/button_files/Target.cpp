// The battle's command-button files: the character's own "prlfile\Btn<id>.prl", the
// shipped "FightDat\Button.dat" and "FightDat\BtDefine.dat", each present or missing,
// of any length and content. Only whole records 0..34 are taken; the own file is read
// whole only when its record 0 names the character, else BtDefine.dat gives the layout
// and a fault of it (a partial record, a record past 34) is said once in a box; a
// missing own file is written afterwards: 35 records, led by the character's id.
//
// Input: flags byte (own file, Button.dat, BtDefine.dat present), the character's id less one
// (u16), then the three files as parts.
#include <memory>
#include <string>

#include "battle/DZ_Fight.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "fixtures/TableBytes.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "world/Role.h"

namespace {

int32_t Le32(const std::string& S, size_t At) { return static_cast<int32_t>(fixtures::GetU32(S, At)); }

bool Faulty(const std::string& File) { return File.size() % 8 != 0 || File.size() > 8 * 35; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  static TApplication app;
  static Twb_Role role;
  wb_Role1 = &role;
  const uint8_t flags = in.Byte();
  const int32_t id = 1 + in.U16();  // no character has id 0
  role.SetId(static_cast<uint32_t>(id));
  const std::string ownName = "prlfile/Btn" + std::to_string(id) + ".prl";
  fuzz::TScratch::Get().Put("prlfile/.keep", "");
  const std::string own = fuzz::FileFromInput(in, ownName, flags & 1);
  const std::string shipped = fuzz::FileFromInput(in, "FightDat/Button.dat", flags & 2);
  const std::string define = fuzz::FileFromInput(in, "FightDat/BtDefine.dat", flags & 4);

  auto fight = std::make_unique<TDZ_Fight>();
  fight->LoadCommandButtons();

  const std::string& first = (flags & 1) ? own : shipped;
  const bool firstNamesUs = first.size() >= 8 && Le32(first, 0) == id;
  const bool defineRead = !firstNamesUs && (flags & 4);
  FUZZ_CHECK(host.Host().MessageBoxes().size() == (defineRead && Faulty(define) ? 1u : 0u));
  if (firstNamesUs) {
    // The own layout whole, as far as it has whole records.
    for (size_t n = 1; n < 35 && 8 * n + 8 <= first.size(); ++n) {
      const int32_t x = fight->FCommands[n].ButtonX;
      FUZZ_CHECK(x == Le32(first, 8 * n) || (n >= 22 && n <= 26));
    }
  }
  std::string after;
  ReadWholeFile(fuzz::TScratch::Get().ClientName("prlfile\\Btn" + std::to_string(id) + ".prl"), after);
  if (flags & 1) {
    FUZZ_CHECK(after == own);
  } else {
    FUZZ_CHECK(after.size() == 280);
    FUZZ_CHECK(Le32(after, 0) == id);
    for (size_t n = 1; n < 35; ++n) FUZZ_CHECK(Le32(after, 8 * n) == fight->FCommands[n].ButtonX);
  }
  wb_Role1 = nullptr;
  return 0;
}
