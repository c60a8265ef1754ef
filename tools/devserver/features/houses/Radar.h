#pragma once
// The resource radar, the worker list of a resource area and the important messages on
// the local server (Radar.cpp): a survey (A0 01) is answered at level 3, the next ones
// on the area (level 0); applying (A0 02 .. 01) places the claimed area as the
// player's own; the owner's question who works on his area (A0 07) names two walkers
// and a stranger (189/9); the important message comes every minute.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevRadar final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // True when the request was the radar's.
  bool OnRadarRequest(const std::string& message);
  void TickAnnouncements(uint64_t elapsedMs);

 private:
  int FSurveys = 0;
  uint64_t FAnnouncementsSent = 0;
};
