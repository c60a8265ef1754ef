// What the player does with a vehicle: the press on it with its refusals, the seat
// and ticket checks, the inside view while riding, getting off, and the seats of the
// passengers who board or leave.
#include <cmath>

#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "net/requests/CartsRequests.h"
#include "scene/B_WeatherManager.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartData.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SC_SceneHandle.h"
#include "ui/CartButton.h"
#include "ui/OKCancelForm.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/WorldState.h"

namespace {

// The own party in its order, leader first; empty outside a party.
std::vector<int32_t> PartyIds() {
  std::vector<int32_t> ids;
  const Twb_Man* own = OwnMan();
  if (!own || !own->FGroup) return ids;
  const Twb_Group& g = *own->FGroup;
  ids.push_back(g.FId);
  // The count is also capped by kMemberLimit, so a count larger than the array cannot read past
  // FMemberIds.
  for (int32_t i = 0; i < g.FCount && i < Twb_Group::kMemberLimit; ++i) {
    const int32_t id = g.FMemberIds[static_cast<size_t>(i)];
    // The leader went in first, so his own entry is skipped; a second copy would raise the party
    // size in HasRoomFor and repeat his seat in GetOffRequest.
    if (id != g.FId) ids.push_back(id);
  }
  return ids;
}

void CartNotice(const char* Text) { cart_links::AddMessage(Text); }

// The form answers later, so the manager is looked up again here, and the answer is dropped if it
// is gone.
void AnswerGetOff(bool Ok, int32_t) {
  if (wb_CartManager) wb_CartManager->OnGetOffConfirmed(Ok);
}

// Takes a route, not a vehicle id: Click passes the id divided by 100, so vehicle 302 asks for
// route 3.
void AskGetOffQuestion(int32_t Route) {
  const char* text = CartIsFerry(Route) ? "确定要在此站下船？" : "确定要在此站下车？";
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(0, text, AnswerGetOff);
  else NotBuilt("ui", "get-off question");
}

}  // namespace

void ShowRideButtons(bool Shown) {
  for (TOzm_CartButton* b : wb_CartButtons)
    if (b) b->SetVisible(Shown);
}

void SetGetOffCaption(const std::string& Caption) {
  if (wb_CartButtons[1]) wb_CartButtons[1]->SetCaption(Caption);
}

void ApplyCartWeather(int32_t MapNo) {
  UpdateMapWeather(static_cast<uint16_t>(MapNo));
  if (wb_Weather) wb_Weather->FMapHasWeather = MapHasWeather(static_cast<uint16_t>(MapNo));
}

// Seats are numbered 1 to 20 and hold the passenger's id, with 0 for a free one; element 0 is left
// out of the count.
int32_t TOzm_Cart::OccupiedSeats() const {
  int32_t n = 0;
  for (size_t s = 1; s <= 20; ++s) n += FSeats[s] != 0 ? 1 : 0;
  return n;
}

// The whole party has to fit at once. With 16 seats taken 4 are free: a player alone may board, a
// party of five may not.
bool TOzm_Cart::HasRoomFor() const {
  const int32_t taken = OccupiedSeats();
  if (taken >= 20) return false;
  const std::vector<int32_t> party = PartyIds();
  return party.empty() || 20 - taken >= static_cast<int32_t>(party.size());
}

// The refusals run in order and the first match ends the press. What gets past them is either a
// docked vehicle, to board or to leave, or the moving vehicle the player sits in, which opens the
// inside view.
void TOzm_Cart::Click() {
  TOzm_CartManager* m = wb_CartManager;
  const Twb_Man* own = OwnMan();
  if (!m || !wb_Role1) return;
  const int32_t riding = wb_Role1->FRidingCart;
  if (cart_links::CasinoOpen()) return CartNotice("请先离开娱乐场");
  if (FState == 0 && !FDocked) return CartNotice("还未靠站请稍候");
  if (riding == 0 && FState == 1) return CartNotice("龙马公车，绝对安全");
  if (own) {
    // The limit itself still passes: 300 across and 400 down is exactly 500. Without an own figure
    // the distance is not tested.
    const double dx = own->GetX() - FX, dy = own->GetY() - FY;
    if (std::sqrt(dx * dx + dy * dy) > 500) return CartNotice("距离太远无法上车");
  }
  if (FState == 0 && FDocked) {
    if (!FNotTerminal) return CartNotice(CartIsFerry(FRoute) ? "此艘船已到终点站，请搭下一班" : "此班车已到终点站，请搭下一班");
    // A rider gets the question from his own vehicle; pressing another docked one does nothing.
    if (riding != 0) {
      if (riding == FId) AskGetOffQuestion(riding / 100);
      return;
    }
    if (wb_Role1->IsEscorting() || m->PartyEscorting()) return CartNotice("很抱歉，运镖不能搭马车");
    if (own && own->FHorse) return CartNotice("带马不能上马车");
    if (!HasRoomFor()) return CartNotice("座位已满");
    // While this flag stands, further presses are dropped; SeatBoardingPassengers clears it when
    // the player's own seat arrives.
    if (m->FBoardingPending) return;
    // An item from 38101 to 38104 is accepted whatever the route. Failing that, the item must
    // match the route, such as 38003 for route 3.
    bool ticket = false;
    for (int32_t item : {38101, 38102, 38103, 38104}) ticket = ticket || wb_Role1->CountBagItem(static_cast<uint16_t>(item)) > 0;
    if (!ticket && FRoute >= 1 && FRoute <= 6) ticket = wb_Role1->CountBagItem(static_cast<uint16_t>(38000 + FRoute)) > 0;
    if (!ticket) return CartNotice("身上无此路线的车票");
    // The press itself seats nobody; the seat is filled later in SeatBoardingPassengers.
    cart_links::OpenDestination(FId, FRoute, FStationId);
    return;
  }
  if (riding != FId || FState != 1 || FDocked) return;
  m->FUnderWay = true;
  m->FInteriorView = true;
  // Seating comes before SetFerryView, which centres the view on the player's position and would
  // otherwise take the one from outside.
  m->SeatPassengersInside();
  if (CartIsFerry(FRoute)) {
    m->SetFerryView(1);
    SetGetOffCaption("下船");
  } else {
    SetGetOffCaption("下车");
  }
  ShowRideButtons(true);
  ApplyCartWeather(7);
}

// Click does not test who leads the party, so a press has to come through here for that rule to
// hold.
void PressCart(TOzm_Cart& Cart) {
  // A party follows its leader: a member alone may only look inside the moving vehicle.
  const Twb_Man* own = OwnMan();
  if (own && own->FGroup && own->FGroupLead == 0 && Cart.FState != 1) return;
  Cart.Click();
}

// Members whose figure is not found are passed over. Outside a party the result is false, so Click
// tests the player's own escort separately.
bool TOzm_CartManager::PartyEscorting() const {
  for (int32_t id : PartyIds())
    if (const Twb_Man* man = ManOfId(id); man && man->FCart) return true;
  return false;
}

void TOzm_CartManager::AskGetOff() {
  const TOzm_Cart* c = OwnCart();
  if (!c) return;
  if (c->FState != 0 || !c->FDocked) return CartNotice("还未靠站请稍候");
  AskGetOffQuestion(c->FRoute);
}

void TOzm_CartManager::OnGetOffConfirmed(bool Yes) {
  if (!Yes) return;
  const TOzm_Cart* c = OwnCart();
  if (!c) return;
  // The request goes out first, built from the seats still held in FSeats; LetPassengersOff clears
  // them when the server's message comes.
  SendGetOff(FindCart(c->FId));
  ShowRideButtons(false);
  FInteriorView = false;
  CenterOnOwnCart();
  if (c->FState == 1 && cart_links::ShipMenuOpen()) cart_links::CloseShipMenu();
}

// Alone, the message is 02, the vehicle id in two bytes, the station and the seat: vehicle 302,
// station 5, seat 4 gives 02 2E 01 05 04. A party sends 04, vehicle and station, the own id and
// seat, then an id and seat for each member aboard. An unknown slot gives an empty string, which
// SendGetOff does not send.
std::string TOzm_CartManager::GetOffRequest(int32_t Slot) const {
  const TOzm_Cart* c = CartAt(Slot);
  if (!c) return std::string();
  const int32_t own = OwnRoleId();
  // 21 lies outside the seats and means not found; the loop runs on while it stands and so stops
  // at the first match.
  uint8_t seat = 21;
  for (uint8_t s = 1; s <= 20 && seat == 21; ++s)
    if (c->FSeats[s] == own) seat = s;
  const std::vector<int32_t> party = PartyIds();
  std::string out(1, static_cast<char>(party.empty() ? 0x02 : 0x04));
  PutLE(out, static_cast<uint32_t>(c->FId), 2);
  PutLE(out, c->FStationId, 1);
  if (party.empty()) {
    PutLE(out, seat, 1);
    return out;
  }
  PutLE(out, static_cast<uint32_t>(own), 4);
  PutLE(out, seat, 1);
  // Members without a seat add nothing. Id 0 must be skipped because free seats also hold 0 and
  // would all match.
  for (int32_t id : party)
    for (uint32_t s = 1; s <= 20; ++s)
      if (id != 0 && c->FSeats[s] == id) {
        PutLE(out, static_cast<uint32_t>(id), 4);
        PutLE(out, s, 1);
      }
  return out;
}

void TOzm_CartManager::SendGetOff(int32_t Slot) {
  const std::string request = GetOffRequest(Slot);
  if (!request.empty() && wb_MsgSender) SendCartMsg(*wb_MsgSender, request);
}

// Called after the parent has been placed; Cart 0 takes the child off again. The parent is passed
// by list index here, but by id in CartChildRides.
void CartChildFollows(const Twb_Man& Man, int32_t Cart) {
  if (TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager); children && wb_ManManager)
    children->RideCartWithParent(wb_ManManager->IndexOfId(Man.FId), Cart);
}

void CartChildRides(const Twb_Man& Man, int32_t Cart) {
  if (TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager)) children->SetChildCart(Man.FId, Cart);
}

void TOzm_CartManager::SeatPassengersInside() {
  const TOzm_Cart* c = OwnCart();
  if (!c) return;
  for (int32_t s = 1; s <= 20; ++s) {
    Twb_Man* man = c->FSeats[static_cast<size_t>(s)] != 0 ? ManOfId(c->FSeats[static_cast<size_t>(s)]) : nullptr;
    if (!man) continue;
    const TCartPoint at = CartSeatPosition(c->FRoute, s);
    man->PlaceAt(at.X, at.Y, man->FDir);
    CartChildFollows(*man, c->FId);
  }
}

void TOzm_CartManager::CenterOnOwnCart() {
  const TOzm_Cart* c = OwnCart();
  if (!c) return;
  if (TMapView* view = wb_MapView) {
    // The view's corner goes 400 left of and 270 above the vehicle: for one at 1000, 800 it is
    // 600, 530.
    view->FViewX = c->FX - 400;
    view->FViewY = c->FY - 270;
  }
  if (Twb_Man* own = OwnMan()) own->PlaceAt(c->FX, c->FY, own->FDir);
}

// Mode 1 swaps in the measures of the inside map and mode 2 puts the saved ones back. Other modes
// change nothing.
void TOzm_CartManager::SetFerryView(int32_t Mode) {
  Twb_MapCtrl* view = wb_MapCtrl;
  if (!view) return;
  if (Mode == 1) {
    // Only the sizes of the map outside are kept: a second look inside keeps them.
    if (FSavedMapWidth == 0 && FSavedMapHeight == 0) {
      FSavedMapWidth = view->FMapWidth;
      FSavedMapHeight = view->FMapHeight;
      FSavedScrollLimitX = view->FViewMaxX;
      FSavedScrollLimitY = view->FViewMaxY;
    }
    view->FMapWidth = 1555;
    view->FMapHeight = 1023;
    view->FViewMaxX = 755;
    view->FViewMaxY = 533;
    if (const Twb_Man* own = OwnMan()) {
      view->SetFollowPoint(own->GetX(), own->GetY());
      // 400 and 245 are half of 800 and 490, the gaps between the map sizes and scroll limits set
      // above, so the player sits in the middle.
      view->FViewX = own->GetX() - 400;
      view->FViewY = own->GetY() - 245;
    }
  } else if (Mode == 2 && FSavedMapWidth != 0 && FSavedMapHeight != 0) {
    view->FMapWidth = FSavedMapWidth;
    view->FMapHeight = FSavedMapHeight;
    view->FViewMaxX = FSavedScrollLimitX;
    view->FViewMaxY = FSavedScrollLimitY;
    // Zero means nothing is saved: a second mode 2 then does nothing, and the next mode 1 saves
    // afresh.
    FSavedMapWidth = FSavedMapHeight = FSavedScrollLimitX = FSavedScrollLimitY = 0;
  }
}

void TOzm_CartManager::LeaveInsideView() {
  if (!FInteriorView) return;
  FInteriorView = false;
  CenterOnOwnCart();
  // Ferries run on routes 5 and 6, so their ids lie above 500. This reads FRidingCart, which must
  // not be cleared before.
  if (wb_Role1 && wb_Role1->FRidingCart > 500) SetFerryView(2);
  ShowRideButtons(false);
  // Replaces the weather of map 7 that Click applied for the ride.
  if (const Twb_Man* own = OwnMan()) ApplyCartWeather(own->GetMapNo());
}

void TOzm_CartManager::OnGetOffButton() {
  if (OwnCart() && FInteriorView) AskGetOff();
}

// ---- Passengers of server messages 185/4 and 185/2 ----

void TOzm_CartManager::SeatBoardingPassengers(int32_t Slot, TPayloadReader& r) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c) return;
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("the passenger");
    const uint8_t seat = r.U8("the seat");
    // The range test stands ahead of the write to FSeats below, which uses the seat as its index.
    if (seat < 1 || seat > 20) r.Fail("the seat", "outside 1..20");
    if (id == OwnRoleId() && wb_Role1) {
      wb_Role1->FRidingCart = static_cast<uint16_t>(c->FId);
      // The ferry test comes first because routes 5 and 6 would also satisfy the test for 3 and
      // above.
      const char* scene = CartIsFerry(c->FRoute) ? "109" : c->FRoute >= 3 ? "61" : "0007";
      if (TSC_SceneHandle* h = wb_SceneHandle) h->LoadScene(scene);
      else NotBuilt("scene", "vehicle interior scene");
      if (CartIsFerry(c->FRoute) && !cart_links::ShipMenuOpen()) cart_links::OpenShipMenu();
      FBoardingPending = false;
    }
    if (Twb_Man* man = ManOfId(id)) {
      man->FOnCartId = c->FId;
      CartChildRides(*man, c->FId);
    }
    // Recorded even when the passenger's figure was not found, so OccupiedSeats still counts the
    // seat.
    c->FSeats[seat] = id;
  }
}

// Each station has two points, and the route decides which one applies. An unknown station yields
// a default point.
TCartPoint TOzm_CartManager::GetOffPoint(const TOzm_Cart& Cart) const {
  const int32_t index = StationIndexOf(Cart.FStationId);
  if (index < 0) return {};
  const TCartStation& st = CartTables().Stations[static_cast<size_t>(index)];
  return Cart.FRoute == 1 || Cart.FRoute == 4 || Cart.FRoute == 5 ? st.OffA : st.OffB;
}

// Reads the same pairs of id and seat as boarding. The point is worked out once, so all who leave
// are put on the same spot.
void TOzm_CartManager::LetPassengersOff(int32_t Slot, TPayloadReader& r) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c) return;
  const TCartPoint off = GetOffPoint(*c);
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("the passenger");
    const uint8_t seat = r.U8("the seat");
    if (seat < 1 || seat > 20) r.Fail("the seat", "outside 1..20");
    if (id == OwnRoleId() && wb_Role1) {
      if (CartIsFerry(c->FRoute)) {
        SetFerryView(2);
        const Twb_Man* own = OwnMan();
        if (TMapView* view = wb_MapView; view && own) {
          view->FViewX = own->GetX() - 400;
          view->FViewY = own->GetY() - 300;
        }
      }
      wb_Role1->FRidingCart = 0;
      ShowRideButtons(false);
      FInteriorView = false;
      if (cart_links::ShipMenuOpen()) cart_links::CloseShipMenu();
    }
    if (Twb_Man* man = ManOfId(id)) {
      man->FOnCartId = 0;
      man->PlaceAt(off.X, off.Y, man->FDir);
      CartChildFollows(*man, 0);
    }
    // The seat is freed by its number alone, without comparing the id recorded in it.
    c->FSeats[seat] = 0;
  }
}

// Places one figure without writing FSeats, so the seat table has to be kept by the caller.
void TOzm_CartManager::SeatFigure(const TOzm_Cart& Cart, int32_t Id, int32_t Seat) const {
  Twb_Man* man = ManOfId(Id);
  if (!man) return;
  man->FOnCartId = Cart.FId;
  const TCartPoint at = CartSeatPosition(Cart.FRoute, Seat);
  man->PlaceAt(at.X, at.Y, man->FDir);
  CartChildFollows(*man, Cart.FId);
}
