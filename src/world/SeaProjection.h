#pragma once
// The fixed view projection of everything that flies or is thrown above the ground:
// a map point (x, y) is the ground-plane point (x, 2y); a ground point (gx, gy) at
// height z is seen at map point (gx, 0.5 gy + 0.866 z). Single precision, as the
// figures that use it keep their flight in floats.
struct TPoint3 {
  float X = 0;
  float Y = 0;
  float Z = 0;
};

// The view matrix applied to the column vector (x, y, z).
TPoint3 ProjectPoint(const TPoint3& p);
// The ground-plane point (z = 0) of a map point; p.Z is not looked at.
TPoint3 UnprojectPoint(const TPoint3& p);
