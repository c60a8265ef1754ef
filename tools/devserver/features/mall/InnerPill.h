#pragma once
// The inner pill on the local server ([account pill], InnerPill.cpp): the keeper's
// pills, beads and charm in the bag, the record the server keeps as the player trains
// it (31 AF), and a quiz question a moment after the world.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevInnerPill final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void AddInnerPillItems(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void TickInnerPill(uint64_t elapsedMs);
  bool OnInnerPillRequest(const std::string& m);

 private:
  static std::string FirstInnerPill();
  std::string FInnerPill;
  bool FQuizSent = false;
};
