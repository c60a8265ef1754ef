#pragma once
// The guardian gods and the forgetting of skills on the local server: the two guardian
// records (169/186) and the forgetting master after the world; the guardian requests
// (31 8D .. 31 93), a follow (31 8F) and a point spread (31 93) answered with new
// records; a deletion (6A) answered with the skills deleted (122).
#include <array>
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevGuardians final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SendGuardians(const TScenarioAccount& a);
  bool OnGuardianRequest(const std::string& m);
  void OnForgetSkills(const std::string& m);

 private:
  std::string GuardianRecords() const;
  std::array<std::array<uint8_t, 24>, 2> FGuardians{};
};
