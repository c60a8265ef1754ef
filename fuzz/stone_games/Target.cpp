// The Go and five-in-a-row messages (184/100-119 and 198) with any payload, at a table
// game started in the game stage with the world entered, with the game's frames drawn
// between them: nothing escapes a handler or the frame, the own seat and colour stay
// in range, Go's moves of a block stay within 1 to 25 and a five-in-a-row point never
// blinks twice.
//
// Input: a byte choosing the game (bit 0: Go or five-in-a-row) and the own seat (bit
// 1), then messages: a byte choosing the sub-code (100 + byte mod 20, or 198 when that
// is 107 or 117), then the payload as a part.
#include <set>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/minigames/B_GoGame.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"

namespace {

bool StoneGameHolds(std::string& why) {
  const TB_StoneGame* g = GoGame() ? static_cast<const TB_StoneGame*>(GoGame()) : GoBangGame();
  if (!g) return true;
  if (g->FOwnSeat > 1) why = "an own seat beyond 1";
  if (g->FOwnColour > 2) why = "an own colour beyond 2";
  if (const TB_GoGame* go = GoGame())
    for (uint8_t m : go->FMovesLeft)
      if (m < 1 || m > TB_GoGame::kBlock) why = "moves left outside the block";
  if (const TB_GoBang* five = GoBangGame()) {
    std::set<int32_t> tags;
    for (const auto& t : five->FBlinks)
      if (t && !tags.insert(t->Tag).second) why = "a point blinking twice";
  }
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
  const uint8_t choice = in.Byte();
  const uint32_t game = choice & 1 ? 39 : 36;
  bool started = false;
  fuzz::RunWorldMessages(
      in, 20,
      [&](fuzz::TInput& i) {
        if (!started) {
          // The hall leaves table 5 in the scene and starts the game.
          started = true;
          Twb_SceneCtrl& scene = *wb_SceneCtrl;
          scene.FTablePlayers = choice & 2 ? std::vector<int32_t>{20002, 10001} : std::vector<int32_t>{10001, 20002};
          scene.FTableNo = 5;
          scene.FTableMoveMinutes = 10;
          scene.FTableValue3 = 1;
          scene.StartSmallGame(game);
          return std::pair<uint8_t, std::string>{184, fuzz::U8(107)};
        }
        auto sub = static_cast<uint8_t>(100 + i.Byte() % 20);
        if (sub == 107 || sub == 117) sub = 198;
        return std::pair<uint8_t, std::string>{184, fuzz::U8(sub) + i.Part()};
      },
      [&] {
        clock.Advance(400);
        if (wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 3) wb_SceneCtrl->DrawSmallGame();
      },
      StoneGameHolds);
  SetClock(nullptr);
  return 0;
}
