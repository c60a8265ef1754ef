// The placed objects' messages (184 and 189 with their sub-codes) with any payload,
// in the game stage with the world entered, mixed with map changes and frames: the
// table keeps its bounds (at most its capacity in use, nothing in use at or above the
// top) and nothing escapes a handler or the table's tick.
//
// Input: messages: a byte choosing the code (184, 189 or the map change), a byte
// for the sub-code of 184 and 189, then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "world/Ozm_ItemNpcManager.h"

namespace {

constexpr uint8_t kCodes[] = {184, 189, 8};
constexpr uint8_t kGameSubs[] = {20, 21, 22, 23, 24, 25, 90, 91, 92, 93, 94, 95, 162, 163};
constexpr uint8_t kServiceSubs[] = {2, 26, 27, 46, 47};

bool TableHolds(std::string& why) {
  const TOzm_ItemNpcManager* t = SessionSlot(&TWorldState::wb_ItemNpcManager);
  if (!t) return true;
  if (t->Count() > t->Top() || t->Top() > TOzm_ItemNpcManager::kSlots) why = "placed objects past their bounds";
  if (t->Top() > 0 && !t->GetByIndex(t->Top() - 1)) why = "the placed objects' top over an empty slot";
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
  fuzz::RunWorldMessages(
      in, 90,
      [](fuzz::TInput& i) {
        const uint8_t code = kCodes[i.Byte() % sizeof kCodes];
        const uint8_t pick = i.Byte();
        std::string payload;
        if (code == 184) payload.push_back(static_cast<char>(kGameSubs[pick % sizeof kGameSubs]));
        if (code == 189) payload.push_back(static_cast<char>(kServiceSubs[pick % sizeof kServiceSubs]));
        return std::pair<uint8_t, std::string>{code, payload + i.Part()};
      },
      [] {
        if (SessionSlot(&TWorldState::wb_ItemNpcManager)) SessionSlot(&TWorldState::wb_ItemNpcManager)->Tick();
      },
      TableHolds);
  return 0;
}
