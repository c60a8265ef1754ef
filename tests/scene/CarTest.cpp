// Escort carts and hired followers: codes, legs, frames, visibility, what they say,
// and the mercenary window.
#include <gtest/gtest.h>

#include "FollowerFixture.h"
#include "world/Man.h"

namespace {

class CarTest : public FollowerFixture {
 protected:
  // The own character with an escort follower of the code.
  Twb_Car& OwnCar(int32_t Code) {
    Twb_Man* own = AddOwn(1, 1000, 1000);
    own->SetCart(static_cast<uint16_t>(Code));
    // The follower belongs to the character, so the reference is good only while that character
    // keeps this FCart.
    return *own->FCart;
  }
};

TEST_F(CarTest, KindSpriteAndNameByCode) {
  struct TCase {
    int32_t Code;
    int32_t Kind, Sprite;
    const char* Name;
  };
  // The kind does not simply rise with the code: 47060 is kind 1 and 47061 kind 2, yet 47115 is
  // kind 1 again.
  const TCase cases[] = {
      {47037, 1, 42101, "到大理的镖车"},
      {47060, 1, 42101, "到华山山脚的镖车队"},
      {47115, 1, 42101, "到华山的镖车"},
      {47161, 2, 42102, "到京城的镖车大队"},
      {47061, 2, 42102, "到大理的镖车大队"},
      {47085, 0, 42101, "从西夏到大理的贵重镖车大队"},
      {47147, 0, 42101, "从京城到华山的贵重镖车大队"},
      {51019, 3, 10517, "少妇"},
      {51305, 4, 10382, "富豪"},
      {51501, 5, 10398, "官绅"},
      {51283, 6, 10398, "有钱官绅"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code);
    Twb_Car car;
    // Starts from a colour other than the expected one, so the 0xFFFF below can only come from
    // SetCode.
    car.FNameColour = 0;
    car.SetCode(c.Code);
    EXPECT_EQ(car.FKind, c.Kind);
    EXPECT_EQ(car.FSprite, c.Sprite);
    EXPECT_EQ(car.GetName(), c.Name);
    EXPECT_EQ(car.FNameColour, 0xFFFF);
  }
  // A mercenary takes its figure by code and its name from the message.
  Twb_Car mercenary;
  // The name is given before the code, which shows that SetCode leaves a mercenary's name alone.
  mercenary.SetName("阿福");
  mercenary.SetCode(43003);
  EXPECT_EQ(mercenary.FKind, 7);
  EXPECT_EQ(mercenary.FSprite, 10215);
  EXPECT_EQ(mercenary.GetName(), "阿福");
  // A code in no list keeps what the follower was.
  mercenary.SetCode(12345);
  EXPECT_EQ(mercenary.FKind, 7);
  // The code itself is taken over even though kind and figure stay, so FCode and FKind need not
  // belong together.
  EXPECT_EQ(mercenary.FCode, 12345);
  // A master the NPC table does not know has no figure and no name.
  Twb_Car master;
  master.SetCode(59050);
  EXPECT_EQ(master.FKind, 9);
  EXPECT_EQ(master.FSprite, 0);
  EXPECT_EQ(master.GetName(), "");
}

TEST_F(CarTest, ValuableEscorts) {
  // These stand on the edges of the ranges: 47085, 51051 and 51296 count, while their neighbours
  // 47084, 51050 and 51297 in the list below do not. 47161 counts too, although its kind is 2 and
  // not 0.
  for (int32_t code : {47085, 47090, 47147, 47161, 51051, 51283, 51296}) {
    Twb_Car car;
    car.SetCode(code);
    EXPECT_TRUE(car.IsValuableEscort()) << code;
  }
  for (int32_t code : {47037, 47084, 51050, 51297}) {
    Twb_Car car;
    car.SetCode(code);
    EXPECT_FALSE(car.IsValuableEscort()) << code;
  }
}

TEST_F(CarTest, ALegOfAHundredPixelsAtOwnerSpeed180TakesOneSecond) {
  Twb_Car& car = OwnCar(47037);
  car.FOwner->FSpeed = 180;
  car.FX = 1000, car.FY = 1000;
  car.BeginLeg(1100, 1000);
  car.FMoving = 1;
  // The frame clock starts together with the leg. A frame changes only once more than its interval
  // has passed, so 130 ms leaves frame 0 and 131 ms gives frame 1.
  car.FFrameTime = wb_NowTime;
  Advance(130);
  car.Tick();
  EXPECT_EQ(car.FFrame, 0) << "130 ms is not more than the walking interval";
  Advance(1);
  car.Tick();
  EXPECT_EQ(car.FFrame, 1) << "walking frames last 26000 / 200 ms";
  // 130 + 1 + 369 = 500 ms, half of the leg's 1,000 ms, so the car is at 1050. The place follows
  // from the time since the start, not from the number of ticks.
  Advance(369);
  car.Tick();
  EXPECT_EQ(car.FX, 1050);
  EXPECT_EQ(car.FMoving, 1);
  Advance(500);
  car.Tick();
  EXPECT_EQ(car.FX, 1100);
  EXPECT_EQ(car.FMoving, 0);
  // Standing, it keeps the 120-ms frames.
  const uint8_t frame = car.FFrame;
  // Restarts the frame clock, so the time left over from walking does not count towards the first
  // standing frame.
  car.FFrameTime = wb_NowTime;
  Advance(120);
  car.Tick();
  EXPECT_EQ(car.FFrame, frame);
  Advance(1);
  car.Tick();
  // The cycle has eight frames, and frame 7 goes on to 0.
  EXPECT_EQ(car.FFrame, (frame + 1) % 8);
}

TEST_F(CarTest, OddPointsAreNudgedAndLegsTooLongAreJumped) {
  Twb_Car& car = OwnCar(47037);
  car.FOwner->FSpeed = 180;
  car.FX = 1000, car.FY = 1001;
  car.BeginLeg(1100, 1001);
  car.FMoving = 1;
  Advance(500);
  car.Tick();
  // Half the leg gives x = 1050, and 1050 + 1001 is odd, so x moves on to 1051.
  EXPECT_EQ(car.FX, 1051) << "x + y even";
  struct TCase {
    int32_t Dx, Dy;
    bool Jumps;
  };
  // The limit is not the same in both directions: on either axis +2999 or -3000 is still walked,
  // while +3000 jumps, and so does -3001 along x.
  for (const TCase c : {TCase{2999, 0, false}, TCase{3000, 0, true}, TCase{-3000, 0, false}, TCase{-3001, 0, true},
                        TCase{0, 3000, true}, TCase{0, -3000, false}}) {
    SCOPED_TRACE(testing::Message() << c.Dx << ", " << c.Dy);
    car.FX = 5000, car.FY = 5000;
    car.BeginLeg(5000 + c.Dx, 5000 + c.Dy);
    car.FMoving = 1;
    // In 16 ms a walking car cannot cover some 3,000 pixels, so standing on the goal now means it
    // jumped.
    Advance(16);
    car.Tick();
    EXPECT_EQ(car.FX == 5000 + c.Dx && car.FY == 5000 + c.Dy, c.Jumps);
    EXPECT_EQ(car.FMoving, c.Jumps ? 0 : 1);
  }
}

TEST_F(CarTest, AStepThatWouldGoBackRestartsTheLeg) {
  Twb_Car& car = OwnCar(47037);
  car.FX = 1000, car.FY = 1000;
  car.BeginLeg(1100, 1000);
  car.FMoving = 1;
  // Pushed ahead of where its leg says it should be (a late start): it waits there.
  car.FX = 1040;
  Advance(100);
  car.Tick();
  EXPECT_EQ(car.FX, 1040);
  EXPECT_EQ(car.FStartX, 1040);
  EXPECT_EQ(car.FMoveStart, wb_NowTime);
  Advance(100);
  car.Tick();
  EXPECT_GT(car.FX, 1040);
  // At its goal it stops and does not walk on.
  car.BeginLeg(car.FX, car.FY);
  car.Tick();
  EXPECT_EQ(car.FMoving, 0);
}

TEST(FollowerOffsets, PerSceneKindCountAndPlace) {
  struct TCase {
    uint8_t Scene;
    int32_t Count, Index;
    uint8_t Dir;
    int32_t Dx, Dy;
    bool Found;
  };
  // The rows not found fail for different reasons: scene kind 5 has no offsets, direction 8 is
  // past the last one (7), and a count of 0 has no places.
  const TCase cases[] = {
      {0, 1, 0, 0, 0, 34, true},     {1, 1, 0, 0, 0, 46, true},    {6, 1, 0, 2, 46, 0, true},
      {8, 2, 1, 4, -22, -38, true},  {0, 2, 1, 4, -17, -27, true}, {0, 3, 2, 6, -28, 18, true},
      {1, 3, 0, 2, 41, 25, true},    {5, 1, 0, 0, 0, 0, false},    {0, 1, 0, 8, 0, 0, false},
      {0, 0, 0, 0, 0, 0, false},
      // A fourth follower takes the three-follower row's last place.
      {0, 4, 3, 0, 28, 28, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Scene) << " " << c.Count << " " << c.Index << " " << int(c.Dir));
    // Starting from -1 shows that the results are set to 0 when no place is found, and not just
    // left as they were.
    int32_t dx = -1, dy = -1;
    EXPECT_EQ(FollowerOffset(c.Scene, c.Count, c.Index, c.Dir, 4, dx, dy), c.Found);
    EXPECT_EQ(dx, c.Dx);
    EXPECT_EQ(dy, c.Dy);
  }
  int32_t dx = 0, dy = 0;
  // This is the fourth-follower row again with 3 in place of 4 as the fifth argument, and that
  // alone makes the place missing.
  EXPECT_FALSE(FollowerOffset(0, 4, 3, 0, 3, dx, dy)) << "the horse has no place for a fourth";
}

TEST_F(CarTest, TheMercenaryTakesTheSecondPlaceBehindAnEscort) {
  FScene->FSceneKind = 5;  // no offsets, no placement grid
  Twb_Man* own = AddOwn(1, 1000, 1000);
  own->SetCart(47037);
  own->SetNamedCart(43001, "阿福");
  own->FDir = 4;
  own->WalkTo(1200, 1000);
  // Without offsets the follower heads for the very point its owner walks to.
  EXPECT_EQ(own->FNamedCart->FGoalX, 1200);
  EXPECT_EQ(own->FNamedCart->FMoving, 1);
  FScene->FSceneKind = 0;
  wb_MapCtrl = nullptr;  // no placement grid
  // Set again because the offsets depend on the direction, whatever WalkTo made of it.
  own->FDir = 4;
  own->FNamedCart->MoveTo(1200, 1000);
  // The mercenary is index 1 of two followers, and the offset table gives (-17, -27) for that
  // place in scene kind 0, direction 4. The escort, index 0, goes to the other side at +17.
  EXPECT_EQ(own->FNamedCart->FGoalX, 1200 - 17);
  EXPECT_EQ(own->FNamedCart->FGoalY, 1000 - 27);
  own->FCart->MoveTo(1200, 1000);
  EXPECT_EQ(own->FCart->FGoalX, 1200 + 17);
  // A goal off the map's edge comes back to 0.
  own->FCart->MoveTo(-50, 10);
  EXPECT_EQ(own->FCart->FGoalX, 0);
  EXPECT_EQ(own->FCart->FGoalY, 0);
  own->StopMoving();
  EXPECT_EQ(own->FCart->FMoving, 0);
  // Stopping also draws the goal back to where the cart stands, so no unfinished walk is left.
  EXPECT_EQ(own->FCart->FGoalX, own->FCart->FX);
}

TEST_F(CarTest, WhenFollowersAreNotShown) {
  Twb_Man* own = AddOwn(1, 1000, 1000);
  own->FMapNo = 1000;
  Twb_Man* other = Add(2, 1100, 1000);
  other->SetCart(47037);
  other->SetNamedCart(43001, "阿福");
  Twb_Car& cart = *other->FCart;
  EXPECT_TRUE(cart.IsShown());
  other->FHoldOff = 1;
  other->FHoldOffTime = wb_NowTime;
  Advance(1999);
  EXPECT_FALSE(cart.IsShown()) << "another's followers wait 2,000 ms after its arrival mark";
  Advance(1);
  EXPECT_TRUE(cart.IsShown());
  // Only the own character's map number changes here, and yet the other's cart disappears.
  own->FMapNo = 17011;
  EXPECT_FALSE(cart.IsShown());
  // Each reason for hiding is taken back before the next is set, so each check rests on one reason
  // alone.
  own->FMapNo = 1000;
  other->FKindByte = 10 | 0x40;
  EXPECT_FALSE(cart.IsShown());
  other->FKindByte = 0;
  other->FOnCartId = 3;
  EXPECT_TRUE(cart.IsShown());
  EXPECT_FALSE(other->FNamedCart->IsShown()) << "a mercenary stays off a carriage";
}

TEST_F(CarTest, HowFollowersAreDrawnByScene) {
  using TMode = Twb_Car::TDrawMode;
  Twb_Man* own = AddOwn(1, 1000, 1000);
  own->FMapNo = 1000;
  own->SetCart(47037);
  own->SetNamedCart(43001, "阿福");
  Twb_Car& cart = *own->FCart;
  Twb_Car& merc = *own->FNamedCart;
  FScene->FSceneKind = 0;
  EXPECT_EQ(cart.DrawMode(), TMode::Cart);
  EXPECT_EQ(merc.DrawMode(), TMode::Reduced);
  own->FMapNo = 9000;
  EXPECT_EQ(cart.DrawMode(), TMode::None) << "no carts from map 9000 on";
  EXPECT_EQ(merc.DrawMode(), TMode::Reduced);
  // 8999 is the last map number on which carts are drawn. It is put back so that the next checks
  // do not meet this limit.
  own->FMapNo = 8999;
  // A valuable convoy changes its draw every second.
  cart.SetCode(47085);
  // Second 101 is odd and gives the reduced draw, second 102 is even and gives the cart.
  wb_NowTime = 101'000;
  EXPECT_EQ(cart.DrawMode(), TMode::Reduced);
  wb_NowTime = 102'000;
  EXPECT_EQ(cart.DrawMode(), TMode::Cart);
  // Element scenes show persons only, full size outside the house maps.
  FScene->FSceneKind = 1;
  // The scene has a map number of its own, apart from the character's used above. With it 1305
  // gives full size and 21005, a house map, the reduced one.
  FScene->FMapNo = 1305;
  EXPECT_EQ(cart.DrawMode(), TMode::None);
  EXPECT_EQ(merc.DrawMode(), TMode::Full);
  FScene->FSceneKind = 8;
  FScene->FMapNo = 21005;
  EXPECT_EQ(merc.DrawMode(), TMode::Reduced);
  FScene->FSceneKind = 3;
  EXPECT_EQ(merc.DrawMode(), TMode::None);
}

TEST_F(CarTest, TheNameColourFollowsTheEscortJob) {
  // Full wear is 90, so the wear values below are the whole, a half and under a quarter of it, one
  // for each colour.
  Define(47037, kKind3, 0, 90);
  Twb_Car& car = OwnCar(47037);
  car.DrawName(0, 0);
  EXPECT_EQ(car.FNameColour, 0xFFFF) << "no job item keeps the colour";
  // The job item carries the same number as the escort's code, which is how the two are matched.
  Put(3, 0, 47037, 90);
  for (const auto& [wear, colour] : {std::pair{90, 0x07E0}, std::pair{45, 0xFFE0}, std::pair{20, 0xF800}}) {
    // Changes the wear in place. Another Put would count the item a second time.
    role.Bag(3).Entries[0].Wear = static_cast<uint8_t>(wear);
    car.DrawName(0, 0);
    EXPECT_EQ(car.FNameColour, colour) << wear;
  }
}

TEST_F(CarTest, TheBubbleLastsTwoSeconds) {
  Twb_Car& car = OwnCar(47037);
  car.ShowBubble("你好");
  EXPECT_EQ(car.FBubbleDX, -83);
  EXPECT_EQ(car.FBubbleDY, -118);
  Advance(2000);
  car.Tick();
  EXPECT_EQ(car.FBubbleText, "你好");
  // At exactly 2,000 ms the text is still there; one more millisecond clears both the text and the
  // shown mark.
  Advance(1);
  car.Tick();
  EXPECT_EQ(car.FBubbleShown, 0);
  EXPECT_EQ(car.FBubbleText, "");
}

TEST_F(CarTest, WhatEscortedPersonsAndMercenariesSay) {
  // The records supply the full wear of 90 against which a job item's wear of 90, 45 or 20 picks a
  // different line.
  Define(51019, kKind3, 0, 90);
  Define(51501, kKind3, 0, 90);
  Twb_Man* own = AddOwn(1, 1000, 1000);
  Twb_Man* other = Add(2, 1100, 1000);
  other->SetName("王五");
  struct TCase {
    int32_t Code;
    bool Own;
    int Wear;  // of the job item in the own bag; -1 none
    int A;     // the first draw
    const char* Line;
  };
  // An own escort without its job item says nothing, while another player's speaks without one.
  // The same draw can also give a line to one code and silence to another: 8 is silent for 51019
  // but not for 51300.
  const TCase cases[] = {
      {51019, false, -1, 0, "我正要去大理"},
      {51019, true, 90, 1, "麻烦你送我去大理"},
      {51019, true, 45, 2, "没想到到大理的路上，风景真不错"},
      {51019, true, 20, 0, "还有多久到大理？我有要紧事啊"},
      {51019, true, -1, 0, ""},
      {51022, false, -1, 3, "我来自大理"},
      {51019, false, -1, 4, "今天天气真好！"},
      {51019, false, -1, 8, ""},
      {51501, false, -1, 3, "我来自扬州"},
      {51501, true, 90, 0, "我来自扬州"},
      {51501, false, -1, 0, "我正要去京城"},
      {51300, false, -1, 3, "我来自京城"},
      {51300, false, -1, 8, "这么久没回去了，好想念我的故乡呀"},
      {51204, false, -1, 3, "我来自西夏"},
      {51207, false, -1, 3, "我来自大理"},
      {51290, false, -1, 3, "我来自大理"},
      {51290, false, -1, 1, "我正要去京城"},
      {47037, true, 90, 0, ""},
      {43001, false, -1, 7, "我是王五的保镖"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Code << (c.Own ? " own" : " other") << " a=" << c.A);
    Twb_Man* owner = c.Own ? own : other;
    owner->SetCart(static_cast<uint16_t>(c.Code));
    if (c.Code == 43001) owner->SetNamedCart(43001, "阿福");
    Twb_Car& car = c.Code == 43001 ? *owner->FNamedCart : *owner->FCart;
    // Empties the section so that the job item of an earlier case cannot answer for this one.
    role.Bag(3) = TRoleBagSection{};
    if (c.Wear >= 0) Put(3, 0, static_cast<uint16_t>(c.Code), static_cast<uint8_t>(c.Wear));
    NextRandom(c.Code == 43001 ? 9 : 9, c.A);
    car.Speak();
    EXPECT_EQ(car.FBubbleText, c.Line);
    // Without this, a case that expects silence could find the line of the case before it.
    car.FBubbleText.clear();
  }
}

TEST_F(CarTest, MercenariesTalkOfTheSeasonAndTheFestivals) {
  Twb_Man* own = AddOwn(1, 1000, 1000);
  own->SetNamedCart(43001, "阿福");
  Twb_Car& merc = *own->FNamedCart;
  // Month and day count from 0: 7 and 14 stand for the 15th day of the 8th month, the Mid-Autumn
  // Festival. Month 11 below is the twelfth, just before New Year.
  FScene->FMonth = 7;
  FScene->FDay = 14;
  NextRandom(7, 3);
  EXPECT_EQ(merc.ChooseLine(), "人有悲欢离合，月有阴晴圆缺，中秋节快乐");
  FScene->FMonth = 11;
  NextRandom(7, 4);
  EXPECT_EQ(merc.ChooseLine(), "快要过年了，得赶快去采购一些年货才行");
  // Aboard a ferry it says nothing.
  own->FOnCartId = 12;
  // The same draws gave the New Year line above, so the silence comes from the ferry.
  NextRandom(7, 4);
  merc.Speak();
  EXPECT_EQ(merc.FBubbleText, "");
}

TEST_F(CarTest, TheMercenaryWindowNeedsAFollowingMercenary) {
  Twb_Man* own = AddOwn(1, 1000, 1000);
  own->SetNamedCart(43001, "阿福");
  // The follower exists but FMercenaryOut is not set yet. The role's mark decides, so there is a
  // notice and no request.
  own->FNamedCart->OpenMercenaryWindow();
  ASSERT_EQ(FNotices.size(), 1u);
  EXPECT_EQ(FNotices[0], "目前无佣兵跟随,无法使用此指令");
  EXPECT_TRUE(FRequests.Take().empty());
  role.FMercenaryOut = 1;
  own->FNamedCart->OpenMercenaryWindow();
  // Take also empties the queue, so the last check sees only what came after it.
  const auto sent = FRequests.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x97\x1A", 2));
  EXPECT_EQ(FNotBuilt.size(), 1u);
  // Another's mercenary opens nothing.
  Twb_Man* other = Add(2);
  // FMercenaryOut is still 1 here, so it is the foreign owner that stops the request.
  other->SetNamedCart(43002, "阿贵");
  other->FNamedCart->OpenMercenaryWindow();
  EXPECT_TRUE(FRequests.Take().empty());
}

}  // namespace
