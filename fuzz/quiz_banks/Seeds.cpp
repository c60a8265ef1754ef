#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/QuizBankWriter.h"

FUZZ_SEEDS(quiz_banks) {
  // The first byte picks the kind and the slots; then the bank file whole: the demo's
  // kind-1 and riddle banks, a count that promises more, a record cut short, a count
  // alone, nothing.
  const std::string kind1 = fixtures::BuildQuizBank(fixtures::DemoQuizRecords(1), 0x5A);
  const std::string riddles = fixtures::BuildQuizBank(fixtures::DemoQuizRecords(2), 0x3C);
  seeds.Add("kind1", std::string(1, '\x00') + kind1);
  seeds.Add("riddles", std::string(1, '\x01') + riddles);
  seeds.Add("promises_more", std::string(1, '\x07') + fixtures::BuildQuizBank(fixtures::DemoQuizRecords(5), 0x66, 900));
  seeds.Add("cut", std::string(1, '\x03') + riddles.substr(0, 4 + 225 + 100));
  seeds.Add("count_only", std::string("\x02\x05\x00\x00\x00", 5));
  seeds.Add("empty", "");
}
