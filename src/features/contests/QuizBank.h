#pragma once
// The quiz banks under "dat": a u32 record count and 225-byte records, each a question
// (length byte and up to 100 bytes) and four texts (length byte and up to 30 bytes):
// the correct answer first, then the three wrong options. The text bytes are XOR-ed
// with one key per file. With them the rules that pick and lay out the questions the
// quiz window asks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TRandom;

struct TQuizQuestion {
  static constexpr size_t kSize = 225;
  static constexpr size_t kQuestionBytes = 100, kOptionBytes = 30;
  std::string Question;
  // Answer A (the correct one), options B, C and D; once arranged, display rows 1..4.
  std::array<std::string, 4> Options;
};

// The records the bytes hold, unscrambled with Key and cut to their fields. A count
// that promises more records than follow gives the whole records there are; Problem
// tells what was wrong (empty when nothing was).
std::vector<TQuizQuestion> ReadQuizBank(const std::string& Bytes, uint8_t Key, std::string& Problem);

namespace quiz {

// Bank kind 1..7: its file under the data folder, its seconds per question and, for
// kinds 3..7, the hall sub-code its answer goes out with (0 for kinds 1 and 2).
const char* BankFile(uint8_t Kind);
uint8_t Seconds(uint8_t Kind);
uint8_t HallSubCode(uint8_t Kind);
// The bank of the kind from the data folder, read whole; empty when the file is not
// there. A damaged file gives the records it holds and a line in the error log.
std::vector<TQuizQuestion> LoadBank(uint8_t Kind);

// Kind 1 asks ten questions drawn from the bank's first 60 records.
inline constexpr size_t kKindOneQuestions = 10, kKindOneRecords = 60;
inline constexpr int kKindOneTries = 10000;

// "以上皆非" or "以上皆是" once the spaces around it are taken off.
bool IsCatchAll(const std::string& Text);

// Kind 1's ten records (0-based) for the ten correct slots: a question whose correct
// answer is a catch-all only where it is shown last (slot 4), one with a catch-all as
// option D only where it is not. Empty when there are not ten slots, the bank holds
// fewer than 60 records, or no fitting set turned up within kKindOneTries picks.
std::vector<size_t> DrawKindOne(const std::vector<TQuizQuestion>& Bank, const std::vector<uint8_t>& Slots,
                                TRandom& Rng);

// The four display rows of Question for its correct slot (1..4): answer A in row
// Slot, options B, C and D in the free rows from the top, in the order 3, 2, 4 when
// option D is exactly a catch-all, in kind 5 a fixed order by slot, else at random. A
// slot outside 1..4 (a code no row matches) keeps the stored order.
std::array<std::string, 4> ArrangeRows(const TQuizQuestion& Question, uint8_t Slot, uint8_t Kind, TRandom& Rng);

}  // namespace quiz
