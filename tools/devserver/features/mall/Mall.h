#pragma once
// The mall on the local server: the account's points (the top-up window's balance and
// the point mall's game points), the top-up's cards, the point exchange's list and the
// point mall's catalogue and basket, the slot machines and the play assistant.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevMall final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The account's points into the role's balance.
  void SetPointsRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // The top-up's refresh (C1 05) and card requests (C1 08, 78; TopUp.cpp); true when
  // the request was the top-up's. The first prepaid card of the session is answered
  // "too fast".
  bool OnTopUpRequest(const std::string& message);
  // The point exchange's and the mall's list requests (C1 06 01 and 02,
  // PointMall.cpp): the scenario's prizes answer the first with 93/9/1, the demo's
  // mall catalogue the second with 93/9/2.
  void OnListRequest(const std::string& message);
  // The point mall's basket bought (9F 33): paid from the account's points (four
  // fifths of the price after the coupon's use), answered with the goods (36), the
  // result (50/95: 1 bought, 2 too few points) and the points left (50/111).
  bool OnMallPurchase(const std::string& message);
  // A prize of the point exchange (31 C5, line and count): the goods of that line of
  // the scenario's prizes (36), paid from the amusement coins, which follow (172/50);
  // a count the coins do not cover is refused. True when the request was it.
  bool OnExchangeRequest(const std::string& message);
  // The account's amusement coins after the entry (172/50).
  void SendPlayCoins(const TScenarioAccount& a);
  // The mall opened (31 77): the game points (50/111); true when the request was it.
  bool OnMallOpened(const std::string& message);
  // The use of the mall's coupon: the next basket costs four fifths.
  void NoteMallCoupon(uint16_t item);
  // The slot machines (Slots.cpp): the ring machine's choice (31 3F) opens it (50/96)
  // and its spin (31 40) draws the first chosen prize (50/97); a double-up bet (31 41
  // with a side) is won (50/98); the event machine's ticket (DemoSlotTicket) is
  // answered with a line prize, then a mixed one (190/16); an item-defined machine's
  // start (A2 32) with the line prize as the contest values' kind 58 (169/151). A slot
  // player carries two tickets.
  bool OnSlotRequest(const std::string& message);
  void SendSlotTicketPrize(uint16_t item);
  void SetSlotRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // The lucky slot player has more than the lucky machine's 88,887 in money, and the
  // server keeps it; his start (31 B7) is paid with DemoSlotLuckyLinePrize (190/16).
  void SetLuckySlotMoney(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // The slot player has been on line long enough for the prize chooser (137/1).
  void SendSlotOnlineTime(const TScenarioAccount& a);
  // The play assistant's move (C1 03 02) and craft (C1 03 03) requests.
  void OnAssistantRequest(const std::string& message);

 private:
  void SendGamePoints();
  void SendPlayCoinsNow();
  void SendRoleData();
  // The account's points: the balance the top-up window shows and the game points the
  // point mall spends. A card adds to them; a refresh or a card sends the role's data
  // again (159) with the new balance, and the game points (50/111).
  uint32_t FPoints = 0;
  uint32_t FPlayCoins = 0;
  bool FTopUpSlowedOnce = false;
  bool FMallCoupon = false;
  uint16_t FSlotFirstPrize = 0;
  uint32_t FSlotTicketsUsed = 0;
};
