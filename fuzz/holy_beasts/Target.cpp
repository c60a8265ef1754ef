// The holy-beast records of server message 169 (sub-codes 51 and 50) with any payload:
// the records named by whole triples (headquarters, level, series) or whole pairs
// (slot, experience) take those values, the last naming of a slot winning; a cut tail
// changes nothing; a headquarters outside 1..8 in 51 ends the message there, one
// outside 1..8 in 50 is passed over; and nothing escapes a handler.
//
// Input: a byte choosing the sub-code (51 or 50 by its value modulo 2), then the
// payload.
#include <array>
#include <cstring>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "world/BeastRecords.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

void RegisterOrgs(TGameModule& m);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr uint8_t kSubs[] = {51, 50};
  const uint8_t sub = kSubs[data[0] % 2];
  const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
  wb_BeastRecords = {};
  std::array<TBeastRecord, 9> expected{};  // by headquarters number
  if (sub == 51) {
    for (size_t i = 0; i + 3 <= payload.size(); i += 3) {
      const auto slot = static_cast<uint8_t>(payload[i]);
      if (slot < 1 || slot > 8) break;
      expected[slot].Level = static_cast<uint8_t>(payload[i + 1]);
      expected[slot].State = static_cast<uint8_t>(payload[i + 2]);
    }
  } else if (sub == 50) {
    for (size_t i = 0; i + 5 <= payload.size(); i += 5) {
      const auto slot = static_cast<uint8_t>(payload[i]);
      if (slot < 1 || slot > 8) continue;
      std::memcpy(&expected[slot].Experience, payload.data() + i + 1, 4);
    }
  }
  // The handlers are the organisations' state's: a stay in the world of that module.
  static TDispatch handlers;
  static TGameModule modules{handlers};
  static const bool registered = (RegisterOrgs(modules), true);
  (void)registered;
  TGameSession session(modules);
  wb_GameSession = &session;
  TSessionContext context;
  handlers.Dispatch(context, 169, std::string(1, static_cast<char>(sub)) + payload);
  wb_GameSession = nullptr;
  for (int32_t hq = 1; hq <= 8; ++hq) {
    const TBeastRecord* r = BeastRecordOfHeadquarters(hq);
    FUZZ_CHECK(r != nullptr);
    FUZZ_CHECK(r->State == expected[static_cast<size_t>(hq)].State);
    FUZZ_CHECK(r->Level == expected[static_cast<size_t>(hq)].Level);
    FUZZ_CHECK(r->Experience == expected[static_cast<size_t>(hq)].Experience);
  }
  return 0;
}
