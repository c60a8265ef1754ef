#pragma once
// A world for the figures that follow characters: a manual clock, the own role (with
// its small item table), the notices and chat lines shown, the requests sent and the
// not-built calls of the links that the client shell fills and this world leaves empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagItems.h"
#include "world/RequestCapture.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

class FollowerFixture : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    SetClock(&FClock);
    FSavedNow = wb_NowTime;
    wb_NowTime = 100'000;
    wb_Role1 = &role;
    FSavedSeed = GlobalRandom().Seed();
    FSavedSink = SetNoticeSink(TNoticeSink{
        [this](const std::string& t, int) { FNotices.push_back(t); },
        [this](const std::string& t, int channel, bool, int) { FChat.push_back({t, channel}); }});
    FSavedNotBuilt = SetNotBuiltSink([this](const std::string& call) { FNotBuilt.push_back(call); });
  }
  void TearDown() override {
    SetNotBuiltSink(FSavedNotBuilt);
    SetNoticeSink(FSavedSink);
    GlobalRandom().SetSeed(FSavedSeed);
    wb_Role1 = nullptr;
    SessionValue(&TWorldState::wb_PetErrandStart) = 0;
    wb_NowTime = FSavedNow;
    SetClock(nullptr);
    BagItems::TearDown();
  }

  // The frame clock and the monotonic clock step together.
  void Advance(uint32_t Ms) {
    wb_NowTime += Ms;
    FClock.Advance(Ms);
  }

  // Seeds the program's generator so that its next Random(N) answers Want.
  static void NextRandom(int N, int Want) {
    for (uint32_t seed = 1;; ++seed) {
      TRandom probe(seed);
      if (probe.Random(N) == Want) {
        GlobalRandom().SetSeed(seed);
        return;
      }
    }
  }

  struct TChat {
    std::string Text;
    int Channel;
  };
  // The stay the pet's errand start belongs to.
  TModuleSession FWorld;
  TManualClock FClock;
  TRequestCapture FRequests;
  std::vector<std::string> FNotices;
  std::vector<TChat> FChat;
  std::vector<std::string> FNotBuilt;

 private:
  uint32_t FSavedNow = 0;
  uint32_t FSavedSeed = 0;
  TNoticeSink FSavedSink;
  TNotBuiltSink FSavedNotBuilt;
};
