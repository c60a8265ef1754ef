// The Q-pet: species placements, following and legs, its name colour, its needs,
// outings and the return face.
#include <gtest/gtest.h>

#include "FollowerFixture.h"
#include "world/Man.h"
#include "world/WorldState.h"

namespace {

// Gives the own character a pet, moves the clock by hand and calls the pet's per-frame methods one
// at a time. The pet's state is in two places: satiety, fatigue, mood and tameness are set in the
// role's record, role.FPets[0], while position, legs, talk and outing flags are on the Tcs_Pet.
// Tests therefore write the record and then call the pet to see the change take effect. Results
// are read from both, and from the notices, chat lines and requests gathered along the way.
class PetTest : public FollowerFixture {
 protected:
  // The own character with its pet out: species 52001, placement bit 0.
  Tcs_Pet& OwnPet(uint8_t Satiety = 80, uint8_t Fatigue = 0, uint8_t Mood = 60) {
    Twb_Man* own = AddOwn(1, 1000, 1000);
    role.FPetOut = 1;
    TRolePetRecord& r = role.FPets[0];
    r.Species = 52001;
    r.Name = "小白";
    r.Satiety = Satiety;
    r.Fatigue = Fatigue;
    r.Mood = Mood;
    r.Tameness = 10;
    // Has to come before the placement, which goes through own->FPet.
    own->SetPet(52001, "小白");
    own->FPet->SetKindPlaced(52001, 0);
    return *own->FPet;
  }
  // One needs update: the interval has passed.
  void UpdateOnce(Tcs_Pet& Pet) {
    // The extra millisecond matters: needs change once more than the interval has passed, not when
    // it is just reached.
    Advance(Tcs_Pet::kNeedsInterval + 1);
    Pet.UpdateNeeds();
  }
  std::vector<std::string> ChatTexts() const {
    std::vector<std::string> out;
    for (const TChat& c : FChat) out.push_back(c.Text);
    return out;
  }
};

TEST_F(PetTest, FollowsToItsSpeciesSpotBesideTheOwner) {
  FScene->FSceneKind = 0;
  wb_MapCtrl = nullptr;  // no placement grid: the spot itself
  Tcs_Pet& pet = OwnPet();
  EXPECT_EQ(pet.FSprite, 20504);
  pet.FOwner->FDir = 0;
  pet.FollowOwner(2000, 2000);
  EXPECT_EQ(pet.FGoalX, 2000 - 40);
  EXPECT_EQ(pet.FGoalY, 2000 - 15);
  EXPECT_EQ(pet.FMoving, 1);
  struct TCase {
    uint8_t Scene, Dir;
    int32_t X, Y;
  };
  // Each goal is the owner's point plus an offset chosen by scene kind and facing. Facing 0 gives
  // -40, -15 in scene kind 0, then -60, -15 in kind 1 and no offset in kind 3. The kind is read at
  // each FollowOwner, as the species is not set again between cases.
  for (const TCase c : {TCase{0, 6, 2000, 2010}, TCase{0, 3, 2020, 2010}, TCase{0, 4, 1960, 1990},
                        TCase{0, 5, 1980, 2010}, TCase{1, 0, 1940, 1985}, TCase{8, 7, 2040, 2020},
                        TCase{6, 2, 2000, 2030}, TCase{3, 0, 2000, 2000}}) {
    SCOPED_TRACE(testing::Message() << int(c.Scene) << " " << int(c.Dir));
    FScene->FSceneKind = c.Scene;
    pet.FOwner->FDir = c.Dir;
    pet.FollowOwner(2000, 2000);
    EXPECT_EQ(pet.FGoalX, c.X);
    EXPECT_EQ(pet.FGoalY, c.Y);
  }
  // The first placement depends on the scene kind at the time the species is set.
  FScene->FSceneKind = 0;
  pet.SetKindPlaced(52012, 1);
  EXPECT_EQ(pet.FFollowDX, -30);
  EXPECT_EQ(pet.FFollowH, -10);
  FScene->FSceneKind = 8;
  pet.SetKindPlaced(52004, 0);
  EXPECT_EQ(pet.FFollowDY, 5);
  EXPECT_EQ(pet.FFollowH, 25);
  pet.SetKindPlaced(52099, 0);
  EXPECT_EQ(pet.FKind, 52099u);
  EXPECT_EQ(pet.FFollowH, 25) << "another code records only the code";
}

TEST_F(PetTest, LegsAndFrames) {
  Tcs_Pet& pet = OwnPet();
  pet.FOwner->FSpeed = 90;
  // A leg of 3000 to the right is jumped in a single tick, while 2999 is walked. The sign counts:
  // 3000 to the left is walked too.
  for (const auto& [dx, jumps] : {std::pair{2999, false}, std::pair{3000, true}, std::pair{-3000, false}}) {
    SCOPED_TRACE(dx);
    pet.FX = 5000, pet.FY = 5000;
    pet.BeginLeg(5000 + dx, 5000);
    pet.FMoving = 1;
    Advance(16);
    pet.Tick();
    EXPECT_EQ(pet.FX == 5000 + dx, jumps);
  }
  pet.FX = 5000;
  pet.BeginLeg(6000, 5000);
  pet.FMoving = 1;
  pet.FFrameTime = wb_NowTime;
  // Read here and not taken as 0, because the ticks in the loop above may already have moved the
  // frame on.
  const uint8_t frame = pet.FFrame;
  // A frame lasts 26,000 / 130 = 200 ms and has to be exceeded: at 200 it stays, at 201 it steps,
  // wrapping after 7.
  Advance(200);
  pet.Tick();
  EXPECT_EQ(pet.FFrame, frame) << "26,000 div 130";
  Advance(1);
  pet.Tick();
  EXPECT_EQ(pet.FFrame, (frame + 1) % 8);
}

TEST_F(PetTest, TheNameColourFollowsTheOwnPetsSatiety) {
  // The colours are 16-bit 5-6-5 values: yellow at satiety 50, green at 51 and red at 30. The
  // label reads the record at each draw, so no needs update is called between the changes.
  Tcs_Pet& pet = OwnPet(50);
  pet.DrawLabel(0, 0);
  EXPECT_EQ(pet.FNameColour, 0xFFE0);
  role.FPets[0].Satiety = 51;
  pet.DrawLabel(0, 0);
  EXPECT_EQ(pet.FNameColour, 0x07E0);
  role.FPets[0].Satiety = 30;
  pet.DrawLabel(0, 0);
  EXPECT_EQ(pet.FNameColour, 0xF800);
  Twb_Man* other = Add(2, 500, 500);
  other->SetPet(52002, "小黑");
  other->FPet->DrawLabel(0, 0);
  EXPECT_EQ(other->FPet->FNameColour, 0x07E0) << "another's pet counts as fed";
}

TEST_F(PetTest, HungerAtAnUpdate) {
  Tcs_Pet& pet = OwnPet(2, 0, 60);
  Advance(Tcs_Pet::kNeedsInterval);
  pet.UpdateNeeds();
  EXPECT_EQ(role.GetPetSatiety(), 2) << "not more than the interval yet";
  Advance(1);
  pet.UpdateNeeds();
  EXPECT_EQ(role.GetPetSatiety(), 0);
  EXPECT_EQ(role.GetPetMood(), 59);
  EXPECT_EQ(role.GetPetTameness(), 9);
  EXPECT_EQ(pet.FSatiety, 0) << "mirrored on the pet";
  EXPECT_EQ(FNotices, std::vector<std::string>{"小白需要喂食......"});
  ASSERT_EQ(FChat.size(), 1u);
  EXPECT_EQ(FChat[0].Text, "<Q宝讯息>小白饿到快生病了!");
  EXPECT_EQ(FChat[0].Channel, 10);
  // At 0 with mood 0 nothing goes below 0.
  role.FPets[0].Mood = 0;
  role.FPets[0].Tameness = 0;
  UpdateOnce(pet);
  EXPECT_EQ(role.GetPetSatiety(), 0);
  EXPECT_EQ(role.GetPetMood(), 0);
  EXPECT_EQ(role.GetPetTameness(), 0);
  // 31..50 is a chat line only.
  role.FPets[0].Satiety = 45;
  // Both lists still hold the lines of the two updates above, which would spoil the exact
  // comparisons below.
  FNotices.clear();
  FChat.clear();
  UpdateOnce(pet);
  EXPECT_TRUE(FNotices.empty());
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"<Q宝讯息>小白肚子饿了......"});
  EXPECT_EQ(FChat[0].Channel, 14);
}

TEST_F(PetTest, Tiredness) {
  struct TCase {
    uint8_t Fatigue;
    const char* Line;
    bool Notice;
  };
  for (const TCase c : {TCase{119, "", false}, TCase{120, "<Q宝讯息>小白宠物看起来有点疲倦!", false},
                        TCase{199, "<Q宝讯息>小白宠物看起来很累的样子", true},
                        TCase{200, "<Q宝讯息>小白宠物累到快要生病!", false}}) {
    SCOPED_TRACE(int{c.Fatigue});
    // Satiety 100 keeps the hunger lines out, so the chat holds the tiredness line alone.
    Tcs_Pet& pet = OwnPet(100, c.Fatigue);
    FNotices.clear();
    FChat.clear();
    UpdateOnce(pet);
    EXPECT_EQ(ChatTexts(), c.Line[0] ? std::vector<std::string>{c.Line} : std::vector<std::string>{});
    EXPECT_EQ(FNotices.size(), c.Notice ? 1u : 0u);
    // OwnPet adds character 1 again on the next pass, so this one has to go first.
    FMans->RemoveMan(1);
  }
}

TEST_F(PetTest, ATrainingPetStaysFedButItsMoodStillFalls) {
  Tcs_Pet& pet = OwnPet(0, 150, 40);
  pet.FTraining = 1;
  UpdateOnce(pet);
  EXPECT_EQ(role.GetPetSatiety(), 0);
  EXPECT_EQ(role.GetPetMood(), 39);
  EXPECT_TRUE(FNotices.empty());
  EXPECT_TRUE(FChat.empty());
  // At 0 satiety could not have fallen anyway; 20 shows that training really stops the loss.
  role.FPets[0].Satiety = 20;
  UpdateOnce(pet);
  EXPECT_EQ(role.GetPetSatiety(), 20);
}

TEST_F(PetTest, TheEmotionFollowsTheMoodEveryFrame) {
  Tcs_Pet& pet = OwnPet();
  for (const auto& [mood, emotion] : {std::pair{24, 3}, std::pair{25, 4}, std::pair{49, 4}, std::pair{50, 0},
                                     std::pair{75, 0}, std::pair{76, 2}, std::pair{100, 2}}) {
    // The clock stands still, so the mood stays as written and the emotion alone is worked out
    // anew. The pairs are the edges of the bands: up to 24 gives 3, 25 to 49 gives 4, 50 to 75
    // gives 0 and 76 to 100 gives 2.
    role.FPets[0].Mood = static_cast<uint8_t>(mood);
    pet.UpdateNeeds();
    EXPECT_EQ(role.GetPetEmotion(), emotion) << mood;
  }
  role.FPets[0].Mood = 101;
  pet.UpdateNeeds();
  EXPECT_EQ(role.GetPetEmotion(), 2) << "above 100 the emotion stays";
  // Another character's pet has no needs here.
  Twb_Man* other = Add(2);
  other->SetPet(52003, "");
  // A mood of 10 would turn the emotion to 3 if the other pet's update touched the own record.
  role.FPets[0].Mood = 10;
  other->FPet->UpdateNeeds();
  EXPECT_EQ(role.GetPetEmotion(), 2);
}

TEST_F(PetTest, TheReturnFaceLastsFifteenSeconds) {
  Tcs_Pet& pet = OwnPet();
  pet.FReturning = 1;
  pet.Draw(0, 0);  // no screen: only the return's own steps
  EXPECT_EQ(pet.FShowReturn, 1);
  EXPECT_EQ(pet.FReturning, 0);
  // The owner stands at 1000, so the returning pet starts 250 to the right.
  EXPECT_EQ(pet.FStartX, 1250);
  Advance(14'999);
  pet.DrawTalk(0, 0);
  EXPECT_EQ(pet.FShowReturn, 1);
  Advance(1);
  pet.DrawTalk(0, 0);
  EXPECT_EQ(pet.FShowReturn, 0);
}

TEST_F(PetTest, TheOutingEndsWithARequestOnceItsTimeIsOver) {
  Tcs_Pet& pet = OwnPet();
  pet.FOuting = 1;
  SessionValue(&TWorldState::wb_PetErrandStart) = wb_NowTime;
  Advance(Tcs_Pet::kOutingMs);
  pet.CheckOutingEnd();
  EXPECT_TRUE(FRequests.Take().empty()) << "the outing is not over yet";
  Advance(3001);
  pet.CheckOutingEnd();
  EXPECT_EQ(FRequests.Take(), std::vector<std::string>{std::string("\x97\x22", 2)});
  pet.CheckOutingEnd();
  EXPECT_TRUE(FRequests.Take().empty()) << "then every 3 s at most";
  // More than 3 s pass again, so it is the training flag that holds the request back.
  pet.FTraining = 1;
  Advance(3001);
  pet.CheckOutingEnd();
  EXPECT_TRUE(FRequests.Take().empty());
}

TEST_F(PetTest, AnErrandEndsAfterItsWorkStep) {
  Tcs_Pet& pet = OwnPet();
  // Buying at level 100 with speed 150: 2500 / 250 = 10 s, and 2 s more.
  pet.FSkillExp[1] = 1050;
  pet.FSpeed = 150;
  // FOuting is not set in this test; the flag of skill 1 is what puts the pet on an errand. The
  // 250 above is level 100 plus speed 150, and the total of 12,000 ms must be exceeded.
  pet.FSkillFlags[1] = 1;
  pet.FElapsedOffset = 0;
  SessionValue(&TWorldState::wb_PetErrandStart) = wb_NowTime;
  Advance(12'000);
  pet.CheckOutingEnd();
  EXPECT_TRUE(FRequests.Take().empty()) << "the step is not over yet";
  Advance(1);
  pet.CheckOutingEnd();
  EXPECT_EQ(FRequests.Take(), std::vector<std::string>{std::string("\x97\x22", 2)});
  pet.FSkillFlags.fill(0);
  SessionValue(&TWorldState::wb_PetErrandStart) = 0;
}

TEST_F(PetTest, AnOutingPetWalksOffAndHidesOutOfSight) {
  FScene->FSceneKind = 0;
  Tcs_Pet& pet = OwnPet();
  FMap->FViewX = 0;
  FMap->FViewY = 0;
  // Position, start and goal coincide, so the pet stands still and the goal checked below must
  // come from the tick itself.
  pet.FX = pet.FStartX = pet.FGoalX = 300;
  pet.FY = pet.FStartY = pet.FGoalY = 200;
  pet.FDir = 6;
  pet.FOuting = 1;
  pet.Tick();
  EXPECT_EQ(pet.FMoving, 1);
  EXPECT_GT(pet.FGoalX, 300) << "on in its facing";
  // Twenty cells right of the view it is out of sight.
  pet.FMoving = 0;
  pet.FX = 20 * 16;
  pet.Tick();
  EXPECT_EQ(pet.FGone, 1);
  // Hidden while the outing lasts.
  pet.FX = 950;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.FGone, 1);
  // The pet shows again after the outing has ended and it is back at 300; Draw clears FGone by
  // itself.
  pet.FOuting = 0;
  pet.FX = 300;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.FGone, 0);
}

TEST_F(PetTest, WhatPetsSay) {
  Tcs_Pet& pet = OwnPet(80, 0, 60);
  role.FPets[0].Emotion = 2;
  // The draw has to be fixed before the click, since the line is picked from several at random.
  // Satiety 40 further down brings a hunger line although the emotion is still 2.
  NextRandom(7, 6);
  pet.Clicked();
  EXPECT_EQ(pet.FTalkText, "主人！主人！我爱你唷！");
  EXPECT_EQ(pet.FTalkDY, -110);
  Advance(2001);
  pet.Tick();
  EXPECT_EQ(pet.FTalkText, "");
  role.FPets[0].Satiety = 40;
  NextRandom(7, 0);
  EXPECT_EQ(pet.GetTalkLine(), "我好饿！我好饿！");
  Twb_Man* other = Add(2);
  other->SetPet(52003, "");
  // Another character's pet speaks by its species, so no draw is set up; 52009 has no line and
  // gives an empty text.
  EXPECT_EQ(other->FPet->GetTalkLine(), "汪！汪！汪！");
  other->SetPet(52012, "");
  EXPECT_EQ(other->FPet->GetTalkLine(), "呼噜.. 呼噜..");
  other->SetPet(52009, "");
  EXPECT_EQ(other->FPet->GetTalkLine(), "");
}

}  // namespace
