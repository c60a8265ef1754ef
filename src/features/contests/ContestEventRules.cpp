/*
 * Keeps a boss's table of contributors with its leader, and turns an opening time and a race place
 * into text. AddContribution is the way in for amounts and finds the leader afresh after each one.
 */
#include "features/contests/ContestEventRules.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/Clock.h"

int32_t LeadingContributor(const TBossContributions& Boss) {
  int32_t leader = 0;
  uint32_t best = 0;
  // The strict comparison lets the earlier entry win a tie: with 5, 9, 9 the second leads.
  for (const TBossContributor& e : Boss.Entries)
    if (e.Id != 0 && e.Amount >= 1 && e.Amount > best) {
      best = e.Amount;
      leader = e.Id;
    }
  return leader;
}

void AddContribution(TBossContributions& Boss, int32_t Id, uint32_t Amount) {
  if (Id == 0) return;  // 0 marks a free entry
  TBossContributor* free = nullptr;
  TBossContributor* held = nullptr;
  for (TBossContributor& e : Boss.Entries) {
    if (e.Id == Id && !held) held = &e;
    if (e.Id == 0 && !free) free = &e;
  }
  // The sum stops at UINT32_MAX instead of wrapping: 4294967290 plus 10 gives 4294967295.
  if (held) held->Amount = Amount > UINT32_MAX - held->Amount ? UINT32_MAX : held->Amount + Amount;
  else if (free) *free = {Id, Amount};
  Boss.Leader = LeadingContributor(Boss);
}

std::string OpeningTimeText(double Days) {
  static const double kFirst = EncodeDateTime(1, 1, 1);
  // The first moment after the last valid day, so all of 31 December 9999 is accepted.
  static const double kPastLast = EncodeDateTime(9999, 12, 31) + 1.0;
  if (!std::isfinite(Days) || Days < kFirst || Days >= kPastLast) return {};
  const TDateTimeParts p = DecodeDateTime(Days);
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%d/%d , %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second);
  return text;
}

const char* PlaceNumeral(int32_t Place) {
  static constexpr const char* kPlaces[] = {"一", "二", "三", "四", "五", "六", "七"};
  return Place >= 1 && Place <= 7 ? kPlaces[Place - 1] : "";
}
