// The construction's readers of the ships' message (186/2 to 13 and 40) with any
// payload, in a game session of the ships module on a captain's client: a cut or odd
// payload drops its message only, the warehouse keeps its pages filled from the first
// slot without gaps and at most twelve of fifty, and the scrolling rows stay inside
// their ranges.
//
// Input: messages, each a sub-code byte (2 to 13 and 40 by its value modulo 13) and
// the payload as a part.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipsState.h"
#include "net/PayloadReader.h"
#include "world/Role.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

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
  EnsureBuildShip()->FCaptainId = 5000;
  static constexpr uint8_t kSubs[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 40};
  while (!in.Empty()) {
    const uint8_t sub = kSubs[in.Byte() % 13];
    const std::string payload = std::string(1, static_cast<char>(sub)) + in.Part();
    try {
      handlers.Dispatch(context, 186, payload);
    } catch (const TPayloadError&) {
      // A cut payload drops its message.
    }
    if (const TOzm_BuildShip* b = BuildShip()) {
      FUZZ_CHECK(b->StoredCount() <= TOzm_BuildShip::kPages * TOzm_BuildShip::kSlots);
      for (int p = 1; p <= TOzm_BuildShip::kPages; ++p)
        for (int s = 2; s <= TOzm_BuildShip::kSlots; ++s)
          FUZZ_CHECK(b->FWarehouse[p][s].Code == 0 || b->FWarehouse[p][s - 1].Code != 0);
      FUZZ_CHECK(b->FFiveRowStart >= TOzm_BuildShip::kFiveRowFirst && b->FFiveRowStart <= TOzm_BuildShip::kFiveRowLast);
      FUZZ_CHECK(b->FFourRowStart >= TOzm_BuildShip::kFourRowFirst && b->FFourRowStart <= TOzm_BuildShip::kFourRowLast);
      FUZZ_CHECK(b->FFirstPage >= 1 && b->FFirstPage <= TOzm_BuildShip::kPages);
    }
  }
  if (TOzm_BuildStock* stock = SessionSlot(&TShipsState::wb_BuildStock)) stock->Close();
  wb_GameSession = nullptr;
  session.reset();
  wb_Role1 = nullptr;
  role.reset();
  return 0;
}
