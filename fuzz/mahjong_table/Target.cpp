// The mahjong table's messages (184/51-65) with any payload, at a table the seat list
// has opened in the game stage with the world entered, with the table's frames ticked
// between them: nothing escapes a handler or the frame, the work array is empty after
// every message, the own melds stay within their record and the flags are 0 or 1.
//
// Input: the own seat (a byte, 1-4), then messages: a byte choosing the sub-code
// (51 + byte mod 15), then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/minigames/QOR_Mj.h"
#include "platform/Clock.h"

namespace {

bool MjTableHolds(std::string& why) {
  const TQOR_Mj* mj = MjTable();
  if (!mj) return true;
  for (int32_t t : mj->FTemp)
    if (t != 0) why = "the work array kept a tile";
  if (mj->FMeldCount > TQOR_Mj::kMeldSlots) why = "the own melds past their record";
  for (uint8_t f : mj->FActions)
    if (f > 1) why = "an action flag beyond 1";
  if (mj->FState > 2) why = "an unknown table state";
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
  bool opened = false;
  fuzz::RunWorldMessages(
      in, 20,
      [&](fuzz::TInput& i) {
        if (!opened) {
          // The seat list that opens table 7 with the own character at its seat.
          opened = true;
          std::string seats;
          for (uint8_t s = 1; s <= 4; ++s) seats += fuzz::U32(s == own ? 10001 : 20000 + s);
          return std::pair<uint8_t, std::string>{184, fuzz::U8(41) + fuzz::U16(7) + fuzz::U8(38) + seats};
        }
        const auto sub = static_cast<uint8_t>(51 + i.Byte() % 15);
        return std::pair<uint8_t, std::string>{184, fuzz::U8(sub) + i.Part()};
      },
      [&] {
        clock.Advance(400);
        if (MjTable()) MjTable()->Tick(0, 0);
      },
      MjTableHolds);
  SetClock(nullptr);
  return 0;
}
