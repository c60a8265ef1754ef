// The shark race lobby's and table's messages (172/23-27, 29, 30, 34, 35: the 14-byte
// table records and the 144-byte table record) and the shark window's record and item
// answers (172/14, 22, 38) with any payload in the game stage with the world entered,
// the lobby and the shark's window opened first, with frames drawn between them:
// nothing escapes a handler or the frame, and the lobby's tables, the table's rows and
// its seat texts stay within their fields.
//
// Input: messages: a byte choosing the sub-code (one of the twelve), then the payload
// as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/mall/Tol_SharkMenu.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/HudState.h"
#include "platform/Clock.h"
#include "world/SharkRecord.h"
#include "features/mall/MallState.h"
#include "world/session/GameSession.h"
#include "world/WorldState.h"

namespace {

constexpr uint8_t kLobbySubs[12] = {23, 24, 25, 26, 27, 29, 30, 34, 35, 14, 22, 38};

bool SharkLobbyHolds(std::string& why) {
  if (const TTol_SharkRaceMenu* lobby = SessionSlot(&THudState::wb_SharkRaceMenu)) {
    if (lobby->FCount < 0 || lobby->FCount > TTol_SharkRaceMenu::kRows) why = "more tables than five";
    if (lobby->FSelectedRow < 0 || lobby->FSelectedRow > TTol_SharkRaceMenu::kRows) why = "a row beyond five";
  }
  if (const TTol_SmallMenu* table = SessionSlot(&THudState::wb_SmallMenu)) {
    if (table->FRowsShown < 0 || table->FRowsShown > 5) why = "more rows than seats";
    for (const TSharkSeat& seat : table->FRecord.Seats)
      if (seat.Text.size() > 16) why = "a seat text beyond its field";
  }
  if (const TTol_SharkMenu* menu = SessionSlot(&TMallState::wb_SharkMenu))
    if (menu->FItems.size() > TTol_SharkMenu::kMaxItems) why = "more shark items than the list holds";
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
  bool opened = false;
  fuzz::RunWorldMessages(
      in, 20,
      [&](fuzz::TInput& i) {
        if (!opened) {
          opened = true;
          SessionValue(&TWorldState::wb_FShark).Bytes[17] = 1;
          OpenSharkMenu();
          OpenSharkRaceLobby();
        }
        const uint8_t sub = kLobbySubs[i.Byte() % 12];
        return std::pair<uint8_t, std::string>{172, fuzz::U8(sub) + i.Part()};
      },
      [] {},
      SharkLobbyHolds);
  SetClock(nullptr);
  return 0;
}
