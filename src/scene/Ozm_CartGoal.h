#pragma once
// The boarding destination window: opened by a press on a docked vehicle while the
// player holds a ticket for it, it lists the stops ahead on the route; OK picks the
// bag ticket (or pass) that pays for the trip, alone or for the party, and sends the
// boarding request. One window at a time lives in the
// stay's slot wb_CartGoal (scene/CartWindowsState.h).
#include <cstdint>
#include <string>
#include <vector>

#include "scene/Ozm_CartTicket.h"
#include "ui/Form.h"

class Twb_Button;
struct TRoleBagSection;

// The ticket that pays for a trip.
struct TCartTicketChoice {
  uint16_t Item = 0, Value = 0;
  uint8_t Tag = 0;
  // The destination sent after a pass; 0 for a route ticket.
  uint8_t PassDestination = 0;
};

// The party as the ticket rules see it: whether the own character has a party record
// and how many travel (1 unless its party flag is set).
struct TCartTravellers {
  bool HasParty = false;
  int32_t Count = 1;
};

// (Destination - Origin) x 2000 x Kind for kinds 1..7; 1,000,000 for any other kind.
int32_t CartTicketCost(int32_t Origin, int32_t Destination, int32_t Kind);
// The cheapest route ticket of the bag section that covers Position..Destination for
// the travellers (the earlier entry on a tie); without one the last of the passes
// 38101..38105 that the bag holds. False when nothing fits.
bool ChooseCartTicket(const TRoleBagSection& Bag, int32_t Route, int32_t Position, int32_t Destination,
                      const TCartTravellers& Who, TCartTicketChoice& Out);

class TOzm_CartGoalPop : public TOzm_CartListPop {
 public:
  explicit TOzm_CartGoalPop(const std::vector<std::string>* Rows);
};

class TOzm_CartGoal : public Twb_Form {
 public:
  TOzm_CartGoal();
  ~TOzm_CartGoal() override;

  void Open(int32_t CartId, int32_t Route, int32_t Station);
  void OkClick();
  void CancelClick() { Close(); }
  void ShowPicker();
  bool FindTicket(int32_t Destination, int32_t PartySize);
  static int32_t TicketCost(int32_t Origin, int32_t Destination, int32_t Kind) {
    return CartTicketCost(Origin, Destination, Kind);
  }
  // The boarding request after 0x99 for the stored ticket: kind 1 alone, kind 3 with
  // the own id and the member ids.
  std::string BoardingRequest(int32_t PartySize, int32_t OwnId, const std::vector<int32_t>& Members) const;
  void Close();

  void Paint() override;

  int32_t FCartId = 0;
  uint8_t FRoute = 0, FStationId = 0, FPosition = 0;
  std::string FStartName;
  std::vector<std::string> FDestinations;
  std::vector<int32_t> FPositions;
  TCartTicketChoice FTicket;
  TOzm_CartGoalPop* FPicker = nullptr;
  int32_t FBoxPicture = -1;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_Button* FDropButton = nullptr;

 private:
  bool FClosed = false;
};

// The open window, or null.
// The vehicle press's opener: creates the window unless one is open.
void OpenCartGoal(int32_t CartId, int32_t Route, int32_t Station);

class TGameModule;
// The cart windows, made by the game session when they are asked for.
void RegisterCartWindows(TGameModule& m);
