// The poke board, the box picture and the key treasure boxes: their rules alone (the
// board's cells and requests, the picture's timing, the light, the key-box buttons as
// a state table, automatic opening over two boxes, the special box's count codes, the
// ranking's rows) and their module in a game session of its own on a manual clock
// (the poke flow's refusals, the picture's request at 2.4 s, the special box closed
// before its draw).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/mall/slots/BoxModule.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/BoxState.h"
#include "features/mall/slots/Qor_HappyPoke.h"
#include "features/mall/slots/Qor_ShowBmp.h"
#include "features/mall/slots/SHK_Laba.h"
#include "hud/CommandFixture.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

// Checks the poke board and the treasure boxes in two layers. The rule tests call plain functions
// and small state objects with chosen inputs and compare bytes, times and cells. The session tests
// register the module, pass payloads through the dispatcher as message 50, and read back the
// windows in their session slots, the notices and the sent requests. The first payload byte picks
// the handling, such as 101 for a board, 115 for a dealt box or 116 for a draw. Reading the sent
// requests also empties them, so a bare read discards older ones.
void RegisterTreasureBoxes(TGameModule& m);

namespace treasure_box_test {

using namespace boxes;

// The loop variable is unsigned because a byte of 0x80 or more in a signed char would give a
// negative index into the digits.
std::string Hex(const std::string& m) {
  std::string out;
  static const char* kDigits = "0123456789ABCDEF";
  for (unsigned char c : m) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// ---- Rules ----

TEST(PokeBoardRules, CellsLieSixtyFiveAndFortyApartAndPokesCarryBoardGameAndCell) {
  EXPECT_EQ(PokeCellRect(1, 1).Left, 140);
  EXPECT_EQ(PokeCellRect(1, 1).Top, 96);
  // Cell ten starts at 140 + 9 * 65 = 725, so a right edge of 779 makes a cell 54 wide and leaves
  // 11 of the 65 as gap.
  EXPECT_EQ(PokeCellRect(10, 10).Right, 779);
  int c = 0, r = 0;
  // Offset 53 is the last pixel inside a cell 54 wide. Columns and rows count from 1, so two
  // columns and four rows on means 3 and 5.
  ASSERT_TRUE(PokeCellAt(140 + 65 * 2 + 53, 96 + 40 * 4 + 37, c, r));
  EXPECT_EQ(c, 3);
  EXPECT_EQ(r, 5);
  // The gap between two cells is no cell.
  EXPECT_FALSE(PokeCellAt(140 + 54, 96, c, r));
  // Numbers go low byte first: board 0x0102 becomes 02 01. Column and row follow as one byte each.
  EXPECT_EQ(Hex(PokeRequest(0x0102, 0x0A0B0C0D, 3, 9)), "31 46 02 01 0D 0C 0B 0A 03 09");
  EXPECT_EQ(Hex(PokeLeaveRequest()), "31 47");
  struct {
    uint8_t Result;
    const char* Notice;
    bool Opens;
  } const cases[] = {{1, nullptr, false},         {2, "铭谢惠顾..", true}, {3, "安慰奖..", true},
                     {4, "头奖..", true},          {5, "点数不足", false},  {6, nullptr, false}};
  for (const auto& k : cases) {
    const char* n = PokeResultNotice(k.Result);
    // Null becomes an empty string on both sides, since a std::string must not be built from null.
    // The plus sign prints the uint8_t as a number, not as a character.
    EXPECT_EQ(n ? std::string(n) : std::string(), k.Notice ? std::string(k.Notice) : std::string()) << +k.Result;
    EXPECT_EQ(PokeResultOpensCell(k.Result), k.Opens) << +k.Result;
  }
}

TEST(BoxPictureRules, ClosedForASecondThenOpenAndDoneAfterTwoPointFourSeconds) {
  // The two limits differ in kind: the open picture begins at exactly 1000, but the end needs more
  // than 2400.
  EXPECT_FALSE(BoxShowsOpen(999));
  EXPECT_TRUE(BoxShowsOpen(1000));
  EXPECT_FALSE(BoxPictureDone(2400));
  EXPECT_TRUE(BoxPictureDone(2401));
  const char* expected[] = {"31 7F", "31 99", "31 83", "31 B1", ""};
  for (int mode = 0; mode <= 4; ++mode) EXPECT_EQ(Hex(BoxOpenedRequest(mode)), expected[mode]) << mode;
}

TEST(BoxLight, SlowsDownAndStopsOnTheWinCellOnlyAfterItsRun) {
  // Pairs of elapsed time and the light's interval. A limit belongs to the faster side: 1600 still
  // gives 10, and 1601 gives 50.
  const std::pair<uint32_t, uint32_t> steps[] = {{0, 10},    {1600, 10},  {1601, 50}, {2400, 50}, {2401, 100},
                                                 {2800, 100}, {3200, 150}, {3400, 200}, {3401, 400}};
  for (const auto& [elapsed, interval] : steps) EXPECT_EQ(LightInterval(elapsed), interval) << elapsed;
  // Win cell 1, where the light stands: it still runs its full time first.
  TBoxLight light(kBoxCells);
  light.Start(1, 1000);
  uint32_t now = 1000, stopped = 0;
  // Zero means not stopped yet, which is unambiguous because the clock starts at 1000. The bound
  // of 20 s ends the loop for a light that does not stop, and the assertion then fails.
  for (; now < 1000 + 20'000 && !stopped; now += 10)
    if (light.Step(now)) stopped = now;
  ASSERT_NE(stopped, 0u);
  // Start and win cell are the same, so comparing cells alone would stop the light at once.
  EXPECT_GT(stopped - 1000, 3400u);
  EXPECT_EQ(light.Lit(), 1);
  EXPECT_FALSE(light.Running());
  // Another draw starts from where the light stands.
  light.Start(18, now);
  while (!light.Step(now += 10)) {
  }
  EXPECT_EQ(light.Lit(), 18);
}

// One key box pressed through a sequence: the requests sent in order.
struct TPressCase {
  const char* Name;
  TBoxMode Mode;
  const char* Presses;  // A..F, '!' a draw (on cell 3), '.' the light stops
  std::vector<std::string> Sent;
  // Null when no notice is expected. Only the last one counts, so FF expects just the switching
  // off.
  const char* LastNotice;
};

TEST(KeyBoxButtons, ActOnlyInTheirStatesAsATable) {
  const TPressCase cases[] = {
      {"A alone still allows D", TBoxMode::Normal, "AD", {"31 A3", "31 9D"}, nullptr},
      {"B blocks A and D", TBoxMode::Normal, "BAD", {"31 9A"}, nullptr},
      {"A twice is one request", TBoxMode::Normal, "AA", {"31 A3"}, nullptr},
      {"C and E wait for the light", TBoxMode::Normal, "B!CE", {"31 9A"}, nullptr},
      {"C once per box", TBoxMode::Normal, "B!.CC", {"31 9A", "31 9B"}, nullptr},
      {"F switches in state 0", TBoxMode::Normal, "F", {}, kAutoOn},
      {"F back off", TBoxMode::Normal, "FF", {}, kAutoOff},
      {"F not while spinning", TBoxMode::Normal, "B!F", {"31 9A"}, nullptr},
      {"golden key: no D nor F", TBoxMode::Golden, "DFB", {"31 9A"}, nullptr},
      {"special: no A, B sends nothing", TBoxMode::Special, "AB", {}, nullptr},
  };
  for (const TPressCase& k : cases) {
    TKeyBoxButtons b(k.Mode);
    // Without a key D would be refused and send nothing, so the row AD needs this one.
    b.Silver = 1;
    std::vector<std::string> sent;
    const char* notice = nullptr;
    for (const char* p = k.Presses; *p; ++p) {
      // Fresh for each character, so that a draw or a stop, which gives no result, does not repeat
      // the requests of the press before it.
      TBoxPress press;
      switch (*p) {
        case 'A': press = b.PressA(); break;
        case 'B': press = b.PressB(); break;
        case 'C': press = b.PressC(); break;
        case 'D': press = b.PressD(); break;
        case 'E': press = b.PressE(1); break;
        case 'F': press = b.PressF(); break;
        case '!': b.Drawn(3); break;
        case '.': b.Stopped(); break;
        default: break;
      }
      for (const std::string& r : press.Requests) sent.push_back(Hex(r));
      if (press.Notice) notice = press.Notice;
    }
    EXPECT_EQ(sent, k.Sent) << k.Name;
    EXPECT_EQ(std::string(notice ? notice : ""), std::string(k.LastNotice ? k.LastNotice : "")) << k.Name;
  }
}

TEST(KeyBoxButtons, DWithoutKeysRefusesAndEWithoutAutomaticOpeningCloses) {
  TKeyBoxButtons b(TBoxMode::Normal);
  const TBoxPress d = b.PressD();
  EXPECT_TRUE(d.Requests.empty());
  EXPECT_STREQ(d.Notice, kNoRaiseKeys);
  b.PressB();
  b.Drawn(5);
  b.Stopped();
  // Three boxes are left, but automatic opening is off: E asks for closing, sends nothing and
  // clears all six flags.
  const TBoxPress e = b.PressE(3);
  EXPECT_TRUE(e.Close);
  EXPECT_TRUE(e.Requests.empty());
  EXPECT_EQ(b.Flags, (std::array<uint8_t, 6>{}));
}

TEST(KeyBoxButtons, AutomaticOpeningGoesFromBoxToBoxUntilTheBoxesRunOut) {
  TKeyBoxButtons b(TBoxMode::Normal);
  b.Silver = 2;
  b.PressF();
  b.PressB();
  b.Drawn(4);
  b.Stopped();
  // E's argument is the number of boxes left. With one left, it ends the present box with 31 9C
  // and then asks for the next with 31 99; the order of the two matters.
  const TBoxPress first = b.PressE(1);
  EXPECT_FALSE(first.Close);
  ASSERT_EQ(first.Requests.size(), 2u);
  EXPECT_EQ(Hex(first.Requests[0]), "31 9C");
  EXPECT_EQ(Hex(first.Requests[1]), "31 99");
  EXPECT_EQ(b.Draws, 0);
  EXPECT_EQ(b.Win, 0);
  EXPECT_TRUE(b.AutoOpening());
  // The next box: B works again, and with no box left the opening stops.
  b.Dealt();
  EXPECT_EQ(b.PressB().Requests.size(), 1u);
  b.Drawn(9);
  b.Stopped();
  const TBoxPress second = b.PressE(0);
  ASSERT_EQ(second.Requests.size(), 1u);
  EXPECT_EQ(Hex(second.Requests[0]), "31 9C");
  EXPECT_STREQ(second.Notice, kAutoOutOfBoxes);
  EXPECT_FALSE(b.AutoOpening());
  // Out of keys is said first.
  TKeyBoxButtons k(TBoxMode::Normal);
  // Silver is not set on this object, so the five boxes left do not help: the missing key ends the
  // opening.
  k.PressF();
  k.PressB();
  k.Drawn(1);
  k.Stopped();
  EXPECT_STREQ(k.PressE(5).Notice, kAutoOutOfKeys);
  EXPECT_FALSE(k.AutoOpening());
}

TEST(KeyBoxRules, DealsTheRecordsInTheGivenOrderAndWinsOnAllThreeValues) {
  std::string records;
  // A record takes four bytes: a value alternating between 1 and 0, the item 100 + k in two bytes,
  // and a count of 1. Twenty are built for 18 cells, so the last two are not dealt.
  for (int k = 1; k <= 20; ++k) records += ByteString({k % 2}) + WordToBytes(static_cast<uint16_t>(100 + k)) + ByteString({1});
  std::array<int, kBoxCells> order{};
  // The order holds one-based record numbers, here 18 down to 1: cell 0 gets record 18 with item
  // 118, and cell 17 gets record 1 with item 101.
  for (int m = 0; m < kBoxCells; ++m) order[static_cast<size_t>(m)] = kBoxCells - m;
  const TBoxPrizes cells = DealBox(records, order);
  EXPECT_EQ(cells[0].Item, 118);
  EXPECT_EQ(cells[17].Item, 101);
  // The answer is a one-based cell, with 0 for not found. Item 101 lies at index 17, hence 18; one
  // differing value is enough to miss it.
  EXPECT_EQ(PrizeCell(cells, TBoxPrize{1, 101, 1}), 18);
  EXPECT_EQ(PrizeCell(cells, TBoxPrize{0, 101, 1}), 0);
  EXPECT_EQ(PrizeCell(cells, TBoxPrize{1, 101, 2}), 0);
  // Two records: the other cells are empty, wherever they fall.
  const TBoxPrizes few = DealBox(records.substr(0, 9), OrderFromString(" 218 1"));
  // Nine bytes hold two whole records and a loose byte. The order text is read two characters at a
  // time as 2, 18 and 1; record 18 does not exist, so its cell stays empty.
  EXPECT_EQ(few[0].Item, 102);
  EXPECT_EQ(few[1].Item, 0);
  EXPECT_EQ(few[2].Item, 101);
  EXPECT_EQ(OrderFromString("")[5], 6);
}

TEST(KeyBoxRules, SpecialCountCodesChooseTheItemShown) {
  // Codes 1, 2 and 5 have several items, so the pick matters there. Code 3 has none of its own and
  // keeps the item passed in, 555.
  struct {
    uint8_t Code;
    int Pick;
    uint16_t Item;
  } const cases[] = {{1, 0, 37269}, {1, 1, 37271}, {1, 2, 37511}, {2, 0, 37272}, {2, 1, 37273}, {5, 0, 37274},
                     {5, 1, 37275}, {10, 0, 37276}, {26, 0, 37510}, {66, 0, 37270}, {3, 0, 555}};
  for (const auto& k : cases)
    EXPECT_EQ(SpecialPrizeItem(k.Code, 555, [&](int) { return k.Pick; }), k.Item) << +k.Code << " " << k.Pick;
  EXPECT_EQ(SpecialResultText("甲", "乙", 26), "恭喜获得甲乙26个");
}

TEST(BoxRankingRules, ReadsARowAndClampsTheNameLengths) {
  // A row is three four-byte numbers, then a length byte with a 16-byte name field and a length
  // byte with a 12-byte one.
  std::string row = IntToBytes(1) + IntToBytes(2) + IntToBytes(77);
  // 0xC8 is 200; unclamped, the name would run on into the server's bytes.
  row += std::string(1, '\xC8') + std::string(16, 'p');  // a length past its field
  row += std::string(1, '\x02') + "ab" + std::string(10, '\0');
  const TRankRow r = ReadRankRow(row);
  EXPECT_EQ(r.Boxes, 77);
  EXPECT_EQ(r.Player, std::string(16, 'p'));
  EXPECT_EQ(r.Server, "ab");
  // Each digit moves the number 8 to the left of 352: one digit gives 344, two give 336.
  EXPECT_EQ(RankNumberX(9, 352), 344);
  EXPECT_EQ(RankNumberX(12, 352), 336);
}

// ---- The module in a session ----

struct TreasureBoxes : TCommandTest {
  // Must be declared before Modules, which is built with it: members are constructed in this
  // order.
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TSessionContext Context;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterTreasureBoxes(Modules);
    // The replaced sink comes back as the return value and is kept for TearDown. The new one
    // captures this fixture, so it must not stay installed after the test.
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  void Message(const std::string& Payload) { Handlers.Dispatch(Context, 50, Payload); }
  // Only the first of the 100 cells is open, which is cell 1, 1. Later messages are matched
  // against this game number.
  std::string Board(uint32_t Game) {
    std::string cells(100, '\0');
    cells[0] = 1;
    return ByteString({101}) + WordToBytes(7) + IntToBytes(Game) + cells;
  }
  std::string Seen(uint32_t Game, int C, int R, int First) {
    return ByteString({102, 0, 0}) + IntToBytes(Game) + ByteString({C, R, 0, First, 4});
  }
  // Result takes the codes of the rules table above, such as 5 for too few points.
  std::string Result(uint32_t Game, int C, int R, int Result, uint16_t Prize) {
    return ByteString({103, 0, 0}) + IntToBytes(Game) + ByteString({C, R, Result}) + WordToBytes(Prize) +
           ByteString({2});
  }
};

TEST_F(TreasureBoxes, PokeMessagesOfAnotherGameOrOffTheBoardChangeNothing) {
  Message(Board(9));
  ASSERT_NE(SessionSlot(&TMallState::wb_HappyPoke), nullptr);
  TQor_HappyPoke& b = *SessionSlot(&TMallState::wb_HappyPoke);
  EXPECT_TRUE(b.Poked(1, 1));
  Message(Seen(8, 2, 2, 40));
  EXPECT_FALSE(b.Poked(2, 2));
  // 55 is the counter after a fresh board, so the message of game 8 has not touched it.
  EXPECT_EQ(b.FFirst, 55);
  // A row off the board ends the message before the counters.
  Message(Seen(9, 2, 11, 40));
  EXPECT_EQ(b.FFirst, 55);
  Message(Seen(9, 2, 2, 40));
  EXPECT_TRUE(b.Poked(2, 2));
  EXPECT_EQ(b.FFirst, 40);
  // A refused poke readies the board, opens nothing, still shows the prize.
  b.FReady = 0;
  // FReady was just set to 0 by hand, so the 1 can only come from this result.
  Message(Result(9, 3, 3, 5, 0));
  EXPECT_EQ(b.FReady, 1);
  EXPECT_FALSE(b.Poked(3, 3));
  EXPECT_EQ(Notices.back(), "点数不足");
  // A result of another game closes the board with its leave.
  Requests.Sent();
  Message(Result(10, 3, 3, 4, 0));
  EXPECT_EQ(SessionSlot(&TMallState::wb_HappyPoke), nullptr);
  ASSERT_EQ(Requests.Sent().size(), 1u);
}

TEST_F(TreasureBoxes, TheBoxPictureSendsItsRequestAfterTwoPointFourSeconds) {
  OpenBoxPicture(3);
  ASSERT_NE(SessionSlot(&TMallState::wb_ShowBmp), nullptr);
  EXPECT_EQ(BoxState()->FBoxKeyItem, kGoldenKey);
  Requests.Sent();
  // 1200 + 1199 = 2399 is still within the limit of 2400; the next 2 make 2401, the first value
  // that counts as done.
  Advance(1200);
  Advance(1199);
  EXPECT_NE(SessionSlot(&TMallState::wb_ShowBmp), nullptr);
  EXPECT_TRUE(Requests.Sent().empty());
  Advance(2);
  EXPECT_EQ(SessionSlot(&TMallState::wb_ShowBmp), nullptr);
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Hex(sent[0]), "31 B1");
  // The golden key's box opens in its mode.
  Message(ByteString({115}) + std::string(72, '\x01'));
  ASSERT_NE(SessionSlot(&TMallState::wb_SHKLaba), nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_SHKLaba)->FButtons.Mode(), TBoxMode::Golden);
}

TEST_F(TreasureBoxes, ASpecialBoxClosedBeforeItsDrawEndsTheModeWithItsResult) {
  StartSpecialBox(4);
  std::string records;
  for (int k = 0; k < 18; ++k) records += ByteString({1}) + WordToBytes(37270) + ByteString({1});
  Message(ByteString({115}) + records);
  ASSERT_NE(SessionSlot(&TMallState::wb_SHKLaba), nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_SHKLaba)->FButtons.Mode(), TBoxMode::Special);
  EXPECT_EQ(SessionSlot(&TMallState::wb_SHKLaba)->FButtons.SpecialEntry, 4);
  SessionSlot(&TMallState::wb_SHKLaba)->Close();
  EXPECT_EQ(SessionSlot(&TMallState::wb_SHKLaba), nullptr);
  // Closing the window keeps the special mode, because the draw is still to come and its count
  // must be read as a code.
  EXPECT_EQ(BoxState()->FBoxKeyItem, kSpecialItem);
  // The draw of count code 66 comes with the window gone: the result as a notice, and
  // the next box is no special one.
  Message(ByteString({116, 1}) + WordToBytes(1) + ByteString({66}));
  ASSERT_FALSE(Notices.empty());
  // The message carries item 1, but code 66 decides, so the notice names item 37270.
  EXPECT_EQ(Notices.back(), SpecialBoxResult(37270, 66));
  EXPECT_EQ(BoxState()->FBoxKeyItem, 0);
}

TEST_F(TreasureBoxes, ARaiseReadsTheKeysAndIsSaid) {
  // No box is opened first: the notice does not depend on a window.
  Message(ByteString({119}));
  EXPECT_EQ(Notices.back(), kRaised);
}

}  // namespace treasure_box_test
