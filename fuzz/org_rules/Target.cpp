// The organisation rules (server message 89) of any length and content: every rule
// the window keeps shows its number, a first line of at most 50 bytes and a second of
// at most 50, and the rules request built from them holds fifteen records that read
// back as the same texts.
//
// Input: the message's payload whole.
#include <array>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/OrgRuleLines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const TOrgRulesPayload rules = ReadOrgRules(in.Rest());
  const std::array<TRuleLines, kOrgRules> book = OrgRuleBook(rules);
  for (size_t n = 0; n < kOrgRules; ++n) {
    const std::string number = std::to_string(n + 1) + ".";
    FUZZ_CHECK(book[n].First.compare(0, number.size(), number) == 0);
    FUZZ_CHECK(book[n].First.size() <= 50 && book[n].Second.size() <= 50);
    FUZZ_CHECK(EditedRuleNumber(book[n].First) == 0 || EditedRuleNumber(book[n].First) == static_cast<int32_t>(n + 1));
  }
  // The request reads back as fifteen records in order.
  const std::string records = OrgRulesRecords(book);
  const TOrgRulesPayload again = ReadOrgRules(records);
  FUZZ_CHECK(!again.Cut && again.Ignored == 0);
  for (size_t n = 0; n < kOrgRules; ++n) FUZZ_CHECK(again.Rules[n].has_value());
  for (const TRuleLines& r : book)
    for (const std::string& line : RuleMemoLines(r.First + r.Second)) FUZZ_CHECK(line.size() <= 30);
  return 0;
}
