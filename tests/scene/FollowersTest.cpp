// Followers: the cart places and the horse, their places in the procession, and the
// horse's sprite by the rider's figure.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/util/FrameClock.h"
#include "world/Car.h"
#include "world/Horse.h"

namespace {

class FollowersTest : public WorldFixture {};

TEST_F(FollowersTest, PlacesInTheProcession) {
  Twb_Man* m = Add(5, 300, 400);
  m->SetNamedCart(3, "Cart");
  EXPECT_EQ(m->GetFollowerPlace8().Count, 1);
  EXPECT_EQ(m->GetFollowerPlace8().Place, 1);
  m->SetCart(2);
  EXPECT_EQ(m->GetFollowerPlace8().Place, 2);
  EXPECT_EQ(m->PlaceOfClass(8).Place, 2);
  EXPECT_EQ(m->GetFollowerPlace7().Place, 1);
  EXPECT_EQ(m->GetFollowerPlace().Place, 0);
  m->SetHorse(1);
  EXPECT_EQ(m->CountFollowers().Count, 3);
  EXPECT_EQ(m->CountFollowers().Place, 2);
  // Place 9: three less one for each missing first, named and third cart.
  EXPECT_EQ(m->GetFollowerPlace9().Place, 2);
  m->SetFourthCart(4);
  EXPECT_EQ(m->GetFollowerPlace9().Count, 4);
  EXPECT_EQ(m->GetFollowerPlace().Count, 3);
  m->RemoveCart();
  m->RemoveNamedCart();
  m->RemoveCart();
  EXPECT_EQ(m->PlaceOfClass(9).Place, 0);
  EXPECT_EQ(m->PlaceOfClass(7).Place, 0);
  // Followers start at the owner's point.
  m->SetThirdCart(6);
  EXPECT_EQ(m->FThirdCart->FX, 300);
  EXPECT_EQ(m->FThirdCart->FY, 400);
}

TEST_F(FollowersTest, TheHorseSpriteByKindAndFigure) {
  Twb_Man* m = Add(5, 300, 400);
  m->SetHorse(2);
  EXPECT_EQ(m->FHorse->FSpriteCode, 20583u);
  EXPECT_EQ(m->FHorse->FX, 300);
  EXPECT_EQ(Twb_Man::HorseName(0), "汗血宝马");
  EXPECT_EQ(Twb_Man::HorseName(6), "");
  m->SetFigure(133);
  m->SetHorse(5);
  EXPECT_EQ(m->FHorse->FSpriteCode, 20592u);
  // A kind past the table is refused: the horse exists but keeps its new state.
  m->SetHorse(9);
  ASSERT_NE(m->FHorse, nullptr);
  EXPECT_EQ(m->FHorse->FKind, 0);
  EXPECT_EQ(m->FHorse->FSpriteCode, 0u);
}

TEST_F(FollowersTest, ARiderLosingItsHorseWalksAtTheNormalSpeed) {
  Twb_Man* m = Add(5, 300, 400);
  m->SetSpeedLevel(30);
  m->MountHorse();
  EXPECT_EQ(m->FRiding, 0) << "no horse, no ride";
  m->SetHorse(0);
  m->MountHorse();
  EXPECT_EQ(m->FRiding, 1);
  EXPECT_EQ(m->FHorse->FState, 3);
  m->RemoveHorse();
  EXPECT_EQ(m->FHorse, nullptr);
  EXPECT_EQ(m->FRiding, 0);
  EXPECT_EQ(m->GetSpeed(), 260);
  m->SetHorse(0);
  m->MountHorse();
  m->SetSpeedLevel(30);
  m->DismountHorse();
  EXPECT_EQ(m->FRiding, 0);
  EXPECT_EQ(m->GetSpeed(), 260);
  EXPECT_EQ(m->FHorse->FState, 0);
}

}  // namespace
