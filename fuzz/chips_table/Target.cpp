// The chips mahjong table's messages (184/186-197) with any payload, at a table the
// hall has started in the game stage with the world entered, with the table's frames
// ticked and drawn between them: nothing escapes a handler or the frame, and the
// table's counts, state and pieces stay within their ranges.
//
// Input: the own place in the seat record (a byte, 1-4), then messages: a byte
// choosing the sub-code (186 + byte mod 12), then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "features/minigames/MinigamesState.h"
#include "world/session/GameSession.h"

namespace {

bool ChipsTableHolds(std::string& why) {
  const TTol_ChessMJ* t = ChessMJGame();
  if (!t) return true;
  if (t->FDiscardCount > TTol_ChessMJ::kMaxDiscards) why = "more discards than the table holds";
  if (t->FWallCount > TTol_ChessMJ::kWallPieces) why = "a wall beyond 32 pieces";
  if (t->FState > TTol_ChessMJ::kWaiting) why = "an unknown table state";
  if (t->FTurnSeat > 4 || t->FDealer < 0 || t->FDealer > 4) why = "a seat beyond 4";
  for (int s = 1; s <= 4; ++s)
    for (uint8_t p : t->Seat(s).Slots)
      if (p > 14) why = "a piece kind beyond 14";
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
  const uint8_t own = static_cast<uint8_t>(1 + in.Byte() % 4);
  int opening = 0;
  fuzz::RunWorldMessages(
      in, 20,
      [&](fuzz::TInput& i) {
        std::string ids;
        for (uint8_t s = 1; s <= 4; ++s) ids += fuzz::U32(s == own ? 10001 : 20000 + s);
        switch (opening++) {
          case 0:
            // The hall of chips mahjong shows table 7 with the own character seated.
            CasinoChosenType() = 5;
            return std::pair<uint8_t, std::string>{184, std::string{32, 7, 2, 20, 1, 1, 0} + ids};
          case 1:
            if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FGameTable = 7;
            return std::pair<uint8_t, std::string>{184, std::string{39, 5, 7}};
          case 2:
            return std::pair<uint8_t, std::string>{
                184, fuzz::U8(186) + ids + fuzz::U32(20) + fuzz::U8(1) + fuzz::U32(5000) + fuzz::U32(1000) + fuzz::U8(7)};
          default: break;
        }
        const auto sub = static_cast<uint8_t>(186 + i.Byte() % 12);
        return std::pair<uint8_t, std::string>{184, fuzz::U8(sub) + i.Part()};
      },
      [&] {
        for (int f = 0; f < 10 && ChessMJGame() && wb_SceneCtrl; ++f) {
          wb_NowTime += 80;
          wb_SceneCtrl->TickSmallGame(0, 0);
          wb_SceneCtrl->DrawSmallGame();
        }
      },
      ChipsTableHolds);
  SetClock(nullptr);
  return 0;
}
