#pragma once
// A scene controller with its world made and a request builder on a recorded
// connection, for the tests of event effects: the test's answers to the scene's events
// (TLinks) live beside it; sent messages and shown notices are taken as they come.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "support/FeatureLinks.h"
#include "support/FakeKeys.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "support/SenderWorld.h"
#include "support/ModuleSession.h"

template <class TLinks>
class TEffectWorld : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    Scene = std::make_unique<Twb_SceneCtrl>();
    wb_SceneCtrl = Scene.get();
    Scene->CreateWorld(70'001);
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
  }
  void TearDown() override {
    wb_MsgSender = nullptr;
    Scene->FreeWorld();
    wb_SceneCtrl = nullptr;
    World.RemoveWorld();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : World.notes.FMessages) out.push_back(n.Text);
    World.notes.FMessages.clear();
    return out;
  }

  TLinks Links;
  // The client's links to the control panel and the feature families.
  TClientFeatureLinks FeatureLinks;
  std::unique_ptr<Twb_SceneCtrl> Scene;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  TOwnSender Sender;
};
