// The cart windows: the ticket office's routes, destinations, prices, purchase bytes
// and refusals per station; the boarding window's choice of ticket or pass and its
// request alone and for a party; the timetable's views and times at each double-hour.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EffectWorld.h"
#include "scene/Fep_Effect.h"
#include "scene/Ozm_CartGoal.h"
#include "scene/Ozm_CartManager.h"
#include "scene/Ozm_CartSchedule.h"
#include "scene/Ozm_CartTicket.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "world/Group.h"
#include "world/GroupManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "support/ModuleSession.h"
#include "scene/CartWindowsState.h"

namespace {

using sender_test::ToHex;

// The effect world takes a links type for answers from outside the scene. The cart tests need no
// such answers, so theirs is empty.
struct TNoLinks {};

// Drives the cart windows as the game would: an event effect or OpenCartGoal opens them, clicks
// fill them in, and the results are read back as queued messages in hex, notices and window
// fields. The session slots tell which window is open, and an empty slot means it has closed.
struct CartWindows : TEffectWorld<TNoLinks> {
  Twb_MenuHandler Menu;
  TLentItemRecords Lent{1};

  void SetUp() override {
    TEffectWorld::SetUp();
    wb_MenuHandler = &Menu;
    // Fares of one stop: 50 on the carriage lines 1 and 2, 40 on 3 and 4, 80 by ferry.
    const uint32_t fares[] = {50, 50, 40, 40, 80, 80};
    // Routes are numbered from 1 but the fares array from 0, hence r - 1. The price on the ticket
    // item is the base that the purchase test multiplies by stops and persons.
    for (int r = 1; r <= 6; ++r) Lent.Define(CartTicketItem(r), 20).Price = fares[r - 1];
    for (uint16_t pass : {38101, 38102, 38103, 38104, 38105}) Lent.Define(pass, 20);
    // More than any trip in the tables costs (the dearest is 3150), so only the refusal test,
    // which sets its own sum, can run into the money check.
    wb_Role1->FMoney = 1'000'000;
  }
  void TearDown() override {
    // Windows that a test left open are closed while wb_MenuHandler still points at Menu, and the
    // queues are run after that. The global is cleared last because Menu is a member of this
    // fixture and goes away with it.
    if (SessionSlot(&TCartWindowsState::wb_CartTicket)) SessionSlot(&TCartWindowsState::wb_CartTicket)->Close();
    if (SessionSlot(&TCartWindowsState::wb_CartGoal)) SessionSlot(&TCartWindowsState::wb_CartGoal)->Close();
    if (SessionSlot(&TCartWindowsState::wb_CartSchedule)) SessionSlot(&TCartWindowsState::wb_CartSchedule)->Close();
    Menu.ProcessQueues();
    wb_MenuHandler = nullptr;
    TEffectWorld::TearDown();
  }
  // Takes the messages out of the queue, so each call returns just what was sent since the
  // previous one. The table tests rely on this to compare one case at a time.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(ToHex(m));
    return out;
  }
  std::vector<std::string> TakeNotices() { return Notices(); }
  // The event effect that opens a station's service window (27, sub-kind 5 or 6).
  void StationService(int32_t Kind, int32_t Station) {
    // Earlier effects are dropped first, so that the one pushed here is the one RunEffect handles.
    // FP1 picks the window (5 the ticket office, 6 the timetable) and FP2 carries the station.
    Scene->ClearEffects();
    TFep_Effect& e = Scene->PushEffect(nullptr);
    e.FKind = 27, e.FP1 = Kind, e.FP2 = Station;
    Scene->RunEffect();
  }
  // The reference is to the session's own window. Close and Buy both empty the slot, so callers
  // don't touch the reference after either. The check is an EXPECT because a gtest ASSERT can't be
  // used in a function that returns a value.
  TOzm_CartTicket& Office(int32_t Station) {
    StationService(5, Station);
    EXPECT_NE(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
    return *SessionSlot(&TCartWindowsState::wb_CartTicket);
  }
  // A click on row J of a picker, as the player makes it.
  static void Click(Twb_GrBasic& Picker, int32_t J) { Picker.MouseDown(0, Picker.Left + 30, Picker.Top + 12 + 20 * J); }
  // The same on a scrolling list: paged down until the row shows.
  static void Click(TOzm_PopForm& List, int32_t Row) {
    // Row counts from the top of the whole list, while a click needs the row on screen, which is
    // Row - TopRow. The list is only paged down, so it must not start below the row; the limit of
    // 20 ends the loop if paging stops moving it.
    for (int i = 0; i < 20 && Row - List.TopRow >= List.VisibleRows; ++i) List.PageDown();
    // The cast picks the overload for a plain picker. Without it the call would resolve to this
    // same function and recurse without end.
    Click(static_cast<Twb_GrBasic&>(List), Row - List.TopRow);
  }
  static std::vector<std::string> Routes(TOzm_CartTicket& t) { return t.FRoutePop->Rows; }
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterCartWindows}};
};

TEST_F(CartWindows, EachStationSellsItsRoutes) {
  const std::vector<std::string> carriage{"京华上行线", "京衡下行线", "西雁下行线", "西高上行线"};
  struct Case {
    int32_t Station;
    std::vector<std::string> Routes;
  };
  const std::vector<Case> cases = {
      {1, carriage},
      {2, {"京华上行线", "京衡下行线"}},
      {5, {"京华上行线", "京衡下行线"}},
      {6, carriage},
      {17, carriage},
      {14, {"扬州艋舯线", "扬州赤嵌线"}},
      {15, {"扬州赤嵌线"}},
      {16, {"扬州艋舯线"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Station);
    TOzm_CartTicket& t = Office(c.Station);
    EXPECT_EQ(Routes(t), c.Routes);
    EXPECT_EQ(t.FStationName, CartStationIdName(c.Station));
    EXPECT_EQ(Menu.ModalOwner, &t);
    t.Close();
    // Checked before ProcessQueues runs, so Close itself has to empty the slot and give up the
    // modal claim, not a later pass over the queues.
    EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
    EXPECT_EQ(Menu.ModalOwner, nullptr);
    Menu.ProcessQueues();
  }
}

TEST_F(CartWindows, DestinationsAndKindsFollowTheRoute) {
  struct Case {
    int32_t Station, Row;
    std::vector<std::string> Destinations, Kinds;
  };
  const std::vector<std::string> both{"个人票", "七人团体票"}, single{"个人票"};
  const std::vector<Case> cases = {
      {1, 0, {"扬 州 站", "衡 山 站", "大 理 站", "苗族市集", "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"}, both},
      {2, 1, {"扬 州 站", "京 城 站"}, both},
      {4, 2, {"高昌迷宫站", "血刀山洞站", "大理站", "峨嵋逍遥洞站", "梅庄山洞站", "扬州山洞站", "扬州站", "京城站",
              "丐帮山洞站", "雁门马洞站", "西夏站"}, both},
      {14, 0, {"艋舯港", "扬州港"}, single},
      {14, 1, {"赤嵌港", "扬州港"}, single},
      {15, 0, {"扬州港"}, single},
      {16, 0, {"扬州港"}, single},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Station) + " row " + std::to_string(c.Row));
    TOzm_CartTicket& t = Office(c.Station);
    Click(*t.FRoutePop, c.Row);
    EXPECT_EQ(t.FRoutePop->Chosen, c.Row);
    EXPECT_EQ(t.FDestinations, c.Destinations);
    EXPECT_EQ(t.FDestinationPop->ItemCount, static_cast<int32_t>(c.Destinations.size()));
    EXPECT_EQ(t.FKindPop->Rows, c.Kinds);
    // For the carriage stations FListKind is the chosen row, for the ports the station number, so
    // station 14 gives 14 on both of its rows. The test by >= 14 suits this table only: market 17
    // sells carriage lines and is not in it.
    EXPECT_EQ(t.FListKind, c.Station >= 14 ? c.Station : c.Row);
    t.Close();
    Menu.ProcessQueues();
  }
}

// The bytes after 99 05 are the route, the stop boarded at, the stop left at and the number of
// persons, all in hex. The price is the fare times the stops between the two times the persons.
TEST_F(CartWindows, APurchaseSendsTheTripAndCostsTheFarePerStop) {
  struct Case {
    const char* Name;
    int32_t Station, Route, Destination, Kind;
    int32_t Price;
    std::string Sent;
  };
  const std::vector<Case> cases = {
      {"one to the terminal", 1, 0, 8, 0, 450, "99 05 01 01 0A 01"},
      {"group to the terminal", 1, 0, 8, 1, 3150, "99 05 01 01 0A 07"},
      {"first stop", 1, 0, 0, 0, 50, "99 05 01 01 02 01"},
      {"down line from 2", 2, 1, 1, 0, 100, "99 05 02 08 0A 01"},
      {"line 3 from its start", 4, 2, 10, 0, 440, "99 05 03 01 0C 01"},
      {"line 4 from the capital", 1, 3, 1, 1, 560, "99 05 04 04 06 07"},
      {"port 14, second ferry", 14, 1, 0, 0, 80, "99 05 06 01 02 01"},
      {"port 14, home again", 14, 0, 1, 0, 160, "99 05 05 01 03 01"},
      {"port 15", 15, 0, 0, 0, 80, "99 05 06 02 03 01"},
      {"port 16", 16, 0, 0, 0, 80, "99 05 05 02 03 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TOzm_CartTicket& t = Office(c.Station);
    Click(*t.FRoutePop, c.Route);
    Click(*t.FKindPop, c.Kind);
    EXPECT_EQ(t.FPrice, 0) << "no price before a destination";
    Click(*t.FDestinationPop, c.Destination);
    EXPECT_EQ(t.FPrice, c.Price);
    // A completed purchase closes the window by itself, which is why no Close follows and t is not
    // used again.
    t.Buy();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.Sent});
    EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
    EXPECT_TRUE(TakeNotices().empty());
    Menu.ProcessQueues();
  }
}

TEST_F(CartWindows, ARefusedPurchaseSaysWhyClosesAndSendsNothing) {
  struct Case {
    const char* Name;
    bool Route, Destination, Kind;
    uint32_t Money;
    std::string Notice;  // empty: bought
  };
  // The first case has nothing chosen and still gives one notice, so the route is asked for before
  // anything else. The last two sit on either side of the 9 * 50 = 450 fare: money equal to the
  // price is enough.
  const std::vector<Case> cases = {
      {"no route", false, false, false, 1000, "请选择路线"},
      {"no destination", true, false, true, 1000, "请选择讫站"},
      {"no kind", true, true, false, 1000, "请选择人数"},
      {"one short", true, true, true, 449, "钱不够"},
      {"just enough", true, true, true, 450, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    wb_Role1->FMoney = c.Money;
    TOzm_CartTicket& t = Office(1);
    // The route comes first because choosing it is what fills the destination list; before that
    // there is no row to click.
    if (c.Route) Click(*t.FRoutePop, 0);
    if (c.Kind) Click(*t.FKindPop, 0);
    if (c.Destination) Click(*t.FDestinationPop, 8);
    // Pressed through the button instead of calling Buy, so that the link from the button to the
    // purchase is tested too.
    t.FBuyButton->MouseDown(0, 0, 0);
    EXPECT_EQ(TakeNotices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    EXPECT_EQ(Sent().size(), c.Notice.empty() ? 1u : 0u);
    EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
    Menu.ProcessQueues();
  }
}

TEST_F(CartWindows, ALineThatDoesNotCallHereKeepsTheEarlierRoute) {
  // A cave station: lines 1 and 2 do not call; line 3 does (stop 2).
  TOzm_CartTicket& t = Office(6);
  Click(*t.FRoutePop, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"本站无售此路线的票"});
  // -1 stands for no row. With no earlier route to return to, the refused click leaves the picker
  // unchosen.
  EXPECT_EQ(t.FRoutePop->Chosen, -1);
  EXPECT_TRUE(t.FDestinations.empty());
  Click(*t.FRoutePop, 2);
  Click(*t.FKindPop, 0);
  Click(*t.FDestinationPop, 0);
  ASSERT_EQ(t.FDestinations.front(), "血刀山洞站");
  Click(*t.FRoutePop, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"本站无售此路线的票"});
  EXPECT_EQ(t.FRoutePop->Chosen, 2);
  EXPECT_EQ(t.FPrice, 40);
  t.Buy();
  EXPECT_EQ(Sent(), std::vector<std::string>{"99 05 03 02 03 01"});
  Menu.ProcessQueues();
  // A market: lines 3 and 4 do not call there.
  for (int32_t row : {2, 3}) {
    TOzm_CartTicket& m = Office(17);
    Click(*m.FRoutePop, row);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"本站无售此路线的票"});
    EXPECT_TRUE(m.FDestinations.empty());
    // The refused line was not kept as the route, so buying now fails on the missing route and
    // nothing is sent.
    m.Buy();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请选择路线"});
    EXPECT_TRUE(Sent().empty());
    Menu.ProcessQueues();
  }
}

// ---- The boarding window ----

TRoleBagSection Bag(const std::vector<TRoleBagEntry>& Entries) {
  // Entries keep the order of the list, which matters because equal costs are settled by place in
  // the bag. The list must fit into the section's entries.
  TRoleBagSection b;
  for (const TRoleBagEntry& e : Entries) b.Entries[static_cast<size_t>(b.Used++)] = e;
  return b;
}
// Tag goes into Wear and comes back as the choice's Tag, so a test can tell which of several
// tickets of the same item was picked.
TRoleBagEntry Ticket(int32_t Route, int32_t From, int32_t Kind, int32_t To, uint8_t Tag = 0) {
  TRoleBagEntry e;
  e.Item = CartTicketItem(Route);
  e.Value = CartTicketWord(From, Kind, To);
  e.Wear = Tag;
  return e;
}
// Value is left alone: a pass, unlike a ticket, is not tied to a stretch of the line. The choice
// reports the wanted stop in PassDestination instead.
TRoleBagEntry Pass(uint16_t Item, uint8_t Tag) {
  TRoleBagEntry e;
  e.Item = Item;
  e.Wear = Tag;
  return e;
}

// A ticket fits when its route matches, it starts at or before the position, ends at or after the
// destination and its kind suits the travellers. The lowest TicketCost wins, and passes count only
// when no ticket fits.
TEST_F(CartWindows, TheCheapestFittingTicketPaysOrElseThePass) {
  struct Case {
    const char* Name;
    std::vector<TRoleBagEntry> Bag;
    int32_t Position, Destination;
    TCartTravellers Who;
    bool Found;
    uint16_t Item = 0;
    uint8_t Tag = 0, PassDestination = 0;
  };
  // With the first field false only kind 1 will do. With it true any kind not below the count will
  // do, so kind 7 serves one traveller as well as three.
  const TCartTravellers alone{false, 1}, flagClear{true, 1}, three{true, 3};
  // Tickets from 2 to 6 and from 3 to 7 both cost 4 * 2000 = 8000, so the earlier entry with tag 7
  // is taken. Of the two passes 38104 is expected, which has the higher item number but stands
  // first in the bag, so "later" does not mean bag order.
  const std::vector<Case> cases = {
      {"1 to 10 covers 4 to 5", {Ticket(1, 1, 1, 10, 3)}, 4, 5, alone, true, 38001, 3},
      {"1 to 10 covers the whole line", {Ticket(1, 1, 1, 10, 3)}, 1, 10, alone, true, 38001, 3},
      {"origin 3 is past position 2", {Ticket(1, 3, 1, 10)}, 2, 5, alone, false},
      {"ends short of the destination", {Ticket(1, 1, 1, 4)}, 2, 5, alone, false},
      {"4 to 6 beats 1 to 10", {Ticket(1, 1, 1, 10, 1), Ticket(1, 4, 1, 6, 2)}, 4, 5, alone, true, 38001, 2},
      {"equal cost: the earlier", {Ticket(1, 2, 1, 6, 7), Ticket(1, 3, 1, 7, 9)}, 4, 5, alone, true, 38001, 7},
      {"alone only with kind 1", {Ticket(1, 1, 7, 10)}, 4, 5, alone, false},
      {"flag clear: any kind", {Ticket(1, 1, 7, 10, 5)}, 4, 5, flagClear, true, 38001, 5},
      {"three need kind 3 or more", {Ticket(1, 1, 1, 10, 1), Ticket(1, 1, 7, 10, 2)}, 4, 5, three, true, 38001, 2},
      {"three with one-person tickets", {Ticket(1, 1, 1, 10)}, 4, 5, three, false},
      {"another route's ticket", {Ticket(2, 1, 1, 10)}, 4, 5, alone, false},
      {"passes: the later one", {Pass(38104, 4), Pass(38102, 2)}, 4, 5, alone, true, 38104, 4, 5},
      {"a fitting ticket before a pass", {Pass(38105, 5), Ticket(1, 1, 1, 10, 1)}, 4, 5, alone, true, 38001, 1},
      {"nothing", {}, 4, 5, alone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TCartTicketChoice got;
    EXPECT_EQ(ChooseCartTicket(Bag(c.Bag), 1, c.Position, c.Destination, c.Who, got), c.Found);
    if (!c.Found) continue;
    EXPECT_EQ(got.Item, c.Item);
    EXPECT_EQ(got.Tag, c.Tag);
    EXPECT_EQ(got.PassDestination, c.PassDestination);
  }
  // The cost is stops * 2000 * kind: 2 * 2000 = 4000, 9 * 2000 = 18000, and seven times that is
  // 126000. It only ranks tickets and is not the price paid.
  EXPECT_EQ(TOzm_CartGoal::TicketCost(4, 6, 1), 4000);
  EXPECT_EQ(TOzm_CartGoal::TicketCost(1, 10, 1), 18000);
  EXPECT_EQ(TOzm_CartGoal::TicketCost(1, 10, 7), 126000);
  // Kinds outside 1 to 7 get a cost far above any valid ticket of the line, so they lose every
  // comparison.
  EXPECT_EQ(TOzm_CartGoal::TicketCost(1, 10, 0), 1'000'000);
  EXPECT_EQ(TOzm_CartGoal::TicketCost(1, 10, 8), 1'000'000);
}

// Writes the low bytes of v, lowest first, as the message fields are laid out: Le(103, 2) gives 67
// 00.
std::string Le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

TEST_F(CartWindows, OkSendsTheBoardingRequestAloneOrForTheParty) {
  TOzm_CartManager carts;
  wb_CartManager = &carts;
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const auto ownId = static_cast<uint32_t>(wb_Role1->FId);
  // The single ticket covers stops 2 to 6 and costs 8000, the group ticket covers 1 to 10 and
  // costs 126000. A lone traveller therefore uses the single one, and a leader with members needs
  // the group one.
  const uint16_t group = CartTicketWord(1, 7, 10), single = CartTicketWord(2, 1, 6);
  ASSERT_TRUE(wb_Role1->AddBagItem(38001, single, 0, 2));
  ASSERT_TRUE(wb_Role1->AddBagItem(38001, group, 0, 6));
  struct Case {
    const char* Name;
    int32_t Members;  // -1: no party
    bool Flag;
    int32_t Row;  // destination row from station 10 (stop 2); -1 none
    std::string Sent;  // empty: nothing
    std::string Notice;
  };
  const std::string head = Le(0x99, 1);
  const std::string body = Le(103, 2) + Le(10, 1) + Le(38001, 2);
  // Action 1 is the request alone and 3 the one for a party, which adds the leader's id and then
  // each member's, four bytes apiece. Row 6 from stop 2 is stop 9, past the single ticket's end at
  // 6, and the group ticket does not serve someone alone, hence the notice.
  const std::vector<Case> cases = {
      {"alone to stop 4", -1, false, 1, head + Le(1, 1) + body + Le(single, 2) + Le(2, 1), ""},
      {"member, flag clear", 2, false, 1, head + Le(1, 1) + body + Le(single, 2) + Le(2, 1), ""},
      {"leader of two members", 2, true, 1,
       head + Le(3, 1) + body + Le(group, 2) + Le(6, 1) + Le(ownId, 4) + Le(20002, 4) + Le(20003, 4), ""},
      {"alone past the ticket's end", -1, false, 6, "", "身上无符合的票"},
      {"no destination chosen", -1, false, -1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A sent request leaves this flag set, so it is cleared for each case; otherwise the cases
    // that send nothing would still find it true.
    carts.FBoardingPending = false;
    own.FGroup = nullptr;
    own.FGroupLead = 0;
    if (c.Members >= 0) {
      Twb_Group* g = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(static_cast<int32_t>(ownId), "party");
      g->FCount = c.Members;
      for (int32_t i = 0; i < c.Members; ++i) g->FMemberIds[static_cast<size_t>(i)] = 20002 + i;
      own.FGroup = g;
      // Belonging to a group is not enough for the party request. Without the lead flag the member
      // boards alone with the single ticket.
      own.FGroupLead = c.Flag ? 1 : 0;
    }
    OpenCartGoal(103, 1, 10);
    ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartGoal), nullptr);
    TOzm_CartGoal& goal = *SessionSlot(&TCartWindowsState::wb_CartGoal);
    EXPECT_EQ(goal.FStartName, "扬 州 站");
    EXPECT_EQ(goal.FDestinations.size(), 8u);
    if (c.Row >= 0) Click(*goal.FPicker, c.Row);
    goal.FOkButton->MouseDown(0, 0, 0);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, c.Sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{ToHex(c.Sent)});
    EXPECT_EQ(carts.FBoardingPending, !c.Sent.empty());
    EXPECT_EQ(TakeNotices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartGoal), nullptr);
    Menu.ProcessQueues();
    // The own man lets go of the group before the manager removes it, so no pointer to it is left
    // for the next case.
    own.FGroup = nullptr;
    SessionSlot(&TWorldState::wb_GroupManager)->RemoveGroup(static_cast<int32_t>(ownId));
  }
  // carts is a local of this test, so the global must not keep pointing at it afterwards.
  wb_CartManager = nullptr;
}

TEST_F(CartWindows, AStationOffTheRouteListsNoDestination) {
  OpenCartGoal(103, 1, 6);
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartGoal), nullptr);
  EXPECT_TRUE(SessionSlot(&TCartWindowsState::wb_CartGoal)->FDestinations.empty());
  EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartGoal)->FStartName, "");
  SessionSlot(&TCartWindowsState::wb_CartGoal)->FOkButton->MouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartGoal), nullptr);
}

// ---- The timetable ----

TEST_F(CartWindows, TheTimetableOpensOnTheListOrTheFirstFerry) {
  StationService(6, 1);
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartSchedule), nullptr);
  TOzm_CartSchedule& s = *SessionSlot(&TCartWindowsState::wb_CartSchedule);
  EXPECT_EQ(s.FRowCount, 0);
  EXPECT_EQ(s.FArrivalHeader, 0);
  ASSERT_EQ(s.FList->FEntries.size(), 20u);
  EXPECT_EQ(s.FList->FEntries[0], "京华上行线(丑)");
  EXPECT_EQ(s.FList->FEntries[8], "京华上行线(酉)");
  EXPECT_EQ(s.FList->FEntries[9], "京衡下行线(丑)");
  EXPECT_EQ(s.FList->FEntries[18], "西高上行线");
  EXPECT_EQ(s.FList->FEntries[19], "西雁下行线");
  // Two pages of ten.
  EXPECT_EQ(s.FList->PageCount(), 10);
  // Called twice although there are only two pages: the second call must stay on page 1.
  // PreviousPage is held at page 0 in the same way below.
  s.FList->NextPage();
  s.FList->NextPage();
  EXPECT_EQ(s.FList->FPage, 1);
  EXPECT_EQ(s.FList->PageCount(), 10);
  // Entry 19 (row 9 of the second page): line 3 in view.
  s.FList->MouseDown(0, s.FList->Left + 20, s.FList->Top + 12 + 18 * 9);
  EXPECT_EQ(s.FTitle, "西雁下行线");
  EXPECT_EQ(s.FRowCount, 12);
  EXPECT_EQ(s.FHighlight, 9);
  EXPECT_EQ(s.FArrivalHeader, 4);
  s.FList->PreviousPage();
  s.FList->PreviousPage();
  EXPECT_EQ(s.FList->FPage, 0);
  s.Close();
  Menu.ProcessQueues();

  StationService(6, 15);
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartSchedule), nullptr);
  TOzm_CartSchedule& port = *SessionSlot(&TCartWindowsState::wb_CartSchedule);
  // The timetable opens on the first ferry even at port 15, whose office sells only the other one.
  // The unused third line of a ferry's view is an empty string.
  EXPECT_EQ(port.FTitle, "扬州艋舯线");
  EXPECT_EQ(port.FHighlight, 2);
  EXPECT_EQ(port.FStops, (std::vector<std::string>{"1.扬州港", "2.艋舯港", ""}));
  EXPECT_EQ(port.FList->FEntries, (std::vector<std::string>{"扬州艋舯线", "扬州赤嵌线"}));
  port.FList->MouseDown(0, port.FList->Left + 20, port.FList->Top + 12 + 18);
  EXPECT_EQ(port.FTitle, "扬州赤嵌线");
  EXPECT_EQ(port.FStops[1], "2.赤嵌港");
}

TEST_F(CartWindows, ARunOfLinesOneAndTwoFromItsDeparture) {
  StationService(6, 3);
  TOzm_CartSchedule& s = *SessionSlot(&TCartWindowsState::wb_CartSchedule);
  s.ShowDeparture(8);  // line 1 leaving at 酉
  EXPECT_EQ(s.FTitle, "京华上行(酉)");
  EXPECT_EQ(s.FHighlight, 4);
  EXPECT_EQ(s.FArrivalHeader, 1);
  ASSERT_EQ(s.FTimes.size(), 10u);
  EXPECT_EQ(s.FStops[9], "10.京 城 站");
  // A double-hour has eight quarters and later stops carry over into the next one. The sixth stop
  // is 8 quarters after 酉时 0 刻, shown as 戌时 0 刻, and the last is 17 after, shown as 亥时 1 刻.
  EXPECT_EQ(s.FTimes, (std::vector<std::string>{"约 酉时 0 刻", "约 酉时 1 刻", "约 酉时 2 刻", "约 酉时 5 刻",
                                                "约 酉时 6 刻", "约 戌时 0 刻", "约 戌时 2 刻", "约 戌时 5 刻",
                                                "约 亥时 0 刻", "约 亥时 1 刻"}));
  s.ShowDeparture(9);  // line 2 leaving at 丑
  EXPECT_EQ(s.FTitle, "京衡下行(丑)");
  EXPECT_EQ(s.FHighlight, 7);
  EXPECT_EQ(s.FArrivalHeader, 2);
  EXPECT_EQ(s.FTimes, (std::vector<std::string>{"约 丑时 0 刻", "约 丑时 1 刻", "约 丑时 4 刻", "约 丑时 7 刻",
                                                "约 寅时 1 刻", "约 寅时 3 刻", "约 寅时 4 刻", "约 寅时 6 刻",
                                                "约 卯时 0 刻", "约 卯时 2 刻"}));
  // Seven rows at a time.
  EXPECT_EQ(s.FVisibleRows, 7);
  // With ten stops and seven rows showing, the first row can go no further than 3. Five steps each
  // way overshoot, to show that both ends hold and the thumb stops with them.
  for (int i = 0; i < 5; ++i) s.ScrollDown();
  EXPECT_EQ(s.FFirstRow, 3);
  EXPECT_EQ(s.FThumb->Top, s.FThumb->MaxPos);
  for (int i = 0; i < 5; ++i) s.ScrollUp();
  EXPECT_EQ(s.FFirstRow, 0);
  EXPECT_EQ(s.FThumb->Top, s.FThumb->MinPos);
}

TEST_F(CartWindows, RouteAndFerryTimesAtEachDoubleHour) {
  // By the game's double-hour: line 3 from the capital (stop 1 and stop 6 of the
  // view), line 3 from its start at 西夏, line 4 from 大理, and the two sailings of the
  // first ferry seen from port 14.
  struct Row {
    std::string Capital1, Capital6, Start1, Dali1, Ferry1, Ferry2;
  };
  // From 寅 on the capital shows the double-hour before the current one, but never one earlier than
  // 丑. At 亥 the line's start and the ferry have gone over to 丑 again, and at 戌 the ferry shows a
  // single sailing at each end.
  const std::vector<Row> reference = {
      {"约 丑时 2 刻", "约 寅时 0 刻", "约 丑时 2 刻", "约 丑时 2 刻", "约 丑时0,4刻", "约 丑时3,6刻"},  // 子
      {"约 丑时 2 刻", "约 寅时 0 刻", "约 丑时 2 刻", "约 丑时 2 刻", "约 丑时0,4刻", "约 丑时3,6刻"},  // 丑
      {"约 丑时 2 刻", "约 寅时 0 刻", "约 寅时 2 刻", "约 丑时 2 刻", "约 寅时0,4刻", "约 寅时3,6刻"},  // 寅
      {"约 寅时 2 刻", "约 卯时 0 刻", "约 卯时 2 刻", "约 寅时 2 刻", "约 卯时0,4刻", "约 卯时3,6刻"},  // 卯
      {"约 卯时 2 刻", "约 辰时 0 刻", "约 辰时 2 刻", "约 卯时 2 刻", "约 辰时0,4刻", "约 辰时3,6刻"},  // 辰
      {"约 辰时 2 刻", "约 巳时 0 刻", "约 巳时 2 刻", "约 辰时 2 刻", "约 巳时0,4刻", "约 巳时3,6刻"},  // 巳
      {"约 巳时 2 刻", "约 午时 0 刻", "约 午时 2 刻", "约 巳时 2 刻", "约 午时0,4刻", "约 午时3,6刻"},  // 午
      {"约 午时 2 刻", "约 未时 0 刻", "约 未时 2 刻", "约 午时 2 刻", "约 未时0,4刻", "约 未时3,6刻"},  // 未
      {"约 未时 2 刻", "约 申时 0 刻", "约 申时 2 刻", "约 未时 2 刻", "约 申时0,4刻", "约 申时3,6刻"},  // 申
      {"约 申时 2 刻", "约 酉时 0 刻", "约 酉时 2 刻", "约 申时 2 刻", "约 酉时0,4刻", "约 酉时3,6刻"},  // 酉
      {"约 酉时 2 刻", "约 戌时 0 刻", "约 戌时 2 刻", "约 酉时 2 刻", "约 戌时0刻", "约 戌时3刻"},      // 戌
      {"约 戌时 2 刻", "约 亥时 0 刻", "约 丑时 2 刻", "约 戌时 2 刻", "约 丑时0,4刻", "约 丑时3,6刻"},  // 亥
  };
  StationService(6, 1);
  TOzm_CartSchedule& capital = *SessionSlot(&TCartWindowsState::wb_CartSchedule);
  for (int32_t h = 0; h < 12; ++h) {
    SCOPED_TRACE(CartDoubleHourName(h));
    const Row& want = reference[static_cast<size_t>(h)];
    wb_SceneState->FHour = static_cast<uint8_t>(h);
    // One window serves all cases: the station and the hour are written straight into their
    // fields, and ChooseEntry then works out the view afresh from both. They must be set before it
    // is called.
    capital.FStationId = 1;
    capital.ChooseEntry(19, 9);
    EXPECT_EQ(capital.FTimes[0], want.Capital1);
    EXPECT_EQ(capital.FTimes[5], want.Capital6);
    capital.FStationId = 4;
    capital.ChooseEntry(19, 9);
    EXPECT_EQ(capital.FTimes[0], want.Start1);
    EXPECT_EQ(capital.FHighlight, 1);
    capital.FStationId = 3;
    capital.ChooseEntry(18, 8);  // line 4: 大理 takes the double-hour before
    EXPECT_EQ(capital.FTitle, "西高上行线");
    EXPECT_EQ(capital.FTimes[0], want.Dali1);
    capital.FStationId = 14;
    capital.ChooseEntry(0, 0);
    EXPECT_EQ(capital.FTimes, (std::vector<std::string>{want.Ferry1, want.Ferry2, ""}));
  }
  // The second sailing's quarters by port and ferry.
  wb_SceneState->FHour = 3;
  // At port 14 the row decides the quarters: 3,6 for the first ferry and 3,7 for the second. Ports
  // 15 and 16 show on row 0 the quarters of the ferry their own office sells.
  struct Port {
    int32_t Station, Row;
    std::string Second;
  };
  for (const Port& p : std::vector<Port>{{14, 0, "约 卯时3,6刻"}, {14, 1, "约 卯时3,7刻"}, {15, 0, "约 卯时3,7刻"},
                                          {16, 0, "约 卯时3,6刻"}}) {
    capital.FStationId = static_cast<uint8_t>(p.Station);
    capital.ChooseEntry(p.Row, p.Row);
    EXPECT_EQ(capital.FTimes[1], p.Second) << p.Station << " row " << p.Row;
  }
}

}  // namespace
