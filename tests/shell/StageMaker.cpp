/*
 * Creates the controller for its caller to own, while wb_StageCtrl merely points to it.
 */
#include "StageMaker.h"

#include "shell/stage/StageCtrl.h"

std::unique_ptr<TStageContext> MakeStageCtrl() {
  auto ctrl = std::make_unique<Twb_StageCtrl>();
  wb_StageCtrl = ctrl.get();
  return ctrl;
}

void ForgetStageCtrl() { wb_StageCtrl = nullptr; }
