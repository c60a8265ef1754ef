#pragma once
// The server's short notices (code 93) on the local server, as the scenario's [notices]
// asks for them: the daily login after the entry (not for an account shown a list
// there), the server's saving every so often, a timed effect after each pill of a
// timed effect eaten from the item bar (9E 50), and the refusal of a walk that ends at
// the scenario's forbidden point (at the core's walk step "doors"). An item's use
// starts the effect its own record names (core/Bag.cpp), not the pills'.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

// The server message code of a notice line.
inline constexpr uint8_t kNoticeCode = 93;

class TDevNotices final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SendEntryNotices(const TScenarioAccount& a);
  // While in the world, the steady clock's milliseconds.
  void SendDueNotices(uint64_t nowMs);
  void OnEffectPill(const std::string& m);
  // True when the walk to (x, y) is refused: it goes no further.
  bool RefusesWalkTo(int x, int y);

 private:
  bool FNoticeClock = false;
  uint64_t FNoticeStart = 0;
  uint64_t FSavesSent = 0, FSaveEndsSent = 0;
};
