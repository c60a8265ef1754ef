#pragma once
// A stage controller for a test, made and freed where the controller's own header is
// seen: the tests reach it through its context (the handlers' view of it), so a change
// of the controller's own declarations rebuilds only the tests of the controller.
#include <memory>

#include "shell/stage/StageContext.h"

// A new controller, installed as the one stage controller (wb_StageCtrl).
std::unique_ptr<TStageContext> MakeStageCtrl();
// The one stage controller is none from here on (the test then frees its own).
void ForgetStageCtrl();
