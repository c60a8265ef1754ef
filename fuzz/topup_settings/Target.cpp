// The top-up's settings file: a file of any bytes gives six values without line
// breaks, and each page has an address exactly when its host is set.
#include <string>

#include "common/FuzzTarget.h"
#include "features/mall/topup/TopUpRules.h"
#include "features/mall/topup/TopUpState.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("TopUp.ini", std::string(reinterpret_cast<const char*>(data), size));
  const TTopUpSettings s = ReadTopUpSettings(scratch.ClientName("TopUp.ini"));
  for (const std::string* v : {&s.PayHost, &s.AtmHost, &s.AtmFolder, &s.CardHost, &s.CardGameId, &s.HomePage})
    FUZZ_CHECK(v->find_first_of("\r\n") == std::string::npos);
  for (int line = 1; line <= 3; ++line) FUZZ_CHECK(TopUpPageAddress(s, line).empty() == s.AtmHost.empty());
  FUZZ_CHECK(TopUpPageAddress(s, 4).empty() == s.CardHost.empty());
  FUZZ_CHECK(TopUpPageAddress(s, 5) == s.HomePage);
  FUZZ_CHECK(TopUpPageAddress(s, 0).empty() && TopUpPageAddress(s, 6).empty());
  return 0;
}
