// The quiz banks and their rules: reading a bank (unscrambled, cut to the fields, a
// count past the file), the answer slot of a code, the display rows, and kind 1's
// bounded draw of ten questions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "features/contests/QuizBank.h"
#include "fixtures/QuizBankWriter.h"
#include "net/QuizCodes.h"
#include "platform/Random.h"

namespace {

using fixtures::TQuizRecordSpec;

TEST(QuizBankFile, ReadsUnscrambledRecordsCutToTheirFields) {
  const std::vector<TQuizRecordSpec> demo = fixtures::DemoQuizRecords(2);
  std::string problem;
  const std::vector<TQuizQuestion> bank = ReadQuizBank(fixtures::BuildQuizBank(demo, 0x3C), 0x3C, problem);
  ASSERT_EQ(bank.size(), demo.size());
  EXPECT_EQ(problem, "");
  EXPECT_EQ(bank[1].Question, demo[1].Question);
  EXPECT_EQ(bank[4].Options, demo[4].Options);
  // Another key reads other bytes.
  EXPECT_NE(ReadQuizBank(fixtures::BuildQuizBank(demo, 0x3C), 0x3D, problem)[0].Question, demo[0].Question);

  // A length byte past its field: the text is cut to 100 (question) and 30 bytes.
  std::string record = fixtures::BuildQuizRecord({std::string(100, 'q'), {std::string(30, 'a'), "b", "c", "d"}}, 0);
  record[0] = static_cast<char>(255);
  record[101] = static_cast<char>(200);
  const std::string file = std::string("\x01\x00\x00\x00", 4) + record;
  const std::vector<TQuizQuestion> cut = ReadQuizBank(file, 0, problem);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].Question.size(), 100u);
  EXPECT_EQ(cut[0].Options[0], std::string(30, 'a'));
}

TEST(QuizBankFile, ACountPastTheFileGivesTheWholeRecordsThereAre) {
  const std::vector<TQuizRecordSpec> demo = fixtures::DemoQuizRecords(3);
  std::string problem;
  const std::string promised = fixtures::BuildQuizBank(demo, 7, 4'000'000'000);
  EXPECT_EQ(ReadQuizBank(promised, 7, problem).size(), demo.size());
  EXPECT_NE(problem, "");
  EXPECT_EQ(ReadQuizBank(promised.substr(0, promised.size() - 1), 7, problem).size(), demo.size() - 1);
  EXPECT_TRUE(ReadQuizBank("\x05", 7, problem).empty());
  EXPECT_TRUE(ReadQuizBank("", 7, problem).empty());
}

TEST(QuizSlots, TheCodeAndTheCharactersNumberGiveTheSlot) {
  struct TCase {
    int32_t N;
    uint8_t Code, Slot;
  };
  // (N + A[c]) mod 5 + 1, a 5 becoming (N + B[c]) mod 3 + 2; A[1] = 7, B[1] = 5.
  const TCase cases[] = {
      {0, 1, 3},  {3, 1, 1},  {2, 1, 3},   {0, 2, 4},  {0, 5, 4},     {0, 8, 3},   {0, 10, 3},
      {-7, 1, 1}, {-8, 1, 2}, {0, 0, 0},   {0, 11, 0}, {12345, 0, 0}, {5, 255, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(quiz::SlotOfCode(c.N, c.Code), c.Slot) << c.N << " " << int(c.Code);
  for (int32_t n = -40; n < 40; ++n)
    for (uint8_t code = 1; code <= 10; ++code) {
      const uint8_t s = quiz::SlotOfCode(n, code);
      EXPECT_TRUE(s >= 1 && s <= 4) << n << " " << int(code);
    }
  // Money counts in every kind but 2; the sum wraps as a signed 32-bit number.
  EXPECT_EQ(quiz::CharacterNumber(100, 200, 3000, 50, 1), 3350);
  EXPECT_EQ(quiz::CharacterNumber(100, 200, 3000, 50, 2), 3300);
  EXPECT_EQ(quiz::CharacterNumber(0, 0, 1, 0xFFFFFFFFu, 3), 0);
}

TQuizQuestion QuestionOf(const std::string& D) { return {"q", {"A", "B", "C", D}}; }

TEST(QuizRows, TheRowsFollowTheSlotAndTheOrderOfTheKind) {
  TRandom rng(1);
  struct TCase {
    std::string D;
    uint8_t Kind, Slot;
    std::array<std::string, 4> Rows;
  };
  const std::string none = "以上皆非", all = "以上皆是";
  const std::vector<TCase> cases = {
      // Kind 5's fixed orders.
      {"D", 5, 1, {"A", "B", "C", "D"}},
      {"D", 5, 2, {"D", "A", "B", "C"}},
      {"D", 5, 3, {"C", "D", "A", "B"}},
      {"D", 5, 4, {"B", "C", "D", "A"}},
      // A catch-all option D: the order 3, 2, 4, so it lands last below slot 4.
      {none, 1, 1, {"A", "C", "B", none}},
      {none, 3, 2, {"C", "A", "B", none}},
      {all, 5, 3, {"C", "B", "A", all}},
      {none, 2, 4, {"C", "B", none, "A"}},
      // Only the stored text counts here: spaces make it an ordinary option.
      {" " + none, 5, 2, {" " + none, "A", "B", "C"}},
      // A slot no row matches keeps the stored order.
      {"D", 1, 0, {"A", "B", "C", "D"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(quiz::ArrangeRows(QuestionOf(c.D), c.Slot, c.Kind, rng), c.Rows) << c.D << " " << int(c.Slot);
  // Elsewhere at random: the answer in its row, the other three once each.
  std::set<std::array<std::string, 4>> seen;
  for (int i = 0; i < 200; ++i) {
    const auto rows = quiz::ArrangeRows(QuestionOf("D"), 2, 3, rng);
    EXPECT_EQ(rows[1], "A");
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()), (std::set<std::string>{"A", "B", "C", "D"}));
    seen.insert(rows);
  }
  EXPECT_EQ(seen.size(), 6u);
}

std::vector<TQuizQuestion> DemoKindOneBank() {
  std::string problem;
  return ReadQuizBank(fixtures::BuildQuizBank(fixtures::DemoQuizRecords(1), 1), 1, problem);
}

TEST(QuizKindOneDraw, TenDistinctRecordsWhereTheCatchAllsFit) {
  const std::vector<TQuizQuestion> bank = DemoKindOneBank();
  ASSERT_EQ(bank.size(), 60u);
  TRandom rng(7);
  for (const std::vector<uint8_t>& slots :
       {std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}, std::vector<uint8_t>(10, 4), std::vector<uint8_t>(10, 2)}) {
    const std::vector<size_t> taken = quiz::DrawKindOne(bank, slots, rng);
    ASSERT_EQ(taken.size(), 10u);
    EXPECT_EQ(std::set<size_t>(taken.begin(), taken.end()).size(), 10u);
    for (size_t i = 0; i < taken.size(); ++i) {
      const TQuizQuestion& q = bank[taken[i]];
      if (quiz::IsCatchAll(q.Options[0])) {
        EXPECT_EQ(slots[i], 4);
      } else if (quiz::IsCatchAll(q.Options[3])) {
        EXPECT_NE(slots[i], 4);
      }
    }
  }
}

TEST(QuizKindOneDraw, GivesUpInsteadOfLoopingForEver) {
  TRandom rng(3);
  // Every record's correct answer is a catch-all: none fits a slot other than 4.
  std::vector<TQuizQuestion> bank(60, TQuizQuestion{"q", {"  以上皆是 ", "b", "c", "d"}});
  EXPECT_TRUE(quiz::DrawKindOne(bank, std::vector<uint8_t>(10, 1), rng).empty());
  EXPECT_EQ(quiz::DrawKindOne(bank, std::vector<uint8_t>(10, 4), rng).size(), 10u);
  // Fewer than 60 records, or another number of slots than ten: nothing is drawn.
  const std::vector<TQuizQuestion> demo = DemoKindOneBank();
  EXPECT_TRUE(quiz::DrawKindOne({demo.begin(), demo.begin() + 59}, std::vector<uint8_t>(10, 1), rng).empty());
  EXPECT_TRUE(quiz::DrawKindOne(demo, std::vector<uint8_t>(9, 1), rng).empty());
  EXPECT_TRUE(quiz::DrawKindOne(demo, std::vector<uint8_t>(11, 1), rng).empty());
}

}  // namespace
