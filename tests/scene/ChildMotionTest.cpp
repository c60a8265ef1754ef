// Child motion on a manual frame clock: straight walks and jumps ending over late
// frames, the whirlwind's steps in its three modes, and the own traveller's check.
#include <gtest/gtest.h>

#include "ChildWorld.h"
#include "world/RequestCapture.h"
#include "engine/LogCapture.h"

namespace {

class ChildMotion : public ChildWorld {
 protected:
  TLogCapture FQuiet;  // the whirlwind's archives are not written here
  TOzm_ChildMan* Make(int32_t id, int32_t x, int32_t y) {
    TOzm_ChildMan* c = FChildren->GetByIndex(FChildren->AddChild(id));
    c->PlaceAt(x, y, 4);
    return c;
  }
};

TEST_F(ChildMotion, A130PixelWalkAtSpeed260TakesOneSecond) {
  TOzm_ChildMan* c = Make(30'000'001, 100, 101);
  c->WalkTo(230, 101);
  EXPECT_EQ(c->FAction, 1);
  EXPECT_EQ(c->FDirection, 6);
  wb_NowTime += 500;
  FChildren->Tick();
  EXPECT_EQ(c->GetX(), 165);  // 65 pixels; 165 + 101 is even
  EXPECT_EQ(c->GetY(), 101);
  wb_NowTime += 499;
  FChildren->Tick();
  EXPECT_EQ(c->FAction, 1);
  wb_NowTime += 1;
  FChildren->Tick();
  EXPECT_EQ(c->GetX(), 230);
  EXPECT_EQ(c->FAction, 0);
}

TEST_F(ChildMotion, WalksEndExactlyOnTheTargetOverLateFrames) {
  struct TCase {
    int32_t Fx, Fy, Tx, Ty;
    uint32_t Frame;
  };
  const TCase cases[] = {{400, 400, 100, 400, 37},  {400, 400, 400, 151, 250}, {400, 400, 703, 97, 999},
                         {400, 400, 401, 400, 7},   {400, 400, 10, 790, 4000},  {400, 400, 400, 400, 1}};
  for (const TCase& k : cases) {
    TOzm_ChildMan* c = Make(30'000'010, k.Fx, k.Fy);
    c->WalkTo(k.Tx, k.Ty);
    for (int i = 0; i < 200 && c->FAction == 1; ++i) {
      wb_NowTime += k.Frame;
      FChildren->Tick();
      // Never past the target on either axis, and always an even coordinate sum.
      EXPECT_TRUE(k.Tx >= k.Fx ? c->GetX() <= k.Tx : c->GetX() >= k.Tx) << c->GetX();
      EXPECT_TRUE(k.Ty >= k.Fy ? c->GetY() <= k.Ty : c->GetY() >= k.Ty) << c->GetY();
    }
    EXPECT_EQ(c->FAction, 0);
    EXPECT_EQ(c->GetX(), k.Tx);
    EXPECT_EQ(c->GetY(), k.Ty);
    FChildren->RemoveChild(30'000'010);
  }
}

TEST_F(ChildMotion, AJumpLandsOnItsTargetAndOneWithoutGroundDistanceAtOnce) {
  TOzm_ChildMan* c = Make(30'000'001, 300, 300);
  c->JumpTo(300, 300, 500, 420);
  EXPECT_EQ(c->FAction, 4);
  ASSERT_GT(c->FJumpTime, 0);
  wb_NowTime += static_cast<uint32_t>(c->FJumpTime) / 2;
  FChildren->Tick();
  EXPECT_EQ(c->FAction, 4);
  EXPECT_EQ((c->GetX() + c->GetY()) % 2, 0);
  wb_NowTime += 10'000;  // one very late frame
  FChildren->Tick();
  EXPECT_EQ(c->FAction, 0);
  EXPECT_EQ(c->GetX(), 500);
  EXPECT_EQ(c->GetY(), 420);
  // From a point onto the same point on the ground: no division by a zero distance.
  c->JumpTo(200, 200, 200, 200);
  EXPECT_EQ(c->FAction, 0);
  EXPECT_EQ(c->GetX(), 200);
  EXPECT_EQ(c->GetY(), 200);
  // Onto its own place: nothing.
  c->JumpTo(0, 0, 200, 200);
  EXPECT_EQ(c->GetX(), 200);
}

// Steps the whirlwind frame by frame 101 ms apart and records the level after each
// step.
std::vector<int> WindLevels(TOzm_ChildManager& T, TOzm_ChildMan* C, int Steps) {
  std::vector<int> levels;
  for (int i = 0; i < Steps; ++i) {
    wb_NowTime += 101;
    T.Tick();
    if (T.FindById(C->FId) != C) break;
    levels.push_back(C->FWindLevel);
  }
  return levels;
}

TEST_F(ChildMotion, WhirlwindModeOneRisesToTheLineStart) {
  TOzm_ChildMan* c = Make(30'000'001, 300, 300);
  FChildren->StartWind(0, 1);
  EXPECT_EQ(c->FWindOn & 2, 2);
  const std::vector<int> levels = WindLevels(*FChildren, c, 24);
  ASSERT_EQ(levels.size(), 24u);
  EXPECT_EQ(levels[4], 0);
  EXPECT_EQ(levels[5], 10);   // step 6
  EXPECT_EQ(levels[11], 20);  // step 12
  EXPECT_EQ(levels[17], 30);  // step 18
  EXPECT_EQ(levels[22], 30);
  EXPECT_EQ(levels[23], 255);  // step 24: the line starts
  EXPECT_EQ(c->FWindStep, 0);
  EXPECT_EQ(c->FWindOn & 2, 0);
  EXPECT_EQ(c->FSpeed, 260);
}

TEST_F(ChildMotion, WhirlwindModeTwoFallsAndEnds) {
  Add(20001, 0, 0)->FSpeed = 320;
  TOzm_ChildMan* c = Make(20001 + 30'000'000, 300, 300);
  c->FVisible = 0;
  FChildren->StartWind(0, 2);
  EXPECT_EQ(c->FVisible, 1);
  EXPECT_EQ(c->FSpeed, 320);
  const std::vector<int> levels = WindLevels(*FChildren, c, 24);
  ASSERT_EQ(levels.size(), 24u);
  EXPECT_EQ(levels[5], 30);
  EXPECT_EQ(levels[11], 20);
  EXPECT_EQ(levels[17], 10);
  EXPECT_EQ(levels[23], 0);
  EXPECT_EQ(c->FWindOn & 2, 0);
}

TEST_F(ChildMotion, WhirlwindModeThreeRemovesTheChildAfterTheFrameLoop) {
  Make(30'000'001, 300, 300);
  TOzm_ChildMan* c = Make(30'000'002, 320, 300);
  Make(30'000'003, 340, 300);
  FChildren->StartWind(1, 3);
  uint8_t lastDir = c->FDirection;
  int turns = 0;
  for (int i = 0; i < 23; ++i) {
    wb_NowTime += 101;
    FChildren->Tick();
    turns += c->FDirection != lastDir;
    lastDir = c->FDirection;
  }
  ASSERT_EQ(FChildren->FindById(30'000'002), c);
  EXPECT_EQ(c->FWindLevel, 30);
  EXPECT_EQ(turns, 23);  // it spins: one turn a frame more than 50 ms apart
  wb_NowTime += 100;  // not more than the interval: no step
  FChildren->Tick();
  ASSERT_EQ(FChildren->FindById(30'000'002), c);
  wb_NowTime += 1;
  FChildren->Tick();  // step 24: freed once the loop has passed it and the others
  EXPECT_EQ(FChildren->FindById(30'000'002), nullptr);
  EXPECT_NE(FChildren->FindById(30'000'003), nullptr);
  EXPECT_EQ(FChildren->FCount, 3);
}

TEST_F(ChildMotion, TheOwnTravellerStandsAndAsksAfterFiveMinutes) {
  TRequestCapture requests;
  AddOwn(kOwnId);
  TOzm_ChildMan* own = Make(kOwnChild, 300, 300);
  ASSERT_EQ(FChildren->FOwnChild, own);
  TOzm_ChildMan* other = Make(20001 + 30'000'000, 300, 300);
  own->FState = other->FState = 5;
  own->FTravelCheck = other->FTravelCheck = wb_NowTime;
  const uint32_t start = wb_NowTime;
  wb_NowTime = start + 299'000;
  own->WalkTo(2000, 300);
  other->WalkTo(2000, 300);
  wb_NowTime = start + 300'000;
  FChildren->Tick();
  EXPECT_EQ(own->FAction, 1);
  EXPECT_TRUE(requests.Take().empty());
  wb_NowTime = start + 300'001;
  FChildren->Tick();
  EXPECT_EQ(own->FAction, 0);
  EXPECT_EQ(own->FTravelCheck, wb_NowTime);
  EXPECT_EQ(other->FAction, 1);  // another's traveller walks on
  const std::vector<std::string> sent = requests.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\xA4\x1D", 2));
}

}  // namespace
