#pragma once
// The ticket office of a carriage station or ferry port: a modal window with three
// drop-down pickers (route, destination, ticket kind), the price and the buy and
// cancel buttons. Buying sends the purchase request; the tickets come back as bag
// items from the server. One office at a time lives in the
// stay's slot wb_CartTicket (scene/CartWindowsState.h).
//
// The station tables of the office (routes on sale, the names beyond a station) are
// shared with the destination window and the timetable.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/PopForm.h"

class Twb_Button;
class TOzm_CartTicket;

// ---- Tables ----
// The route numbers the office of the station sells, in picker order.
std::vector<int32_t> CartRoutesOnSale(int32_t Station);
// The last stop number of the route (10, 10, 12, 12, 3, 3); 0 outside 1..6.
int32_t CartRouteStops(int32_t Route);
// "个人票", "七人团体票".
const std::string& CartTicketKindName(int32_t Row);
// The ticket item of a route: 38000 + route.
constexpr uint16_t CartTicketItem(int32_t Route) { return static_cast<uint16_t>(38000 + Route); }
// A bag ticket's value word.
struct TCartTicketWord {
  int32_t Origin = 0, Kind = 0, Destination = 0;
};
constexpr TCartTicketWord ReadCartTicketWord(uint16_t Value) {
  return {(Value >> 3) & 0x1F, (Value >> 8) & 0x07, (Value >> 11) & 0x1F};
}
constexpr uint16_t CartTicketWord(int32_t Origin, int32_t Kind, int32_t Destination) {
  return static_cast<uint16_t>(((Origin & 0x1F) << 3) | ((Kind & 0x07) << 8) | ((Destination & 0x1F) << 11));
}

// A button of a cart window: its picture and its place in the window.
Twb_Button* MakeCartButton(Twb_GrBasic* Parent, const char* Picture, int32_t X, int32_t Y, int32_t W, int32_t H);

// ---- The scrolling list of the office and the destination window ----
// A pop-up list whose page buttons, thumb and track are the cart windows' pictures
// ("cwugon21".."cwugon24"); its rows are a string list the owner keeps.
class TOzm_CartListPop : public TOzm_PopForm {
 public:
  TOzm_CartListPop(const std::vector<std::string>* Rows, int32_t TextX, int32_t ClickLeft);
  void CreateScroller() override;
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // Called with the chosen row after a click on a row.
  std::function<void(int32_t)> OnChoose;

 private:
  const std::vector<std::string>* FRows;
  int32_t FTextX, FClickLeft;
  int32_t FTrackPicture = -1;
};

// ---- The office's fixed pickers ----
// A pop-up of a few rows drawn on "Ctg002"; a click on a row holding a text chooses it.
class TOzm_CartTicketPick : public Twb_PopForm {
 public:
  TOzm_CartTicketPick(int32_t X, int32_t TextX, int32_t ClickLeft);
  std::vector<std::string> Rows;
  int32_t Chosen = -1;
  std::function<void()> OnChoose;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // The row under (x, y) holding a text, or -1.
  int32_t RowAt(int32_t x, int32_t y) const;

 private:
  int32_t FTextX, FClickLeft;
};

// Routes.
class TOzm_CartTicketPop1 : public TOzm_CartTicketPick {
 public:
  TOzm_CartTicketPop1() : TOzm_CartTicketPick(109, 8, 8) {}
};
// Destinations.
class TOzm_CartTicketPop2 : public TOzm_CartListPop {
 public:
  explicit TOzm_CartTicketPop2(const std::vector<std::string>* Rows);
};
// Ticket kinds.
class TOzm_CartTicketPop3 : public TOzm_CartTicketPick {
 public:
  TOzm_CartTicketPop3() : TOzm_CartTicketPick(540, 15, 20) {}
};

class TOzm_CartTicket : public Twb_Form {
 public:
  TOzm_CartTicket();
  ~TOzm_CartTicket() override;

  void Open(int32_t Station);
  // After the route picker's row changed.
  void ChooseRoute(int32_t Station);
  // After a destination or kind choice.
  void UpdatePrice();
  void Buy();
  // Cancel, and the end of every buy attempt; once.
  void Close();
  void ShowRoutePicker();
  void ShowDestinationPicker();
  void ShowKindPicker();

  // The route of the route row at this station: 0 when the row is none.
  int32_t RouteOfRow(int32_t Row) const;
  // The request after 0x99 for the current choice; empty when a choice is missing or
  // the station has no position on the route.
  std::string PurchaseRequest() const;

  void Paint() override;

  uint8_t FStationId = 0;
  std::string FStationName;
  int32_t FNameOffset = 0;
  std::vector<std::string> FDestinations;
  int32_t FPrice = 0;
  // The chosen route row 0..3 at carriage stations; the station id 14..16 at ports.
  uint8_t FListKind = 0;
  // The route row whose destinations are listed; -1 before the first accepted choice.
  int32_t FListedRow = -1;
  TOzm_CartTicketPop1* FRoutePop = nullptr;
  TOzm_CartTicketPop2* FDestinationPop = nullptr;
  TOzm_CartTicketPop3* FKindPop = nullptr;
  Twb_Button* FBuyButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_Button* FDropButtons[3] = {};

 private:
  bool FClosed = false;
};

// The open office, or null.
// The event effect's opener: creates the office unless one is open.
void OpenCartTicket(int32_t Station);
