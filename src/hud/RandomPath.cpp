/*
 * Moves a point along the edges of a fixed graph by elapsed time. Restart picks a node and one of
 * its edges, Step works out the place on that edge, and on arrival NextEdge chooses the following
 * one. The place is computed afresh from the start of the edge, so rounding errors do not add up.
 * FFrom, FTarget and FEdgeStart describe one edge together and must change together, because Step
 * measures from all three.
 */
#include "hud/RandomPath.h"

#include <cmath>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kFrameFlipMs = 250;

// The graph: per node its point and neighbours; every edge goes both ways.
constexpr Twb_RandomPath::TNode kGraph[Twb_RandomPath::kNodes] = {
    {1, 43, 15, {1, 0, 0, 0}},   {4, 43, 33, {0, 2, 3, 4}},  {2, 23, 39, {1, 6, 0, 0}},   {4, 49, 41, {1, 4, 5, 7}},
    {3, 63, 37, {1, 3, 8, 0}},   {2, 32, 47, {3, 6, 0, 0}},  {3, 17, 57, {2, 5, 9, 0}},   {3, 44, 58, {3, 9, 10, 0}},
    {3, 67, 58, {4, 10, 13, 0}}, {4, 28, 64, {6, 7, 11, 12}}, {3, 57, 65, {7, 8, 12, 0}}, {2, 16, 73, {9, 14, 0, 0}},
    {2, 44, 70, {9, 10, 0, 0}},  {3, 71, 73, {8, 14, 15, 0}}, {3, 44, 85, {11, 13, 15, 0}}, {2, 66, 87, {13, 14, 0, 0}},
};

// Whether the travelled amount has reached the difference in its direction.
bool Reached(double Moved, double Diff) { return Diff > 0 ? Moved >= Diff : Moved <= Diff; }

}  // namespace

Twb_RandomPath::Twb_RandomPath() {
  for (int32_t i = 0; i < kNodes; ++i) FNodes[static_cast<size_t>(i)] = kGraph[i];
}

void Twb_RandomPath::Restart() {
  const int32_t a = Random(kNodes);
  const TNode& n = FNodes[static_cast<size_t>(a)];
  FFrom = a;
  FTarget = n.Next[static_cast<size_t>(Random(n.Count))];
  FX = n.X;
  FY = n.Y;
  FEdgeStart = wb_NowTime;
  FFrameTime = wb_NowTime;
}

void Twb_RandomPath::Step() {
  const TNode& from = FNodes[static_cast<size_t>(FFrom)];
  const TNode& to = FNodes[static_cast<size_t>(FTarget)];
  const double t = wb_NowTime - FEdgeStart;
  const double dx = to.X - from.X, dy = to.Y - from.Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // The distance FSpeed * t is split over the axes by their share of the length. From (43, 15) to
  // (43, 33) at speed 0.5, 18 ms give mx 0 and my 9, so the point stands at (43, 24).
  const double mx = length > 0 ? dx * FSpeed * t / length : 0;
  const double my = length > 0 ? t * (FSpeed * dy) / length : 0;
  const bool arrived = (dx == 0 || Reached(mx, dx)) && (dy == 0 || Reached(my, dy));
  if (arrived) {
    FX = to.X;
    FY = to.Y;
    // The point was set exactly on the node, and the new edge starts at the present time, so any
    // time spent beyond the node is dropped.
    NextEdge();
  } else {
    // Halves to even, the default rounding.
    FX = from.X + static_cast<int32_t>(std::nearbyint(mx));
    FY = from.Y + static_cast<int32_t>(std::nearbyint(my));
  }
  if (wb_NowTime - FFrameTime > kFrameFlipMs) {
    FFrameTime = wb_NowTime;
    FFrame = 1 - FFrame;
  }
}

// FFrom must keep the node just left until the last line, since the switch uses it to avoid
// turning back.
void Twb_RandomPath::NextEdge() {
  FEdgeStart = wb_NowTime;
  const int32_t at = FTarget;
  const TNode& n = FNodes[static_cast<size_t>(at)];
  switch (n.Count) {
    case 1:
      FTarget = FFrom;
      break;
    case 2:
      FTarget = n.Next[0] == FFrom ? n.Next[1] : n.Next[0];
      break;
    default: {
      // One of the other neighbours with equal chance.
      int32_t i = n.Count;
      for (int32_t k = 0; k < n.Count; ++k)
        if (n.Next[static_cast<size_t>(k)] == FFrom) i = k;
      // Starting one past the node just left and adding at most Count - 2 never lands on it again.
      // At node 1, coming from node 2, i is 1 and the draws 0, 1, 2 give nodes 3, 4 and 0.
      FTarget = n.Next[static_cast<size_t>((i + 1 + Random(n.Count - 1)) % n.Count)];
      break;
    }
  }
  FFrom = at;
}
