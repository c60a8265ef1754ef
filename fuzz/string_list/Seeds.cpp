/*
 * Seeds for string lists: one text mixing CR LF, CR and LF ends with blank lines, then 24 add,
 * find and edit steps, repeated under nine flag bytes.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(string_list) {
  const std::string text = "b=2\r\na=1\rA=3\n\nc\r\n\r\nzz=";
  std::string steps;
  const char* strings[] = {"a", "B", "a=9", "b=", "Zed", "", "c=c=c", "A"};
  for (int i = 0; i < 24; ++i) {
    const std::string s = strings[i % 8];
    steps += std::string(1, static_cast<char>(i)) + std::string(1, static_cast<char>(s.size())) + s;
  }
  // With the sort bit 8 set, flags / 2 % 3 gives 1 for 8 and 9, 2 for 10 and 0 for 12 and 13, so a
  // sorted list meets every duplicate rule.
  for (int flags : {0, 1, 2, 4, 8, 9, 10, 12, 13})
    seeds.Add("flags" + std::to_string(flags), std::string(1, static_cast<char>(flags)) + fuzz::Part(text) + steps);
}
