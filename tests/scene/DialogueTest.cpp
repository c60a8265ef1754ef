// The dialogue's turns, the follow-up choice and the effect runner's small tests.
#include <gtest/gtest.h>

#include <memory>

#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "support/ModuleSession.h"

namespace {

// Runs a scene controller through talk lines, event effects, sect contest checks, art levels and
// item lists. Each test gets a new scene, and those that need the player or the global managers
// call MakeWorld first. That call sets a flag, so TearDown frees a world only where one was
// created. The scene is declared after the session member and is therefore destroyed before it.
// Talk tests queue lines with Lines and step through them with NextTalkLine, which also removes
// the head effect when the lines run out.
class Dialogue : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override { Scene = std::make_unique<Twb_SceneCtrl>(); }
  void TearDown() override {
    if (Made) Scene->FreeWorld();
  }
  void MakeWorld() {
    Scene->CreateWorld(70'001);
    Made = true;
  }
  void Lines(std::initializer_list<const char*> lines) {
    for (const char* l : lines) Scene->FTalkLines->Add(l);
  }
  std::unique_ptr<Twb_SceneCtrl> Scene;
  bool Made = false;
};

TEST_F(Dialogue, EmptyLinesSwapTheTurnWithoutBeingSaid) {
  MakeWorld();
  Twb_Man& first = *wb_ManManager->FOwnMan;
  Scene->FTalkSpeaker1 = &first;
  Scene->PushEffect(nullptr).FKind = 1;
  Lines({"A", "", "B"});

  Scene->NextTalkLine();
  EXPECT_EQ(Scene->FTalkTurn, 1);
  EXPECT_EQ(first.FSpeechText, "A");
  // Each line taken swaps the turn, spoken or not: the empty one moves it from 1 to 2 and "B"
  // moves it back to 1, so the first speaker talks twice in a row.
  Scene->NextTalkLine();  // skips the empty line: 1 + 2 is odd
  EXPECT_EQ(Scene->FTalkTurn, 1);
  EXPECT_EQ(first.FSpeechText, "B");
  EXPECT_EQ(Scene->FEffectCount, 1);

  Scene->NextTalkLine();  // nothing left: the dialogue ends with its effect
  EXPECT_EQ(Scene->FTalkTurn, 0);
  EXPECT_EQ(Scene->FEffectCount, 0);
  EXPECT_EQ(Scene->FTalkSpeaker1, nullptr);
}

TEST_F(Dialogue, ConsecutiveLinesAlternateAndAFreedSpeakerIsSkipped) {
  MakeWorld();
  Twb_Man& first = *wb_ManManager->FOwnMan;
  TObject second;
  Scene->FTalkSpeaker1 = &first;
  Scene->FTalkSpeaker2 = &second;
  Lines({"one", "two", "three"});
  Scene->NextTalkLine();
  EXPECT_EQ(Scene->FTalkTurn, 1);
  Scene->ForgetObject(&second);  // freed between two lines
  Scene->NextTalkLine();
  // The line "two" is still used up on turn 2 with nobody to say it, so the first speaker keeps
  // "one" and the order of turns holds for "three".
  EXPECT_EQ(Scene->FTalkTurn, 2);
  EXPECT_EQ(first.FSpeechText, "one");
  Scene->NextTalkLine();
  EXPECT_EQ(Scene->FTalkTurn, 1);
  EXPECT_EQ(first.FSpeechText, "three");
}

TEST_F(Dialogue, OnlyEmptyLinesEndAtOnce) {
  Scene->PushEffect(nullptr);
  Lines({"", ""});
  // Starts from a nonzero turn so that the 0 expected below must come from the dialogue's end and
  // not from the initial state.
  Scene->FTalkTurn = 2;
  Scene->NextTalkLine();
  EXPECT_EQ(Scene->FTalkTurn, 0);
  EXPECT_EQ(Scene->FEffectCount, 0);
  EXPECT_EQ(Scene->FTalkLines->Count(), 0);
}

TEST_F(Dialogue, AChoiceOutsideTheHeadsListStartsNothing) {
  EXPECT_FALSE(Scene->RunEffectChoice(0));  // empty queue
  Scene->PushEffect(nullptr).FChoices = {7};
  // The head effect has one choice, at index 0, so index 1 is the first one past its list.
  EXPECT_FALSE(Scene->RunEffectChoice(1));
}

TEST_F(Dialogue, SectContestRegistration) {
  MakeWorld();
  wb_ManManager->FOwnMan->FPlayer->FSectId = 21;
  struct Case {
    uint8_t open;
    int32_t sect;
    const char* place;
    int32_t npc;
    bool npcClosed, placeClosed;
  };
  // The middle two rows split the answers: with sect 22 the NPC and the place are judged
  // independently. The last row repeats the first with registration open, and both answers turn
  // false.
  const Case cases[] = {
      {0, 21, "门派比武", 11415, true, true},
      {0, 22, "明教门派比武报名", 11414, false, true},
      {0, 22, "门派比武", 11415, true, false},
      {1, 21, "门派比武", 11415, false, false},
  };
  for (const Case& c : cases) {
    SessionSlot(&TWorldState::wb_FactionManager)->FRegistrationOpen = c.open;
    wb_ManManager->FOwnMan->FPlayer->FSectId = static_cast<uint16_t>(c.sect);
    EXPECT_EQ(Scene->IsSectContestNpc(c.npc), c.npcClosed) << c.sect << " " << c.npc;
    EXPECT_EQ(Twb_SceneCtrl::IsSectContestPlace(c.sect, c.place), c.placeClosed) << c.sect << " " << c.place;
  }
  SessionSlot(&TWorldState::wb_FactionManager)->FRegistrationOpen = 0;
  wb_ManManager->FOwnMan->FPlayer->FSectId = 99;  // no contest NPC
  EXPECT_FALSE(Scene->IsSectContestNpc(0));
}

TEST_F(Dialogue, KnownArtLevelIsTheFirstEntrysLevel) {
  MakeWorld();
  // The same art sits at positions 3 and 9 with levels 12 and 40; the lower position wins, not the
  // higher level.
  wb_Role1->FArts[3] = TRoleArtRecord{0, 12, 0, 2503};
  wb_Role1->FArts[9] = TRoleArtRecord{0, 40, 0, 2503};
  EXPECT_EQ(Twb_SceneCtrl::GetKnownArtLevel(2503), 12);
  EXPECT_EQ(Twb_SceneCtrl::GetKnownArtLevel(3202), -1);
}

// Stands in for the presence check, so an even number counts as an item that is there.
bool HasEven(int16_t item) { return item % 2 == 0; }

TEST(ItemList, ModesAndBounds) {
  struct Case {
    std::vector<int16_t> items;
    int32_t high;
    uint8_t mode;
    bool expected;
  };
  // Mode 1 wants every item from index 0 to High inclusive, mode 2 at least one. {2, 3} fails mode
  // 1 with High 1 but holds with High 0, where the 3 is not looked at.
  const Case cases[] = {
      {{1, 3}, 1, 2, false},     // none present
      {{}, -1, 1, true},         // an empty list holds
      {{2, 4}, 1, 1, true},
      {{2, 3}, 1, 1, false},
      {{2, 3}, 0, 1, true},      // only up to High
      {{3, 5, 6}, 2, 2, true},
      {{2, 4}, 1, 0, false},     // other modes
      {{2, 4}, 9, 1, true},      // High past the list stays within it
  };
  for (const Case& c : cases)
    EXPECT_EQ(Twb_SceneCtrl::CheckItemList(c.items, c.high, c.mode, &HasEven), c.expected)
        << c.items.size() << " " << c.high << " " << int(c.mode);
}

TEST_F(Dialogue, TheOwnBagAnswersTheItemList) {
  MakeWorld();
  wb_Role1->FBag3.Entries[4].Item = 20658;
  // Slot 4 is the last one below Used = 5, although Count says only one item is held.
  wb_Role1->FBag3.Used = 5;
  wb_Role1->FBag3.Count = 1;
  EXPECT_TRUE(Twb_SceneCtrl::CheckItemList({1, 20658}, 1, 2));
  EXPECT_FALSE(Twb_SceneCtrl::CheckItemList({1, 20658}, 1, 1));
}

}  // namespace
