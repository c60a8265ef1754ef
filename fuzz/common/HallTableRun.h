#pragma once
// What the game-hall table targets share: a clock of their own, the hall opened on one
// table with the own character seated at the place the input's first byte chooses, the
// table's seat record, then messages of the table's sub-codes with any payload, the
// table's frames ticked and drawn between them and the table's ranges checked.
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/WorldRun.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/MinigamesState.h"
#include "features/minigames/Ozm_Casino.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"

namespace fuzz {

struct THallTable {
  uint8_t CasinoType = 0;  // the hall's game type
  uint8_t Table = 0;       // the table the own character sits at
  uint8_t FirstSub = 0;    // the table's first sub-code: its seat record
  uint8_t Subs = 0;        // how many sub-codes from FirstSub the messages choose from
  std::string SeatTail;    // the seat record after the ids and the turn seconds
};

// TGame: whether the table still stands (its session slot); THolds: bool(std::string& why).
template <class TGame, class THolds>
int RunHallTable(const uint8_t* data, size_t size, const THallTable& t, TGame Game, THolds Holds) {
  if (size > 20000) return 0;
  TInput in(data, size);
  TManualClock clock;
  SetClock(&clock);
  const uint8_t own = static_cast<uint8_t>(1 + in.Byte() % 4);
  int opening = 0;
  RunWorldMessages(
      in, 20,
      [&](TInput& i) {
        std::string ids;
        for (uint8_t s = 1; s <= 4; ++s) ids += U32(s == own ? 10001 : 20000 + s);
        switch (opening++) {
          case 0:
            CasinoChosenType() = t.CasinoType;
            return std::pair<uint8_t, std::string>{184, std::string{32, static_cast<char>(t.Table), 2, 20, 1, 1, 0} + ids};
          case 1:
            if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FGameTable = t.Table;
            return std::pair<uint8_t, std::string>{
                184, std::string{39, static_cast<char>(t.CasinoType), static_cast<char>(t.Table)}};
          case 2: return std::pair<uint8_t, std::string>{184, U8(t.FirstSub) + ids + U32(20) + t.SeatTail};
          default: break;
        }
        const auto sub = static_cast<uint8_t>(t.FirstSub + i.Byte() % t.Subs);
        return std::pair<uint8_t, std::string>{184, U8(sub) + i.Part()};
      },
      [&] {
        for (int f = 0; f < 10 && Game() && wb_SceneCtrl; ++f) {
          wb_NowTime += 80;
          wb_SceneCtrl->TickSmallGame(0, 0);
          wb_SceneCtrl->DrawSmallGame();
        }
      },
      Holds);
  SetClock(nullptr);
  return 0;
}

}  // namespace fuzz
