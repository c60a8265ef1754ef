// Every server code with any payload through the stage controller, in the stage the
// input chooses (intro, login, new character or game): a fault inside a handler loses
// that message only, the tick goes on with the next one, nothing halts the client or
// drops its connection, and the queue ends empty.
//
// Input: the stage (byte; its bit 2 adds a battle under way), then messages: a code
// byte and the payload as a part; every few messages (the input says how many) a tick
// runs them.
#include <exception>
#include <memory>
#include <string>

#include "battle/DZ_Fight.h"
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

namespace {

// What a battle turn works out for every unit in use: the cells it may reach and the
// others' weight on its own cell.
void TurnPaths(TDZ_Fight& F) {
  for (Human* list : {F.FPlayers, F.FNpcs})
    for (int32_t n = 0; n < TDZ_Fight::kUnits; ++n) {
      const Human& u = list[n];
      if (u.Used == 0) continue;
      F.MarkReachableCells(u.Y, u.X, u.Side, 13, 0);
      F.SumCellPresence(u.Y, u.X, u.Side);
    }
}

}  // namespace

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
    const uint8_t first = in.Byte();
    const uint8_t stage = first % 4;
    // Bit 2 of the first byte: a battle is under way, for the battle's and the war
    // field's messages to act on (the main form that makes one is not here), on the
    // whole grid; after every tick its units move and their paths are worked out.
    std::unique_ptr<TDZ_Fight> fight;
    if ((first & 4) != 0) {
      fight = std::make_unique<TDZ_Fight>();
      fight->FGridLast = TDZ_Fight::kGridMax;
      wb_DZ_Fight = fight.get();
    }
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
        if (fight && wb_DZ_Fight == fight.get()) {
          fight->UpdateUnits();
          TurnPaths(*fight);
        }
      }
    }
    wb_DZ_Fight = nullptr;
  }
  return 0;
}
