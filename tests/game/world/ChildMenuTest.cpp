// The own child's window: portraits and the status texts, the equipment page's slot
// rules and guard, the giving and taking checks, the amount answers, the selling trip
// and the three list pages with their marks and confirm bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "ChildWindows.h"
#include "engine/util/NotBuilt.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "net/requests/RequestBytes.h"
#include "ui/WidgetPaint.h"
#include "world/Child_Route.h"
#include "features/children/ChildrenState.h"

namespace {

// Drives the child's window by calling its handlers directly, with no mouse or server. A test
// fills the child's bag or lists, opens a page by number and calls what a drop, click, answer or
// confirm would call. It then checks the notices, the request bytes and whether the window still
// holds its session slot. Page 1 shows the status, 3 the equipment, 4 selling, 5 giving, 6 taking,
// and 7 to 9 the lists with marks. Sent and TakeNotices empty what they return, so a check sees
// only what came since the last one. Only one window can be open, so a test that opens several
// closes the one before.
class ChildMenu : public ChildWindows {};

TEST_F(ChildMenu, PortraitAndSexFollowTheFaceCode) {
  struct TCase {
    uint8_t Face;
    const char* Key;
    const char* Sex;
  };
  // Faces from 128 up are girls, numbered from 1 again: 130 gives 130 - 127 = 3, so "hgd10" and
  // "3". A boy's face number is appended as text, not added: 127 gives "hbd10127". 127 and 128 are
  // the two sides of the border.
  for (const TCase& c : {TCase{130, "hgd103", "女"}, TCase{128, "hgd101", "女"}, TCase{5, "hbd105", "男"},
                         TCase{127, "hbd10127", "男"}}) {
    EXPECT_EQ(TOzm_ChildMenu::PortraitKey(c.Face), c.Key) << int{c.Face};
    EXPECT_EQ(TOzm_ChildMenu::SexText(c.Face), c.Sex) << int{c.Face};
  }
  // The face is set before Open because the window has its portrait and sex ready on opening,
  // without a draw.
  Own().SetFace(130);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Portrait, "hgd103");
  EXPECT_EQ(w->Sex, "女");
}

TEST_F(ChildMenu, TheLoadTextEndsWithTheLimitOfTheBestCarrier) {
  struct TCase {
    bool Big, Small;
    const char* Text;
  };
  // The load is 3 pieces of wood of weight 1; the carriers weigh 0. The limits do not add up: with
  // both carriers the text says 300, the big one's limit alone.
  for (const TCase& c : {TCase{false, false, "3/50"}, TCase{false, true, "3/200"}, TCase{true, false, "3/300"},
                         TCase{true, true, "3/300"}}) {
    FChildren->ClearBag();
    Give(kWood, 3);
    if (c.Big) Give(kBig, 1, kCarrierTag);
    if (c.Small) Give(kSmall, 1, kCarrierTag);
    // A carrier of another tag does not carry.
    Give(kBig, 1, 100);
    TOzm_ChildMenu* w = TOzm_ChildMenu::Open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LoadText, c.Text);
    // Close frees the session slot at once. Without it the next row's Open would return null.
    w->Close();
  }
}

TEST_F(ChildMenu, AnotherChildWindowIsNotOpenedOverOne) {
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TOzm_ChildMenu::Open(3), nullptr);
  // The refused Open must leave the first window in the slot.
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), w);
}

TEST_F(ChildMenu, TheWindowClosesWhenTheOwnChildLeavesTheTable) {
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
  ASSERT_NE(w, nullptr);
  FChildren->RemoveChild(kOwnChild);
  // Removing the child does not touch the window by itself; the next Draw finds the child gone and
  // closes it.
  w->Draw(FMenu);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
}

TEST_F(ChildMenu, SlotGridsTakeOnlyTheirKindAndTheFifthSlotHasNone) {
  // A kind 5 item is the border case: the slot number equals the kind for the hat (kind 2, slot
  // 2), but from kind 5 on it is one higher.
  Define(3005, 5, 1);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->SlotAccepts(2, kHat));
  EXPECT_FALSE(w->SlotAccepts(1, kHat));
  EXPECT_FALSE(w->SlotAccepts(3, kHat));
  EXPECT_TRUE(w->SlotAccepts(6, 3005));  // slots 6 .. 9 take kinds 5 .. 8
  EXPECT_FALSE(w->SlotAccepts(5, 3005));
  // Slots count from 1 and the array from 0, so index 4 is slot 5. Code that walks the grids has
  // to expect a null here.
  EXPECT_EQ(w->SlotGrids[4], nullptr);
  // Nothing to change on slot 5, whatever the server says.
  w->ApplyEquip(3005, 0, 5, 0);
  // There is no result to check: the two calls only have to return without using the missing grid.
  w->ApplyUnequip(5);
}

TEST_F(ChildMenu, TwoDropsWithinTheGuardSendOneRequest) {
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
  ASSERT_NE(w, nullptr);
  // The arguments are the slot, then the item, its value and its tag. The request carries the last
  // three as an entry and ends with the slot byte.
  w->OnSlotDrop(2, kHat, 7, 9);
  wb_NowTime += 300;
  // The guard already shows in SlotAccepts, so 300 ms after a sent drop the slot refuses an item
  // it would otherwise take.
  EXPECT_FALSE(w->SlotAccepts(2, kHat));
  w->OnSlotDrop(2, kHat, 7, 9);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(10, Entry(kHat, 7, 9) + std::string(1, '\x02'))});
  // Now 500 ms after the first drop but only 200 ms after the refused one. The third drop goes
  // out, so a refused drop does not start the guard again.
  wb_NowTime += 200;
  w->OnSlotDrop(2, kHat, 7, 9);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ChildMenu, TakingOffAnItemThatOverloadsTheChildIsRefused) {
  // The hat is defined anew with weight 10 instead of 1. With 45 pieces of wood the bag would hold
  // 55, over the limit of 50 without a carrier.
  Define(kHat, 2, 10);
  Give(kWood, 45);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
  ASSERT_NE(w, nullptr);
  w->OnSlotTaken(2, kHat, 0, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(Sent().empty());
  // The carrier comes after the window was opened and still counts: the limit is worked out at
  // each call, not kept from Open. 55 now fits under 200.
  Give(kSmall, 1, kCarrierTag);
  w->OnSlotTaken(2, kHat, 0, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(11, Entry(kHat, 0, 1) + std::string(1, '\x02'))});
}

TEST_F(ChildMenu, UsingABagItemEquipsItAndMarksTheEntry) {
  Give(kHat, 1, 4);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
  ASSERT_NE(w, nullptr);
  // No slot is passed in; it follows from the item's kind, and the request is the same as for a
  // drop on slot 2.
  w->OnBagItemUsed(kHat, 0, 4, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(10, Entry(kHat, 0, 4) + std::string(1, '\x02'))});
  // Bag sections count from 1 and FStorage from 0, so the hat of section 1 lies in FStorage[0].
  // The entry stays in the bag with its mark after the request is sent.
  EXPECT_EQ(FChildren->FStorage[0][0].Mark, 18);
}

TEST_F(ChildMenu, TheFaceAndCostumeItemsLeaveForTheirWindows) {
  Define(40759, 20, 0);
  Define(58011, 20, 0);
  Define(58013, 20, 0);
  struct TCase {
    uint16_t Item;
    const char* Window;  // the window asked for through the not-built seam, or none
    bool Request;        // the appearance change goes out
  };
  std::vector<std::string> asked;
  // SetNotBuiltSink returns the sink that was set before. It is put back at the end, because the
  // new one refers to local variables of this test.
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& call) { asked.push_back(call); });
  uint8_t remembered = 0;
  std::vector<std::pair<int, int>> chooser;
  Own().SetFace(130);
  const TEventAnswer<TItemTagRemembered> tags(FSession.Modules, [&](TItemTagRemembered& e) { remembered = e.Tag; });
  const TEventAnswer<TChildAppearanceAsked> choosers(
      FSession.Modules, [&](TChildAppearanceAsked& e) { chooser.emplace_back(e.Face, e.Figure); });
  // Window is empty in these rows, so a call through the not-built seam fails the test for any of
  // the three items.
  for (const TCase& c : {TCase{40759, "", false}, TCase{58013, "", false},
                         TCase{58011, "", true}}) {
    SCOPED_TRACE(c.Item);
    asked.clear();
    Give(c.Item, 1, 6);
    TOzm_ChildMenu* w = TOzm_ChildMenu::Open(3);
    ASSERT_NE(w, nullptr);
    w->OnBagItemUsed(c.Item, 0, 6, 0);
    // Checked before the queues run: using the item closes the window right away.
    EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
    EXPECT_EQ(asked, *c.Window ? std::vector<std::string>{c.Window} : std::vector<std::string>{});
    // The length 5 is needed because the bytes contain a zero, at which a plain literal would end.
    // The last byte is the tag 6 the item was given with.
    EXPECT_EQ(Sent(), c.Request ? std::vector<std::string>{std::string("\x98\xB0\x01\x00\x06", 5)}
                                : std::vector<std::string>{});
    // Lets the menu handler finish with the closed window before the next row opens another.
    FMenu.ProcessQueues();
  }
  // The mirror opens the child's appearance chooser with its face and figure.
  EXPECT_EQ(chooser, (std::vector<std::pair<int, int>>{{130, Own().GetFigure()}}));
  EXPECT_EQ(remembered, 6);
  // The item whose use sends the request is also taken out of the bag at once, without an answer
  // from the server.
  EXPECT_EQ(FChildren->CountItem(58011, 6), 0);
  SetNotBuiltSink(saved);
}

// Giving (kind 5) and taking (kind 6): what one click on an item of the left grid does.
TEST_F(ChildMenu, GivingAndTakingChecks) {
  struct TCase {
    const char* Name;
    int Kind;
    bool Big, Small;        // carriers in the child's bag
    int Wood;               // pieces of 1-weight wood in the child's bag
    uint16_t Item;          // the item clicked; 0 a new one of the weight below
    uint8_t Weight;         // its weight
    const char* Notice;     // empty: listed
  };
  // Taking first: the gifts stay in the parent's bag.
  const TCase cases[] = {
      {"the only big carrier stays over 150", 6, true, true, 160, kBig, 0, "取出后负重将不足,请先取出其它物品"},
      {"the only big carrier may go at 150", 6, true, true, 150, kBig, 0, ""},
      {"the small carrier stays over 50 without the big one", 6, false, true, 51, kSmall, 0,
       "取出后负重将不足,请先取出其它物品"},
      {"the small carrier may go when the big one stays", 6, true, true, 140, kSmall, 0, ""},
      {"a piece the parent cannot carry", 6, false, false, 10, 0, 250, "负重不足"},
      {"a light gift fits under 250", 5, false, true, 190, 0, 10, ""},
      {"a heavy gift passes 250", 5, false, true, 190, 0, 70, "负重不足"},
      {"without a carrier 50 is the limit", 5, false, false, 45, 0, 6, "负重不足"},
      {"the big carrier stands 350", 5, true, false, 300, 0, 50, ""},
  };
  // Each row without a fixed item gets a number of its own, so defining a new weight never changes
  // the record of a gift still in the parent's bag.
  uint16_t next = 3100;
  FRole.FArmStrength = 40;  // carries 200
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FChildren->ClearBag();
    const uint16_t item = c.Item != 0 ? c.Item : next++;
    if (c.Item == 0) Define(item, 34, c.Weight);
    if (c.Big) Give(kBig, 1, kCarrierTag);
    if (c.Small) Give(kSmall, 1, kCarrierTag);
    Give(kWood, c.Wood);
    // A gift starts in the parent's bag, a piece to take in the child's. The carriers of the
    // taking rows need nothing here, as the Big and Small flags have already put them in.
    if (c.Kind == 5) FRole.AddBagItem(item, 0, 0, 0);
    else if (c.Item == 0) Give(item, 1);
    TOzm_ChildMenu* w = TOzm_ChildMenu::Open(c.Kind);
    ASSERT_NE(w, nullptr);
    // The pick names an entry by item, value and tag, so a carrier is asked for with the tag it
    // was given above.
    const uint8_t tag = item == kBig || item == kSmall ? kCarrierTag : 0;
    w->OnTransferPick(item, 0, tag);
    const std::vector<std::string> notices = TakeNotices();
    if (*c.Notice == '\0') {
      EXPECT_TRUE(notices.empty()) << (notices.empty() ? "" : notices[0]);
      EXPECT_EQ(w->Listed().size(), 1u);
    } else {
      EXPECT_EQ(notices, std::vector<std::string>{c.Notice});
      EXPECT_TRUE(w->Listed().empty());
    }
    w->Close();
    FMenu.ProcessQueues();
  }
}

TEST_F(ChildMenu, AmountAnswersOutsideOneToTheCountAreRefused) {
  Give(kWood, 4);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(6);
  ASSERT_NE(w, nullptr);
  struct TCase {
    bool Ok;
    int32_t Amount;
    size_t Listed;
    bool Notice;
  };
  // Of four pieces, 0, -1 and 5 are refused with a notice, and a cancelled prompt ends silently
  // even with a valid amount. The row with 3 comes last because the steps after the loop build on
  // its three listed pieces.
  for (const TCase& c : {TCase{true, 0, 0, true}, TCase{true, -1, 0, true}, TCase{true, 5, 0, true},
                         TCase{false, 2, 0, false}, TCase{true, 3, 3, false}}) {
    // Empties the list, so a row always starts with all four pieces to pick from.
    w->CancelTransfer();
    w->OnTransferPick(kWood, 0, 0);  // four pieces: the amount prompt
    w->OnPickAmount(c.Ok, c.Amount);
    EXPECT_EQ(w->Listed().size(), c.Listed) << c.Amount;
    EXPECT_EQ(TakeNotices(), c.Notice ? std::vector<std::string>{"请输入正确数量"} : std::vector<std::string>{});
  }
  // The list holds three: the last piece moves without a prompt.
  w->OnTransferPick(kWood, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(w->Listed().size(), 4u);
  // Four pieces are listed, so taking one off the list asks for an amount too, with the listed
  // count as its upper end.
  w->OnTransferUnpick(kWood, 0, 0);
  w->OnUnpickAmount(true, 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数量"});
  // A refused amount keeps the item in question: this second answer works without another unpick,
  // and 4 - 3 leaves 1.
  w->OnUnpickAmount(true, 3);
  EXPECT_EQ(w->Listed().size(), 1u);
}

TEST_F(ChildMenu, TakingConfirmsAllListedEntriesAndAnEmptyListSendsNothing) {
  Give(kWood, 1, 3);
  Give(kHat, 1, 4);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(6);
  ASSERT_NE(w, nullptr);
  // With nothing listed the confirm does nothing at all and the window stays open, unlike on the
  // selling page.
  w->OnTransferConfirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), w);
  w->OnTransferPick(kWood, 0, 3);
  w->OnTransferPick(kHat, 0, 4);
  w->OnTransferConfirm();
  // All entries go in one request, in the order they were picked, and the window closes.
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(9, Entry(kWood, 0, 3) + Entry(kHat, 0, 4))});
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
}

// Adds a route table with one line to the child's surroundings. The line's MapKey equals the last
// outdoor map, 1000, and its first point is what the tests look for on the child.
class SellingTrip : public ChildWindows {
 protected:
  void SetUp() override {
    ChildWindows::SetUp();
    TChildLine line;
    line.LineNo = 2;
    line.MapKey = 1000;
    line.Points[0] = {11, 22};
    FRoutes.FLines.push_back(line);
    wb_ChildRoute = &FRoutes;
    FScene->FLastOutdoorMap = 1000;
  }
  void TearDown() override {
    // The global points to a member of this fixture, so it is cleared before the fixture goes.
    wb_ChildRoute = nullptr;
    ChildWindows::TearDown();
  }
  TChild_Route FRoutes;
};

TEST_F(SellingTrip, NothingListedSendsNothingButSetsTheLegsAndTheRoute) {
  // A leg other than 0, so that the check below shows the confirm starting the trip from the first
  // leg again.
  FChildren->FLeg = 2;
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(4);
  ASSERT_NE(w, nullptr);
  w->OnSellConfirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(FChildren->FLegs, (std::array<uint16_t, 3>{121, 642, 691}));
  EXPECT_EQ(FChildren->FLeg, 0);
  // The points of the line for map 1000 have reached the child's own route, although no request
  // was sent.
  EXPECT_EQ(Own().FRoute.Points[0].X, 11);
  EXPECT_EQ(Own().FRoute.Points[0].Y, 22);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
}

TEST_F(SellingTrip, ListedItemsAreOfferedOnTheFirstLeg) {
  Give(kWood, 2, 5);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(4);
  ASSERT_NE(w, nullptr);
  w->OnSellPick(kWood, 0, 5);
  w->OnSellPick(kWood, 0, 5);
  w->OnSellPick(kWood, 0, 5);  // only two there
  w->OnSellConfirm();
  // The data is the first leg's number (121), the count of pieces (2) and then one entry for each
  // piece, even when the entries are equal.
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(15, wb_req::U16(121) + std::string(1, '\x02') +
                                                             Entry(kWood, 0, 5) + Entry(kWood, 0, 5))});
  // Both pieces stay in the bag, marked. Wood is of section 4, hence FStorage[3].
  EXPECT_EQ(FChildren->FStorage[3][0].Mark, 16);
  EXPECT_EQ(FChildren->FStorage[3][1].Mark, 16);
}

// ---- The list pages ----

std::string TwentyBytes(std::vector<uint16_t> values) {
  // The lists travel as ten places of two bytes. Empty places are filled with zeros, and values
  // after the tenth would be cut off.
  values.resize(10, 0);
  std::string s;
  for (uint16_t v : values) s += wb_req::U16(v);
  return s;
}

TEST_F(ChildMenu, KeptResourcesCountTheirMarksOverAllTabsUpToTen) {
  // Zeros are empty places and make no mark. 44152 is the second line of tab 1, 44001 the first of
  // tab 2, so two marks exist before any click.
  FChildren->FOwn.SkillResources = {44152, 44001, 0, 0, 0, 0, 0, 0, 0, 0};
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(7);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MarkCount(), 2);
  EXPECT_TRUE(w->LineMarked(1));
  // Six more on tab 1 and two on tab 3 make ten; the eleventh, on tab 4, is refused.
  for (int line : {0, 2, 3, 4, 5, 6}) w->ToggleLine(line);
  w->SelectTab(3);
  w->ToggleLine(0);
  w->ToggleLine(1);
  EXPECT_EQ(w->MarkCount(), 10);
  EXPECT_TRUE(TakeNotices().empty());
  w->SelectTab(4);
  w->ToggleLine(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"最多只能设定10项"});
  EXPECT_FALSE(w->LineMarked(0));
  // An unmark frees a place.
  w->SelectTab(3);
  // Takes the mark off the second line of tab 3, so the count goes from 10 to 9 and the line on
  // tab 4 brings it back to 10.
  w->ToggleLine(1);
  w->SelectTab(4);
  w->ToggleLine(0);
  EXPECT_TRUE(w->LineMarked(0));
  w->OnKeepConfirm();
  // The order is by tab and line, not by time of marking: 44151 comes first although 44152 was
  // marked from the start.
  const std::vector<uint16_t> kept = {44151, 44152, 44153, 44154, 44155, 44156, 44169, 44001, 44206, 44051};
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(0x19, std::string(1, '\x02')), Request(0x12, TwentyBytes(kept))}));
  // The child's own list is changed on confirm, without waiting for an answer.
  EXPECT_EQ(FChildren->FOwn.SkillResources[9], 44051);
}

TEST_F(ChildMenu, ThePickUpListTakesTheChildsItemsAndRefusesAnEleventhMark) {
  FChildren->FOwn.BattlePickUps = {31004, 12345, 33002, 0, 0, 0, 0, 0, 0, 0};
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(8);
  ASSERT_NE(w, nullptr);
  // 12345 is not among the ninety: it goes on top, marked; 31004 marks its first line.
  ASSERT_EQ(w->Lines().size(), 91u);
  EXPECT_TRUE(w->LineMarked(0));
  EXPECT_TRUE(w->LineMarked(1));   // 33002
  EXPECT_TRUE(w->LineMarked(12));  // the first 31004
  EXPECT_FALSE(w->LineMarked(33)); // its repeat
  EXPECT_EQ(w->MarkCount(), 3);
  // Seven more lines, 2 to 8, on top of the three marks make ten.
  for (int line = 2; line <= 8; ++line) w->ToggleLine(line);
  EXPECT_EQ(w->MarkCount(), 10);
  w->ToggleLine(40);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"最多只能设定10项"});
  w->OnPickupConfirm();
  const std::vector<uint16_t> picked = {12345, 33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 31004};
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{Request(0x1A, std::string(1, '\x02')), Request(0x13, TwentyBytes(picked))}));
}

TEST_F(ChildMenu, CancelClearsThePickUpMarksAndTheCurrentTabsKeptMarks) {
  FChildren->FOwn.BattlePickUps = {31004, 33002, 0, 0, 0, 0, 0, 0, 0, 0};
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(8);
  ASSERT_NE(w, nullptr);
  w->CancelList();
  EXPECT_EQ(w->MarkCount(), 0);
  w->Close();
  FMenu.ProcessQueues();
  FChildren->FOwn.SkillResources = {44152, 44001, 0, 0, 0, 0, 0, 0, 0, 0};
  w = TOzm_ChildMenu::Open(7);
  ASSERT_NE(w, nullptr);
  // Page 7 opens on tab 1, so this clears 44152 only; the mark of 44001 on tab 2 is left.
  w->CancelList();  // tab 1 only
  EXPECT_EQ(w->MarkCount(), 1);
  w->SelectTab(2);
  EXPECT_TRUE(w->LineMarked(0));
}

TEST_F(ChildMenu, TheResourceFilterKeepsItsMarksInTheSettingsAndSendsNothing) {
  // The settings are two tables of flags, lent to the window by the handler below. In the first
  // one a tab starts every 50 places: tab 1 at 0, tab 2 at 50.
  std::array<uint8_t, 200> a{};
  std::array<uint8_t, 400> b{};
  a[50] = 1;   // 44001, the second tab's first item
  b[3] = 1;    // 61727, hidden on the first tab
  bool rebuilt = false;
  const TEventAnswer<TKeepFlagsAsked> flags(FSession.Modules,
                                            [&](TKeepFlagsAsked& e) { e.Flags = e.Second ? b.data() : a.data(); });
  const TEventAnswer<TDiscardListChanged> discards(FSession.Modules, [&](TDiscardListChanged&) { rebuilt = true; });
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(9);
  ASSERT_NE(w, nullptr);
  // Seven lines of the first tab use a[0] to a[6]. The hidden item has its flag in the second
  // table.
  EXPECT_EQ(w->Lines().size(), 7u);  // the hidden items are not listed
  for (int line = 0; line < 7; ++line) w->ToggleLine(line);
  w->SelectTab(2);
  EXPECT_TRUE(w->LineMarked(0));
  for (int line = 1; line < 11; ++line) w->ToggleLine(line);  // no limit
  EXPECT_TRUE(TakeNotices().empty());
  w->OnAssistConfirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定技能要保留的资源 完成"});
  EXPECT_TRUE(rebuilt);
  EXPECT_EQ(std::count(a.begin(), a.begin() + 7, 1), 7);
  EXPECT_EQ(std::count(a.begin() + 50, a.begin() + 61, 1), 11);
  // Confirming must not clear the flag of an item that the page does not list.
  EXPECT_EQ(b[3], 1);
}

// ---- The status page on screen ----

// Every draw call as a line of the log: what, where, in which colour.
struct TLogPaint final : IWidgetPaint {
  std::string Log;
  void Mix(const std::string& s) { Log += s + "\n"; }
  // Makes a steady number from the key, so a test can work out the number that the window drew
  // with. "ab" gives 97 * 31 + 98 = 3105. The mask keeps it from being negative; two keys could in
  // principle share a number.
  int PictureNo(const std::string& Key) override {
    uint32_t n = 0;
    for (unsigned char c : Key) n = n * 31 + c;
    return static_cast<int>(n & 0x7FFF);
  }
  void DrawPictureRect(int P, int X, int Y, const TRect& S, bool) override {
    Mix("r" + std::to_string(P) + "," + std::to_string(X) + "," + std::to_string(Y) + "," + std::to_string(S.Left) +
        "," + std::to_string(S.Right));
  }
  void DrawPicture(int P, int X, int Y, bool) override {
    Mix("p" + std::to_string(P) + "," + std::to_string(X) + "," + std::to_string(Y));
  }
  bool IsOpaqueAt(int, int, int) override { return false; }
  // Logs the font, place, text, background and colour, and returns the y of the next line.
  int DrawText(int F, int X, int Y, uint8_t, std::string_view T, int L, int, uint16_t B, uint16_t C, uint8_t) override {
    Mix("t" + std::to_string(F) + "," + std::to_string(X) + "," + std::to_string(Y) + "," + std::string(T) + "," +
        std::to_string(B) + "," + std::to_string(C));
    return Y + L;
  }
  int TextWidth(int, std::string_view T, uint8_t) override { return static_cast<int>(T.size()) * 8; }
  void DrawItemIcon(int X, int Y, uint16_t I) override { Mix("i" + std::to_string(X) + std::to_string(Y) + std::to_string(I)); }
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect&, uint16_t) override {}
};

TEST_F(ChildMenu, TheStatusPageShowsEachLabelAndValueAtItsPlace) {
  TLogPaint paint;
  SetWidgetPaint(&paint);
  Own().SetName("小宝");
  Own().SetFace(5);
  TOwnChildDetails& d = FChildren->FOwn;
  // The first parent is the own character. The page shows the second parent's name as the father's
  // and the first one's as the mother's.
  d.ParentId1 = kOwnId;
  d.ParentId2 = 20002;
  // The guardian is given by id only. It equals ParentId2, so the window shows ParentName2.
  d.GuardianId = 20002;
  d.ParentName1 = "阿娘";
  d.ParentName2 = "阿爹";
  d.Birthday = 3000;
  d.Kept1750 = 120;
  d.RestoreLimit = 170;
  Give(kWood, 12);
  // The carrier counts as an item but weighs nothing: 13 items, load 12, and a limit of 200.
  Give(kSmall, 1, kCarrierTag);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Guardian, "阿爹");
  wb_NowTime = 20'000;
  w->Paint();
  // The first log is kept apart, so the second paint, 400 ms later, can be compared with it.
  const std::string first = paint.Log;
  paint.Log.clear();
  wb_NowTime = 20'400;
  w->Paint();
  SetWidgetPaint(nullptr);
  // The window at (240, 30): labels in yellow at x 215, each value in white after its
  // label, 20 pixels a row from 136; the portrait of a boy's face 5, the name centred
  // under it, the map of the walk.
  const int left = 240, top = 30;
  // Builds the line that DrawText would log, from a place inside the window. The closing line
  // break makes the colour match as a whole number.
  const auto text = [&](int x, int y, const std::string& t, uint16_t colour) {
    return "t0," + std::to_string(left + x) + "," + std::to_string(top + y) + "," + t + ",0," + std::to_string(colour) +
           "\n";
  };
  const struct {
    const char* Label;
    int ValueX;
    std::string Value;
  } rows[] = {{"姓名:", 263, "小宝"},
              {"性别:", 263, "男"},
              {"生日:", 263, "岚霄1年2月2日卯时0刻"},
              {"父亲名字:", 295, "阿爹"},
              {"母亲名字:", 295, "阿娘"},
              {"监护人:", 279, "阿爹"},
              {"身上物品数量:", 327, "13"},
              {"负重/负重Max:", 335, "12/200"},
              {"补气的最低值:", 327, "120"},
              {"补内力的最低值:", 343, "170"}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    // The name is at y 136 and the tenth row at 136 + 180 = 316, both counted from the window's
    // top.
    const int y = 136 + 20 * static_cast<int>(i);
    EXPECT_NE(first.find(text(215, y, rows[i].Label, 0xFFE0)), std::string::npos) << rows[i].Label << "\n" << first;
    EXPECT_NE(first.find(text(rows[i].ValueX, y, rows[i].Value, 0xFFFF)), std::string::npos) << rows[i].Value;
  }
  const auto picture = [&](const char* key, int x, int y) {
    return "p" + std::to_string(paint.PictureNo(key)) + "," + std::to_string(left + x) + "," + std::to_string(top + y) +
           "\n";
  };
  EXPECT_NE(first.find(picture("hbd105", 103, 130)), std::string::npos) << first;
  // The name is centred in a field 130 wide from x 72. It is 32 pixels wide, so it starts at 72 +
  // 49 = 121.
  EXPECT_NE(first.find(text(72 + (130 - 8 * 4) / 2, 208, "小宝", 0xFFFF)), std::string::npos);
  EXPECT_NE(first.find(picture("inf003", 86, 239)), std::string::npos);
  // The marker walks over the map between the two frames: one 12-pixel frame of
  // "inf006" each time, at another place.
  const auto marker = [&](const std::string& log) {
    const std::string key = "r" + std::to_string(paint.PictureNo("inf006")) + ",";
    const size_t at = log.find(key);
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
  };
  EXPECT_NE(marker(first), "");
  EXPECT_NE(marker(paint.Log), "");
  EXPECT_NE(marker(first), marker(paint.Log));
}

// The selling page's grids carry their caption pictures at their own places: the
// bag's on the left, the goods' on the right.
TEST_F(ChildMenu, TheSellingPageDrawsItsGridCaptions) {
  TLogPaint paint;
  SetWidgetPaint(&paint);
  TOzm_ChildMenu* w = TOzm_ChildMenu::Open(4);
  ASSERT_NE(w, nullptr);
  w->Paint();
  // The painter is a local object, so it is taken out again before the test ends.
  SetWidgetPaint(nullptr);
  // Takes screen places, unlike the helpers of the status page. The selling window stands at (200,
  // 70), which puts the captions at (230, 190) and (530, 190).
  const auto at = [&](const char* key, int x, int y) {
    return "p" + std::to_string(paint.PictureNo(key)) + "," + std::to_string(x) + "," + std::to_string(y) + "\n";
  };
  EXPECT_NE(paint.Log.find(at("market03", 200 + 30, 70 + 120)), std::string::npos) << paint.Log;
  EXPECT_NE(paint.Log.find(at("advskl02", 200 + 330, 70 + 120)), std::string::npos) << paint.Log;
}

}  // namespace
