#pragma once
// A scene controller with the parts of the world a test needs, each lent to its global
// for the test and taken back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/WorldState.h"

class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_SceneCtrl = FScene.get();
    wb_PlayerManager = FPlayers.get();
    wb_ManManager = FMans.get();
    wb_MapCtrl = FMap.get();
  }
  void TearDown() override {
    wb_MapCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneCtrl = nullptr;
    SessionValue(&TWorldState::wb_GMFlag) = 0;
  }

  // A character added to the table at (x, y).
  Twb_Man* Add(int32_t id, int32_t x = 0, int32_t y = 0) {
    Twb_Man* m = FMans->GetByIndex(FMans->AddMan(id));
    if (m) {
      m->SetX(x);
      m->SetY(y);
    }
    return m;
  }
  Twb_Man* AddOwn(int32_t id, int32_t x = 0, int32_t y = 0) {
    Twb_Man* m = Add(id, x, y);
    FMans->FOwnMan = m;
    return m;
  }

  std::unique_ptr<Twb_SceneCtrl> FScene = std::make_unique<Twb_SceneCtrl>();
  std::unique_ptr<Twb_PlayerManager> FPlayers = std::make_unique<Twb_PlayerManager>();
  std::unique_ptr<Twb_ManManager> FMans = std::make_unique<Twb_ManManager>();
  std::unique_ptr<Twb_MapCtrl> FMap = std::make_unique<Twb_MapCtrl>();
};
