#pragma once
// The scheduled carriages and ferries of the current map: the manager holds up to 100
// vehicles that the server names, moves them along their leg paths between the
// server's reports, places them by station, route entry or timetable, draws them with
// their hover label, and carries the player's boarding, ride and leaving. Created and
// freed with the game stage's world; the station, route and path tables it loads stay
// for the whole run (scene/Ozm_CartData.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "scene/Ozm_CartData.h"
#include "scene/Ozm_CartLinks.h"
#include "world/MapObject.h"

class TPayloadReader;
class TOzm_CartManager;
class Twb_Man;

class TOzm_Cart final : public TMapObject {
 public:
  TMapObjectKind MapKind() const override { return TMapObjectKind::Cart; }

  // ---- Movement ----
  void Move();
  bool AdvanceOnLeg();
  bool FollowPath(const TCartPath& Path);
  void SetNextWaypoint(TCartPoint Point);
  bool ArriveAtLegEnd(int32_t Point);
  // False when the current leg is the last of the route (or not on it).
  bool NextLeg();
  static uint8_t DirectionTo(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);
  // One step of the departure countdown of a halted, docked vehicle.
  void StepCountdown();

  // ---- Drawing and the player's press ----
  void Draw(int32_t ViewX, int32_t ViewY);
  void Paint(int32_t ViewX, int32_t ViewY);
  void DrawHoverLabel();
  // The label's lines (empty lines stay, the countdown line only while it shows).
  std::array<std::string, 4> LabelLines() const;
  void Click();
  bool HasRoomFor() const;
  int32_t OccupiedSeats() const;

  uint32_t FCountdownTick = 0;
  int32_t FCountdown = 0;
  std::string FNote;
  int32_t FId = 0;
  uint8_t FRun = 0;
  uint8_t FRoute = 0;
  int32_t FSprite = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FSpeed = 0;
  uint32_t FLegStart = 0;
  uint32_t FFrameTime = 0;
  int32_t FStartX = 0, FStartY = 0;
  uint8_t FState = 0;  // 0 halted, 1 moving
  uint8_t FDirection = 3;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  uint16_t FFrameInterval = 30;
  uint8_t FLegFrom = 0, FLegTo = 0;
  int8_t FWaypoint = 0;
  uint8_t FStationId = 0;
  uint8_t FStopIndex = 0;
  bool FDocked = true;
  bool FNotTerminal = true;
  std::array<int32_t, 21> FSeats{};  // seats 1..20; 0 empty

 private:
  bool RiddenByPlayer() const;
};


// The HUD's two ride buttons shown or hidden; the get-off button's caption.
void ShowRideButtons(bool Shown);
void SetGetOffCaption(const std::string& Caption);
// The player's press on a vehicle: a party member who does not lead gets nothing
// from a halted one; otherwise the vehicle's Click.
void PressCart(TOzm_Cart& Cart);
// The weather of the map again, its outdoor flag included.
void ApplyCartWeather(int32_t MapNo);

class TOzm_CartManager {
 public:
  static constexpr int32_t kSlots = 100;

  TOzm_CartManager();
  ~TOzm_CartManager();
  TOzm_CartManager(const TOzm_CartManager&) = delete;
  TOzm_CartManager& operator=(const TOzm_CartManager&) = delete;

  // ---- Records and lookups ----
  int32_t FindCart(int32_t Id) const;
  TOzm_Cart* CartAt(int32_t Index) const;
  int32_t PassengerAt(int32_t Index, int32_t Seat) const;
  int32_t StationIndexOf(int32_t StationId) const;
  int32_t StationIdOfPosition(int32_t Code, int32_t Route) const;
  int32_t PositionOfStation(int32_t StationId, int32_t Route, int32_t StopIndex) const;
  int32_t StopIndexOfStation(int32_t Route, int32_t Code, int32_t StationNo) const;
  // -1 when all 100 slots hold a vehicle.
  int32_t AddCart(int32_t Id);
  void RemoveCart(int32_t Id);
  void Clear();
  std::string GetFellowPassengers() const;
  TOzm_Cart* OwnCart() const;

  // ---- Movement ----
  void Tick();

  // ---- Placement ----
  bool PlaceByPosition(int32_t Slot, int32_t Code);
  bool PlaceAtStation(int32_t Slot, int32_t StationIndex, int32_t N);
  bool DockCart(int32_t Slot, int32_t StationId);
  bool EnterAlongRoute(int32_t Slot);
  bool SetEntryLeg(int32_t Slot, int32_t N);
  bool PlaceByTimetable(int32_t Route, int32_t Slot, int32_t Code);
  bool PlaceOnLeg(int32_t Slot, int32_t Code, double Distance);
  int32_t PointAtDistanceFromEnd(const TCartPath& Path, double Distance);
  void PlaceAtPathPoint(int32_t Slot, const TCartPath& Path, int32_t Point, TCartLeg Leg);
  // The leg of the current map for a timetable row; false without a row or leg.
  bool TimetableLeg(int32_t Route, int32_t Code, int32_t MapNo, TCartLeg& Leg) const;

  // ---- Drawing ----
  void AddToDrawList(int32_t ViewX, int32_t ViewY);
  // The figures seated in the player's vehicle, for the view of its inside.
  void AddPassengersToDrawList(int32_t OriginX, int32_t OriginY) const;

  // ---- Riding ----
  bool PartyEscorting() const;
  void AskGetOff();
  void OnGetOffConfirmed(bool Yes);
  void SendGetOff(int32_t Slot);
  // The get-off request's bytes (after 0x99).
  std::string GetOffRequest(int32_t Slot) const;
  void SeatPassengersInside();
  void CenterOnOwnCart();
  void SetFerryView(int32_t Mode);
  // The switch button: back outside.
  void LeaveInsideView();
  // The get-off button.
  void OnGetOffButton();

  // ---- Server message 185/0-11 (the reader stands on the sub-code) ----
  void HandleCartMessage(TPayloadReader& r);
  void OnCartList(TPayloadReader& r);
  void OnCartArrive(TPayloadReader& r);
  void OnCartDepart(TPayloadReader& r);
  void OnPassengersBoard(TPayloadReader& r);
  void OnPassengersLeave(TPayloadReader& r);
  void OnCartEnter(TPayloadReader& r);
  void OnCartRemove(TPayloadReader& r);
  void SeatBoardingPassengers(int32_t Slot, TPayloadReader& r);
  void LetPassengersOff(int32_t Slot, TPayloadReader& r);

  int32_t FCartCount = 0;
  float FWalkLength = 0;
  std::array<std::unique_ptr<TOzm_Cart>, kSlots> FCarts;
  int32_t FSavedMapWidth = 0, FSavedMapHeight = 0;
  int32_t FSavedScrollLimitX = 0, FSavedScrollLimitY = 0;
  int32_t FHighCount = 0;
  bool FInteriorView = false;
  bool FUnderWay = false;
  int32_t FOwnCartX = 0, FOwnCartY = 0;
  bool FBoardingPending = false;

 private:
  void ArrivalNotice(const TOzm_Cart& Cart) const;
  TCartPoint GetOffPoint(const TOzm_Cart& Cart) const;
  void SeatFigure(const TOzm_Cart& Cart, int32_t Id, int32_t Seat) const;
  void SitPassengerRecord(int32_t Slot, TPayloadReader& r, bool PlayerEnters);
};

// Present from the world's creation to its release.
inline TOzm_CartManager* wb_CartManager = nullptr;

// A passenger's following child comes along: put beside it, riding the vehicle Cart
// (0: no longer riding); or only takes the vehicle where it stands.
void CartChildFollows(const Twb_Man& Man, int32_t Cart);
void CartChildRides(const Twb_Man& Man, int32_t Cart);
