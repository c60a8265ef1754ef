#pragma once
// The cross-server battle of the local server: the herald's event checks, the battle
// area's lobby and ground, the battle's requests (31 21..2D, 31 61) and the login again
// after the move to the battle area (contests/CrossBattleModule.cpp).
#include <string>

#include "devserver/DevFeature.h"

class TDevCrossBattle : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The cross-server herald's event checks (CrossHerald.cpp).
  bool OnCrossHeraldEvent(int event);
  bool OnCrossBattleRequest(const std::string& m);
  // The cross-server lobby hall's west spot leads back to the scenario's map.
  bool OnCrossLobbyWalkEnd(int x, int y);
  // The login again after the move to the battle area: the character's id with the
  // move's password names the account; its world entry stands in the lobby hall.
  bool OnCrossMoveLogin(const std::string& account, const std::string& password);
  void PlaceCrossArrival(const TScenarioAccount& a, TEnterWorldSpec& spec);
};
