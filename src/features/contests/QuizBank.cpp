/*
 * Turns a quiz file into question records, then picks and lays out what a quiz shows. LoadBank
 * finds the file and key of a kind and hands the bytes to ReadQuizBank, which cuts them into
 * records with the right answer as first option. DrawKindOne picks record numbers that suit the
 * given answer slots, and ArrangeRows places the four texts so that the answer lands in its slot.
 * Nothing is kept between calls; the caller passes in the random source.
 */
#include "features/contests/QuizBank.h"

#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "net/QuizCodes.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

// Offsets of the five length bytes in a record, each the previous offset plus one length byte plus
// that field's cap: 0 + 1 + 100 = 101, 101 + 1 + 30 = 132, and so on until 194 + 1 + 30 = 225 ends
// the record.
constexpr size_t kQuizFieldAt[5] = {0, 101, 132, 163, 194};
constexpr size_t kQuizFieldCap[5] = {TQuizQuestion::kQuestionBytes, TQuizQuestion::kOptionBytes,
                                     TQuizQuestion::kOptionBytes, TQuizQuestion::kOptionBytes,
                                     TQuizQuestion::kOptionBytes};

std::string QuizField(const std::string& Bytes, size_t At, size_t Cap, uint8_t Key) {
  // The length byte is read plain; only the text is XOR-ed. The cap stops a length of 200 in a
  // 30-byte option from running into the next field.
  const size_t n = std::min<size_t>(static_cast<uint8_t>(Bytes[At]), Cap);
  std::string text = Bytes.substr(At + 1, n);
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ Key);
  return text;
}

std::string TrimSpaces(const std::string& Text) {
  const size_t from = Text.find_first_not_of(' ');
  // Empty or all spaces: substr from npos would throw.
  if (from == std::string::npos) return {};
  return Text.substr(from, Text.find_last_not_of(' ') - from + 1);
}

bool ExactCatchAll(const std::string& Text) { return Text == "以上皆非" || Text == "以上皆是"; }

}  // namespace

std::vector<TQuizQuestion> ReadQuizBank(const std::string& Bytes, uint8_t Key, std::string& Problem) {
  Problem.clear();
  std::vector<TQuizQuestion> bank;
  if (Bytes.size() < 4) {
    Problem = "no record count";
    return bank;
  }
  uint32_t count = 0;
  for (size_t i = 0; i < 4; ++i) count |= static_cast<uint32_t>(static_cast<uint8_t>(Bytes[i])) << (8 * i);
  const size_t whole = (Bytes.size() - 4) / TQuizQuestion::kSize;
  // With 454 bytes and a count of 10, (454 - 4) / 225 gives 2 whole records, so 2 are read and
  // Problem is set. The cut has to come before reserve, or a damaged count could ask for billions
  // of entries.
  if (count > whole) {
    Problem = "the count promises " + std::to_string(count) + " records, " + std::to_string(whole) + " follow";
    count = static_cast<uint32_t>(whole);
  }
  bank.reserve(count);
  for (size_t r = 0; r < count; ++r) {
    const size_t base = 4 + r * TQuizQuestion::kSize;
    TQuizQuestion q;
    q.Question = QuizField(Bytes, base + kQuizFieldAt[0], kQuizFieldCap[0], Key);
    for (size_t f = 0; f < 4; ++f) q.Options[f] = QuizField(Bytes, base + kQuizFieldAt[f + 1], kQuizFieldCap[f + 1], Key);
    bank.push_back(std::move(q));
  }
  return bank;
}

namespace quiz {

const char* BankFile(uint8_t Kind) {
  static constexpr const char* kFiles[kBankKinds] = {"dat\\stitch.dat",    "dat\\lightQAs.dat", "dat\\PumpkinQA.dat",
                                                         "dat\\HappyYear.dat", "dat\\LoverQA.dat",  "dat\\MedFall.dat",
                                                         "dat\\Marit.dat"};
  return Kind >= 1 && Kind <= kBankKinds ? kFiles[Kind - 1u] : "";
}

uint8_t Seconds(uint8_t Kind) {
  static constexpr uint8_t kSeconds[kBankKinds] = {15, 10, 20, 30, 20, 20, 20};
  return Kind >= 1 && Kind <= kBankKinds ? kSeconds[Kind - 1u] : 0;
}

uint8_t HallSubCode(uint8_t Kind) {
  static constexpr uint8_t kSubs[kBankKinds] = {0, 0, 93, 171, 172, 178, 180};
  return Kind >= 1 && Kind <= kBankKinds ? kSubs[Kind - 1u] : 0;
}

std::vector<TQuizQuestion> LoadBank(uint8_t Kind) {
  std::string bytes;
  const std::string file = wb_DataFolder + BankFile(Kind);
  // The kind is tested first, so a kind outside 1..7 touches no file and does not reach BankKey.
  if (Kind < 1 || Kind > kBankKinds || !FileExists(file) || !ReadWholeFile(file, bytes)) return {};
  std::string problem;
  std::vector<TQuizQuestion> bank = ReadQuizBank(bytes, BankKey(Kind), problem);
  if (!problem.empty()) WriteErrorLog(std::string(BankFile(Kind)) + ": " + problem);
  return bank;
}

bool IsCatchAll(const std::string& Text) { return ExactCatchAll(TrimSpaces(Text)); }

std::vector<size_t> DrawKindOne(const std::vector<TQuizQuestion>& Bank, const std::vector<uint8_t>& Slots,
                                TRandom& Rng) {
  std::vector<size_t> taken;
  if (Slots.size() != kKindOneQuestions || Bank.size() < kKindOneRecords) return taken;
  int tries = 0;
  while (taken.size() < kKindOneQuestions) {
    // Repeats and misfits use up tries too. Giving up returns nothing rather than a short list.
    if (++tries > kKindOneTries) return {};
    const auto r = static_cast<size_t>(Rng.Random(static_cast<int>(kKindOneRecords)));
    if (std::find(taken.begin(), taken.end(), r) != taken.end()) continue;
    // The slot is that of the position being filled, so entry i of the result fits Slots[i]; a
    // rejected pick leaves the position open.
    const uint8_t slot = Slots[taken.size()];
    const bool answerAll = IsCatchAll(Bank[r].Options[0]), optionAll = IsCatchAll(Bank[r].Options[3]);
    if ((answerAll && slot == 4) || (!answerAll && optionAll && slot != 4) || (!answerAll && !optionAll))
      taken.push_back(r);
  }
  return taken;
}

std::array<std::string, 4> ArrangeRows(const TQuizQuestion& Question, uint8_t Slot, uint8_t Kind, TRandom& Rng) {
  if (Slot < 1 || Slot > 4) return Question.Options;
  std::array<int, 3> order{};
  if (ExactCatchAll(Question.Options[3])) {
    order = {3, 2, 4};
  } else if (Kind == 5) {
    // With the answer put in, each line is a rotation of A, B, C, D: slot 2 shows D, A, B, C and
    // slot 3 shows C, D, A, B.
    static constexpr std::array<std::array<int, 3>, 4> kFixed = {{{2, 3, 4}, {4, 2, 3}, {3, 4, 2}, {2, 3, 4}}};
    order = kFixed[Slot - 1u];
  } else {
    size_t drawn = 0;
    while (drawn < order.size()) {
      const int pick = Rng.Random(3) + 2;
      if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(drawn), pick) ==
          order.begin() + static_cast<std::ptrdiff_t>(drawn))
        order[drawn++] = pick;
    }
  }
  std::array<std::string, 4> rows;
  rows[Slot - 1u] = Question.Options[0];
  size_t next = 0;
  for (size_t row = 0; row < rows.size(); ++row)
    if (row != Slot - 1u) rows[row] = Question.Options[static_cast<size_t>(order[next++] - 1)];
  return rows;
}

}  // namespace quiz
