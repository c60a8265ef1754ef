#pragma once
// Weddings, confessions and love notes on the local server. The wedding matchmaker:
// a walk that ends at her spot of the map brings the booking grid (174/1) with the
// first two walkers' bookings; a booking (8A 02) is granted (174/2), the lottery gifts
// (8A 03, 8A 08) are set (174/3) and the second walker then proposes (174/5); the
// answer (8A 07) is logged and his wedding card arrives (174/10); cards sent (8A 04)
// all arrive (174/4). The confession board's two queries (31 AA 01, 03). Love notes
// and lantern wishes (chat channels 11 and 13) relayed, flowers (80) and sky lanterns
// (98 01) logged. The old man of the moon's counters: the booking asked there (8A 01)
// brings the same grid; a proposal to a player (8A 06) is logged.
#include <string>

#include "devserver/DevFeature.h"

class TDevWeddings final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  bool OnWeddingWalkEnd(int x, int y);
  void SendBookingGrid();
  void OnWeddingRequest(const std::string& m);
  void OnConfessionQuery(const std::string& m);
  void OnChatLine(const std::string& m);
  void OnFlowerRequest(const std::string& m);
  void OnSkyLanternRequest(const std::string& m);
  // A wedding ring's summons (9B 35): logged; the partner is not on the demo's map,
  // so nothing answers.
  void OnRingSummon(const std::string& m);
};
