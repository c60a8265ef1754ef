// The children's route files: any bytes read as "dat\ChildLine.dat" or as
// "dat\CityChild.dat". Whatever they hold, nothing is read past them, no more lines or
// rows are taken than the bytes carry whole, only five city rows are kept, and every
// position along a line or row is a point of it.
//
// Input: a byte choosing the file (even: the lines, odd: the city rows), then the
// bytes.
#include <string_view>

#include "common/FuzzTarget.h"
#include "world/Child_Route.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 400000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TChild_Route r;
  if (data[0] % 2 == 0) {
    r.LoadLines(bytes);
    FUZZ_CHECK(r.FLines.size() * TChildLine::kFileSize + 2 <= bytes.size() || r.FLines.empty());
    for (const TChildLine& l : r.FLines) {
      const uint16_t code = l.MapKey == 9852 ? static_cast<uint16_t>(9800 + l.LineNo * 10 + 1)
                                             : static_cast<uint16_t>((l.MapKey / 1000) * 100 + (l.LineNo % 10) * 10 + 2);
      for (int32_t s : {0, 1, 7, 255}) {
        bool found = false;
        int32_t index = -1;
        r.LinePositionAt(code, s, found, index);
        FUZZ_CHECK(index >= 0 && index < TChildLine::kPoints);
      }
    }
  } else {
    r.LoadCityRows(bytes);
    FUZZ_CHECK(size_t{r.FCityRowCount} * TChild_Route::kCityRowSize + 2 <= bytes.size() || r.FCityRowCount == 0);
    for (int32_t row = 0; row < 6; ++row) {
      FUZZ_CHECK(r.CityRow(row).size() <= 100);
      for (int32_t s : {0, 3, 255}) {
        bool found = false;
        int32_t index = -1;
        r.CityPositionAt(row, s, found, index);
        FUZZ_CHECK(index >= 0 && index < 100);
        FUZZ_CHECK(!found || index < static_cast<int32_t>(r.CityRow(row).size()));
      }
    }
  }
  return 0;
}
