// The card table's messages (184/198-206) with any payload, at a table the hall has
// started in the game stage with the world entered, with the table's frames ticked
// and drawn between them: nothing escapes a handler or the frame, and the table's
// state, seats, counts and card codes stay within their ranges.
//
// Input: the own place in the seat record (a byte, 1-4), then messages: a byte
// choosing the sub-code (198 + byte mod 9), then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_Poker.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "features/minigames/MinigamesState.h"
#include "world/session/GameSession.h"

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
            // The hall of the card game shows table 8 with the own character seated.
            CasinoChosenType() = 6;
            return std::pair<uint8_t, std::string>{184, std::string{32, 8, 2, 20, 1, 1, 0} + ids};
          case 1:
            if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FGameTable = 8;
            return std::pair<uint8_t, std::string>{184, std::string{39, 6, 8}};
          case 2:
            return std::pair<uint8_t, std::string>{
                184, fuzz::U8(199) + ids + fuzz::U32(20) + fuzz::U8(1) + fuzz::U32(100) + fuzz::U8(8)};
          default: break;
        }
        const auto sub = static_cast<uint8_t>(198 + i.Byte() % 9);
        return std::pair<uint8_t, std::string>{184, fuzz::U8(sub) + i.Part()};
      },
      [&] {
        for (int f = 0; f < 10 && PokerGame() && wb_SceneCtrl; ++f) {
          wb_NowTime += 80;
          wb_SceneCtrl->TickSmallGame(0, 0);
          wb_SceneCtrl->DrawSmallGame();
        }
      },
      CardTableHolds);
  SetClock(nullptr);
  return 0;
}
