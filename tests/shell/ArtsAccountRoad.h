#pragma once
// A road of the arts account (arts / arts1): the whole client on the headless host in
// the world against the demo's local game server, the record of arts the server sends
// after the world put away, and the error log and the register of what is not built
// kept for the test to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "engine/util/NotBuilt.h"
#include "features/martial/MartialState.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"

struct TArtsAccountRoad : TDemoServerClient {
  TErrorLogCapture logs;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.push_back(What); });
  ~TArtsAccountRoad() override { SetNotBuiltSink(savedSink); }
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("arts", "arts1"));
    // The record of arts the server sends after the world covers the map: put away.
    ASSERT_TRUE(Until([] { return SessionSlot(&TMartialState::wb_RecordWugon) != nullptr; }, 50));
    ClickOn(SessionSlot(&TMartialState::wb_RecordWugon)->CloseButton);
    ASSERT_TRUE(Until([] { return SessionSlot(&TMartialState::wb_RecordWugon) == nullptr; }, 20));
  }
};
