#pragma once
// Whether a unit's weapon reaches a cell, and which cells its attack hits: pure tests
// on grid cells by the weapon kind of the command and the unit's reach (AttackRange),
// area radius (AreaRange) and shape (RangeShape). The unit is named by its list (1
// players; 2 NPCs; WeaponRange also takes 4 for NPCs) and slot; a slot outside its
// list has no reach.
#include <cstdint>

class TDZ_Fight;

struct TGridCell {
  int32_t Y = 0, X = 0;
};

// Kinds above 100 count as the kind divided by 10 (170 is 17, 270 is 27).
int32_t NormalWeaponKind(int32_t Kind);
// 2 for kind 2; the unit's AttackRange for kinds 3, 4, 5, 6, 17, 19, 20, 27 (lists 1,
// 2, 4); 0 otherwise.
uint8_t WeaponRange(const TDZ_Fight& Fight, int32_t List, int32_t Kind, int32_t Slot);
// The unit's AreaRange for kinds 3, 4, 5, 6, 17, 19, 20, 27 (lists 1 and 2); 0
// otherwise.
uint8_t WeaponAreaRange(const TDZ_Fight& Fight, int32_t List, int32_t Kind, int32_t Slot);
// T = A + (i, i) or A - (i, i) for some i in 1..N.
bool OnMainDiagonal(int32_t N, TGridCell T, TGridCell A);
// T = A + (-i, i) or A + (i, -i) for some i in 1..(N div 2 + 1).
bool OnCrossDiagonal(int32_t N, TGridCell T, TGridCell A);
// T, A and M share a row or a column and A lies beyond both ends (T on the ray from A
// through M).
bool IsBeyondOnLine(TGridCell T, TGridCell A, TGridCell M);
// May T be chosen as the target of an attack from A?
bool IsInWeaponRange(const TDZ_Fight& Fight, TGridCell T, TGridCell A, int32_t Kind, int32_t List, int32_t Slot);
// Is T hit by an attack from A aimed at M?
bool IsInWeaponArea(const TDZ_Fight& Fight, TGridCell T, TGridCell A, TGridCell M, int32_t Kind, int32_t List,
                    int32_t Slot);

// The area of one attack (from A aimed at M), the unit's values read once, so that a
// scan over many cells pays only the geometry: Hits(T) is IsInWeaponArea(T, ...).
// The unit's values are those it has when the area is made.
class TWeaponArea {
 public:
  TWeaponArea(const TDZ_Fight& Fight, TGridCell A, TGridCell M, int32_t Kind, int32_t List, int32_t Slot);
  bool Hits(TGridCell T) const;

 private:
  TGridCell A_, M_, aim_;
  bool plain_ = false, shapeKind_ = false, closeRule_ = false, aimRule_ = false;
  int32_t area_ = 0, g_ = 0, half_ = 0, h_ = 0, near_ = 0, shape_ = 0;
};
