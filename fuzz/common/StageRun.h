#pragma once
// One run of a target through the stage controller: the shared interface and a
// controller made at a fixed frame-clock time, and everything undone when the run
// ends (the controller freed first, the key schedule as it was before).
#include <exception>
#include <memory>
#include <string>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "platform/Application.h"
#include "platform/Surface.h"
#include "shell/stage/StageCtrl.h"
#include "ui/SharedInterface.h"

namespace fuzz {

class TStageRun {
 public:
  TStageRun() : FSaved(wb_KeySchedule) {
    wb_NowTime = 432'000;
    CreateSharedInterface();
    FCtrl = std::make_unique<Twb_StageCtrl>();
    wb_StageCtrl = FCtrl.get();
  }
  ~TStageRun() {
    wb_StageCtrl = nullptr;
    FCtrl.reset();
    FreeSharedInterface();
    wb_KeySchedule = FSaved;
  }
  TStageRun(const TStageRun&) = delete;
  TStageRun& operator=(const TStageRun&) = delete;

  Twb_StageCtrl& Ctrl() { return *FCtrl; }

 private:
  Twb_KeySchedule FSaved;
  std::unique_ptr<Twb_StageCtrl> FCtrl;
};

// One frame of the stage: the tick and, given a back buffer, the frame drawn on it.
// False, with why, when something escaped them, a message halted the client, the
// connection is gone or the tick left messages in the queue.
inline bool TickStage(Twb_StageCtrl& ctrl, TDirectDrawSurface* back, std::string& why) {
  try {
    ctrl.Tick();
    if (back) ctrl.DrawStageOn(*back);
  } catch (const THalt&) {
    why = "a server message halted the client";
    return false;
  } catch (const std::exception& e) {
    why = std::string(back ? "escaped the tick or the frame: " : "escaped the tick: ") + e.what();
    return false;
  }
  if (wb_Commute == nullptr) {
    why = "the connection is gone";
    return false;
  }
  if (!wb_Commute->FRecvCodes.empty() || !wb_Commute->FRecvPayloads.empty()) {
    why = "messages left in the queue";
    return false;
  }
  return true;
}

}  // namespace fuzz
