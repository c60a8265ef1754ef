#pragma once
// One run of a target through the stage controller: the shared interface and a
// controller made at a fixed frame-clock time, and everything undone when the run
// ends (the controller freed first, the key schedule as it was before).
#include <memory>

#include "engine/util/FrameClock.h"
#include "net/KeySchedule.h"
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

}  // namespace fuzz
