// The horse: kinds, the riding rules, the mount request, following and its bars.
#include <gtest/gtest.h>

#include "FollowerFixture.h"
#include "world/Group.h"
#include "world/Man.h"

namespace {

// Drives the horse through its own calls and Tick while Advance moves the clock by hand; results
// are read from FNotices and FRequests.
class HorseTest : public FollowerFixture {
 protected:
  // The own figure stands at (1000, 1000); the goals and offsets in the tests are counted from
  // that point.
  Twb_Man* OwnWithHorse() {
    Twb_Man* own = AddOwn(1, 1000, 1000);
    own->SetHorse(0);
    return own;
  }
};

TEST_F(HorseTest, KindsFromTheTableAndTheRefusedOnes) {
  Twb_Horse horse;
  EXPECT_EQ(horse.FKindValue, 330);
  horse.SetKind(3);
  EXPECT_EQ(horse.GetName(), "黄鬃马");
  EXPECT_EQ(horse.FStamina, 1200);
  EXPECT_EQ(horse.FStaminaMax, 1200);
  EXPECT_EQ(horse.FKindValue, 35);
  EXPECT_EQ(horse.FSpriteCode, 20584u);
  EXPECT_EQ(horse.FReserved, -1);
  // A refused number must leave the horse as it was: kind 3 and its sprite code stay after each of
  // these.
  for (int32_t kind : {-1, 6, 1000}) {
    horse.SetKind(kind);
    EXPECT_EQ(horse.FKind, 3) << kind;
    EXPECT_EQ(horse.FSpriteCode, 20584u) << kind;
  }
}

TEST_F(HorseTest, NoRidingInAGroupEvenForARider) {
  Twb_Man* own = OwnWithHorse();
  Twb_Group group;
  own->FGroup = &group;
  // The figure already rides, yet the group check comes first: Ride gives the notice and sends
  // nothing. With the group gone the same call sends 9F 02 02.
  own->FRiding = 1;
  own->FHorse->Ride();
  EXPECT_EQ(FNotices, std::vector<std::string>{"组队不可骑马"});
  EXPECT_TRUE(FRequests.Take().empty());
  // The group is a local of this test, so the figure must let go of it before the body ends.
  own->FGroup = nullptr;
  own->FHorse->Ride();
  EXPECT_EQ(FRequests.Take(), std::vector<std::string>{std::string("\x9F\x02\x02", 3)});
  own->FRiding = 0;
  own->SetCart(47085);
  own->FHorse->Ride();
  EXPECT_EQ(FNotices.back(), "保贵重镖无法骑马");
  EXPECT_EQ(own->FHorse->FState, 0);
  // Another character's horse does nothing.
  Twb_Man* other = Add(2, 500, 500);
  other->SetHorse(1);
  other->FHorse->Ride();
  EXPECT_EQ(other->FHorse->FState, 0);
}

TEST_F(HorseTest, TheMountRequestGoesOnceWhenTheOwnerStandsOnIt) {
  Twb_Man* own = OwnWithHorse();
  Twb_Horse& horse = *own->FHorse;
  // Position and path start are set together, so the walk begins here, 100 pixels left of the
  // owner, and is over within two ticks of 400 ms.
  horse.FX = horse.FStartX = 900;
  horse.FY = horse.FStartY = 1000;
  horse.Ride();
  EXPECT_EQ(horse.FState, 2);
  EXPECT_EQ(horse.FGoalX, 1000);
  Advance(400);
  horse.Tick();
  Advance(400);
  horse.Tick();
  EXPECT_EQ(horse.FX, 1000);
  EXPECT_EQ(FRequests.Take(), std::vector<std::string>{std::string("\x9F\x02\x01", 3)});
  EXPECT_EQ(horse.FMountRequested, 1);
  Advance(100);
  horse.Tick();
  EXPECT_TRUE(FRequests.Take().empty()) << "once";
  horse.SetMounted();
  EXPECT_EQ(horse.FState, 3);
  // In state 3 Tick copies the owner's position and direction instead of walking to a goal.
  own->SetX(1300);
  own->FDir = 6;
  horse.Tick();
  EXPECT_EQ(horse.FX, 1300);
  EXPECT_EQ(horse.FDir, 6);
}

TEST_F(HorseTest, AHorseAtItsTargetKeepsFollowingTheOwnersWalk) {
  Twb_Man* own = OwnWithHorse();
  Twb_Horse& horse = *own->FHorse;
  horse.FX = horse.FStartX = 990;
  horse.FY = horse.FStartY = 1000;
  own->WalkTo(1500, 1000);
  horse.ComeToOwner();  // called while the owner walks on
  // The owner is now 100 pixels past the horse's goal of 1000, so arriving there asks for no mount
  // and a new goal is taken.
  own->SetX(1100);
  Advance(1000);
  horse.Tick();
  EXPECT_EQ(horse.FState, 2);
  EXPECT_EQ(horse.FX, 1000);
  EXPECT_EQ(horse.FGoalX, 1500) << "its new target is the owner's walk destination";
  EXPECT_EQ(horse.FMountRequested, 0);
  // Action 0 makes the owner stand, so the next goal comes from its position 1100 and not from the
  // old walk's end at 1500.
  own->FAction = 0;
  horse.FX = horse.FGoalX;  // arrived where the owner was going, the owner stands elsewhere
  Advance(10);
  horse.Tick();
  EXPECT_EQ(horse.FGoalX, 1100) << "a standing owner's position";
}

TEST_F(HorseTest, ItsPlaceIsTheLastAmongTheFollowers) {
  FScene->FSceneKind = 0;
  wb_MapCtrl = nullptr;
  Twb_Man* own = OwnWithHorse();
  // For direction 0 the horse's place is (0, +34) from the owner; with a cart following as well it
  // moves to (+17, +27).
  own->FDir = 0;
  own->FHorse->FollowTo(1000, 1000);
  EXPECT_EQ(own->FHorse->FGoalX, 1000);
  EXPECT_EQ(own->FHorse->FGoalY, 1034);
  EXPECT_EQ(own->FHorse->FState, 1);
  own->SetCart(47037);
  own->FHorse->FollowTo(1000, 1000);
  EXPECT_EQ(own->FHorse->FGoalX, 1017);
  EXPECT_EQ(own->FHorse->FGoalY, 1027);
  // Riding, the horse does not walk off on its own.
  own->FRiding = 1;
  own->FHorse->SetMounted();
  own->WalkTo(2000, 1000);
  EXPECT_EQ(own->FHorse->FState, 3);
}

TEST_F(HorseTest, TheBars) {
  EXPECT_EQ(Twb_Horse::GrowthBarWidth(5, 0), 50);
  EXPECT_EQ(Twb_Horse::GrowthBarWidth(5, 123456), 50);
  EXPECT_EQ(Twb_Horse::GrowthBarWidth(1, 17280), 25);
  EXPECT_EQ(Twb_Horse::GrowthBarWidth(6, 103680), 50);
  // Kind numbers outside the table draw no growth bar.
  for (int32_t kind : {0, 7, -1, 255}) EXPECT_EQ(Twb_Horse::GrowthBarWidth(kind, 100), -1) << kind;
  // 500 * 50 / 1400 is 17.86, cut down to 17.
  EXPECT_EQ(Twb_Horse::StaminaBarWidth(500, 1400), 17);
  EXPECT_EQ(Twb_Horse::StaminaBarColour(17), 0xF800);
  EXPECT_EQ(Twb_Horse::StaminaBarWidth(700, 1400), 25);
  EXPECT_EQ(Twb_Horse::StaminaBarColour(25), 0xFFE0);
  EXPECT_EQ(Twb_Horse::StaminaBarColour(34), 0x07E0);
  EXPECT_EQ(Twb_Horse::StaminaBarWidth(700, 0), -1) << "no maximum, no bar";
}

TEST_F(HorseTest, FramesWhileCarryingAndAStandingOwnerWithoutSpeed) {
  Twb_Man* own = OwnWithHorse();
  Twb_Horse& horse = *own->FHorse;
  horse.SetMounted();
  own->FAction = 1;
  own->FSpeed = 200;
  horse.FFrameTime = wb_NowTime;
  // At speed 200 a frame lasts 130 ms and steps once more than that has passed, as the 120 and 121
  // ms steps below show for speed 0.
  Advance(131);
  horse.Tick();
  EXPECT_EQ(horse.FFrame, 1) << "26000 / 200";
  own->FSpeed = 0;
  horse.FFrameTime = wb_NowTime;
  Advance(120);
  horse.Tick();
  EXPECT_EQ(horse.FFrame, 1) << "speed 0 keeps the 120-ms frame";
  Advance(1);
  horse.Tick();
  EXPECT_EQ(horse.FFrame, 2);
}

}  // namespace
