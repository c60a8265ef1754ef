#pragma once
// The byte places of a non-player unit's automatic-fighting block: 32 bytes per NPC
// slot in TDZ_Fight::FAiParamTable, copied into the unit's AiParams. Only bytes 0..12
// have a meaning; the rest travel with the block as a loaded archive entry gave them.
#include <cstddef>
#include <cstdint>

namespace ai_param {

constexpr size_t kSight = 0;       // a foe farther away is not taken
constexpr size_t kRoams = 1;       // 1: without a target the unit wanders
constexpr size_t kAreaReach = 2;   // strikes at a target this near; an area action's radius
constexpr size_t kAction = 3;      // preset action kind 2..6; 0 picks 2 or 3 at random
constexpr size_t kFixed = 4;       // 1: never steps toward a target, never wanders
constexpr size_t kHold = 5;        // 1: chooses no new action
constexpr size_t kSpare6 = 6;
constexpr size_t kSpare7 = 7;
constexpr size_t kMayTarget = 8;   // 0: takes no target
constexpr size_t kWhenHurt = 9;    // 1: acts only right after being hit
constexpr size_t kChase = 10;      // a target farther away is dropped
constexpr size_t kNoApproach = 11; // 1: never steps toward a target, never wanders
constexpr size_t kSpare12 = 12;
// Bytes 0..12 that InitUnitAi writes; 13..31 it leaves as they are.
constexpr size_t kComputed = 13;

// The block's first 13 bytes before any rule: sight 20, roams, reach 1, may target,
// chase 20, spare 100.
constexpr uint8_t kDefaults[kComputed] = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};

// Kind 14's fixed pairings: on the map, the unit of NPC number From..Last goes for the
// unit of NPC number To. The target choice reads every row; the strike's redirection
// all but those of map 1739900.
struct TAiPairing {
  int32_t Map, From, Last, To;
};
inline constexpr TAiPairing kKind14Pairings[] = {
    {127505, 58189, 58189, 58198}, {127501, 58189, 58189, 58191}, {127501, 58191, 58191, 58192},
    {127501, 58192, 58192, 58190}, {127502, 58189, 58189, 58197}, {127502, 58203, 58203, 58198},
    {127502, 58204, 58204, 58197}, {211600, 60703, 60703, 60696}, {211600, 60704, 60706, 60698},
    {211600, 60712, 60716, 60701}, {1739900, 25038, 25038, 34024}, {1739900, 34024, 34024, 25038},
};

}  // namespace ai_param
