#pragma once
// The children on the local server: the scenario's children after the entry (the
// player's own, 191/68, with its bag, 191/74; the walkers' in one list, 191/82; a
// child travelling on line 121), and the own child's requests (A4): the nursery's
// list and visit times, items given, taken, put on and off, the name, skills and
// settings, its work, and its selling trip, which brings it back once done or a while
// after its last leg.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevChildren final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // Once a leg of the own child's selling trip is done the rest may be walked out of
  // the player's sight: the child comes back this long after its last leg report at
  // the latest.
  static constexpr uint64_t kTripAwayMs = 20000;

  void SendChildren(const TScenarioAccount& a);
  void OnChildRequest(const std::string& m);
  void SendDueTrip(uint64_t nowMs);

 private:
  // The own child's bag (191/74) after its record.
  void SendOwnChildItems();
  // The own child's selling trip; EndTrip sells the goods and brings it back.
  struct TTrip {
    bool Active = false;
    std::string Goods;  // the offered entries, 5 bytes each
    int LegsDone = 0;
    uint64_t ReturnDue = 0;
  } FTrip;
  void EndTrip();
};
