// The chips mahjong table's messages (184/186-197) with any payload, at a table the
// hall has started in the game stage with the world entered, with the table's frames
// ticked and drawn between them: nothing escapes a handler or the frame, and the
// table's counts, state and pieces stay within their ranges.
//
// Input: the own place in the seat record (a byte, 1-4), then messages: a byte
// choosing the sub-code (186 + byte mod 12), then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/HallTableRun.h"
#include "common/QuietLogs.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/MinigamesState.h"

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
  // The hall of chips mahjong shows table 7 with the own character seated.
  const fuzz::THallTable table{5, 7, 186, 12, fuzz::U8(1) + fuzz::U32(5000) + fuzz::U32(1000) + fuzz::U8(7)};
  return fuzz::RunHallTable(data, size, table, [] { return ChessMJGame() != nullptr; }, ChipsTableHolds);
}
