// The game stage makes the world of the character the login chose and frees it when
// the stage ends: a second game stage in the same run finds nothing of the first.
#include <gtest/gtest.h>

#include <initializer_list>

#include "StageFixture.h"
#include "support/WorldGlobals.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/StudyWugon.h"
#include "features/orgs/ZoneWorkForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "scene/Ozm_CartTicket.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"
#include "features/martial/MartialState.h"
#include "features/pets/PetsState.h"
#include "scene/CartWindowsState.h"

namespace {

using GameWorldStageTest = StageFixture;

TEST_F(GameWorldStageTest, ASecondGameStageLeavesNothingOfTheFirstAlive) {
  GoTo(1);
  Ctrl().FRoleId = 1001;
  GoTo(3);
  ASSERT_NE(wb_ManManager, nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan->FId, 1001);
  EXPECT_EQ(wb_Role1->FId, 1001u);
  wb_ManManager->AddMan(555);  // someone met on the first map
  wb_SceneCtrl->FMapNo = 1315;

  GoTo(1);  // back to the login
  EXPECT_EQ(wb_SceneCtrl, nullptr);
  for (const auto& [name, object] : WorldObjects()) EXPECT_EQ(object, nullptr) << name;

  Ctrl().FRoleId = 2002;
  GoTo(3);
  ASSERT_NE(wb_ManManager, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 0);
  EXPECT_EQ(wb_ManManager->FCount, 1);
  EXPECT_EQ(wb_ManManager->FLiveCount, 1);
  EXPECT_EQ(wb_ManManager->FOwnMan->FId, 2002);
  EXPECT_EQ(wb_Role1->FId, 2002u);
  EXPECT_EQ(wb_ManManager->IndexOfId(555), -1);
  EXPECT_EQ(wb_PlayerManager->FCount, 1);
  EXPECT_EQ(wb_PlayerManager->IndexOfId(1001), -1);

  GoTo(4);
  for (const auto& [name, object] : WorldObjects()) EXPECT_EQ(object, nullptr) << name;
}

// Windows made on first use that are still open when the game ends go with it: a
// study window left over would take the next game's study answers for itself.
TEST_F(GameWorldStageTest, WindowsStillOpenWhenTheGameEndsGoWithIt) {
  GoTo(1);
  Ctrl().FRoleId = 1001;
  GoTo(3);
  ASSERT_NE(wb_MenuHandler, nullptr);
  // The game makes them through the world's session, which puts them on the window stack.
  ASSERT_NE(wb_GameSession, nullptr);
  TGameSession& session = *wb_GameSession;
  session.Open(&TMartialState::wb_StudyWugon);
  session.Open(&TMartialState::wb_DrillWugon);
  session.Open(&TOrgsState::wb_ZoneWorkForm);
  session.Open(&TPetsState::wb_MercenaryForm);
  session.Open(&TCartWindowsState::wb_CartTicket);
  for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{SessionSlot(&TMartialState::wb_StudyWugon), SessionSlot(&TMartialState::wb_DrillWugon), SessionSlot(&TOrgsState::wb_ZoneWorkForm),
                                                           SessionSlot(&TPetsState::wb_MercenaryForm), SessionSlot(&TCartWindowsState::wb_CartTicket)}) {
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(wb_MenuHandler->OnStack(w));
  }
  GoTo(1);
  EXPECT_EQ(wb_GameSession, nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
  EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
}

}  // namespace
