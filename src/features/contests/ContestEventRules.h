#pragma once
// The rules of the contest message's timed events that stand apart from the messages:
// the leading contributor of a boss, the next opening time's text and the race's
// places in words.
#include <cstdint>
#include <string>

#include "features/contests/ContestEventState.h"

// The first entry with the largest amount; 0 when no entry has an amount of 1 or more.
int32_t LeadingContributor(const TBossContributions& Boss);
// Adds Amount for the contributor (a new entry in the first free one; nothing when
// all seven are taken), then finds the leader again.
void AddContribution(TBossContributions& Boss, int32_t Id, uint32_t Amount);
// "yyyy/m/d , hh:mm:ss" of a server date; empty for a value that is not finite or
// falls outside the years 1..9999.
std::string OpeningTimeText(double Days);
// "一" .. "七" for places 1..7; empty for any other.
const char* PlaceNumeral(int32_t Place);
