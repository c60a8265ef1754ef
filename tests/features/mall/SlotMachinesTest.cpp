// The slot machines in a game session of their own: the ring machine's light on a
// manual clock, its first matching cell, one spin an opening and both ends of the
// double-up; the prize chooser's limits, request and 22 cells; the lotto exchange
// menu's positions; and the event slot machine's stop targets, reels, lever and the
// settling of a result when it is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/mall/LabaReels.h"
#include "features/mall/Ozm_Laba.h"
#include "features/mall/Qor_Laba.h"
#include "features/mall/Qor_Laba_Select2.h"
#include "features/minigames/Qor_Lotto2.h"
#include "features/mall/SlotMachineState.h"
#include "features/mall/SpinLight.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "hud/CommandFixture.h"
#include "platform/Random.h"
#include "support/LentItemRecords.h"
#include "ui/ScrollButton.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "features/minigames/MinigamesState.h"
#include "features/martial/MartialState.h"

// These three stand at global scope because the functions are defined there; inside the test
// namespace the names would refer to other functions.
void RegisterSlotMachines(TGameModule& m);
void RegisterGameHall(TGameModule& m);
void RegisterMartial(TGameModule& m);

namespace slot_machines_test {

// The base for both machine fixtures. It owns the session and collects the notices; EventSlot adds
// the names of the event machine's prizes to it.
struct SlotMachines : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  std::vector<std::string> Notices;
  TLentItemRecords Items{29'500};
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    // Each listed picture key gets its own number. A key left out has no picture, which the ring
    // test relies on for Lab28282.
    int no = 300;
    for (const char* key : {"LabaForm", "LabaB1", "LabaB2", "LabaB3", "LabaB4", "LabaB5", "LabaB6", "LabaB8", "ash005",
                            "scr004", "scr005", "scr007", "scr008", "log011s", "log011", "Laba01", "Laba02", "Laba01n",
                            "Laba02n"})
      Paint.Numbers[key] = no++;
    Paint.Opaque[Paint.Numbers["LabaB4"]] = {TRect{0, 0, 40, 40}};
    RegisterSlotMachines(Modules);
    RegisterGameHall(Modules);  // the lotto's claim window
    RegisterMartial(Modules);   // the double-up's question
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    // The session is created from Modules after all three registrations, because the ring
    // machine's question and the lotto window come from the other two.
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    Frame();
    // The global pointer is cleared before the session goes, and the sink, whose lambda holds this
    // fixture, is replaced last.
    wb_GameSession = nullptr;
    Session.reset();
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  void Name(uint16_t item, const std::string& name) {
    ItemRecord& r = Items.Define(item, 20);
    // Item names are stored with their length in the first byte and the characters after it. The
    // name therefore has to fit into the record's array behind that byte.
    r.Name[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), r.Name + 1);
  }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  // The ring machine opened over these 22 prizes.
  TQor_Laba& OpenRing(const std::array<uint16_t, 22>& prizes) {
    // The prizes must be in the shared state before the result arrives, since result 1 opens the
    // window over them.
    SlotMachineState()->FSlotPrizes = prizes;
    TQor_Laba::OnOpenResult(1);
    Frame();
    return *SessionSlot(&TMallState::wb_QorLaba);
  }
  void ClickAt(const TRect& r) { Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
  // Frames every 20 ms until Done or Limit ms have passed; the ms taken.
  template <class F>
  uint32_t RunUntil(F Done, uint32_t Limit) {
    // Done is tested before the first frame, so a condition that already holds costs no time. A
    // return value that reaches Limit can mean a timeout, so callers check it or the state
    // afterwards.
    uint32_t t = 0;
    while (!Done() && t < Limit) {
      Advance(20);
      t += 20;
    }
    return t;
  }
};

// Cells are numbered from 1 and the array from 0. Cells that are not named hold 5000, so a prize
// the test draws is found where the test put it.
std::array<uint16_t, 22> RingOf(std::initializer_list<std::pair<int, uint16_t>> cells) {
  std::array<uint16_t, 22> prizes{};
  prizes.fill(5000);
  for (auto [cell, item] : cells) prizes[static_cast<size_t>(cell - 1)] = item;
  return prizes;
}

TEST(SpinLight, SlowsDownByElapsedTimeAndStopsOnlyAfterItsRunOnTheTarget) {
  // Both sides of every change are listed: up to 1600 ms the interval is 10, from 1601 on it is
  // 50, and after 3400 ms it stays at 400.
  const std::map<uint32_t, uint32_t> intervals = {{0, 10},     {1'600, 10},  {1'601, 50},  {2'400, 50},
                                                  {2'401, 100}, {2'800, 100}, {2'801, 150}, {3'200, 150},
                                                  {3'201, 200}, {3'400, 200}, {3'401, 400}, {60'000, 400}};
  for (auto [elapsed, interval] : intervals) EXPECT_EQ(TSpinLight::Interval(elapsed), interval) << elapsed;

  TSpinLight light;
  light.Start(1'000);
  uint8_t lit = 5;
  uint32_t now = 1'000;
  bool stopped = false;
  std::vector<uint32_t> steps;
  // The time limit keeps a light that never stops from hanging the test. Step changes lit through
  // its reference, so a step is recognised by comparing the cell before and after the call.
  while (!stopped && now < 20'000) {
    now += 5;
    const uint8_t before = lit;
    stopped = light.Step(now, lit, 3, 22);
    if (lit != before) steps.push_back(now);
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(lit, 3);
  EXPECT_GT(now, 1'000u + TSpinLight::kRun);
  // On 22 cells the light may have just passed its target when the run ends, leaving 21 steps to
  // go. On this 5 ms clock a wait of more than 400 ms takes 405.
  EXPECT_LE(now, 1'000u + TSpinLight::kRun + 21 * 405) << "at most 21 slow steps after the run";
  // The first steps come every 15 ms (more than 10 on a 5 ms clock), the last ones
  // more than 400 ms apart.
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps[1] - steps[0], 15u);
  // The last gap is compared only when the light went on for more than one slow step after its
  // run; with an earlier stop the gap may be shorter.
  if (now > 1'000u + TSpinLight::kRun + 405) {
    EXPECT_EQ(steps.back() - steps[steps.size() - 2], 405u);
  }
}

TEST(SpinLight, PrizePictureKeysShareTheirGroupsPictures) {
  const std::map<uint16_t, std::string> keys = {
      {28301, "Lab28282"}, {28307, "Lab28202"}, {28308, "Lab28170"}, {34361, "Lab34110"}, {34362, "Lab34110"},
      {34363, "Lab34110"}, {34364, ""},         {34380, ""},         {34383, "Lab34130"}, {34463, "Lab34210"},
      {28302, ""}};
  for (const auto& [item, key] : keys) EXPECT_EQ(GetLabPrizePictureKey(item), key) << item;
  EXPECT_EQ(TQor_Laba::CellPictureKey(2), "Lab1");
  EXPECT_EQ(TQor_Laba::CellPictureKey(4), "Lab58181");
  EXPECT_EQ(TQor_Laba::CellPictureKey(34402), "Lab34150");
  EXPECT_EQ(TQor_Laba::CellPictureKey(0), "Lab0");
  EXPECT_EQ(TQor_Laba::CellPictureKey(45421), "Lab45421");
  // The ring runs clockwise in steps of 68 pixels: cells 1 to 7 along the top (254 + 6 x 68 =
  // 662), down to 12 on the right (32 + 5 x 68 = 372), back to 18 along the bottom, then up the
  // left side to 22 at 372 - 4 x 68 = 100.
  EXPECT_EQ(TQor_Laba::CellCorner(1), (TPoint{254, 32}));
  EXPECT_EQ(TQor_Laba::CellCorner(7), (TPoint{662, 32}));
  EXPECT_EQ(TQor_Laba::CellCorner(12), (TPoint{662, 372}));
  EXPECT_EQ(TQor_Laba::CellCorner(18), (TPoint{254, 372}));
  EXPECT_EQ(TQor_Laba::CellCorner(22), (TPoint{254, 100}));
}

TEST_F(SlotMachines, RingRefusalsAreNoticesAndAnOpeningHoldsTheModal) {
  const std::map<uint8_t, std::string> refusals = {{2, "点数不足"}, {3, "资格不符"}, {4, "物品种类不对"}};
  for (const auto& [result, text] : refusals) {
    TQor_Laba::OnOpenResult(result);
    EXPECT_EQ(Notice(), text);
  }
  // A result code that is neither the opening nor a known refusal must not create the window.
  TQor_Laba::OnOpenResult(7);
  EXPECT_EQ(SessionSlot(&TMallState::wb_QorLaba), nullptr);
  TQor_Laba::OnSpinResult(0);
  EXPECT_EQ(Notice(), "点数不足");
  TQor_Laba& w = OpenRing(RingOf({}));
  EXPECT_EQ(H->ModalOwner, &w);
  EXPECT_EQ(w.Left, 230);
}

TEST_F(SlotMachines, TheLightStopsOnTheFirstCellOfTheDrawnPrizeAndSpinsOncePerOpening) {
  Name(28301, "Gem");
  // The drawn prize lies in cells 4, 9 and 17, and they are given out of order on purpose: the
  // lowest cell has to win, not the one named first.
  TQor_Laba& w = OpenRing(RingOf({{9, 28301}, {4, 28301}, {17, 28301}, {2, 44015}}));
  EXPECT_EQ(w.FCellPictures[3], -1) << "Lab28282 is no known picture here";
  // The spin button, 40 x 40 at (232, 174) in the window's client area.
  ClickAt(TRect{470, 196, 510, 236});
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 40"});
  TQor_Laba::OnSpinResult(6000);  // on no cell: nothing
  EXPECT_EQ(w.FState, TQor_Laba::kIdle);
  TQor_Laba::OnSpinResult(28301);
  EXPECT_EQ(w.FWin, 4);
  EXPECT_EQ(w.FState, TQor_Laba::kSpinning);
  // Three seconds are still inside the run, so the light may pass cell 4 in this time without
  // stopping there.
  Advance(3'000);
  EXPECT_EQ(w.FState, TQor_Laba::kSpinning);
  const uint32_t t = RunUntil([&] { return w.FState != TQor_Laba::kSpinning; }, 12'000);
  EXPECT_LT(t, 12'000u);
  EXPECT_EQ(w.FLit, 4);
  ClickAt(TRect{470, 196, 510, 236});
  EXPECT_TRUE(SentHex().empty()) << "one spin an opening";
  // The label combines the item's name with the multiplier, which is 1 before any double-up.
  EXPECT_EQ(w.PrizeLabel(), "Gem X 1");
}

TEST_F(SlotMachines, DoubleUpWonDoublesLostZeroesAndACollectLeaves) {
  TQor_Laba& w = OpenRing(RingOf({{1, 44015}}));
  // Cell 22 is the neighbour of cell 1, so reaching the prize means crossing the join of the ring.
  w.FLit = 22;
  TQor_Laba::OnSpinResult(44015);
  RunUntil([&] { return w.FState == TQor_Laba::kResult; }, 12'000);
  ASSERT_EQ(w.FState, TQor_Laba::kResult);
  // A double-up with no side chosen is dropped: it could never end.
  TQor_Laba::OnDoubleResult(1);
  EXPECT_EQ(w.FState, TQor_Laba::kResult);
  // Nine wins double the multiplier from 1 to 2 to the ninth, 512. A counter of eight bits would
  // already have fallen to 0 at 256.
  for (int round = 0; round < 9; ++round) {
    ClickAt(TRect{366, 132, 458, 173});  // the left side
    ASSERT_NE(SessionSlot(&TMartialState::wb_QorOkCancelForm), nullptr);
    EXPECT_EQ(w.FShown, 0);
    SessionSlot(&TMartialState::wb_QorOkCancelForm)->OkClick();
    Frame();
    EXPECT_EQ(SentHex(), std::vector<std::string>{"31 41 01"});
    TQor_Laba::OnDoubleResult(1);
    EXPECT_EQ(w.FState, TQor_Laba::kDoubling);
    // The doubling runs for a while before its outcome is announced: it is still going after 2.9
    // seconds and has to be finished within two more.
    Advance(2'900);
    EXPECT_EQ(w.FState, TQor_Laba::kDoubling);
    RunUntil([&] { return w.FState == TQor_Laba::kResult; }, 2'000);
    EXPECT_EQ(Notice(), "赌倍成功");
  }
  EXPECT_EQ(w.FMultiplier, 512u) << "past 128 without wrapping";
  ClickAt(TRect{524, 132, 616, 173});  // the right side
  SessionSlot(&TMartialState::wb_QorOkCancelForm)->OkClick();
  Frame();
  // Takes the right side's request out of the queue, so the check that nothing is collected after
  // the loss sees an empty one.
  Requests.Sent();
  TQor_Laba::OnDoubleResult(0);
  RunUntil([&] { return w.FState == TQor_Laba::kResult; }, 5'000);
  EXPECT_EQ(Notice(), "赌倍失败");
  EXPECT_EQ(w.FMultiplier, 0u);
  ClickAt(TRect{446, 292, 538, 333});
  EXPECT_TRUE(SentHex().empty()) << "nothing to collect";
  // Set by hand, because after a loss the multiplier is 0 and the collect button sends nothing.
  // With a prize to take, it sends two requests in this order and the window is gone after the
  // next frame.
  w.FMultiplier = 2;
  ClickAt(TRect{446, 292, 538, 333});
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 41 03", "31 42"}));
  Frame();
  EXPECT_EQ(SessionSlot(&TMallState::wb_QorLaba), nullptr);
}

TEST_F(SlotMachines, PrizeChooserKeepsLimitsAndLaysOutTwentyTwoCells) {
  TQor_Laba_Select2::Open();
  TQor_Laba_Select2& c = *SessionSlot(&TMallState::wb_QorLabaSelect2);
  EXPECT_EQ(H->ModalOwner, &c);
  // The three groups have different limits: 1 choice in A, 3 in B and 5 in C. Confirm refuses
  // until every group is full, and a choice beyond the limit gives a notice and stays unmarked.
  ASSERT_EQ(c.FColumns.size(), 3u);
  EXPECT_EQ(c.FColumns[1].Shown, 14);
  // Row 0 of group A at (18, 80) from the window's corner (150, 60).
  Click(150 + 30, 60 + 85);
  EXPECT_EQ(c.FColumns[0].Marks[0], 1);
  Click(150 + 30, 60 + 85 + 21);
  EXPECT_EQ(Notice(), "A:组选项上限已满");
  EXPECT_EQ(c.FColumns[0].Marks[1], 0);
  c.Confirm();
  EXPECT_EQ(Notice(), "尚未完成,各组选项");
  EXPECT_TRUE(SentHex().empty());
  c.ScrollDown(1);
  EXPECT_EQ(c.FColumns[1].Top, 0) << "B fits its rows";
  c.ScrollDown(2);
  c.ScrollDown(2);
  EXPECT_EQ(c.FColumns[2].Top, 2);
  // The thumb moves over 272 pixels in 18 steps. At the second step it stands at 78 + 544 / 18 =
  // 108, the fraction being dropped.
  EXPECT_EQ(c.FColumns[2].Thumb->Top, 78 + 272 * 2 / 18);
  for (int32_t e : {0, 1, 13}) c.Toggle(1, e);
  for (int32_t e : {0, 5, 10, 20, 31}) c.Toggle(2, e);
  c.Toggle(2, 3);
  EXPECT_EQ(Notice(), "C:组选项上限已满");
  // After the command come nine item numbers, A's one, then B's three and C's five, in row order
  // and not in the order of clicking.
  EXPECT_EQ(sender_test::ToHex(c.ChoiceRequest()),
            "31 3F " + sender_test::ToHex(WordToBytes(34130) + WordToBytes(34350) + WordToBytes(34310) +
                                          WordToBytes(28301) + WordToBytes(58181) + WordToBytes(31081) +
                                          WordToBytes(45421) + WordToBytes(45431) + WordToBytes(28173)));
  // The prizes are placed at random. The fixed seed makes the run repeatable, and the test
  // compares how often each item occurs, not where it lies.
  SetRandSeed(77);
  c.Confirm();
  ASSERT_EQ(Requests.Sent().size(), 1u);
  std::array<uint16_t, 22> cells = SlotMachineState()->FSlotPrizes;
  std::map<uint16_t, int> counts;
  for (uint16_t item : cells) ++counts[item];
  // A's choice fills 1 cell, B's fill 2 each and C's 3 each: 1 + 3 x 2 + 5 x 3 = 22, so no cell
  // remains empty.
  const std::map<uint16_t, int> expected = {{34130, 1}, {34350, 2}, {34310, 2}, {28301, 2}, {58181, 3},
                                            {31081, 3}, {45421, 3}, {45431, 3}, {28173, 3}};
  EXPECT_EQ(counts, expected);
  Frame();
  EXPECT_EQ(SessionSlot(&TMallState::wb_QorLabaSelect2), nullptr);
  // Two different orders give the same multiset in other places.
  std::string order;
  // The order is a text with two characters for each cell, numbers below 10 having a leading
  // space, here from 22 down to 1. The first number is the cell of A's prize, so the prize of row
  // 3 ends up at index 21.
  for (int n = 22; n >= 1; --n) order += (n < 10 ? " " : "") + std::to_string(n);
  TQor_Laba_Select2 probe;
  probe.FColumns[0].Marks[3] = 1;
  EXPECT_EQ(probe.CellPrizes(order)[21], 34110);
}

TEST_F(SlotMachines, LottoClaimSendsPositionsWithinEachTier) {
  Name(31081, "彩券");
  TQor_Lotto2::Open({7, 8, 9, 10});
  TQor_Lotto2& l = *SessionSlot(&TMinigamesState::wb_QorLotto2);
  EXPECT_EQ(l.FColumns[0].Names[1], "彩券X7");
  EXPECT_EQ(l.FColumns[3].Names[0], "彩券X10");
  // One entry is marked in each of the four tiers, counted from 0. The second mark in tier 1 is
  // refused and leaves the first one in place.
  for (auto [tier, entry] : {std::pair{0, 0}, {1, 2}, {2, 1}, {3, 1}}) l.Toggle(static_cast<size_t>(tier), entry);
  l.Toggle(1, 0);
  EXPECT_EQ(Notice(), "二奖:选项上限已满");
  // 0x1234 is sent low byte first, then the 6, then one position for each tier counted from 1:
  // entries 0, 2, 1 and 1 become 01 03 02 02.
  EXPECT_EQ(sender_test::ToHex(l.ClaimRequest(0x1234, 6)), "A2 1C 34 12 06 01 03 02 02");
  l.Confirm();
  EXPECT_TRUE(SentHex().empty()) << "no results window, nothing to claim";
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_QorLotto2), &l);
  l.Close();
  Frame();
}

// The event machine with the nine prizes of its variant named.
struct EventSlot : SlotMachines {
  void SetUp() override {
    SlotMachines::SetUp();
    for (uint16_t item : {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008, 40332, 28283, 28284, 31081,
                          63537, 63523, 58181, 28273, 37294, 28312, 58216})
      Name(item, "I" + std::to_string(item));
  }
  TOzm_Laba& Open(int32_t variant) {
    TOzm_Laba::Open(variant);
    Frame();
    return *SessionSlot(&TMallState::wb_OzmLaba);
  }
  // The prize each reel shows at rest.
  static std::array<uint16_t, 3> Shown(const TOzm_Laba& w) {
    std::array<uint16_t, 3> out{};
    // A reel has its own order of the cells, so its position is first turned into a cell index and
    // then into the prize lying there.
    for (size_t k = 0; k < 3; ++k) out[k] = w.FCells[w.FReels[k].Cell()].Item;
    return out;
  }
  void Spin(TOzm_Laba& w) {
    RunUntil([&] { return w.FAnnounced; }, 40'000);
    // The assertion leaves this helper and not the test that called it; the test goes on and its
    // own checks fail as well.
    ASSERT_TRUE(w.FAnnounced);
  }
};

TEST_F(EventSlot, ReelTargetsAreEachReelsPositionOfTheWonItemPlus45) {
  // Several seeds give the reels different orders, so the target must be found from each reel's
  // own order and cannot be a fixed number.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    SetRandSeed(seed);
    TOzm_Laba& w = Open(1);
    w.ShowResult(28055);
    for (size_t k = 0; k < 3; ++k) {
      const auto& order = w.FReels[k].Order;
      const size_t at = static_cast<size_t>(std::find_if(order.begin(), order.end(), [&](uint8_t c) {
                          return w.FCells[c].Item == 28055;
                        }) - order.begin());
      // The position counts from 1 here. The 45 extra changes bring a reel back to where it
      // started, so they lengthen the spin without moving the stop to another prize.
      EXPECT_EQ(w.FReels[k].Target, at + 1 + 45);
    }
    Spin(w);
    EXPECT_EQ(Shown(w), (std::array<uint16_t, 3>{28055, 28055, 28055}));
    EXPECT_EQ(Notice(), "获得I28055");
    EXPECT_EQ(Role.Bag(3).Entries[0].Item, 28055) << "added at the start of the spin";
    // Without emptying the bag, the next seed's prize would not be looked for in the right place,
    // since the check reads entry 0.
    Role.ClearBag();
    w.Close();
    Frame();
  }
}

TEST_F(EventSlot, MixedPrizesAndPrizesOnNoReelStopOnThreeDifferentCells) {
  // Neither item can be shown as three equal symbols. The spin still has to run and announce the
  // prize, and the reels must not suggest a different win by stopping on equal cells.
  for (uint16_t item : {uint16_t{40332}, uint16_t{31081}}) {
    SCOPED_TRACE(item);
    SetRandSeed(item);
    TOzm_Laba& w = Open(1);
    w.ShowResult(item);
    EXPECT_TRUE(w.FSpinning);
    Spin(w);
    const auto shown = Shown(w);
    EXPECT_TRUE(shown[0] != shown[1] && shown[1] != shown[2] && shown[0] != shown[2]);
    EXPECT_EQ(w.FStatus, "获得I" + std::to_string(item));
    w.Close();
    Frame();
  }
}

TEST_F(EventSlot, ReelsStepAtMostEveryThirdFrameAndStopAfterTheirTarget) {
  TLabaReel reel;
  // The target for position 0: 0 + 1 + 45.
  reel.Target = 46;
  uint32_t now = 0, frames = 0, steps = 0;
  while (!reel.Stopped && frames < 100'000) {
    now += 20;
    ++frames;
    // A step can change the offset, the count or both, so both are remembered to notice it. The
    // frame limit ends the loop if the reel never stops.
    const uint16_t count = reel.Count;
    const uint8_t offset = reel.Offset;
    reel.Step(now);
    if (reel.Offset != offset || reel.Count != count) ++steps;
  }
  EXPECT_TRUE(reel.Stopped);
  EXPECT_EQ(reel.Symbol, 0) << "45 symbol changes from position 0";
  EXPECT_EQ(reel.Count, 46);
  // With 20 ms frames the reel moves on every third one, once in 60 ms, and rests during the two
  // between.
  EXPECT_EQ(frames, 3 * steps);
  const std::map<uint16_t, uint8_t> sizes = {{0, 50}, {1, 10}, {3, 10}, {4, 20}, {9, 30}, {12, 40}, {13, 50},
                                             {41, 50}, {42, 40}, {47, 30}, {48, 20}, {54, 10}, {55, 50}};
  for (auto [count, size] : sizes) EXPECT_EQ(LabaStepSize(count), size) << count;

  TLabaLever lever;
  std::vector<int> idle, pulled;
  for (uint32_t t = 151; t <= 4 * 151; t += 151) idle.push_back(lever.TickIdle(t));
  EXPECT_EQ(idle, (std::vector<int>{4, 0, 4, 0}));
  // Nine ticks of a pull: the lever goes down through pictures 1 to 3, rests one tick, returns to
  // 0 and stays there with Done set.
  for (uint32_t t = 5 * 151; t <= 13 * 151; t += 151) pulled.push_back(lever.TickActive(t));
  EXPECT_EQ(pulled, (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0, 0}));
  EXPECT_TRUE(lever.Done);
}

TEST_F(EventSlot, LeverStartsByVariantAndCloseSettlesAPendingBonus) {
  TOzm_Laba& w = Open(4);
  const TRect lever = w.LeverRect();
  ClickAt(lever);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 88"});
  w.ShowResult(28283);
  // The bonus is handed over while the first prize is still spinning. The first is announced as
  // usual, and the machine then changes its title and cells to offer the bonus.
  w.SetPendingResult(28312);
  RunUntil([&] { return w.FIdle; }, 40'000);
  EXPECT_EQ(Notice(), "获得I28283");
  EXPECT_EQ(w.FTitle, "拉霸加码送");
  EXPECT_EQ(w.FCells[0].Item, 28312);
  EXPECT_TRUE(w.FIdle);
  // Emptied so that the bonus can be looked for in entry 0. Close awards and announces it although
  // its reels never turned, so leaving early does not lose a prize.
  Role.ClearBag();
  w.Close();
  EXPECT_EQ(Notice(), "获得I28312");
  EXPECT_EQ(Role.Bag(3).Entries[0].Item, 28312);
  Frame();
  EXPECT_EQ(SessionSlot(&TMallState::wb_OzmLaba), nullptr);

  // Variant 1 uses its first ticket of the third section; without one nothing goes.
  TOzm_Laba& v1 = Open(1);
  ClickAt(v1.LeverRect());
  EXPECT_TRUE(SentHex().empty());
  // The ticket for variant 1. With it in the bag, the pull that did nothing before sends exactly
  // one request.
  Role.AddBagItem(58216, 9, 0, 1);
  ClickAt(v1.LeverRect());
  ASSERT_EQ(Requests.Sent().size(), 1u);
  v1.Close();
  Frame();
}

TEST_F(EventSlot, AnItemDefinedMachineTakesItsRecordAndSpinsAgainWhileTicketsLast) {
  ItemRecord& ticket = Items.Define(61000, 20);
  const std::string name = "Ticket";
  ticket.Name[0] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), ticket.Name + 1);
  // Ten values: the tenth, 40332, becomes the prize without a line of its own, which FNonLine
  // shows below.
  const uint16_t prizes[10] = {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008, 40332};
  std::copy(std::begin(prizes), std::end(prizes), ticket.SlotValues);
  TOzm_Laba& w = Open(1);
  w.OpenVariant(61000);  // an item-defined opening over a fixed machine
  EXPECT_EQ(w.FVariant, 10);
  EXPECT_EQ(w.FTitle, "Ticket");
  EXPECT_EQ(w.FNonLine, 40332);
  ClickAt(w.LeverRect());
  EXPECT_EQ(Notice(), "拉霸券不足!");
  Role.AddBagItem(61000, 0, 0, 1);
  ClickAt(w.LeverRect());
  // The ticket's number follows the command low byte first: 61000 is EE48 in hex, sent as 48 EE.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 32 48 EE"});
  w.ShowResult(40332);
  Spin(w);
  EXPECT_EQ(w.FKept, 40332);
  EXPECT_TRUE(w.FIdle);
  // Entry 0 holds the ticket, so a prize added by the client would appear in entry 1.
  EXPECT_EQ(Role.Bag(3).Entries[1].Item, 0) << "variant 10's prizes come from the server";
  ClickAt(w.LeverRect());
  // A new pull clears the prize kept from the last spin and sends the same request again, as the
  // ticket is still in the bag.
  EXPECT_EQ(w.FKept, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 32 48 EE"});
  w.Close();
  Frame();
}

}  // namespace slot_machines_test
