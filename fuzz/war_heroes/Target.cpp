// The war field's hero table "dat\War19Hero.dat": fourteen rows of a type byte and six
// words. A file of at least fourteen rows loads its first fourteen byte for byte; a
// shorter or missing file keeps the table as it was.
//
// Input: flags byte (file present), the file as a part, then hero numbers to look up
// (one byte each).
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "battle/Qor_Warkind_19_Form.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/War19Hero.dat", present);
  wb_WarFieldHeroes = {};
  wb_WarFieldHeroes[13].Type = 99;
  const bool ok = LoadWarFieldHeroes(fuzz::TScratch::Get().ClientName(kWarFieldHeroFile));
  FUZZ_CHECK(ok == (present && file.size() >= 14 * kWarFieldHeroRow));
  if (!ok) {
    FUZZ_CHECK(wb_WarFieldHeroes[13].Type == 99);
    return 0;
  }
  for (size_t h = 0; h < 14; ++h) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(file[h * kWarFieldHeroRow + k]); };
    FUZZ_CHECK(wb_WarFieldHeroes[h].Type == at(0));
    for (size_t c = 0; c < 6; ++c) FUZZ_CHECK(wb_WarFieldHeroes[h].Choices[c] == (at(1 + 2 * c) | at(2 + 2 * c) << 8));
  }
  while (!in.Empty()) {
    const int hero = in.Byte();
    const TWarFieldHero* row = WarFieldHero(hero);
    FUZZ_CHECK((row != nullptr) == (hero >= 1 && hero <= 14));
    if (row) FUZZ_CHECK(row == &wb_WarFieldHeroes[static_cast<size_t>(hero - 1)]);
  }
  return 0;
}
