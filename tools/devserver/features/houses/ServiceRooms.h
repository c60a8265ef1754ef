#pragma once
// The house service rooms on the local server (ServiceRooms.cpp): an account with
// "rooms = yes" carries the furnaces, materials, jewels, bullets and the jewel box; the furnaces',
// the porter's, the jewel box's and the gun's requests are answered.
#include <string>

#include "devserver/DevFeature.h"

class TDevServiceRooms final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void AddServiceRoomItems(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void SendServiceRooms(const TScenarioAccount& a);
  // True when the request was the rooms' (A0 1D, 1E; 31 79; 9E 41, 42, 4D, 4E; A3 07, 08).
  bool OnServiceRoomRequest(const std::string& message);
  // True when the use (0B) was the jewel box's: the box opens (188/79), none leaves the bag.
  bool OnJewelBoxUse(const std::string& message);

 private:
  bool FServiceRooms = false;
};
