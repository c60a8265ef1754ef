// The survey result (189/1) and the radar's new level (189/5) with any payload: a
// radar exists only after a whole kind-1 result with a level of 0..5 and a direction
// of 1..8, and then holds that level, area and the direction's cell; a new level
// outside 0..5 is not taken; nothing escapes a handler.
//
// Input: a byte choosing the sub-code (1 or 5 by its lowest bit), then the payload.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/houses/Radar.h"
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
  if (size == 0) return 0;
  const uint8_t sub = (data[0] & 1) ? 5 : 1;
  const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
  TDispatch handlers;
  TGameModule modules(handlers);
  RegisterHouseServiceWindows(modules);
  auto session = std::make_unique<TGameSession>(modules);
  wb_GameSession = session.get();
  TSessionContext context;
  // A radar at level 2 waits for the new level.
  if (sub == 5) handlers.Dispatch(context, 189, std::string("\x01\x01\x02\x03\x07\x00", 6));
  handlers.Dispatch(context, 189, std::string(1, static_cast<char>(sub)) + payload);
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(payload[i]); };
  if (sub == 1) {
    const bool valid = payload.size() >= 5 && byte(0) == 1 && byte(1) <= 5 && byte(2) >= 1 && byte(2) <= 8;
    FUZZ_CHECK((SessionSlot(&THousesState::wb_Radar) != nullptr) == valid);
    if (valid) {
      FUZZ_CHECK(SessionSlot(&THousesState::wb_Radar)->FLevel == byte(1));
      FUZZ_CHECK(SessionSlot(&THousesState::wb_Radar)->FArea == (byte(3) | byte(4) << 8));
      FUZZ_CHECK(SessionSlot(&THousesState::wb_Radar)->FCell.Left == 41 * byte(2));
    }
  } else {
    FUZZ_CHECK(SessionSlot(&THousesState::wb_Radar) != nullptr);
    FUZZ_CHECK(SessionSlot(&THousesState::wb_Radar)->FLevel == (!payload.empty() && byte(0) <= 5 ? byte(0) : 2));
  }
  wb_GameSession = nullptr;
  session.reset();
  FUZZ_CHECK(SessionSlot(&THousesState::wb_Radar) == nullptr);
  return 0;
}
