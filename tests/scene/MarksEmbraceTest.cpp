// The manager's marks and the couple embrace: mark bits and fields, the ring the
// couple floats on, how long it floats, the circling and the landing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "WorldFixture.h"
#include "engine/util/FrameClock.h"
#include "world/Role.h"

namespace {

// Checks the year, skill and aura marks and the couple embrace by writing a man's fields directly,
// calling the manager and reading the fields back. Time is the global wb_NowTime, pinned at
// 100000, so a test ages a mark or a float by arithmetic and not by waiting. FMarks is one bit set
// shared by the effects, so several tests check that one effect leaves the other bits alone. The
// role is lent because a float can take its length from the essence. Both globals are saved and
// put back inside the base fixture's set-up and tear-down.
class MarksTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedNow = wb_NowTime;
    wb_NowTime = 100'000;
    FSavedRole = wb_Role1;
    wb_Role1 = &FRole;
  }
  void TearDown() override {
    wb_Role1 = FSavedRole;
    wb_NowTime = FSavedNow;
    WorldFixture::TearDown();
  }
  uint32_t FSavedNow = 0;
  Twb_Role FRole;
  Twb_Role* FSavedRole = nullptr;
};

TEST_F(MarksTest, AYearMarkRestartsFromFrame0AndKeepsTheOtherBits) {
  Twb_Man* m = Add(7);
  // 4 | 16 is 20 and must become 21: the start has to add its bit, not assign it.
  m->FMarks = 4 | 16;
  FMans->FEffectVariant = 1;
  FMans->StartYearMark(FMans->IndexOfId(7));
  EXPECT_EQ(m->FMarks, 1 | 4 | 16);
  EXPECT_EQ(m->FMarkLift, 125);
  EXPECT_EQ(m->FMarkInterval, 250);
  EXPECT_EQ(m->FMarkKind, 1);
  // Leftovers of a first run, so that the zeroes below can only come from the restart.
  m->FMarkFrame = 9;
  m->FMarkSteps = 3;
  FMans->FEffectVariant = 2;
  wb_NowTime += 50;
  FMans->StartYearMark(FMans->IndexOfId(7));
  EXPECT_EQ(m->FMarks, 1 | 4 | 16);
  EXPECT_EQ(m->FMarkFrame, 0);
  EXPECT_EQ(m->FMarkSteps, 0);
  EXPECT_EQ(m->FMarkTime, wb_NowTime);
  EXPECT_EQ(m->FMarkLift, 100);
  EXPECT_EQ(m->FMarkInterval, 180);
}

TEST_F(MarksTest, EndingMarksClearTheirBitsWithoutTouchingOthers) {
  Twb_Man* m = Add(7);
  // A year mark whose bit was never set must not take anything from the others.
  m->FMarks = 2 | 4;
  // At 15000 ms the mark has run out, and the draw itself ends it. Taking 1 off instead of masking
  // the bit would turn 6 into 5.
  m->FMarkTime = wb_NowTime - 15'000;
  m->DrawYearMark(0, 0);
  EXPECT_EQ(m->FMarks, 2 | 4);
  m->FMarks = 1 | 16;
  m->FMarkKind = 1;
  m->DrawYearMark(0, 0);
  EXPECT_EQ(m->FMarks, 16);
  m->DrawSkillMark(0, 0);
  EXPECT_EQ(m->FMarks, 0);
  FMans->StopAuraEffect(FMans->IndexOfId(7));
  EXPECT_EQ(m->FMarks, 0);
}

TEST_F(MarksTest, TheAuraMarkNeedsAPresentId) {
  Twb_Man* m = Add(7);
  // Starting takes an id, stopping takes an index, hence the IndexOfId call further down.
  FMans->StartAuraEffect(8);
  EXPECT_EQ(m->FMarks, 0);
  FMans->StartAuraEffect(7);
  EXPECT_EQ(m->FMarks, 4);
  EXPECT_EQ(m->FMarkInterval, 180);
  FMans->StopAuraEffect(FMans->IndexOfId(7));
  EXPECT_EQ(m->FMarks, 0);
}

TEST_F(MarksTest, TwoPartners100PixelsApartEndUp60PixelsApart) {
  Twb_Man* own = AddOwn(1, 1000, 1000);
  Twb_Man* other = Add(2, 1100, 1000);
  own->SetFigure(3);  // a man's figure: the float lasts essence / 50 seconds
  // 1000 / 50 gives the 20 seconds that both partners get.
  FRole.FEssence = 1000;
  FMans->StartCoupleEmbrace(1, 2);
  // Neither floated, so the second id started: it stays where it stood.
  EXPECT_EQ(other->GetX(), 1100);
  EXPECT_EQ(other->GetY(), 1000);
  EXPECT_EQ(std::abs(other->GetX() - own->GetX()), 60);
  EXPECT_EQ(own->GetY(), 1000);
  EXPECT_EQ(own->FMarks & 2, 2);
  EXPECT_EQ(other->FMarks & 2, 2);
  EXPECT_EQ(own->FFloating, 1);
  EXPECT_EQ(other->FFloating, 1);
  EXPECT_EQ(own->FAction, 6);
  EXPECT_EQ(other->FAction, 6);
  EXPECT_EQ(own->FFloatSeconds, 20);
  EXPECT_EQ(other->FFloatSeconds, 20);
  EXPECT_EQ(own->FRingIndex, 3);
  EXPECT_EQ(other->FRingIndex, 7);
}

TEST_F(MarksTest, GivenTheOtherWayRoundTheFloatingPartnerStaysA) {
  Twb_Man* a = Add(1, 1000, 1000);
  Twb_Man* b = Add(2, 1100, 1000);
  FMans->StartHearts(FMans->IndexOfId(1));
  FMans->StartCoupleEmbrace(2, 1);
  EXPECT_EQ(a->GetX(), 1000);
  EXPECT_EQ(b->GetX(), 940);
  EXPECT_EQ(a->FFloatSeconds, 10'000);
  // Both floating: a second start changes nothing.
  b->SetX(5);
  FMans->StartCoupleEmbrace(1, 2);
  EXPECT_EQ(b->GetX(), 5);
}

TEST_F(MarksTest, TheCoupleCirclesUpAndLandsWhenTheEmbraceEnds) {
  Twb_Man* a = Add(1, 1000, 1000);
  Twb_Man* b = Add(2, 1100, 1000);
  FMans->StartCoupleEmbrace(1, 2);
  for (int i = 0; i < 200; ++i) {
    wb_NowTime += 20;
    a->Tick();
    b->Tick();
  }
  EXPECT_GT(a->FFloatHeight, 0);
  EXPECT_LT(a->GetY(), 1000);
  FMans->EndCoupleEmbrace(1, 2);
  EXPECT_EQ(a->FLanding, 1);
  EXPECT_EQ(a->FRingSpeed, 101);
  // Ending the embrace only begins the landing; bit 2 goes during later ticks. The bound of 500
  // ticks, 10 seconds, keeps a landing that never finishes from hanging the test.
  for (int i = 0; i < 500 && (a->FMarks & 2); ++i) {
    wb_NowTime += 20;
    a->Tick();
    b->Tick();
  }
  EXPECT_EQ(a->FMarks & 2, 0);
  EXPECT_EQ(a->FAction, 0);
  EXPECT_EQ(a->FFloating, 0);
}

TEST_F(MarksTest, WhenOnePartnerHasLeftTheOtherStopsAtOnce) {
  Twb_Man* a = Add(1, 1000, 1000);
  Add(2, 1100, 1000);
  FMans->StartCoupleEmbrace(1, 2);
  // With id 2 gone there is no landing: the call itself clears the bit, the float and the speed,
  // without a tick.
  FMans->RemoveMan(2);
  FMans->EndCoupleEmbrace(1, 2);
  EXPECT_EQ(a->FMarks & 2, 0);
  EXPECT_EQ(a->FFloating, 0);
  EXPECT_EQ(a->FRingSpeed, 0);
}

}  // namespace
