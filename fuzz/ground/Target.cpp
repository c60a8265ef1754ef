// The ground-item, relic and hunter messages with any payload, in the game stage with
// the world entered: whatever the messages say, the tables keep their bounds (at most
// their capacity in use, nothing in use at or above the top) and nothing escapes a
// handler.
//
// Input: messages: a byte choosing the code of the family, then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/HunterManager.h"

namespace {

constexpr uint8_t kCodes[] = {11, 13, 16, 17, 29, 36, 41, 53, 61, 66, 131, 132, 161, 162, 168};

bool TablesHold(std::string& why) {
  if (const Twb_GdItemManager* g = SessionSlot(&TWorldState::wb_GdItemManager)) {
    if (g->Count() > g->Top() || g->Top() > Twb_GdItemManager::kSlots) why = "ground items past their bounds";
    if (g->Top() > 0 && !g->GetItem(g->Top() - 1)) why = "the ground items' top over an empty slot";
  }
  if (const Twb_BodyManager* b = SessionSlot(&TWorldState::wb_BodyManager)) {
    if (b->Count() > b->Top() || b->Top() > Twb_BodyManager::kSlots) why = "relics past their bounds";
    if (b->Top() > 0 && !b->GetByIndex(b->Top() - 1)) why = "the relics' top over an empty slot";
  }
  if (const Twb_HunterManager* h = SessionSlot(&TWorldState::wb_HunterManager))
    if (h->FCount > h->FTop || h->FTop > Twb_HunterManager::kSlots) why = "hunters past their bounds";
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
      in, 20,
      [](fuzz::TInput& i) {
        const uint8_t code = kCodes[i.Byte() % sizeof kCodes];
        return std::pair<uint8_t, std::string>{code, i.Part()};
      },
      [] {}, TablesHold);
  return 0;
}
