// The book list "Dat\BookList.dat": a file either parses whole or leaves the list
// empty; the lists never pass their sizes, and every manual's base book is the one
// its row names.
//
// Input: the file as a part, then item numbers to look up (two bytes each).
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/tables/BookTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 100000) return 0;
  fuzz::TInput in(data, size);
  const std::string file = in.Part();
  std::string why;
  const bool parsed = ParseBookList(file, why);
  FUZZ_CHECK(parsed || (SecretBooks().empty() && Manuals().empty() && !why.empty()));
  FUZZ_CHECK(SecretBooks().size() <= kSecretBookRows);
  FUZZ_CHECK(Manuals().size() <= kManualRows);
  if (parsed) FUZZ_CHECK(file.size() == 8 + 2 * SecretBooks().size() + 4 * Manuals().size());
  for (int round = 0; round < 16 && !in.Empty(); ++round) {
    const std::string part = in.Part();
    const uint16_t n = part.size() < 2 ? 0 : static_cast<uint16_t>(static_cast<uint8_t>(part[0]) | static_cast<uint8_t>(part[1]) << 8);
    const uint16_t base = GetManualBaseBook(n);
    bool listed = false;
    for (const TManualRow& r : Manuals())
      if (r.Manual == n && n != 0) {
        FUZZ_CHECK(base == r.Base);
        listed = true;
        break;
      }
    FUZZ_CHECK(listed || base == 0);
  }
  ClearBookList();
  return 0;
}
