// The wandering point: its choices at the nodes, its pace along an edge, its frame
// flag, and a long walk that never leaves the graph's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/util/FrameClock.h"
#include "hud/RandomPath.h"
#include "platform/Random.h"

namespace {

struct RandomPath : ::testing::Test {
  uint32_t FSavedNow = 0, FSavedSeed = 0;
  Twb_RandomPath path;
  void SetUp() override {
    FSavedNow = wb_NowTime;
    FSavedSeed = RandSeed();
    wb_NowTime = 50'000;
    SetRandSeed(1234);
    path.FSpeed = 0.004f;
  }
  void TearDown() override {
    wb_NowTime = FSavedNow;
    SetRandSeed(FSavedSeed);
  }
  // The point on the edge From -> To at the node From, the edge starting now.
  void OnEdge(int32_t From, int32_t To) {
    path.FFrom = From;
    path.FTarget = To;
    path.FX = path.FNodes[static_cast<size_t>(From)].X;
    path.FY = path.FNodes[static_cast<size_t>(From)].Y;
    path.FEdgeStart = wb_NowTime;
  }
};

TEST_F(RandomPath, DeadEndsTurnBackAndTwoWayNodesGoOn) {
  struct TCase {
    int32_t From, At, Next;
  };
  const TCase cases[] = {{1, 0, 1}, {1, 2, 6}, {6, 2, 1}, {14, 15, 13}, {9, 12, 10}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.From) + "->" + std::to_string(c.At));
    for (int i = 0; i < 5; ++i) {
      OnEdge(c.From, c.At);
      path.NextEdge();
      EXPECT_EQ(path.FFrom, c.At);
      EXPECT_EQ(path.FTarget, c.Next);
    }
  }
}

TEST_F(RandomPath, BranchingNodesTakeEveryOtherEdgeButNeverTheWayBack) {
  struct TCase {
    int32_t From, At;
    std::set<int32_t> Others;
  };
  const TCase cases[] = {{1, 3, {4, 5, 7}}, {7, 3, {1, 4, 5}}, {8, 4, {1, 3}}, {11, 9, {6, 7, 12}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.At);
    std::set<int32_t> seen;
    for (int i = 0; i < 60; ++i) {
      OnEdge(c.From, c.At);
      path.NextEdge();
      seen.insert(path.FTarget);
    }
    EXPECT_EQ(seen, c.Others);
  }
}

TEST_F(RandomPath, AnEighteenPixelEdgeTakesFourAndAHalfSeconds) {
  OnEdge(0, 1);  // (43, 15) down to (43, 33)
  const uint32_t start = wb_NowTime;
  int32_t x = 0, y = 0;
  wb_NowTime = start + 2250;
  path.Step();
  path.GetPos(x, y);
  EXPECT_EQ(x, 43);
  EXPECT_EQ(y, 24);
  wb_NowTime = start + 4499;
  path.Step();
  EXPECT_EQ(path.FTarget, 1) << "not there yet";
  wb_NowTime = start + 4500;
  path.Step();
  path.GetPos(x, y);
  EXPECT_EQ(x, 43);
  EXPECT_EQ(y, 33);
  EXPECT_EQ(path.FFrom, 1);
  EXPECT_NE(path.FTarget, 0);
  EXPECT_EQ(path.FEdgeStart, start + 4500);
}

TEST_F(RandomPath, TheFrameFlipsOnlyAfterMoreThan250Ms) {
  path.Restart();
  std::vector<int32_t> frames;
  for (uint32_t gap : {250u, 1u, 251u, 251u, 100u, 151u}) {
    wb_NowTime += gap;
    path.Step();
    frames.push_back(path.FFrame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 0, 1, 1, 0}));
}

// Stepped at uneven frame gaps for ten minutes, the point always lies on the edge it
// walks (within rounding) and every node is visited.
TEST_F(RandomPath, ALongWalkStaysOnTheEdgesAndReachesEveryNode) {
  path.Restart();
  std::set<int32_t> visited;
  const uint32_t gaps[] = {16, 17, 33, 5, 120, 16};
  for (int i = 0; i < 20'000; ++i) {
    wb_NowTime += gaps[i % 6];
    path.Step();
    visited.insert(path.FFrom);
    const Twb_RandomPath::TNode& a = path.FNodes[static_cast<size_t>(path.FFrom)];
    const Twb_RandomPath::TNode& b = path.FNodes[static_cast<size_t>(path.FTarget)];
    ASSERT_TRUE(std::count(a.Next.begin(), a.Next.begin() + a.Count, path.FTarget)) << "no edge";
    // Distance of the point from the segment a-b.
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double cross = std::abs(dx * (path.FY - a.Y) - dy * (path.FX - a.X)) / std::sqrt(dx * dx + dy * dy);
    ASSERT_LE(cross, 1.0) << "off the edge at step " << i;
    ASSERT_GE(path.FX, std::min(a.X, b.X) - 1);
    ASSERT_LE(path.FX, std::max(a.X, b.X) + 1);
  }
  EXPECT_EQ(visited.size(), 16u);
}

}  // namespace
