#pragma once
// The spot-the-difference game's difference table: the top-left corner of each of the
// 20 changed details of the 15 puzzles, relative to the game origin (74, 4). The first
// row and the given points of rows 1 and 14 are the game's; the other points are
// placeholders, which the demo writer's puzzles are drawn to.
#include "platform/Types.h"

inline constexpr TPoint kSpotRow0[20] = {{467, 70},  {449, 113}, {438, 139}, {474, 140}, {455, 164},
                                         {420, 178}, {454, 188}, {496, 203}, {429, 212}, {445, 239},
                                         {501, 240}, {413, 244}, {373, 266}, {475, 260}, {477, 297},
                                         {426, 317}, {494, 339}, {422, 362}, {447, 397}, {477, 392}};

// Difference D (0..19) of puzzle P (0..14).
inline constexpr TPoint SpotDetailPoint(int P, int D) {
  if (P == 0) return kSpotRow0[D];
  if (P == 1 && D < 3) {
    constexpr TPoint kRow1[3] = {{507, 117}, {550, 133}, {415, 154}};
    return kRow1[D];
  }
  if (P == 14 && D >= 18) return D == 18 ? TPoint{480, 345} : TPoint{552, 337};
  return TPoint{350 + (D % 5) * 50 + (P % 3) * 6, 70 + (D / 5) * 80 + (P % 4) * 9};
}
