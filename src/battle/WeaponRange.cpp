#include "battle/WeaponRange.h"

#include <cstdlib>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/PlainReach.h"

namespace {

int32_t Distance(TGridCell P, TGridCell Q) { return std::abs(P.Y - Q.Y) + std::abs(P.X - Q.X); }

bool HasWeaponValues(int32_t Kind) {
  switch (Kind) {
    case 3: case 4: case 5: case 6: case 17: case 19: case 20: case 27:
      return true;
    default:
      return false;
  }
}

// The kinds whose reach and area are plain distances.
bool IsPlainKind(int32_t Kind) {
  switch (Kind) {
    case 2: case 4: case 5: case 6: case 17: case 19: case 20:
      return true;
    default:
      return false;
  }
}

bool IsShapeKind(int32_t Kind) { return Kind == 3 || Kind == 27; }

// List 1: the players; 2 (and 4 where the caller allows it): the NPCs.
const Human* UnitOf(const TDZ_Fight& F, int32_t List, int32_t Slot, bool AllowList4) {
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) return nullptr;
  if (List == 1) return &F.FPlayers[Slot];
  if (List == 2 || (AllowList4 && List == 4)) return &F.FNpcs[Slot];
  return nullptr;
}

// The values an attack test derives from the unit.
struct TReach {
  int32_t g = 0, half = 0, h = 0;
  int32_t near = 0, shape = 0;
  const Human* unit = nullptr;  // the unit of the close rule (list 2), else null
};

TReach ReachOf(const TDZ_Fight& F, int32_t Kind, int32_t List, int32_t Slot, bool List4Shapes) {
  TReach r;
  r.g = WeaponRange(F, List, Kind, Slot);
  r.half = r.g / 2;
  r.h = r.g > 1 && r.g % 2 == 1 ? r.g - 1 : r.g;
  if (IsShapeKind(Kind)) {
    if (const Human* u = UnitOf(F, List, Slot, List4Shapes)) {
      r.near = u->AreaRange;
      r.shape = u->RangeShape;
    }
  }
  if (List == 2) r.unit = UnitOf(F, 2, Slot, false);
  return r;
}

bool SameLine(TGridCell T, TGridCell A) { return T.Y == A.Y || T.X == A.X; }

bool Adjacent(TGridCell T, TGridCell A) { return std::abs(T.Y - A.Y) == 1 || std::abs(T.X - A.X) == 1; }

// The close rule of NPC weapons: a unit with an area radius strikes next to itself.
bool CloseRule(const TReach& r, TGridCell T, TGridCell A) {
  return r.unit && r.unit->CharId != battle_npcs::kGuard && r.near >= 1 && r.shape != 4 && r.shape != 5 &&
         Distance(T, A) <= 2 && Adjacent(T, A);
}

// The shape rules both tests share (shapes 3, 6, 7 and 9).
bool SharedShape(const TReach& r, TGridCell T, TGridCell A, bool& Result) {
  const int32_t d = Distance(T, A);
  switch (r.shape) {
    case 3:
      Result = (SameLine(T, A) && d <= r.g) || OnMainDiagonal(r.g, T, A);
      return true;
    case 6:
      Result = (d <= r.h && (std::abs(T.Y - A.Y) == r.half || std::abs(T.X - A.X) == r.half)) ||
               (d <= 2 && Adjacent(T, A));
      return true;
    case 7:
      Result = d <= r.h && (r.g == 1 || (std::abs(T.Y - A.Y) <= r.half && std::abs(T.X - A.X) <= r.half));
      return true;
    case 9:
      Result = (SameLine(T, A) && d <= r.g) || OnMainDiagonal(r.g, T, A) || OnCrossDiagonal(r.g, T, A);
      return true;
    default:
      return false;
  }
}

bool SameParity(TGridCell T, TGridCell M) { return ((T.Y + T.X) & 1) == ((M.Y + M.X) & 1); }

}  // namespace

int32_t NormalWeaponKind(int32_t Kind) { return Kind > 100 ? Kind / 10 : Kind; }

uint8_t WeaponRange(const TDZ_Fight& Fight, int32_t List, int32_t Kind, int32_t Slot) {
  Kind = NormalWeaponKind(Kind);
  if (Kind == 2) return 2;
  if (!HasWeaponValues(Kind)) return 0;
  const Human* u = UnitOf(Fight, List, Slot, true);
  return u ? u->AttackRange : 0;
}

uint8_t WeaponAreaRange(const TDZ_Fight& Fight, int32_t List, int32_t Kind, int32_t Slot) {
  Kind = NormalWeaponKind(Kind);
  if (!HasWeaponValues(Kind)) return 0;
  const Human* u = UnitOf(Fight, List, Slot, false);
  return u ? u->AreaRange : 0;
}

bool OnMainDiagonal(int32_t N, TGridCell T, TGridCell A) {
  const int32_t i = T.Y - A.Y;
  return T.X - A.X == i && i != 0 && std::abs(i) <= N;
}

bool OnCrossDiagonal(int32_t N, TGridCell T, TGridCell A) {
  const int32_t i = T.X - A.X;
  return T.Y - A.Y == -i && i != 0 && std::abs(i) <= N / 2 + 1;
}

bool IsBeyondOnLine(TGridCell T, TGridCell A, TGridCell M) {
  const auto beyond = [](int32_t t, int32_t a, int32_t m) { return (a < t && a < m) || (a > t && a > m); };
  if (T.Y == A.Y && A.Y == M.Y) return beyond(T.X, A.X, M.X);
  if (T.X == A.X && A.X == M.X) return beyond(T.Y, A.Y, M.Y);
  return false;
}

bool IsInWeaponRange(const TDZ_Fight& Fight, TGridCell T, TGridCell A, int32_t Kind, int32_t List, int32_t Slot) {
  const int32_t k = NormalWeaponKind(Kind);
  if (k == 2) return plain_reach::Reaches(A.Y, A.X, T.Y, T.X);
  const TReach r = ReachOf(Fight, k, List, Slot, true);
  const int32_t d = Distance(T, A);
  bool result = IsPlainKind(k) && d <= r.g;
  if (!IsShapeKind(k)) return result;
  if (CloseRule(r, T, A)) result = true;
  bool shaped = false;
  if (SharedShape(r, T, A, shaped)) return result || shaped;
  switch (r.shape) {
    case 0: case 4: case 5: case 8: case 10: case 11: case 12:
      return result || d <= r.g;
    case 1: case 2:
      return result || (d <= r.g && SameLine(T, A));
    default:
      return result;
  }
}

TWeaponArea::TWeaponArea(const TDZ_Fight& Fight, TGridCell A, TGridCell M, int32_t Kind, int32_t List, int32_t Slot)
    : A_(A), M_(M) {
  const int32_t k = NormalWeaponKind(Kind);
  const TReach r = ReachOf(Fight, k, List, Slot, false);
  plain_ = IsPlainKind(k);
  shapeKind_ = IsShapeKind(k);
  area_ = WeaponAreaRange(Fight, List, k, Slot);
  g_ = r.g, half_ = r.half, h_ = r.h, near_ = r.near, shape_ = r.shape;
  if (r.unit) {
    closeRule_ = r.unit->CharId != battle_npcs::kGuard && r.near >= 1 && r.shape != 4 && r.shape != 5;
    if (r.unit->CharId >= 50001 && r.unit->CharId <= 50005) {
      aimRule_ = true;
      aim_ = {r.unit->AimY, r.unit->AimX};
    }
  }
}

bool TWeaponArea::Hits(TGridCell T) const {
  const int32_t d = Distance(T, A_);
  bool result = plain_ && d <= area_;
  if (aimRule_ && Distance(T, aim_) <= 2) result = true;
  if (!shapeKind_) return result;
  if (closeRule_ && d <= 2 && Adjacent(T, A_)) result = true;
  TReach r;
  r.g = g_, r.half = half_, r.h = h_, r.near = near_, r.shape = shape_;
  bool shaped = false;
  if (SharedShape(r, T, A_, shaped)) return result || shaped;
  const int32_t dm = Distance(T, M_);
  switch (shape_) {
    case 0:
      return result || d <= g_;
    case 1:
      return result || (d <= g_ && IsBeyondOnLine(T, A_, M_));
    case 2:
      return result || (d <= g_ && SameLine(T, A_));
    case 4: case 5:
      return result || (d <= g_ && dm <= near_);
    case 8: {
      const int32_t near = near_ < 1 ? near_ : 1;
      return result || (dm <= 2 && std::abs(T.Y - M_.Y) <= near && std::abs(T.X - M_.X) <= near);
    }
    case 10:
      return result || (d <= g_ && dm <= 2);
    case 11:
      return result || (dm <= 2 && std::abs(T.Y - M_.Y) <= 1 && std::abs(T.X - M_.X) <= 1 && SameParity(T, M_));
    case 12:
      return result || (d <= g_ && dm <= 2 && SameParity(T, M_));
    default:
      return result;
  }
}

bool IsInWeaponArea(const TDZ_Fight& Fight, TGridCell T, TGridCell A, TGridCell M, int32_t Kind, int32_t List,
                    int32_t Slot) {
  return TWeaponArea(Fight, A, M, Kind, List, Slot).Hits(T);
}
