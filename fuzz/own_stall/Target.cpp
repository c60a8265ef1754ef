// The own stall's messages (189 with sub-codes 21-25, 28-33 and 41-45, 48-58) with any
// payload, in the game stage with the world entered: whatever they say, the list
// holds at most fifty kinds of at most a thousand pieces, at most five talk lines, the
// bag stays within its bounds and nothing escapes a handler.
//
// Input: messages: a byte choosing the sub-code, then the payload as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "world/Role.h"

namespace {

constexpr uint8_t kSubCodes[] = {21, 22, 23, 32, 41, 42, 43, 52, 24, 25, 28, 29, 30, 31, 33, 44,
                                  45, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58};

bool ListHolds(std::string& why) {
  const Twb_Role* role = wb_Role1;
  if (!role) return true;
  if (role->CountStallItems() > Twb_Role::kStallSlots) why = "more kinds than the stall holds";
  for (const TRoleStallRecord& r : role->FStallItems)
    if (r.Count > Twb_Role::kStallPieceLimit) why = "more pieces of a kind than the stall holds";
  if (role->FStallTalkCount > Twb_Role::kStallTalkLines) why = "more talk lines than the stall holds";
  if (role->FBagCount > Twb_Role::kBagLimit) why = "more items than the bag holds";
  for (int s = 1; s <= 5; ++s)
    if (role->Bag(s).Used > TRoleBagSection::kEntries) why = "a bag section used past its end";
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
        const uint8_t sub = kSubCodes[i.Byte() % sizeof kSubCodes];
        return std::pair<uint8_t, std::string>{189, std::string(1, static_cast<char>(sub)) + i.Part()};
      },
      [] {}, ListHolds);
  return 0;
}
