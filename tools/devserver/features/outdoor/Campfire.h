#pragma once
// The item-use choices on the local server: the campfire placed from the bag and the
// owl sent out (outdoor/Module.cpp).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevCampfire : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The campfire's placing (98 10) and the owl's order (9E 33): true when the request
  // was one.
  bool OnCampfireRequest(const std::string& message);
  bool OnOwlRequest(const std::string& message);
  // The item-use choices (Campfire.cpp): a campfire placed from the bag
  // (98 10) stands where it was asked for (184/21); the owl sent out (9E 33, orders 1-3)
  // comes back with what it found (188/56).
  void OnPlaceCampfire(const std::string& message);
  void OnOwlOrder(const std::string& message);
  // Four minutes in, the own campfire of the entry burns out (184/25), so that the
  // campfire in the bag can be placed.
  void TickItemChoices(uint64_t elapsedMs);
  bool FOwnFireOut = false;
};
