// The own character's role block and the characters' looks (codes 30, 29, 2, 48 and
// 97) with any payload, through the stage in the game stage with the world entered:
// whatever the messages say, the own character stays the one the entry made, the
// characters' table keeps its bounds, and nothing escapes a handler.
//
// Input: messages: a byte choosing the code, then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

constexpr uint8_t kCodes[] = {30, 29, 2, 48, 97};

bool WorldHolds(std::string& why) {
  const Twb_ManManager* men = wb_ManManager;
  if (!men) return true;
  if (men->FOwnMan == nullptr) why = "the own character is gone";
  else if (men->FOwnMan->GetX() < 0 || men->FOwnMan->GetY() < 0 || men->FOwnMan->GetX() > 0xFFFF || men->FOwnMan->GetY() > 0xFFFF)
    why = "the own character off every map";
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
      [] {}, WorldHolds);
  return 0;
}
