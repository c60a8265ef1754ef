#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(battle) {
  // Every battle code once with a short payload of mixed words and bytes, and each
  // code cut at a few lengths.
  std::string all;
  for (int code = 198; code <= 253; ++code) {
    std::string payload;
    for (int k = 0; k < code % 11; ++k) payload.push_back(static_cast<char>((code * 13 + k * 7) % 256));
    all += std::string(1, static_cast<char>(code - 198)) + fuzz::Part(payload);
  }
  seeds.Add("every_code", all);
  const std::string whole("\x05\x00\x10\x27\x00\x00\xFF\xFF\xFF\xFF\x01\x02\x03", 13);
  for (int code : {198, 214, 216, 220, 221, 242, 251, 253}) {
    std::string cuts;
    for (size_t n = 0; n <= whole.size(); n += 3)
      cuts += std::string(1, static_cast<char>(code - 198)) + fuzz::Part(whole.substr(0, n));
    seeds.Add("cuts_" + std::to_string(code), cuts);
  }
}
