#pragma once
// A test on the headless host and a manual clock: both installed for the test's
// duration and taken away afterwards.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/HostNull.h"

struct THeadlessTest : ::testing::Test {
  TManualClock clock;
  THostNull host;
  void SetUp() override {
    SetClock(&clock);
    SetHost(&host);
  }
  void TearDown() override {
    SetHost(nullptr);
    SetClock(nullptr);
  }
};
