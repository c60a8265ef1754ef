#pragma once
// A game-stage world over a temporary data folder that the test fills with scene
// records, element pictures and backgrounds before it makes the world: the scene
// handle opens its archives when the world is made. The screen picture is there to
// draw on, the clock is the test's, and the own character stands on the map the test
// names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/SceneRecordWriter.h"
#include "platform/Clock.h"
#include "scene/ElmHandle.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "support/FeatureLinks.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "support/ModuleSession.h"

class TSceneWorld : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    SetClock(&FClock);
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
  }
  void TearDown() override {
    Free();
    CloseScenePicArchive();
    if (FOwnScreenPics) FreeScreenPictures();
    wb_DataFolder = FSavedFolder;
    SetClock(nullptr);
  }

  // Archives are written before Make; each call replaces the archive's entries.
  void Archive(const std::string& rel, std::vector<fixtures::TMrgEntry> entries) {
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real(rel), std::move(entries))) << rel;
  }
  void Records(const std::string& rel, const std::vector<std::pair<std::string, fixtures::TSceneRecordSpec>>& specs) {
    std::vector<fixtures::TMrgEntry> entries;
    for (const auto& [name, spec] : specs) entries.push_back({name, fixtures::BuildSceneRecord(spec)});
    Archive(rel, std::move(entries));
  }
  // The world with its scene handle, the own character on map Map.
  void Make(uint16_t Map = 1000) {
    OpenScenePicArchive();
    FScene = std::make_unique<Twb_SceneCtrl>();
    wb_SceneCtrl = FScene.get();
    FScene->CreateWorld(1);
    FScene->FMapNo = Map;
    Own().SetMapNo(Map);
  }
  void Free() {
    if (!FScene) return;
    FScene->FreeWorld();
    if (wb_SceneCtrl == FScene.get()) wb_SceneCtrl = nullptr;
    FScene.reset();
  }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
  TSC_SceneHandle& Handle() { return *wb_SceneHandle; }
  void ClearScreen(uint16_t Colour = 0) {
    for (int y = 0; y < wb_ScreenPic->Height; ++y)
      for (int x = 0; x < wb_ScreenPic->Width; ++x) wb_ScreenPic->At(x, y) = Colour;
  }
  uint16_t Screen(int x, int y) const { return wb_ScreenPic->At(x, y); }

  // The client's links to the control panel and the feature families.
  TClientFeatureLinks FeatureLinks;
  TManualClock FClock;
  TTempFolder FTmp;
  TLogCapture FLog;
  std::unique_ptr<Twb_SceneCtrl> FScene;
  std::string FSavedFolder;
  bool FOwnScreenPics = false;
};

// A scene of Cols x Rows cells of 20 pixels, nothing blocked, no elements.
inline fixtures::TSceneRecordSpec PlainScene(uint16_t Cols = 40, uint16_t Rows = 30, const std::string& Bg = "g1") {
  fixtures::TSceneRecordSpec s;
  s.Background = Bg;
  s.Cols = Cols;
  s.Rows = Rows;
  s.PixelWidth = static_cast<uint16_t>(Cols * 20);
  s.PixelHeight = static_cast<uint16_t>(Rows * 20);
  s.Blocked.assign(static_cast<size_t>(Cols) * Rows, 0);
  return s;
}

inline fixtures::TSceneElementSpec SceneElement(const std::string& Key, uint16_t X, uint16_t Y, int16_t Row = 0,
                                                uint16_t W = 4, uint16_t H = 4) {
  fixtures::TSceneElementSpec e;
  e.Key = Key;
  e.X = X;
  e.Y = Y;
  e.Row = Row;
  e.FrameWidth = W;
  e.FrameHeight = H;
  return e;
}

// A W x H picture whose every pixel is Colour.
inline std::string SolidPicture(int W, int H, uint16_t Colour) {
  return fixtures::BuildRle8Picture(W, H, 0, 0, {0, Colour}, std::vector<uint8_t>(static_cast<size_t>(W) * H, 1));
}
