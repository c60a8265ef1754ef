#pragma once
// A scene controller with its world made on a fixed frame clock, for the tests of the
// map's events: the event pack of the world is the one under test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/util/FrameClock.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "support/FeatureLinks.h"
#include "support/ModuleSession.h"

class TEventWorld : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    wb_NowTime = 1'000'000;
    Scene = std::make_unique<Twb_SceneCtrl>();
    wb_SceneCtrl = Scene.get();
    Scene->CreateWorld(70'001);
  }
  void TearDown() override {
    Scene->FreeWorld();
    wb_SceneCtrl = nullptr;
  }
  TFep_EventPack& Pack() { return *wb_EventPack; }
  // The client's links to the control panel and the feature families.
  TClientFeatureLinks FeatureLinks;
  std::unique_ptr<Twb_SceneCtrl> Scene;
};
