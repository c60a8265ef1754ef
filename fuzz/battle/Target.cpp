// Battle messages (codes 198..253) with any payload, one after the other on one battle
// object: a fault ends its own message only, every message raises the merge flag (the
// countdown's start takes it back), and
// a refresh flag once raised is never taken back by a later message; then a few frames
// of the unit update run over what they left.
//
// Input: messages, each a code byte (taken as 198 + byte mod 56) and the payload as a
// part.
#include <memory>
#include <string>

#include "battle/DZ_Fight.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "shell/handlers/BattleMessages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  InstallBattleCases();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ_Fight = fight.get();
  for (int n = 0; n < 256 && !in.Empty(); ++n) {
    const auto code = static_cast<uint8_t>(198 + in.Byte() % 56);
    const std::string payload = in.Part();
    const uint8_t terrain = fight->FTerrainChanged, check = fight->FCheckEnd;
    fight->FMergeNeeded = 0;
    HandleBattleMessage(code, payload);
    // The end countdown's start (244) and a refusal (246) that read their byte, and the
    // key module (241), take the merge back: their frame does not rebuild the unit lists.
    FUZZ_CHECK_MSG(fight->FMergeNeeded == 1 || code == 241 || ((code == 244 || code == 246) && !payload.empty()),
                   "code " + std::to_string(code));
    FUZZ_CHECK_MSG(fight->FTerrainChanged >= terrain && fight->FCheckEnd >= check, "code " + std::to_string(code));
  }
  // A few frames of the unit update walk whatever the messages left.
  for (int frame = 0; frame < 3; ++frame) fight->UpdateUnits();
  wb_DZ_Fight = nullptr;
  return 0;
}
