#pragma once
// A point that wanders for ever along the edges of a fixed sixteen-node graph, picking
// its next edge at random at every node, and a two-frame flag that flips every 251 ms.
// A window lets a small animated figure walk over a picture with it: the owner sets
// the speed, restarts it once, and each frame calls Step and reads GetPos and FFrame
// (the point is relative to the picture). It runs on wb_NowTime only, so it moves
// at the same speed at any frame rate; a hidden owner's next Step takes the point to
// the end of its edge and on from there.
#include <array>
#include <cstdint>

#include "engine/Object.h"

class Twb_RandomPath : public TObject {
 public:
  static constexpr int32_t kNodes = 16;
  struct TNode {
    int32_t Count = 0;
    int32_t X = 0, Y = 0;
    std::array<int32_t, 4> Next{};
  };

  // Builds the graph; the point stands nowhere until Restart.
  Twb_RandomPath();

  // A new walk from a random node along one of its edges.
  void Restart();
  // Moves the point to the present time; at the end of its edge it takes the next.
  void Step();
  void GetPos(int32_t& X, int32_t& Y) const {
    X = FX;
    Y = FY;
  }
  // The choice at the node reached: never back, unless the node is a dead end.
  void NextEdge();

  int32_t FTarget = 0;
  int32_t FFrom = 0;
  int32_t FX = 0, FY = 0;
  int32_t FNodeCount = kNodes;
  std::array<TNode, kNodes> FNodes{};
  float FSpeed = 0;  // pixels per millisecond
  uint32_t FEdgeStart = 0;
  uint32_t FFrameTime = 0;
  int32_t FFrame = 0;  // 0 or 1
};
