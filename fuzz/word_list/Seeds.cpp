/*
 * Pairs scrambled word files with texts to search and filter.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ScrambledLines.h"

FUZZ_SEEDS(word_list) {
  const std::string list = fixtures::BuildScrambledLines({"坏词", "bad", "", "aa", "\xB0\xA1"});
  // "bad" is listed before "aa", so the second text filters to "a ** aaa word" and its "aaa"
  // stays.
  seeds.Add("words", fuzz::Part(list) + fuzz::Part("a bad aaa word") + fuzz::Part("坏词 and 坏词") + fuzz::Part("clean") +
                         fuzz::Part("\xB0\xA1\xB0"));
  seeds.Add("breaks", fuzz::Part(list + "\r\r\n\n" + fixtures::BuildScrambledLines({"x"})) + fuzz::Part("xx"));
}
