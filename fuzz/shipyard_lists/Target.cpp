// The shipyard's readers of the ships' message (186/14, 15, 44, 47, 49, 83: the pick
// lists; 104 to 106: the ship market) with any payload, in a game session of the ships
// module: a malformed record ends its message only, and every row kept names a class
// 1..8 with a value or price that is not negative; the market's row texts stay with
// their ships.
//
// Input: messages, each a sub-code byte (one of the nine by its value modulo 9) and
// the payload as a part.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SelReBuildShip.h"
#include "net/PayloadReader.h"
#include "world/Role.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

void RegisterShips(TGameModule& m);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  TDispatch handlers;
  TGameModule modules{handlers};
  RegisterShips(modules);
  auto role = std::make_unique<Twb_Role>();
  role->FId = 5000;
  wb_Role1 = role.get();
  auto session = std::make_unique<TGameSession>(modules);
  wb_GameSession = session.get();
  TSessionContext context;
  static constexpr uint8_t kSubs[] = {14, 15, 44, 47, 49, 83, 104, 105, 106};
  while (!in.Empty()) {
    const uint8_t sub = kSubs[in.Byte() % 9];
    const std::string payload = std::string(1, static_cast<char>(sub)) + in.Part();
    try {
      handlers.Dispatch(context, 186, payload);
    } catch (const TPayloadError&) {
      // A cut payload drops its message.
    }
    if (const TOzm_SelReBuildShip* list = SessionSlot(&TShipsState::wb_SelReBuildShip))
      for (const auto& row : list->FRows) FUZZ_CHECK(row.Class >= 1 && row.Class <= 8 && row.Value >= 0);
    if (const TOzm_MainSelForm* menu = SessionSlot(&TShipsState::wb_MainSelForm))
      for (const auto& row : menu->FRows) {
        FUZZ_CHECK(row.Class >= 1 && row.Class <= 8 && row.Price >= 0);
        FUZZ_CHECK(row.Text == TOzm_MainSelForm::MarketRowText(row.Name, row.Class, row.Price));
      }
  }
  wb_GameSession = nullptr;
  session.reset();
  wb_Role1 = nullptr;
  role.reset();
  return 0;
}
