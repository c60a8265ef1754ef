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
  // A box slot of 24 records (two past its cells), drawn twice, a draw no cell holds, a
  // second deal into the open window with a cut record, and a draw cut short.
  std::string slot;
  std::vector<TBoxRecord> slotRecords;
  for (int k = 0; k < 24; ++k)
    slotRecords.push_back(
        {static_cast<uint8_t>(1 + k % 2), static_cast<uint16_t>(10001 + k % 6), static_cast<uint8_t>(1 + k / 6)});
  for (const std::string& m :
       {BoxSlotMessage(slotRecords), BoxSlotDrawMessage(slotRecords[4]), BoxSlotDrawMessage(slotRecords[15]),
        BoxSlotDrawMessage({9, 10001, 9}), BoxSlotMessage({{1, 10001, 1}}) + std::string(2, '\x01'),
        BoxSlotDrawMessage({1, 10001, 1}).substr(0, 3)})
    slot += fuzz::Part(m);
  seeds.Add("box_slot", slot);
  // The events, the battle side states and the kept values; the cross-server battles
  // from the list to a closed table, the ranking, the chat and the move.
  const auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
  const auto u32 = [&](uint32_t v) { return u16(static_cast<uint16_t>(v)) + u16(static_cast<uint16_t>(v >> 16)); };
  const auto sub = [](int code) { return std::string(1, static_cast<char>(code)); };
  const auto field = [](const std::string& text, size_t size) {
    std::string f = std::string(1, static_cast<char>(text.size())) + text;
    f.resize(size, '\0');
    return f;
  };
  std::string events;
  for (const std::string& m :
       {sub(18) + u32(59012) + u16(160) + u16(120) + sub(1), sub(20) + u32(59005) + u32(59004), sub(19) + u32(59010),
        sub(21) + sub(5) + u16(7) + sub(25) + u16(1), sub(22) + sub(24), sub(90) + u16(1) + u16(4000) + u16(100) + u16(200),
        sub(92) + sub(11), sub(92) + sub(30), sub(38) + u32(20002) + u16(5), sub(40) + u32(20002), sub(41), sub(42),
        sub(24) + std::string(450, '\x01'), sub(63) + u16(3) + u16(0) + field("ab", 9),
        sub(64) + u16(7) + u16(0) + u16(12400) + std::string(7, '\x05') + field("art", 15), sub(71) + sub(1),
        sub(79) + u32(10001) + sub(3) + u16(1) + u32(300) + u16(2), sub(81) + u32(1) + u32(100),
        sub(84) + u32(1) + u32(1) + u32(7), sub(85) + u32(10001) + sub(3) + sub(1), sub(91) + sub(3),
        sub(109) + u16(0) + u32(20002) + sub(4), sub(121) + sub(2)})
    events += fuzz::Part(m);
  seeds.Add("events_and_values", events);
  std::string record = sub(0) + sub(0) + u32(20002) + field("TD2", 16) + field("game", 17) + sub(1) + sub(16) + u32(20002) +
                       sub(1) + sub(0) + sub(0) + u32(10001) + sub(1) + sub(0) + sub(0);
  record.resize(153, '\0');
  std::string row = u32(1) + u16(0) + field("TD1", 16) + u32(1) + field("hero", 17) + u32(3) + u32(1);
  row.resize(59, '\0');
  std::string cross;
  for (const std::string& m :
       {sub(57) + u16(1) + u32(20002) + field("TD2", 16) + field("game", 17) + sub(1) + sub(16), sub(47) + record,
        sub(48) + u32(30003) + sub(3), sub(60) + u32(0) + sub(3), sub(51) + sub(3) + sub(2), sub(53) + sub(12),
        sub(52) + u32(30003) + sub(3), sub(55) + u32(20002), sub(54) + u32(20002) + sub(1) + "name",
        sub(56) + u16(1) + u32(20002) + u32(1) + u32(2) + u32(3) + u16(4) + field("TD2", 16), sub(59) + u16(1) + row,
        sub(68) + u16(1) + row, sub(62) + u32(250) + sub(1) + "hi", sub(66), sub(67) + u32(5) + "host.example", sub(69)})
    cross += fuzz::Part(m);
  seeds.Add("cross_server", cross);
}
