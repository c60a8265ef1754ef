#include "world/SeaProjection.h"

TPoint3 ProjectPoint(const TPoint3& p) {
  return TPoint3{p.X, 0.5f * p.Y + 0.866f * p.Z, -0.866f * p.Y + 0.5f * p.Z};
}

TPoint3 UnprojectPoint(const TPoint3& p) {
  // The upper-left 2 x 2 block of the view matrix, inverted (its determinant is 0.5).
  return TPoint3{p.X, p.Y / 0.5f, 0.0f};
}
