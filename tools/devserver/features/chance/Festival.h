#pragma once
// The lantern-festival host's guest on the local server (Festival.cpp): the zodiac
// guess's pick and draw (31 C0) and the three-number ticket (84).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevFestival final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // A zodiac pick (31 C0 01) is confirmed (169/212 kind 1), the guest marked a winner
  // (kind 3) and its sign drawn (kind 2); the draw asked for (31 C0 02) draws the last
  // pick again (sign 1 without one). True when the request was the guess's.
  bool OnZodiacRequest(const std::string& m);
  // The three-number ticket (84) is logged.
  void OnTicketRequest(const std::string& m);

 private:
  uint8_t FZodiacPick = 0;
};
