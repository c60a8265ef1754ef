#pragma once
// The barbecue of the player's campfire on the local server (Barbecue.cpp): its grill,
// kept for the connection, and the barbecue window's requests (98 12 .. 15, answered
// with 184/26 .. 28).
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevBarbecue final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // True when the request was the barbecue's.
  bool OnBarbecueRequest(const std::string& message);

 private:
  std::vector<uint16_t> FGrill;
};
