#pragma once
// A stage run in the game stage with the world entered: character 10001 on map 1000
// at (1200, 900), ready for the world's server messages.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/StageRun.h"
#include "common/Tables.h"
#include "engine/util/FrameClock.h"
#include "fixtures/RoleBlockWriter.h"

namespace fuzz {

inline Twb_StageCtrl& EnterGameWorld(TStageRun& Run) {
  Twb_StageCtrl& ctrl = Run.Ctrl();
  ctrl.FRoleId = 10001;
  ctrl.FNextStage = 3;
  ctrl.ChangeStage();
  TEnterWorldSpec world;
  world.Id = 10001;
  world.Map = 1000;
  world.X = 1200;
  world.Y = 900;
  ctrl.DispatchServerMessage(30, WriteEnterWorld(world));
  return ctrl;
}

// Up to 64 messages, each drawn from the input by Next as {code, payload}, go through
// the stage with the world entered; after each the clock moves StepMs on, Step runs
// whatever the target ticks, and Holds (filling its reason) must be true. Nothing may
// escape a handler.
template <class TNext, class TStep, class THolds>
void RunWorldMessages(TInput& In, uint32_t StepMs, TNext Next, TStep Step, THolds Holds) {
  TRunHost host;
  TStageRun run;
  Twb_StageCtrl& ctrl = EnterGameWorld(run);
  std::string why;
  for (int n = 0; n < 64 && !In.Empty(); ++n) {
    const std::pair<uint8_t, std::string> m = Next(In);
    try {
      ctrl.DispatchServerMessage(m.first, m.second);
      wb_NowTime += StepMs;
      Step();
    } catch (const std::exception& e) {
      why = std::string("escaped the handler: ") + e.what();
    }
    FUZZ_CHECK_MSG(why.empty() && Holds(why), why + " (code " + std::to_string(m.first) + ")");
  }
}

}  // namespace fuzz
