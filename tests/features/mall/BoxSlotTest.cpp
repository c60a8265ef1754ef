// The treasure-box slot: its rules alone (the ring's cells, the requests, the spin and
// the one spin more as a table, the deal of 22 records) and its window in a game
// session of its own on a manual clock (the deal into a random order, the draw on all
// three values, the light's stop, the offer of one spin more, the leave).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/WireBytes.h"
#include "features/mall/slots/BoxModule.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/BoxState.h"
#include "features/mall/slots/BoxWindowKit.h"
#include "features/mall/slots/ZT_Online_Laba.h"
#include "hud/CommandFixture.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

void RegisterTreasureBoxes(TGameModule& m);

namespace box_slot_test {

using namespace boxes;

std::string Record(int Tag, uint16_t Item, int Count) {
  return ByteString({Tag}) + WordToBytes(Item) + ByteString({Count});
}

// ---- Rules ----

TEST(BoxSlotRules, CellsRingClockwiseFortyOnePixelsApart) {
  struct {
    int Cell;
    int32_t X, Y;
  } const corners[] = {{1, 325, 160}, {7, 571, 160}, {8, 571, 201},  {12, 571, 365}, {13, 530, 365},
                       {18, 325, 365}, {19, 325, 324}, {22, 325, 201}, {23, 0, 0}};
  for (const auto& c : corners) {
    EXPECT_EQ(SlotCellCorner(c.Cell).X, c.X) << c.Cell;
    EXPECT_EQ(SlotCellCorner(c.Cell).Y, c.Y) << c.Cell;
  }
  EXPECT_EQ(SlotCellAt(571 + 35, 365 + 35), 12);
  // The five pixels between two cells belong to neither.
  EXPECT_EQ(SlotCellAt(325 + 36, 160), 0);
  EXPECT_EQ(SlotCellAt(400, 260), 0);
  EXPECT_EQ(SlotSpinRequest(), ByteString({0x31, 0x80}));
  EXPECT_EQ(SlotAgainRequest(), ByteString({0x31, 0x81}));
  EXPECT_EQ(SlotLeaveRequest(), ByteString({0x31, 0x82}));
}

TEST(BoxSlotSpins, OneSpinAndOneMoreAsATable) {
  // 'P' the spin button, '!' a draw, '.' the light stops.
  struct {
    const char* Presses;
    std::vector<std::string> Sent;
    bool Collects;
  } const cases[] = {
      {"P", {SlotSpinRequest()}, false},
      // A press before the draw's answer asks nothing more.
      {"PP", {SlotSpinRequest()}, false},
      {"P!P", {SlotSpinRequest()}, false},
      {"P!.P", {SlotSpinRequest(), SlotAgainRequest()}, true},
      {"P!.PP", {SlotSpinRequest(), SlotAgainRequest()}, true},
      {"P!.P!P", {SlotSpinRequest(), SlotAgainRequest()}, false},
      // After the second spin the button does nothing.
      {"P!.P!.P", {SlotSpinRequest(), SlotAgainRequest()}, true},
  };
  for (const auto& k : cases) {
    TBoxSlotSpins s;
    std::vector<std::string> sent;
    for (const char* p = k.Presses; *p; ++p) {
      if (*p == 'P') {
        const std::string r = s.Press();
        if (!r.empty()) sent.push_back(r);
      } else if (*p == '!') {
        s.Drawn(3);
      } else {
        s.Stopped();
      }
    }
    EXPECT_EQ(sent, k.Sent) << k.Presses;
    EXPECT_EQ(s.Collects(), k.Collects) << k.Presses;
  }
}

TEST(BoxSlotRules, DealsUpToTwentyTwoRecordsAndWinsOnAllThreeValues) {
  std::string records;
  for (int k = 1; k <= 24; ++k) records += Record(1, static_cast<uint16_t>(100 + k), 1);
  std::array<int, kSlotCells> order{};
  for (int m = 0; m < kSlotCells; ++m) order[static_cast<size_t>(m)] = kSlotCells - m;
  const TBoxSlotPrizes cells = DealBox(records, order);
  EXPECT_EQ(cells[0].Item, 122);
  EXPECT_EQ(cells[21].Item, 101);
  // Three records: the others are empty wherever they fall; the order string of mode 1.
  const TBoxSlotPrizes few =
      DealBox(Record(1, 7, 1) + Record(2, 7, 1) + Record(1, 7, 2), OrderFromString<kSlotCells>(" 222 3 1"));
  EXPECT_EQ(few[0], (TBoxPrize{2, 7, 1}));
  EXPECT_EQ(few[1], TBoxPrize{});
  EXPECT_EQ(few[2], (TBoxPrize{1, 7, 2}));
  EXPECT_EQ(few[3], (TBoxPrize{1, 7, 1}));
  // The same item with another tag or count is another prize.
  EXPECT_EQ(PrizeCell(few, TBoxPrize{1, 7, 2}), 3);
  EXPECT_EQ(PrizeCell(few, TBoxPrize{2, 7, 1}), 1);
  EXPECT_EQ(PrizeCell(few, TBoxPrize{1, 7, 1}), 4);
  EXPECT_EQ(PrizeCell(few, TBoxPrize{2, 7, 2}), 0);
  EXPECT_EQ(OrderFromString<kSlotCells>("")[21], 22);
}

// ---- The window in a session ----

struct BoxSlot : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TSessionContext Context;

  void SetUp() override {
    TCommandTest::SetUp();
    // The spin button's picture, opaque where it takes presses.
    Paint.Numbers["trbox04"] = 900;
    Paint.Opaque[900] = {TRect{0, 0, 24, 24}};
    RegisterTreasureBoxes(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void Message(const std::string& Payload) { Handlers.Dispatch(Context, 50, Payload); }
  // Frames 20 ms apart until the light stops: 3.4 s, then up to 21 steps of 400 ms.
  bool RunLight() {
    for (int i = 0; i < 800; ++i) {
      Advance(20);
      if (SessionSlot(&TMallState::wb_ZTOnlineLaba) && SessionSlot(&TMallState::wb_ZTOnlineLaba)->FSpins.State == TBoxSlotSpins::kShown) return true;
    }
    return false;
  }
  bool Drawn(const std::string& Text) { return !TextsOf(Text).empty(); }
};

TEST_F(BoxSlot, TheDealTakesTwentyTwoRecordsInARandomOrderAndASecondKeepsTheSpins) {
  std::string records;
  for (int k = 1; k <= 24; ++k) records += Record(1, static_cast<uint16_t>(200 + k), 1);
  Message(ByteString({112}) + records);
  ASSERT_NE(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  TZT_Online_Laba& w = *SessionSlot(&TMallState::wb_ZTOnlineLaba);
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(w.FInfoHook);
  EXPECT_EQ(H->ModalOwner, &w);
  EXPECT_TRUE(BoxSlotOpen());
  std::vector<uint16_t> items;
  for (const TBoxPrize& p : w.FCells) items.push_back(p.Item);
  EXPECT_EQ(BoxState()->FBoxSlotPrizes, w.FCells);
  std::sort(items.begin(), items.end());
  for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k], static_cast<uint16_t>(201 + k));
  // A second deal into the open window: the cells change, its spins stay.
  Frame();
  EXPECT_TRUE(Drawn("←啟動"));
  w.SpinClick();
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{SlotSpinRequest()});
  Message(ByteString({113}) + Record(1, 205, 1));
  ASSERT_TRUE(RunLight());
  Message(ByteString({112}) + Record(1, 9, 1));
  EXPECT_EQ(SessionSlot(&TMallState::wb_ZTOnlineLaba), &w);
  EXPECT_EQ(w.FSpins.Spins, 1);
  EXPECT_EQ(std::count(w.FCells.begin(), w.FCells.end(), TBoxPrize{1, 9, 1}), 1);
}

TEST_F(BoxSlot, TheDrawWinsOnAllThreeValuesAndOneSpinMoreIsOffered) {
  Message(ByteString({112}) + Record(1, 500, 1) + Record(2, 500, 1) + Record(1, 500, 2));
  ASSERT_NE(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  TZT_Online_Laba& w = *SessionSlot(&TMallState::wb_ZTOnlineLaba);
  const int win = PrizeCell(w.FCells, TBoxPrize{2, 500, 1});
  ASSERT_GT(win, 0);
  // No cell holds this one: nothing runs.
  Message(ByteString({113}) + Record(2, 500, 2));
  EXPECT_EQ(w.FSpins.State, TBoxSlotSpins::kIdle);
  EXPECT_FALSE(w.FLight.Running());
  Message(ByteString({113}) + Record(2, 500, 1));
  EXPECT_EQ(w.FSpins.State, TBoxSlotSpins::kSpinning);
  EXPECT_EQ(w.FSpins.Win, win);
  // The light runs its full time before it stops on the win cell.
  const uint32_t start = wb_NowTime;
  ASSERT_TRUE(RunLight());
  EXPECT_GT(wb_NowTime - start, TSpinLight::kRun);
  EXPECT_EQ(w.FLight.Lit(), win);
  EXPECT_TRUE(Drawn(kSlotAgain));
  // The collect picture shows; the press on the spin button asks once more.
  Requests.Sent();
  const TPoint o = w.FSpinButton->ScreenOrigin();
  Click(o.X + 5, o.Y + 5);
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{SlotAgainRequest()});
  // The hovered cell names its prize beside the pointer.
  const TPoint c = SlotCellCorner(win);
  MoveTo(c.X + 4, c.Y + 4);
  const auto hints = TextsOf(PrizeLabel(w.FCells[static_cast<size_t>(win - 1)]));
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back().X, c.X + 14);
  EXPECT_EQ(hints.back().Y, c.Y - 1);
}

TEST_F(BoxSlot, AnEmptyCellOfAShortDealShowsNoIconHintOrDescription) {
  Message(ByteString({112}) + Record(1, 500, 3));
  ASSERT_NE(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  TZT_Online_Laba& w = *SessionSlot(&TMallState::wb_ZTOnlineLaba);
  const int full = PrizeCell(w.FCells, TBoxPrize{1, 500, 3});
  ASSERT_GT(full, 0);
  const int empty = full == 1 ? 2 : 1;
  ASSERT_EQ(w.FCells[static_cast<size_t>(empty - 1)], TBoxPrize{});
  // Over the empty cell: no hint, nothing described; the cell shown last stays.
  const TPoint e = SlotCellCorner(empty);
  MoveTo(e.X + 4, e.Y + 4);
  EXPECT_TRUE(TextsOf(" X 0").empty());
  EXPECT_EQ(w.FShownCell, -1);
  // Its picture place is bare; the dealt cell's icon shows at its corner + (2, 2).
  bool emptyIcon = false, fullIcon = false;
  const TPoint f = SlotCellCorner(full);
  for (const TPoint& d : Paint.Icons) {
    emptyIcon |= d.X == e.X + 2 && d.Y == e.Y + 2;
    fullIcon |= d.X == f.X + 2 && d.Y == f.Y + 2;
  }
  EXPECT_FALSE(emptyIcon);
  EXPECT_TRUE(fullIcon);
  // Over the dealt cell: the hint and the description of its prize.
  MoveTo(f.X + 4, f.Y + 4);
  EXPECT_FALSE(TextsOf(PrizeLabel(TBoxPrize{1, 500, 3})).empty());
  EXPECT_EQ(w.FShownCell, full);
}

TEST_F(BoxSlot, TheCollectPictureLeavesOnlyOnceAPrizeIsShown) {
  Message(ByteString({112}) + Record(1, 600, 1));
  ASSERT_NE(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  const TRect& a = kSlotCollectArea;
  Requests.Sent();
  Click(a.Left + 10, a.Top + 10);
  EXPECT_NE(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  EXPECT_TRUE(Requests.Sent().empty());
  Message(ByteString({113}) + Record(1, 600, 1));
  ASSERT_TRUE(RunLight());
  Click(a.Left + 10, a.Top + 10);
  EXPECT_EQ(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  EXPECT_FALSE(BoxSlotOpen());
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{SlotLeaveRequest()});
  // A draw with the window gone changes nothing.
  Message(ByteString({113}) + Record(1, 600, 1));
  EXPECT_EQ(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
}

TEST_F(BoxSlot, TheCloseButtonLeavesAtAnyTime) {
  Message(ByteString({112}) + Record(1, 700, 1));
  ASSERT_NE(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  Message(ByteString({113}) + Record(1, 700, 1));
  Requests.Sent();
  const TPoint o = SessionSlot(&TMallState::wb_ZTOnlineLaba)->FCloseButton->ScreenOrigin();
  Click(o.X + 8, o.Y + 8);
  Frame();
  EXPECT_EQ(SessionSlot(&TMallState::wb_ZTOnlineLaba), nullptr);
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{SlotLeaveRequest()});
}

}  // namespace box_slot_test
