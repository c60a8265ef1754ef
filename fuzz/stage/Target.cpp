// Every server code with any payload through the stage controller, in the stage the
// input chooses (intro, login, new character or game): a fault inside a handler loses
// that message only, the tick goes on with the next one, nothing halts the client or
// drops its connection, and the queue ends empty.
//
// Input: the stage (byte), then messages: a code byte and the payload as a part; every
// few messages (the input says how many) a tick runs them.
#include <exception>
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/StageRun.h"
#include "common/Tables.h"
#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "platform/Application.h"
#include "shell/stage/StageCtrl.h"
#include "ui/SharedInterface.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  {
    fuzz::TStageRun run;
    Twb_StageCtrl* ctrl = &run.Ctrl();
    const uint8_t stage = in.Byte() % 4;
    if (stage != 0) {
      ctrl->FNextStage = stage;
      ctrl->ChangeStage();
    }
    const int batch = 1 + static_cast<int>(in.Below(8));
    std::string why;
    for (int n = 0; n < 64 && !in.Empty(); ++n) {
      const uint8_t code = in.Byte();
      wb_Commute->FRecvCodes.push_back(code);
      wb_Commute->FRecvPayloads.push_back(in.Part());
      if ((n + 1) % batch == 0 || in.Empty()) {
        wb_NowTime += 20;
        FUZZ_CHECK_MSG(fuzz::TickStage(*ctrl, nullptr, why), why + " (stage " + std::to_string(stage) + ", code " + std::to_string(code) + ")");
      }
    }
  }
  return 0;
}
