#pragma once
// The small helpers the command rules of the battle share: ranges and lists of values,
// and the one-line notice (colour 0) a refusal gives.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/util/GameNotice.h"

namespace fight_rules {

// The status counter of confusion and the gauge value at which a unit may act.
constexpr uint8_t kConfusion = 10;
constexpr uint8_t kGaugeReady = 43;

inline bool In(int32_t V, int32_t Low, int32_t High) { return V >= Low && V <= High; }

inline bool OneOf(int32_t V, std::initializer_list<int32_t> List) {
  return std::find(List.begin(), List.end(), V) != List.end();
}

// A one-line notice in the message log.
inline void Notice(const std::string& text, uint8_t colour = 0) { AddNotice(text, colour); }

// The firearms, the weapons that shoot.
inline bool IsFirearm(uint16_t Weapon) { return In(Weapon, 14901, 14911); }
// The organisation headquarters maps.
inline bool IsHeadquartersMap(int32_t Map) { return In(Map, 9601, 9603); }
// The battle stages in which the field waits.
inline bool IsPausedStage(uint8_t Stage) { return Stage == 5 || Stage == 6 || Stage == 8; }
// The battle kinds of a siege.
inline bool IsSiegeKind(uint8_t Kind) { return Kind == 5 || Kind == 11 || Kind == 13 || Kind == 15; }
// The battle kinds fought in zones: the sieges, and kind 12 on a headquarters map.
inline bool IsZoneKind(uint8_t Kind, int32_t Map) { return IsSiegeKind(Kind) || (Kind == 12 && IsHeadquartersMap(Map)); }

}  // namespace fight_rules
