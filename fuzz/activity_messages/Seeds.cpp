#include <limits>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ActivityWriter.h"
#include "fixtures/BoxMessageWriter.h"

FUZZ_SEEDS(activity_messages) {
  using namespace fixtures;
  // The quiz challenge from the sign-up to the prizes, as the local server runs it.
  std::string quiz;
  for (const std::string& m : {QuizSignUpMessage(1, 1000), QuizQuestionMessage("问题", {"甲", "乙", "丙", "丁"}),
                               ActivityByteMessage(13, 1), ActivityByteMessage(13, 2), ActivityByteMessage(13, 3),
                               QuizSummaryMessage(1, 1, 7), QuizScoreMessage(7, 70),
                               QuizExchangeMessage({{10001, 2}, {10002, 1}, {10001, 3}}), ActivityByteMessage(45, 1),
                               ActivityByteMessage(45, 2)})
    quiz += fuzz::Part(m);
  seeds.Add("quiz", quiz);
  // The replies, notices and pop-ups.
  std::string notices;
  for (const std::string& m :
       {std::string(1, char(26)), std::string(1, char(28)), ActivityByteMessage(82, 1), ActivityByteMessage(82, 2),
        ActivityByteMessage(82, 0), ActivityByteMessage(72, 1), ActivityByteMessage(95, 5), ActivityByteMessage(99, 3),
        ActivityByteMessage(125, 0), GamePointsMessage(0xFFFFFFFFu), ArtGainedMessage(1), ArtExperienceMessage(1, 9),
        ConferenceDatePage(46371.25, "线"), ConferenceTextPage({"甲", "乙"}), ConferenceResultsPage(3, 2, {"慕容云"}),
        DeletionDateMessage(46371.5), DeletionDateMessage(0)})
    notices += fuzz::Part(m);
  seeds.Add("notices", notices);
  // Values that are no date, a question longer than its window, a u32 past 2^31.
  std::string odd;
  for (const std::string& m : {DeletionDateMessage(std::numeric_limits<double>::quiet_NaN()),
                               ConferenceDatePage(std::numeric_limits<double>::infinity(), "x"),
                               QuizQuestionMessage(std::string(200, '\xB0'), {std::string(60, 'a')}),
                               QuizSignUpMessage(1, 0x80000000u), std::string(1, char(131))})
    odd += fuzz::Part(m);
  seeds.Add("odd_values", odd);
  // The famous-sect war: a match list, an opening, a joining with members, a join, a
  // member gone, the battlefield, the war gold and the close; then bad entries.
  std::string famous;
  for (const std::string& m :
       {FamousMatchesMessage({{1, 10001, 1, 1, 1, 0}, {2, 20002, 2, 0, 0, 1}}), FamousOpenedMessage(1, 1, 125),
        FamousOpenedMessage(2), FamousJoiningMessage(1, 100, {{10001, 1}, {20002, 3}}),
        FamousJoinedMessage(1, 10001, 2), FamousJoinedMessage(3), FamousLeftMessage(20002), FamousFieldMessage(1751),
        FamousFieldMessage(1750), WarGoldMessage(300), FamousClosedMessage(),
        FamousMatchesMessage({{11, 1, 0, 0, 0, 0}}), FamousJoiningMessage(1, 5, {{1, 9}})})
    famous += fuzz::Part(m);
  seeds.Add("famous_war", famous);
  // The poke board from its opening to its close: pokes seen and answered, one of
  // another game, a cell off the board, a cut board.
  std::string poke;
  for (const std::string& m :
       {PokeBoardMessage(7, 4242, PokeCells({{1, 1}, {10, 10}})), PokeSeenMessage(4242, 3, 3, 54, 5),
        PokeResultMessage(4242, 3, 3, 4, 10004, 1), PokeResultMessage(4242, 2, 2, 5, 0, 0),
        PokeSeenMessage(4242, 11, 0, 1, 1), PokeResultMessage(4242, 0, 12, 3, 0, 0), PokeSeenMessage(1, 1, 1, 1, 1),
        PokeResultMessage(1, 1, 1, 2, 0, 0), PokeBoardMessage(7, 0xFFFFFFFFu, std::string(30, '\x01')),
        PokeClosedMessage()})
    poke += fuzz::Part(m);
  seeds.Add("poke_board", poke);
  // A key box dealt, drawn, raised and drawn again; a short box; the ranking with a
  // name length past its field and fewer than 20 rows.
  std::string box;
  std::vector<TBoxRecord> records;
  for (int k = 0; k < 20; ++k) records.push_back({1, static_cast<uint16_t>(10001 + k % 6), static_cast<uint8_t>(1 + k % 2)});
  for (const std::string& m :
       {BoxOfferMessage(records), BoxDrawMessage({1, 10002, 1}), BoxRaisedMessage(), BoxDrawMessage({1, 10003, 66}),
        BoxOfferMessage({{1, 10001, 1}}), BoxDrawMessage({0, 0, 0}),
        BoxRankingMessage(3, {{120, "甲", "乙"}, {7, "丙", "丁", 200}})})
    box += fuzz::Part(m);
  seeds.Add("key_boxes", box);
}
