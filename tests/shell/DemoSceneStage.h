// The game stage on the demo scene's folder: the demo scene written to a temporary
// folder that serves as both data and program folder, the scene pictures open, and
// the stage entered with the own character, whose map the tests then set.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoScene.h"
#include "platform/Clock.h"
#include "platform/Surface.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"

class DemoSceneStage : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    SetClock(&FClock);
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoScene(FTmp.Real(), why)) << why;
    FSavedData = wb_DataFolder;
    FSavedProgram = wb_ProgramFolder;
    wb_DataFolder = wb_ProgramFolder = FTmp.Client();
    OpenScenePicArchive();
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    GoTo(1);
    Ctrl().FRoleId = 7001;
    GoTo(3);
    FOwn = wb_ManManager->FOwnMan;
    ASSERT_NE(FOwn, nullptr);
  }
  void TearDown() override {
    GoTo(4);
    if (FOwnScreenPics) FreeScreenPictures();
    CloseScenePicArchive();
    wb_DataFolder = FSavedData;
    wb_ProgramFolder = FSavedProgram;
    SetClock(nullptr);
    StageFixture::TearDown();
  }
  // Puts the own character at (X, Y) of the map and enters its scene.
  void EnterMap(int32_t Map, int32_t X, int32_t Y) {
    FOwn->SetMapNo(Map);
    FOwn->SetX(X);
    FOwn->SetY(Y);
    wb_SceneCtrl->EnterScene(Map);
  }

  TManualClock FClock;
  TTempFolder FTmp;
  TLogCapture FQuiet;  // the game stage opens archives these tests do not write
  std::string FSavedData, FSavedProgram;
  TDirectDrawSurface FBack{800, 600};
  Twb_Man* FOwn = nullptr;
  bool FOwnScreenPics = false;
};
