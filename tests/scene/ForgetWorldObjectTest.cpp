// A world object that is freed leaves every place that refers to it between frames:
// the window stack's hover, the cursor's held object, the speakers of a scripted
// conversation, the sources of queued effects and the map view's draw list. The
// references to other objects stay.
#include <gtest/gtest.h>

#include "scene/Fep_Effect.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "WorldFixture.h"

namespace {

class ForgetWorldObjectTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    wb_MenuHandler = &FMenu;
    wb_Cursor = &FCursor;
  }
  void TearDown() override {
    wb_Cursor = nullptr;
    wb_MenuHandler = nullptr;
    WorldFixture::TearDown();
  }
  // Everything that may refer to a map object refers to Gone, or to Stays where
  // there are two places.
  void Refer(TMapObject* Gone, TMapObject* Stays) {
    FMenu.Hover = Gone;
    FMenu.LastHover = Gone;
    FCursor.HeldObject = Gone;
    FCursor.Holding = 1;
    FScene->FTalkSpeaker1 = Gone;
    FScene->FTalkSpeaker2 = Stays;
    FScene->PushEffect(Stays);
    FScene->PushEffect(Gone);
    FMap->AddDrawOrder(Gone, 0, 0, 100);
    FMap->AddDrawOrder(Stays, 0, 0, 200);
    FMap->FTopGroundItem = Gone;
  }
  void ExpectForgotten(const TMapObject* Stays) {
    EXPECT_EQ(FMenu.Hover, nullptr);
    EXPECT_EQ(FMenu.LastHover, nullptr);
    EXPECT_EQ(FCursor.HeldObject, nullptr);
    EXPECT_EQ(FCursor.Holding, 0);
    EXPECT_EQ(FScene->FTalkSpeaker1, nullptr);
    EXPECT_EQ(FScene->FTalkSpeaker2, Stays);
    // The queue keeps its effects; the freed source becomes none.
    ASSERT_EQ(FScene->FEffectSources.size(), 2u);
    EXPECT_EQ(FScene->FEffectSources[0], Stays);
    EXPECT_EQ(FScene->FEffectSources[1], nullptr);
    EXPECT_EQ(FScene->FEffectCount, 2);
    ASSERT_EQ(FMap->FDrawCount, 1);
    EXPECT_EQ(FMap->FDrawEntries[0].Object, Stays);
    EXPECT_EQ(FMap->FTopGroundItem, nullptr);
  }

  Twb_MenuHandler FMenu;
  Twb_Cursor FCursor;
};

TEST_F(ForgetWorldObjectTest, ACharacterLeavingTheMapIsForgottenEverywhere) {
  Twb_Man* stays = AddOwn(1);
  Twb_Man* gone = Add(2);
  Refer(gone, stays);
  FMans->RemoveMan(2);
  ExpectForgotten(stays);
}

TEST_F(ForgetWorldObjectTest, TheWholeCharacterTableFreedWithTheWorldLeavesNothingBehind) {
  Twb_Man* a = AddOwn(1);
  FMenu.Hover = a;
  FScene->FTalkSpeaker1 = a;
  FScene->PushEffect(a);
  FMap->AddDrawOrder(a, 0, 0, 0);
  wb_ManManager = nullptr;
  FMans.reset();
  EXPECT_EQ(FMenu.Hover, nullptr);
  EXPECT_EQ(FScene->FTalkSpeaker1, nullptr);
  EXPECT_EQ(FScene->FEffectSources[0], nullptr);
  EXPECT_EQ(FMap->FDrawCount, 0);
}

TEST_F(ForgetWorldObjectTest, TheCursorKeepsWhatItHoldsWhenAnotherObjectIsFreed) {
  Twb_Man* held = AddOwn(1);
  FCursor.HeldObject = held;
  FCursor.Holding = 1;
  FMans->RemoveMan(AddOwn(2)->FId);
  EXPECT_EQ(FCursor.HeldObject, held);
  EXPECT_EQ(FCursor.Holding, 1);
}

}  // namespace
