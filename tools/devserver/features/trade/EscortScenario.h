#pragma once
// The escort's section of the scenario:
//   [escorted]  account: the account whose character escorts a person; follower: the
//               person's follower code (carts, convoys and escorted persons), named
//               with the own character's id after the world (134)
#include <cstdint>
#include <string>

#include "devserver/Scenario.h"

struct TDevEscortScenario final : TScenarioSectionOf<TDevEscortScenario> {
  std::string Account;  // as the login normalises it; empty: none
  uint16_t Follower = 0;

  bool Read(const std::string& Section, const std::string& Key, const std::string& Value) override;
};
