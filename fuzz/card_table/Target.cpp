// The card table's messages (184/198-206) with any payload, at a table the hall has
// started in the game stage with the world entered, with the table's frames ticked
// and drawn between them: nothing escapes a handler or the frame, and the table's
// state, seats, counts and card codes stay within their ranges.
//
// Input: the own place in the seat record (a byte, 1-4), then messages: a byte
// choosing the sub-code (198 + byte mod 9), then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/HallTableRun.h"
#include "common/QuietLogs.h"
#include "features/minigames/Tol_Poker.h"
#include "features/minigames/MinigamesState.h"

namespace {

bool CardTableHolds(std::string& why) {
  const TTol_Poker* t = PokerGame();
  if (!t) return true;
  if (t->FState > TTol_Poker::kCutShown) why = "an unknown table state";
  if (t->FDealStart < 1 || t->FDealStart > 4) why = "a deal starting off the seats";
  if (t->FTurnSeat < 0 || t->FTurnSeat > 4 || t->FLastPlaySeat < 0 || t->FLastPlaySeat > 4) why = "a seat beyond 4";
  if (t->FDeckCount < 0 || t->FDeckCount > 52) why = "a deck beyond 52 cards";
  for (int s = 1; s <= 4; ++s) {
    const TTol_Poker::TSeat& seat = t->Seat(s);
    if (seat.CardCount > TTol_Poker::kHandCards) why = "a hand beyond 13 cards";
    if (seat.PlayedCount > TTol_Poker::kMaxPlayed) why = "a set beyond 5 cards";
    for (const TTol_Poker::TCard& c : seat.Cards)
      if (c.Code > 52) why = "a card code beyond 52";
    for (uint8_t c : seat.Played)
      if (c > 52) why = "a played code beyond 52";
  }
  return why.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The hall of card game shows table 8 with the own character seated.
  const fuzz::THallTable table{6, 8, 199, 9, fuzz::U8(1) + fuzz::U32(100) + fuzz::U8(8)};
  return fuzz::RunHallTable(data, size, table, [] { return PokerGame() != nullptr; }, CardTableHolds);
}
