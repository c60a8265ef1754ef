// The carts in the game stage: server message 185/0-11, the press on a vehicle with
// its rules in order, the get-off request alone and in a party, the ferry's deck view
// and the hover label's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "engine/util/FrameClock.h"
#include "fixtures/CartFileWriter.h"
#include "fixtures/ChildRecordWriter.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartGoal.h"
#include "scene/Ozm_CartManager.h"
#include "ui/OKCancelForm.h"
#include "support/LentItemRecords.h"
#include "ui/CartButton.h"
#include "engine/util/NotBuilt.h"
#include "world/Group.h"
#include "world/Ozm_ChildManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "scene/CartWindowsState.h"

namespace {

using fixtures::TCartRouteSpec;

struct CartMessages : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    CartTables() = TCartTables{};
    const fixtures::TDemoCartFiles demo = fixtures::BuildDemoCartFiles(1000);
    ASSERT_TRUE(LoadCartStations(demo.Stations, CartTables()));
    // Route 1 as the demo has it; route 2 a ring through station 1; ferry route 5.
    TCartRouteSpec down;
    down.Stations = {{1, 0, 6}, {10, 30, 36}, {1, 90, 96}};
    down.Stops = {{5000, 20, 0, 0}, {7000, 50, 0, 0}};
    TCartRouteSpec up;
    up.Stations = {{1, 0, 6}, {10, 30, 36}, {2, 60, 66}};
    up.Stops = {{1000, 20, 800, 40}, {9351, 50, 100, 100}};
    TCartRouteSpec ferry;
    ferry.Stations = {{1, 0, 6}, {10, 30, 36}, {14, 60, 66}};
    ASSERT_TRUE(LoadCartRoutes(fixtures::BuildCartRoutes({up, down, {}, {}, ferry}), CartTables()));
    ASSERT_TRUE(LoadCartPaths(demo.Paths, CartTables()));
    ASSERT_NE(wb_CartManager, nullptr);
    Own().PlaceAt(450, 650, 4);
  }
  void TearDown() override {
    CartTables() = TCartTables{};
    OthersFixture::TearDown();
  }
  TOzm_CartManager& Carts() { return *wb_CartManager; }
  TOzm_Cart* Cart(int32_t id) { return Carts().CartAt(Carts().FindCart(id)); }
  void Cart185(uint8_t sub, const std::string& rest) { Dispatch(185, U8(sub) + rest); }
  static std::string Rec(int32_t id, uint8_t seat) { return U32(static_cast<uint32_t>(id)) + U8(seat); }
  // Vehicle 103 docked at station 1 of route 1 (dock point (400, 600)).
  TOzm_Cart& Docked(int32_t id = 103) {
    Cart185(1, U16(static_cast<uint16_t>(id)) + U8(1) + U8(0));
    return *Cart(id);
  }
  int32_t RiddenCart() const { return wb_Role1->FRidingCart; }
};

TEST_F(CartMessages, TheListReadsEachVehicleWithItsPassengers) {
  // Three vehicles with 0, 2 and 1 passengers: 4 + 4 + 10 + 4 + 5 bytes.
  const std::string list = U16(101) + U8(1) + U8(0) + U16(102) + U8(2) + U8(2) + Rec(20001, 1) + Rec(20002, 5) +
                           U16(104) + U8(1) + U8(1) + Rec(20003, 20);
  ASSERT_EQ(list.size(), 27u);
  Cart185(1, list);
  EXPECT_EQ(Carts().FCartCount, 3);
  EXPECT_EQ(Cart(101)->FX, 400);
  EXPECT_TRUE(Cart(101)->FDocked);
  EXPECT_EQ(Cart(102)->FSeats[1], 20001);
  EXPECT_EQ(Cart(102)->FSeats[5], 20002);
  EXPECT_FALSE(Cart(102)->FDocked);
  EXPECT_EQ(Cart(104)->FSeats[20], 20003);
  // Cut one byte short: the vehicles before the cut stay.
  Carts().Clear();
  Cart185(1, list.substr(0, list.size() - 1));
  EXPECT_EQ(Carts().FCartCount, 2);
}

TEST_F(CartMessages, BadPassengerRecordsStopTheMessageWhereTheyStand) {
  struct Case {
    const char* Name;
    std::string Records;
    std::vector<int32_t> Seats;  // seats 1..3 after the message
  };
  const std::vector<Case> cases = {
      {"seat 21", Rec(20001, 1) + Rec(20002, 21) + Rec(20003, 3), {20001, 0, 0}},
      {"seat 0", Rec(20001, 1) + Rec(20002, 0) + Rec(20003, 3), {20001, 0, 0}},
      {"negative id", Rec(20001, 1) + Rec(-5, 2) + Rec(20003, 3), {20001, 0, 0}},
      {"short", Rec(20001, 1) + Rec(20002, 2) + "\x01\x02", {20001, 20002, 0}},
      {"whole", Rec(20001, 1) + Rec(20002, 2) + Rec(20003, 3), {20001, 20002, 20003}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Carts().Clear();
    TOzm_Cart& cart = Docked();
    Cart185(4, U16(103) + U8(0) + c.Records);
    EXPECT_EQ((std::vector<int32_t>{cart.FSeats[1], cart.FSeats[2], cart.FSeats[3]}), c.Seats);
  }
}

TEST_F(CartMessages, ArrivalsDockTheVehicleAndTellThePlayerNearby) {
  // Route 1 at station id 10 (dock point (1200, 600)), the player close by.
  Own().PlaceAt(1150, 650, 4);
  Cart185(2, U16(105) + U8(10));
  ASSERT_NE(Cart(105), nullptr);
  EXPECT_EQ(Cart(105)->FX, 1200);
  EXPECT_EQ(Cart(105)->FCountdown, 30);
  EXPECT_TRUE(Cart(105)->FDocked);
  EXPECT_EQ(Notices(), std::vector<std::string>{"京华上行线的扬州已靠站，请把握时间上下车"});
  // Route 2 at its terminal, station id 1: fresh from its start the run goes on ...
  wb_NoteForm->FMessages.clear();
  Own().PlaceAt(450, 650, 4);
  Cart185(2, U16(207) + U8(1));
  EXPECT_TRUE(Cart(207)->FNotTerminal);
  // ... past its crossings it ends there.
  Cart(207)->FStopIndex = 3;
  Cart185(2, U16(207) + U8(1));
  EXPECT_FALSE(Cart(207)->FNotTerminal);
  EXPECT_EQ(Notices().back(), "京衡下行线的第 7 班车已到终点站");
  // Far from the player: no notice.
  wb_NoteForm->FMessages.clear();
  Own().PlaceAt(1500, 1100, 4);
  Cart185(2, U16(106) + U8(1));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(CartMessages, BoardingSeatsThePlayerAndLeavingClearsTheRideOnly) {
  TOzm_Cart& cart = Docked();
  Carts().FBoardingPending = true;
  Cart185(4, U16(103) + U8(0) + Rec(kOwn, 4));
  EXPECT_EQ(RiddenCart(), 103);
  EXPECT_EQ(cart.FSeats[4], kOwn);
  EXPECT_FALSE(Carts().FBoardingPending);
  EXPECT_EQ(Own().FOnCartId, 103);
  Carts().FInteriorView = true;
  Cart185(5, U16(103) + U32(kOwn));
  EXPECT_EQ(RiddenCart(), 0);
  EXPECT_EQ(cart.FSeats[4], 0);
  EXPECT_EQ(Own().FOnCartId, 0);
  EXPECT_TRUE(Carts().FInteriorView);
}

// A passenger's following child rides with it: it takes the vehicle as its parent
// boards, is seated behind it inside, is drawn with it there (a hidden passenger with
// neither), and at the station stands beside its parent again, riding nothing.
TEST_F(CartMessages, APassengersChildBoardsSitsAndLeavesWithIt) {
  constexpr int32_t kWalker = 20001;
  Twb_Man& walker = OnMap(kWalker, "头", 420, 640);
  TChildMapSpec kid;
  kid.Id = static_cast<uint32_t>(kWalker + TOzm_ChildManager::kChildIdOffset);
  kid.Name = "kid";
  kid.X = 430;
  kid.Y = 650;
  Dispatch(191, U8(82) + U16(1000) + WriteChildMapRecord(kid));
  TOzm_ChildMan* child = SessionSlot(&TWorldState::wb_ChildManager)->FindById(static_cast<int32_t>(kid.Id));
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(walker.FHasChild, 1);
  TOzm_Cart& cart = Docked();
  // Boarding: both take the coach, the child where it stands.
  Cart185(4, U16(103) + U8(0) + Rec(kWalker, 2) + Rec(kOwn, 1));
  EXPECT_EQ(walker.FOnCartId, 103);
  EXPECT_EQ(child->FCart, 103);
  EXPECT_EQ(child->GetX(), 430);
  // The coach under way; a press on it looks inside: the walker at his seat, the
  // child close behind him.
  Cart185(3, U16(103) + U8(1));
  Own().PlaceAt(cart.FX, cart.FY, 4);
  PressCart(cart);
  ASSERT_TRUE(Carts().FInteriorView);
  const double apart = std::hypot(child->GetX() - walker.GetX(), child->GetY() - walker.GetY());
  EXPECT_LE(apart, 60.0) << child->GetX() << "," << child->GetY() << " to " << walker.GetX() << "," << walker.GetY();
  EXPECT_EQ(child->FCart, 103);
  const auto listed = [&](const TMapObject* o) {
    wb_MapView->FDrawCount = 0;
    Carts().AddPassengersToDrawList(0, 0);
    for (int32_t i = 0; i < wb_MapView->FDrawCount; ++i)
      if (wb_MapView->FDrawEntries[static_cast<size_t>(i)].Object == o) return true;
    return false;
  };
  EXPECT_TRUE(listed(&walker));
  EXPECT_TRUE(listed(child));
  walker.FVisible = 0;
  EXPECT_FALSE(listed(&walker));
  EXPECT_FALSE(listed(child)) << "a hidden passenger is passed over with its child";
  walker.FVisible = 1;
  // At the station the walker gets off at the stop's point, the child beside him.
  Cart185(2, U16(103) + U8(1) + Rec(kWalker, 2));
  EXPECT_EQ(walker.FOnCartId, 0);
  EXPECT_EQ(child->FCart, 0);
  EXPECT_LE(std::hypot(child->GetX() - walker.GetX(), child->GetY() - walker.GetY()), 60.0);
}

TEST_F(CartMessages, DepartureEntryAndRemoval) {
  TOzm_Cart& cart = Docked();
  Cart185(3, U16(103) + U8(1));
  EXPECT_EQ(cart.FState, 1);
  EXPECT_FALSE(cart.FDocked);
  EXPECT_TRUE(Carts().FUnderWay);
  wb_NowTime += 200;
  wb_CartManager->Tick();
  EXPECT_GT(cart.FX, 400);  // on its way along the station leg
  // Vehicle 104 enters at the top of the map (stop 1) with the player aboard.
  Cart185(6, U16(104) + U8(2) + Rec(kOwn, 2));
  ASSERT_NE(Cart(104), nullptr);
  EXPECT_EQ(Cart(104)->FX, 800);
  EXPECT_EQ(Cart(104)->FY, 40);
  EXPECT_EQ(RiddenCart(), 104);
  EXPECT_EQ(wb_MapCtrl->FViewX, 400);
  Cart185(7, U16(104));
  EXPECT_EQ(Cart(104), nullptr);
  Cart185(7, U16(999));
  EXPECT_EQ(Carts().FCartCount, 1);
}

TEST_F(CartMessages, TheAnswersToThePlayersRequests) {
  struct Case {
    std::string Payload;
    std::vector<std::string> Notices;
  };
  const std::vector<Case> cases = {
      {U8(8), {"马车空位不足"}}, {U8(9), {"上车失败"}},      {U8(10), {"下车失败"}},
      {U8(11) + U8(1), {"买票成功"}}, {U8(11) + U8(2), {"买票失败"}}, {U8(11) + U8(3), {}},
      {U8(0), {}},
  };
  for (const Case& c : cases) {
    wb_NoteForm->FMessages.clear();
    Carts().FBoardingPending = true;
    Dispatch(185, c.Payload);
    EXPECT_EQ(Notices(), c.Notices) << int(static_cast<uint8_t>(c.Payload[0]));
    EXPECT_EQ(Carts().FBoardingPending, c.Payload[0] != 9);
  }
}

// The own party of Size characters, the player among them, leading or not.
void Party(int32_t Size, bool Leads) {
  Twb_Man& own = *wb_ManManager->FOwnMan;
  Twb_Group* g = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(Leads ? CartMessages::kOwn : 20001, "party");
  g->FCount = 0;
  if (!Leads) g->FMemberIds[static_cast<size_t>(g->FCount++)] = CartMessages::kOwn;
  for (int32_t i = 0; g->FCount < Size - 1; ++i) g->FMemberIds[static_cast<size_t>(g->FCount++)] = 20002 + i;
  own.FGroup = g;
  own.FGroupLead = Leads ? 1 : 0;
}

TEST_F(CartMessages, APressOnAVehicleFollowsTheFirstRuleThatHolds) {
  TLentItemRecords lent(1);
  for (uint16_t item : {38103, 38001, 38002, 47037}) lent.Define(item, 20);
  std::vector<std::string> notBuilt;
  const TNotBuiltSink savedSink = SetNotBuiltSink([&](const std::string& what) { notBuilt.push_back(what); });
  struct Case {
    const char* Name;
    std::function<void(CartMessages&, TOzm_Cart&)> Arrange;
    std::string Notice;   // empty: none
    std::string Opens;    // what the press reaches beyond a notice
  };
  const auto give = [](uint16_t item) { ASSERT_TRUE(wb_Role1->AddBagItem(item, 0, 0, 0)); };
  const auto fill = [](TOzm_Cart& c, int32_t n) { for (int s = 1; s <= n; ++s) c.FSeats[static_cast<size_t>(s)] = 30000 + s; };
  const std::vector<Case> cases = {
      {"halted off a station", [](CartMessages&, TOzm_Cart& c) { c.FDocked = false; }, "还未靠站请稍候", ""},
      {"moving, riding nothing", [](CartMessages&, TOzm_Cart& c) { c.FState = 1, c.FDocked = false; }, "龙马公车，绝对安全", ""},
      {"too far", [](CartMessages& t, TOzm_Cart&) { t.Own().PlaceAt(901, 600, 4); }, "距离太远无法上车", ""},
      {"500 px is near enough", [&](CartMessages& t, TOzm_Cart&) { t.Own().PlaceAt(900, 600, 4), give(38103); }, "", "boarding destination window"},
      {"run ended", [](CartMessages&, TOzm_Cart& c) { c.FNotTerminal = false; }, "此班车已到终点站，请搭下一班", ""},
      {"riding another", [](CartMessages&, TOzm_Cart&) { wb_Role1->FRidingCart = 199; }, "", ""},
      {"riding this one", [](CartMessages&, TOzm_Cart&) { wb_Role1->FRidingCart = 103; }, "", "确定要在此站下车？"},
      {"escorting", [&](CartMessages&, TOzm_Cart&) { give(47037), give(38103); }, "很抱歉，运镖不能搭马车", ""},
      {"full", [&](CartMessages&, TOzm_Cart& c) { fill(c, 20), give(38103); }, "座位已满", ""},
      {"party of 6, 5 seats", [&](CartMessages&, TOzm_Cart& c) { Party(6, true), fill(c, 15), give(38103); }, "座位已满", ""},
      {"party of 6, 6 seats", [&](CartMessages&, TOzm_Cart& c) { Party(6, true), fill(c, 14), give(38103); }, "", "boarding destination window"},
      {"member, halted", [&](CartMessages&, TOzm_Cart&) { Party(3, false); }, "", ""},
      {"pending", [&](CartMessages& t, TOzm_Cart&) { t.Carts().FBoardingPending = true, give(38103); }, "", ""},
      {"no ticket", [](CartMessages&, TOzm_Cart&) {}, "身上无此路线的车票", ""},
      {"another route's ticket", [&](CartMessages&, TOzm_Cart&) { give(38002); }, "身上无此路线的车票", ""},
      {"this route's ticket", [&](CartMessages&, TOzm_Cart&) { give(38001); }, "", "boarding destination window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Carts().Clear();
    Carts().FBoardingPending = false;
    wb_Role1->FRidingCart = 0;
    Own().FGroup = nullptr;
    Own().FGroupLead = 0;
    Own().PlaceAt(450, 650, 4);
    wb_NoteForm->FMessages.clear();
    if (wb_OKCancelForm) wb_OKCancelForm->Prompt.clear();
    notBuilt.clear();
    TOzm_Cart& cart = Docked();
    c.Arrange(*this, cart);
    PressCart(cart);
    EXPECT_EQ(Notices(), c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    const bool goal = SessionSlot(&TCartWindowsState::wb_CartGoal) != nullptr;
    if (goal) {
      EXPECT_EQ(c.Opens, "boarding destination window");
      EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartGoal)->FCartId, 103);
      EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartGoal)->FRoute, 1);
      EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartGoal)->FStationId, 1);
      SessionSlot(&TCartWindowsState::wb_CartGoal)->Close();
    }
    const bool opened = !c.Opens.empty() && (goal || std::find(notBuilt.begin(), notBuilt.end(), c.Opens) != notBuilt.end() ||
                        (wb_OKCancelForm && wb_OKCancelForm->Prompt == c.Opens));
    EXPECT_EQ(opened, !c.Opens.empty());
    for (uint16_t item : {38103, 38001, 38002, 47037}) wb_Role1->RemoveBagItems(item, 0, 99, 0, 0);
    SessionSlot(&TWorldState::wb_GroupManager)->RemoveGroup(kOwn);
    SessionSlot(&TWorldState::wb_GroupManager)->RemoveGroup(20001);
  }
  SetNotBuiltSink(savedSink);
}

TEST_F(CartMessages, APressOnTheOwnMovingVehicleShowsItsInside) {
  TOzm_Cart& cart = Docked(503);
  wb_Role1->FRidingCart = 503;
  cart.FState = 1;
  cart.FDocked = false;
  Own().PlaceAt(cart.FX, cart.FY, 4);
  wb_MapCtrl->FMapWidth = 1920, wb_MapCtrl->FMapHeight = 1440;
  PressCart(cart);
  EXPECT_TRUE(Carts().FInteriorView);
  EXPECT_TRUE(Carts().FUnderWay);
  EXPECT_EQ(wb_MapCtrl->FMapWidth, 1555);
  EXPECT_EQ(wb_MapCtrl->FMapHeight, 1023);
  ASSERT_NE(wb_CartButtons[1], nullptr);
  EXPECT_TRUE(wb_CartButtons[0]->Visible);
  EXPECT_EQ(wb_CartButtons[1]->Caption, "下船");
}

TEST_F(CartMessages, TheFerryViewPutsBackOnlyTheSizesItSaved) {
  wb_MapCtrl->FMapWidth = 1920, wb_MapCtrl->FMapHeight = 1440;
  wb_MapCtrl->FViewMaxX = 1120, wb_MapCtrl->FViewMaxY = 840;
  // Leaving a ferry never looked into changes nothing.
  Carts().SetFerryView(2);
  EXPECT_EQ(wb_MapCtrl->FMapWidth, 1920);
  // Looking inside twice keeps the first sizes; leaving puts them back once.
  Carts().SetFerryView(1);
  Carts().SetFerryView(1);
  EXPECT_EQ(wb_MapCtrl->FMapWidth, 1555);
  EXPECT_EQ(wb_MapCtrl->FViewMaxX, 755);
  EXPECT_EQ(wb_MapCtrl->FViewMaxY, 533);
  Carts().SetFerryView(2);
  EXPECT_EQ(wb_MapCtrl->FMapWidth, 1920);
  EXPECT_EQ(wb_MapCtrl->FMapHeight, 1440);
  EXPECT_EQ(wb_MapCtrl->FViewMaxX, 1120);
  wb_MapCtrl->FMapWidth = 2400;
  Carts().SetFerryView(2);
  EXPECT_EQ(wb_MapCtrl->FMapWidth, 2400);
}

TEST_F(CartMessages, GettingOffSendsTheSeatsAloneAndOfTheWholeParty) {
  TOzm_Cart& cart = Docked();
  wb_Role1->FRidingCart = 103;
  cart.FSeats[3] = kOwn;
  cart.FSeats[7] = 20002;
  cart.FSeats[9] = 30000;
  Carts().SendGetOff(Carts().FindCart(103));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x99\x02" + U16(103) + U8(1) + U8(3)});
  Party(3, true);  // the player, 20002 and 20003
  Carts().SendGetOff(Carts().FindCart(103));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x99\x04" + U16(103) + U8(1) + U32(kOwn) + U8(3) + U32(kOwn) + U8(3) +
                                             U32(20002) + U8(7)});
  Own().FGroup = nullptr;
  SessionSlot(&TWorldState::wb_GroupManager)->RemoveGroup(kOwn);
  // A vehicle under way refuses; docked, the question is asked.
  Carts().FInteriorView = true;
  cart.FState = 1;
  cart.FDocked = false;
  wb_NoteForm->FMessages.clear();
  Carts().OnGetOffButton();
  EXPECT_EQ(Notices(), std::vector<std::string>{"还未靠站请稍候"});
}

TEST_F(CartMessages, TheLabelNamesTheLineTheNextStationThePassengersAndTheDeparture) {
  TOzm_Cart& cart = Docked();
  cart.FSeats[1] = 20001;
  cart.FSeats[6] = 20002;
  cart.FCountdown = 30;
  std::array<std::string, 4> lines = cart.LabelLines();
  EXPECT_EQ(lines[0], "京华上行线  第 3 班");
  EXPECT_EQ(lines[1], "下一站：扬 州 站");
  EXPECT_EQ(lines[2], "车内人数： 2 人");
  EXPECT_EQ(lines[3], "约 30 秒过后出发");
  // At route 1's second station (id 10) the next one is the third.
  cart.FStationId = 10;
  EXPECT_EQ(cart.LabelLines()[1], "下一站：衡 山 站");
  // A station off the route names the route's first.
  cart.FStationId = 99;
  EXPECT_EQ(cart.LabelLines()[1], "下一站：京 城 站");
  // The run has ended: no departure line.
  cart.FNotTerminal = false;
  EXPECT_EQ(cart.LabelLines()[3], "");
  // A ferry's line and people; beyond the route's names the line is empty.
  TOzm_Cart& ferry = Docked(501);
  ferry.FStationId = 10;
  EXPECT_EQ(ferry.LabelLines()[1], "下一站：扬州港");
  EXPECT_EQ(ferry.LabelLines()[2], "船内人数： 0 人");
  ferry.FStationId = 14;  // the third and last: no name after it
  EXPECT_EQ(ferry.LabelLines()[1], "");
}

}  // namespace
