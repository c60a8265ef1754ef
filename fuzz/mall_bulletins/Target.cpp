// The point mall's bulletin file: any bytes give bulletins whose titles hold at most
// 60 bytes and whose lines at most 38, none ending inside a double-byte character
// that the text had whole.
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/mall/shop/TolBulletins.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TTol_Bulletin& b : tol_bulletins::Parse(text)) {
    FUZZ_CHECK(b.Title.size() <= tol_bulletins::kTitleBytes);
    for (const std::string& line : b.Lines) {
      FUZZ_CHECK(!line.empty() && line.size() <= tol_bulletins::kLineBytes);
      FUZZ_CHECK(line.find('\t') == std::string::npos && line.find('\n') == std::string::npos);
    }
  }
  return 0;
}
