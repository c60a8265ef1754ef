#pragma once
// A stage controller over the window stack, with the frame clock set by hand and
// received messages put straight into the connection's queue.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Commute.h"
#include "StageMaker.h"
#include "engine/util/FrameClock.h"
#include "shell/stage/StageCtrl.h"
#include "ui/MenuHandler.h"
#include "ui/SharedInterface.h"

// The stage controller of the running stage.
inline Twb_StageCtrl& Full() { return *wb_StageCtrl; }

class StageFixture : public ::testing::Test {
 protected:
  static constexpr uint32_t kStart = 432'000;

  void SetUp() override {
    wb_NowTime = kStart;
    CreateSharedInterface();
    FCtrl = MakeStageCtrl();
  }
  void TearDown() override {
    ForgetStageCtrl();
    FCtrl.reset();
    FreeSharedInterface();
  }

  TStageContext& Ctrl() { return *FCtrl; }
  void Receive(uint8_t code, const std::string& payload) {
    wb_Commute->FRecvCodes.push_back(code);
    wb_Commute->FRecvPayloads.push_back(payload);
  }
  void GoTo(uint8_t stage) {
    FCtrl->FNextStage = stage;
    FCtrl->ChangeStage();
  }
  void TickAt(uint32_t now) {
    wb_NowTime = now;
    FCtrl->Tick();
  }
  // The requests queued for the send pump since the last call, taken off the queues
  // (the normal queue's first).
  static std::vector<std::string> Sent() {
    std::vector<std::string> out(wb_Commute->FNormalQueue.begin(), wb_Commute->FNormalQueue.end());
    out.insert(out.end(), wb_Commute->FPriorityQueue.begin(), wb_Commute->FPriorityQueue.end());
    wb_Commute->FNormalQueue.clear();
    wb_Commute->FPriorityQueue.clear();
    return out;
  }

  std::unique_ptr<TStageContext> FCtrl;
};
