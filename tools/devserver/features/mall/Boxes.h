#pragma once
// The treasure boxes on the local server (Boxes.cpp): the box player's keys and boxes,
// the poke board and the box ranking (event checks), and the boards' and boxes' 31
// requests.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevTreasureBoxes final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SetTreasureBoxRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  bool OnTreasureBoxEvent(int event);
  bool OnTreasureBoxRequest(const std::string& message);

 private:
  uint8_t FPokesLeft = 55;
};
