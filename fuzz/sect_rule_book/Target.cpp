// The sect's rule book (191/6) of any length and content: every rule inside its 100
// bytes, every row's tick 0 or 1, the display lines of every rule no longer than the
// rule with its number, and the punishment checks answering with a known editor.
//
// Input: the payload after the sub-code.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/sects/SectBooks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string bytes = in.Rest();
  const TSectRuleBook book = ReadSectRuleBook(bytes);
  for (size_t n = 0; n < kSectRuleCount; ++n) {
    FUZZ_CHECK(book.Rules[n].size() <= kSectRuleBytes);
    const TSectRuleLines lines = SectRuleLines(static_cast<int32_t>(n + 1), book.Rules[n]);
    FUZZ_CHECK(lines.First.size() + lines.Second.size() == book.Rules[n].size() + std::to_string(n + 1).size() + 1);
  }
  TSectPunishEdit edit;
  for (size_t r = 0; r < kSectPunishRows; ++r) {
    FUZZ_CHECK(book.Rows[r].Ticked <= 1);
    edit.Ticked[r] = book.Rows[r].Ticked == 1;
    edit.Kind[r] = book.Rows[r].Kind;
  }
  const TSectPunishRow* ranged[] = {&book.Rows[0], &book.Rows[3], &book.Rows[4]};
  for (size_t i = 0; i < 3; ++i) {
    edit.Bounds[2 * i] = std::to_string(ranged[i]->Low);
    edit.Bounds[2 * i + 1] = std::to_string(ranged[i]->High);
  }
  const TSectPunishFault fault = ValidateSectPunishments(edit);
  FUZZ_CHECK(fault.Editor >= -1 && fault.Editor < 6);
  for (const TSectPunishRow& row : book.Rows) FUZZ_CHECK(SectPunishRowBytes(row).size() == 11);
  return 0;
}
