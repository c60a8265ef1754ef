// The workers of a resource area (189/9) with any payload: for the placed area 12 the
// window opens and the area's four worker slots hold the first whole ids (the rest
// 0; a fifth id and a cut tail are not read), the window naming the known players
// among them in order; for any other area, or a payload too short to name one,
// nothing opens and the slots stay; nothing escapes a handler.
//
// Input: the payload.
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/houses/Radar.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"

void RegisterHouseServiceWindows(TGameModule& m);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string payload(reinterpret_cast<const char*>(data), size);
  TDispatch handlers;
  TGameModule modules(handlers);
  RegisterHouseServiceWindows(modules);
  auto session = std::make_unique<TGameSession>(modules);
  wb_GameSession = session.get();
  TOzm_ItemNpcManager placed;
  SessionValue(&TWorldState::wb_ItemNpcManager) = &placed;
  placed.AddResourceArea(59001, 5000, 12, 600, 400);
  TOzm_ItemNpc* area = placed.GetByIndex(placed.IndexOfId(12, TOzm_ItemNpc::kResourceArea));
  FUZZ_CHECK(area != nullptr);
  area->FWorkers = {7, 7, 7, 7};
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  players.GetByIndex(players.AddPlayer(1))->SetName("one");
  players.GetByIndex(players.AddPlayer(0x01010101))->SetName("ones");
  TSessionContext context;
  handlers.Dispatch(context, 189, std::string(1, '\x09') + payload);

  const bool ours = size >= 2 && data[0] == 12 && data[1] == 0;
  FUZZ_CHECK((SessionSlot(&THousesState::wb_PermitWorkerForm) != nullptr) == ours);
  if (ours) {
    std::array<int32_t, 4> expected{};
    std::vector<std::string> names;
    for (size_t i = 0; i < 4 && 2 + 4 * i + 4 <= size; ++i) {
      std::memcpy(&expected[i], data + 2 + 4 * i, 4);
      if (expected[i] == 1) names.push_back("one");
      if (expected[i] == 0x01010101) names.push_back("ones");
    }
    FUZZ_CHECK(area->FWorkers == expected);
    FUZZ_CHECK(SessionSlot(&THousesState::wb_PermitWorkerForm)->FNames == names);
    FUZZ_CHECK(SessionSlot(&THousesState::wb_PermitWorkerForm)->FArea == 12);
  } else {
    FUZZ_CHECK((area->FWorkers == std::array<int32_t, 4>{7, 7, 7, 7}));
  }
  wb_GameSession = nullptr;
  session.reset();
  wb_PlayerManager = nullptr;
  SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
  FUZZ_CHECK(SessionSlot(&THousesState::wb_PermitWorkerForm) == nullptr);
  return 0;
}
