// Server message 185, sub-codes 0 to 11: the server lists, docks, starts, brings in
// and removes the vehicles of the map, seats and lets off passengers, and answers the
// player's own requests.
#include "engine/util/FrameClock.h"
#include "net/PayloadReader.h"
#include "scene/Ozm_CartManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// A passenger record's seat, 1..20; anything else ends the message.
uint8_t SeatOf(TPayloadReader& r) {
  const uint8_t seat = r.U8("the seat");
  // Callers index FSeats, which has 21 entries, with this value and do not check it again.
  if (seat < 1 || seat > 20) r.Fail("the seat", "outside 1..20");
  return seat;
}

// A slot for the id; a full table ends the message.
int32_t SlotFor(TOzm_CartManager& m, TPayloadReader& r, int32_t Id) {
  // AddCart hands back the present slot for a known id, so a repeated report updates the vehicle
  // instead of doubling it.
  const int32_t slot = m.AddCart(Id);
  if (slot < 0) r.Fail("the vehicle", "beyond the hundredth");
  return slot;
}

}  // namespace

void TOzm_CartManager::HandleCartMessage(TPayloadReader& r) {
  switch (r.SubCode()) {
    case 1: return OnCartList(r);
    case 2: return OnCartArrive(r);
    case 3: return OnCartDepart(r);
    case 4: return OnPassengersBoard(r);
    case 5: return OnPassengersLeave(r);
    case 6: return OnCartEnter(r);
    case 7: return OnCartRemove(r);
    case 8: return cart_links::AddMessage("马车空位不足");
    case 9:
      // The failed boarding settles the player's request, so the pending flag must drop along with
      // the notice.
      FBoardingPending = false;
      return cart_links::AddMessage("上车失败");
    case 10: return cart_links::AddMessage("下车失败");
    case 11: {
      // Results other than 1 and 2 pass without a notice.
      const uint8_t result = r.U8("the result");
      if (result == 1) cart_links::AddMessage("买票成功");
      if (result == 2) cart_links::AddMessage("买票失败");
      return;
    }
    default: return;
  }
}

// Takes one record, the id and then the seat. Both are read before the vehicle is checked, so the
// reader stands on the next record even when nothing is seated. PlayerEnters is true only for a
// vehicle coming onto the map; a listed one never moves the player's view.
void TOzm_CartManager::SitPassengerRecord(int32_t Slot, TPayloadReader& r, bool PlayerEnters) {
  TOzm_Cart* c = CartAt(Slot);
  const int32_t id = r.NonNegative32("the passenger");
  const uint8_t seat = SeatOf(r);
  if (!c) return;
  c->FSeats[seat] = id;
  SeatFigure(*c, id, seat);
  if (!PlayerEnters || id != OwnRoleId() || !wb_Role1) return;
  // The player comes onto the map inside a vehicle already on its way.
  ShowRideButtons(false);
  FInteriorView = false;
  wb_Role1->FRidingCart = static_cast<uint16_t>(c->FId);
  if (TMapView* view = wb_MapView) {
    // The same offsets that Move applies on each step, so the view does not jump when the ride
    // continues.
    view->FViewX = c->FX - 400;
    view->FViewY = c->FY - 270;
  }
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->PlaceAt(c->FX, c->FY, own->FDir);
  FUnderWay = true;
}

// The message is a run of vehicles, each with its own passenger block, until the reader ends.
void TOzm_CartManager::OnCartList(TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint16_t id = r.U16("the vehicle");
    const uint8_t code = r.U8("the position");
    const uint8_t count = r.U8("the passenger count");
    // Cuts the block off at five bytes a passenger, so 3 passengers take 15 bytes and the seating
    // loop cannot run into the next vehicle's data.
    TPayloadReader records = r.Sub(static_cast<size_t>(count) * 5, "the passengers");
    const int32_t slot = SlotFor(*this, r, id);
    TOzm_Cart& c = *CartAt(slot);
    c.FStationId = static_cast<uint8_t>(StationIdOfPosition(code, c.FRoute));
    c.FStopIndex = static_cast<uint8_t>(StopIndexOfStation(c.FRoute, code, 0));
    PlaceByPosition(slot, code);
    // Has to follow SlotFor, since AddCart writes the route's own frame interval even for a known
    // vehicle.
    if (CartIsFerry(c.FRoute)) c.FFrameInterval = 120;
    while (!records.AtEnd()) SitPassengerRecord(slot, records, false);
    c.FLegStart = wb_NowTime;
  }
}

// Speaks only when the player's figure is near: from 500 left up to, but not including, 500 right,
// and likewise 400 up and down. For a vehicle at x 1000, a figure at 500 gets the notice and one
// at 1500 does not. FStationId and FNotTerminal choose the text, so they must be set before the
// call.
void TOzm_CartManager::ArrivalNotice(const TOzm_Cart& Cart) const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !wb_SceneState || wb_SceneState->FSceneKind != 0) return;
  const int32_t x = own->GetX(), y = own->GetY();
  if (x < Cart.FX - 500 || x >= Cart.FX + 500 || y < Cart.FY - 400 || y >= Cart.FY + 400) return;
  const bool ferry = CartIsFerry(Cart.FRoute);
  std::string text = CartRouteName(Cart.FRoute);
  if (Cart.FNotTerminal)
    text += "的" + CartStationIdName(Cart.FStationId) + (ferry ? "已靠港，请把握时间上下船" : "已靠站，请把握时间上下车");
  else
    text += "的第 " + std::to_string(Cart.FRun) + (ferry ? " 班船已到终点站" : " 班车已到终点站");
  cart_links::AddMessage(text);
}

// A known vehicle is docked and lets its passengers off through LetPassengersOff. An unknown one
// is first created at the station, and the same records then only clear seats and put the figures
// down.
void TOzm_CartManager::OnCartArrive(TPayloadReader& r) {
  const uint16_t id = r.U16("the vehicle");
  const uint8_t station = r.U8("the station");
  int32_t slot = FindCart(id);
  if (slot >= 0) {
    DockCart(slot, station);
    LetPassengersOff(slot, r);
  } else {
    slot = SlotFor(*this, r, id);
    TOzm_Cart& c = *CartAt(slot);
    c.FStationId = station;
    if (CartIsFerry(c.FRoute)) c.FFrameInterval = 120;
    // A new vehicle has stop index 0, so the first entry of a ring route is accepted here. The odd
    // code turns back into its entry number as code / 2 + 1: 5 gives 3.
    const int32_t code = PositionOfStation(station, c.FRoute, c.FStopIndex);
    c.FStopIndex = static_cast<uint8_t>(StopIndexOfStation(c.FRoute, 0, code / 2 + 1));
    // Stop index 0 means the run has not passed a stop yet, so standing at the terminal station
    // then does not count as its end.
    if (station == CartTerminalStation(c.FRoute) && c.FStopIndex != 0) c.FNotTerminal = false;
    c.FDocked = true;
    const TCartPoint off = GetOffPoint(c);
    PlaceByPosition(slot, code);
    while (!r.AtEnd()) {
      const int32_t passenger = r.NonNegative32("the passenger");
      const uint8_t seat = SeatOf(r);
      // The player's riding state is cleared whether or not a figure for the id is on the map.
      if (passenger == OwnRoleId() && wb_Role1) wb_Role1->FRidingCart = 0;
      c.FSeats[seat] = 0;
      if (Twb_Man* man = ManOfId(passenger)) {
        man->FOnCartId = 0;
        man->PlaceAt(off.X, off.Y, man->FDir);
        CartChildFollows(*man, 0);
      }
    }
  }
  TOzm_Cart& c = *CartAt(slot);
  ArrivalNotice(c);
  // The counter and its tick are set together: StepCountdown takes one off once more than 1000 has
  // passed since the tick, and an old tick would cost a step at once.
  c.FCountdown = 30;
  c.FCountdownTick = wb_NowTime;
  c.FLegStart = wb_NowTime;
}

void TOzm_CartManager::OnCartDepart(TPayloadReader& r) {
  const uint16_t id = r.U16("the vehicle");
  const uint8_t station = r.U8("the station");
  TOzm_Cart* c = CartAt(FindCart(id));
  if (!c) return;
  // Docking left start and target equal and the waypoint at 0, so the next Move finds a
  // zero-length step and AdvanceOnLeg aims at the leg's first point.
  c->FState = 1;
  c->FStationId = station;
  c->FLegStart = wb_NowTime;
  c->FDocked = false;
  FUnderWay = true;
  c->FNote.clear();
}

void TOzm_CartManager::OnPassengersBoard(TPayloadReader& r) {
  const uint16_t id = r.U16("the vehicle");
  r.Skip(1, "the unused byte");
  const int32_t slot = FindCart(id);
  // Passengers for an unknown vehicle are dropped; unlike a list or an arrival, this message
  // creates no slot.
  if (slot >= 0) SeatBoardingPassengers(slot, r);
}

// These records carry ids without seats, hence the search through all 20 seats. Figures stay where
// they stand; only their riding state ends.
void TOzm_CartManager::OnPassengersLeave(TPayloadReader& r) {
  const uint16_t id = r.U16("the vehicle");
  TOzm_Cart* c = CartAt(FindCart(id));
  if (!c) return;
  while (!r.AtEnd()) {
    const int32_t passenger = r.NonNegative32("the leaving passenger");
    if (passenger == OwnRoleId() && wb_Role1) wb_Role1->FRidingCart = 0;
    if (Twb_Man* man = ManOfId(passenger)) {
      man->FOnCartId = 0;
      CartChildRides(*man, 0);
    }
    for (size_t s = 1; s <= 20; ++s)
      if (c->FSeats[s] == passenger) c->FSeats[s] = 0;
  }
}

void TOzm_CartManager::OnCartEnter(TPayloadReader& r) {
  const uint16_t id = r.U16("the vehicle");
  const uint8_t code = r.U8("the position");
  const int32_t slot = SlotFor(*this, r, id);
  TOzm_Cart& c = *CartAt(slot);
  c.FStationId = static_cast<uint8_t>(StationIdOfPosition(code, c.FRoute));
  // Must be set before EnterAlongRoute, which starts its search for this map at that stop.
  c.FStopIndex = static_cast<uint8_t>(StopIndexOfStation(c.FRoute, code, 0));
  c.FDocked = false;
  if (CartIsFerry(c.FRoute)) c.FFrameInterval = 120;
  // Comes before the seating, because a record for the player moves the view and the figure to the
  // vehicle's FX, FY.
  EnterAlongRoute(slot);
  while (!r.AtEnd()) SitPassengerRecord(slot, r, true);
  c.FLegStart = wb_NowTime;
}

void TOzm_CartManager::OnCartRemove(TPayloadReader& r) { RemoveCart(r.U16("the vehicle")); }
