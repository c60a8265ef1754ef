#pragma once
// The martial family's section of the scenario:
//   [meridians]  account: the account whose character meets what opening the meridians
//                asks and finds the divine doctor by after the world (Meridians.cpp)
#include <string>

#include "devserver/Scenario.h"

struct TDevMeridiansScenario final : TScenarioSectionOf<TDevMeridiansScenario> {
  std::string Account;  // as the login normalises it; empty: none

  bool Read(const std::string& Section, const std::string& Key, const std::string& Value) override;
};
