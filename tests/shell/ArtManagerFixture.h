#pragma once
// The game stage of OthersFixture with a martial-arts manager of its own (no data
// files), for the messages that fill its lists.
#include <utility>

#include "OthersFixture.h"
#include "battle/KFManager.h"
#include "features/martial/StudyWugon.h"
#include "features/martial/MartialState.h"

struct ArtManagerFixture : OthersFixture {
  TSC_KFManager kf;
  TSC_KFManager* savedKf = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    savedKf = std::exchange(wb_KFManager, &kf);
  }
  void TearDown() override {
    // A study window the messages opened belongs to no running stage here.
    delete SessionSlot(&TMartialState::wb_StudyWugon);
    wb_KFManager = savedKf;
    OthersFixture::TearDown();
  }
};
