// A quiz bank of any length and content: no more records than whole records after the
// count, every text inside its field; kind 1's draw of ten distinct records within the
// bank's first 60 (or none), and the display rows holding the same four texts.
//
// Input: one byte (the kind in its low three bits, the slots' seed above), then the
// bank file whole.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/contests/QuizBank.h"
#include "platform/Random.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint8_t pick = in.Byte();
  const std::string bytes = in.Rest();
  const auto kind = static_cast<uint8_t>(pick % 7 + 1);
  std::string problem;
  const std::vector<TQuizQuestion> bank = ReadQuizBank(bytes, pick, problem);
  FUZZ_CHECK(bytes.size() < 4 ? bank.empty() : bank.size() <= (bytes.size() - 4) / TQuizQuestion::kSize);
  TRandom rng(pick);
  for (const TQuizQuestion& q : bank) {
    FUZZ_CHECK(q.Question.size() <= TQuizQuestion::kQuestionBytes);
    for (const std::string& o : q.Options) FUZZ_CHECK(o.size() <= TQuizQuestion::kOptionBytes);
    const auto slot = static_cast<uint8_t>(pick >> 3 & 7);
    auto rows = quiz::ArrangeRows(q, slot, kind, rng);
    auto before = q.Options;
    std::sort(rows.begin(), rows.end());
    std::sort(before.begin(), before.end());
    FUZZ_CHECK(rows == before);
  }
  std::vector<uint8_t> slots(10);
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<uint8_t>((pick >> (i % 8)) % 4 + 1);
  const std::vector<size_t> taken = quiz::DrawKindOne(bank, slots, rng);
  FUZZ_CHECK(taken.empty() || taken.size() == 10);
  FUZZ_CHECK(std::set<size_t>(taken.begin(), taken.end()).size() == taken.size());
  for (const size_t r : taken) FUZZ_CHECK(r < 60 && r < bank.size());
  return 0;
}
