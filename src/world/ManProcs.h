#pragma once
// Free procedures of the characters: the item-kind tests that pick a bag section, the
// pet mood and name-code tests, the ring of points around a point and the free spot
// near a point (where a following child or pet is put), directions between points,
// the group of the current map, the name filter symbols and the expansion of item
// links in chat texts. They keep no state.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

// ---- Bag sections, chosen by the item's kind byte ----
inline bool IsBagSection1Kind(uint8_t Kind) { return Kind < 10; }
inline bool IsBagSection2Kind(uint8_t Kind) { return Kind >= 10 && Kind <= 17; }
inline bool IsBagSection3Kind(uint8_t Kind) {
  return (Kind >= 18 && Kind <= 33) || (Kind >= 35 && Kind <= 39) || Kind == 44 || Kind == 46 || Kind == 47;
}
inline bool IsBagSection4Kind(uint8_t Kind) { return Kind == 34 || Kind == 45; }
inline bool IsBagSection5Kind(uint8_t Kind) { return (Kind >= 40 && Kind <= 43) || Kind == 50; }
// The pet store keeps kind 42 in a list of its own.
inline bool IsItemKind42(uint8_t Kind) { return Kind == 42; }

// Mood code of a pet's mood value: 3 angry (below 25), 4 sad (25..49), 0 normal
// (50..75 and above 100), 2 happy (76..100).
uint8_t PetMoodOf(uint8_t Mood);
inline bool ByteIsOne(uint8_t B) { return B == 1; }

// Kind 1: a is a NUL or a blank. Kind 2: (a, b) is one of the double-byte codes a
// name may not show as it stands. Any other kind: false.
bool IsForbiddenNameCode(int Kind, uint8_t A, uint8_t B);
// The first 56 of those codes: the ones a name plate shows as a visible mark when
// they stand at either end of a name.
bool IsHiddenNameCode(uint8_t A, uint8_t B);
// The two printable symbols a name filter writes for the pair (Lead, Trail): the
// first chosen by the lead byte, the second by the trail byte, from the alphabet
// ! # $ % & ( ) \ + < = > ? / [ ] { }.
std::array<char, 2> MapDoubleBytePair(uint8_t Lead, uint8_t Trail);

// ---- Points and directions ----
struct TRingPoints {
  std::array<int32_t, 8> X{};
  std::array<int32_t, 8> Y{};
};
// The eight points at distance C around (X, Y) on the ground plane, point i in
// direction i, carried back to the map.
TRingPoints RingPointsAround(int32_t X, int32_t Y, int32_t C);
// The first of the eight ring points at distance D around (X, Y) where a figure may
// stand in the current scene, tried in an order set by the direction R (0..7).
// False when none is free, or in a scene kind without walk test.
bool FindFreeSpotNear(int32_t X, int32_t Y, int32_t D, int32_t R, int32_t& OutX, int32_t& OutY);
// The sector 0..7 of (X2, Y2) seen from (X1, Y1); equal points give 0.
int32_t DirectionSector(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
// The direction code in which (X2, Y2) lies seen from (X1, Y1); equal points give 4.
int32_t DirectionToward(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

// The group of the scene controller's current map: 13, 28, 33, 81 or 107 for maps in
// those hundreds, the thousands for a multiple of 1000, 98 for 9852, 7 for 9804;
// -1 otherwise.
int32_t MapGroupOfCurrentMap();

// Replaces every item link of a chat text (a NUL marker, item number u16, link value
// u16, link byte) by the item's name in "【%s】". With Check set, a link the message
// log does not hold disappears instead. A link cut short by the text's end stops the
// expansion there; the rest is left as it stands.
std::string ExpandItemLinks(std::string_view Text, bool Check);

// A frame Src of an interface picture stretched into the box Dest of the screen
// picture, colour 0 left out (the head markers and the children's state icons).
void DrawInterfaceFrameStretched(int32_t PicNo, const TRect& Src, const TRect& Dest);
