// The shark race's messages (172/28, 31, 32, 33, 36, 37) with any payload in the game
// stage with the world entered, the race started by its first roster, with the race's
// frames ticked and drawn between them: nothing escapes a handler or the frame, and the
// racers, state, background and own racer stay within their ranges.
//
// Input: messages: a byte choosing the sub-code (one of the six), then the payload as a
// part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/TTol_SharkRace.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"

namespace {

constexpr uint8_t kRaceSubs[6] = {28, 31, 32, 33, 36, 37};

TTol_SharkRace* RunningRace() {
  return wb_SceneCtrl && wb_SceneCtrl->FSmallGame == 59 ? dynamic_cast<TTol_SharkRace*>(wb_SceneCtrl->SmallGame())
                                                        : nullptr;
}

bool SharkRaceHolds(std::string& why) {
  const TTol_SharkRace* r = RunningRace();
  if (!r) return true;
  if (r->RacerCount < 0 || r->RacerCount > TTol_SharkRace::kRacers) why = "more racers than five";
  if (r->Sprites.size() != static_cast<size_t>(r->RacerCount)) why = "sprites and racers apart";
  if (r->State < 1 || r->State > 4) why = "an unknown race state";
  if (r->BackgroundIndex > 4) why = "a background beyond 4";
  if (r->RacerCount > 0 && r->OwnRacer >= r->RacerCount) why = "the own racer beyond the racers";
  return why.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  TManualClock clock;
  SetClock(&clock);
  fuzz::RunWorldMessages(
      in, 20,
      [&](fuzz::TInput& i) {
        const uint8_t sub = kRaceSubs[i.Byte() % 6];
        return std::pair<uint8_t, std::string>{172, fuzz::U8(sub) + i.Part()};
      },
      [&] {
        for (int f = 0; f < 10 && RunningRace(); ++f) {
          wb_NowTime += 80;
          wb_SceneCtrl->TickSmallGame(0, 0);
          wb_SceneCtrl->DrawSmallGame();
        }
      },
      SharkRaceHolds);
  SetClock(nullptr);
  return 0;
}
