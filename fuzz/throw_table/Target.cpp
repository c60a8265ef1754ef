// The throw table: any bytes read as "dat\snowlen.dat". Only whole 124-byte rows are
// taken, at most 360; the rows past them stay 0; every cell is a number of at most
// three digits, and the count of bad cells never exceeds the cells read.
#include <algorithm>
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/ships/Ozm_AmmuManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 60000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static TOzm_AmmuManager::TThrowTable table;
  const int32_t bad = TOzm_AmmuManager::ReadThrowTable(bytes, table);
  const size_t rows = std::min<size_t>(size / TOzm_AmmuManager::kThrowRowBytes, TOzm_AmmuManager::kThrowRows);
  FUZZ_CHECK(bad >= 0 && static_cast<size_t>(bad) <= rows * TOzm_AmmuManager::kThrowColumns);
  for (size_t r = 0; r < TOzm_AmmuManager::kThrowRows; ++r)
    for (uint16_t v : table[r]) FUZZ_CHECK(r < rows ? v <= 999 : v == 0);
  return 0;
}
