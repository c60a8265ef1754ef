#pragma once
// The escort agency and the post office on the local server: their officers after the
// world for an account with "escort = yes"; the goods waiting (3E), consignments (3D),
// the job lists (40, 3B), a job taken (43) and delivered (41, 3C). And the person the
// [escorted] section's account escorts, named after the world (134).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevEscort final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SendEscortOffices(const TScenarioAccount& a);
  void SendEscortedPerson(const TScenarioAccount& a);
  void OnEscortRequest(const std::string& message);

 private:
  uint32_t FEscortReward = 0;  // the pay of the job taken
  uint32_t FEscortMoney = 0;   // the character's money as the offices count it
  uint32_t FEscortJobsDone = 0;
};
