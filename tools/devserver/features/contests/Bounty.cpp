// The bounty master's counter: the hunter's pay as contest messages, the permit's
// answer and the postings.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Contests.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "platform/CodePage.h"

namespace dev_bounty {

constexpr uint8_t kContestMessage = 169, kPermitAnswer = 116;
constexpr uint8_t kPostBounty = 0x64;
constexpr uint8_t kReward = 44, kTimeLeft = 206, kValues = 151;
constexpr uint16_t kSharkFood = 54101;

}  // namespace dev_bounty

bool TDevContests::OnBountyEvent(int event) {
  using namespace dev_bounty;
  using devbytes::Byte;
  using devbytes::Le;
  if (event != fixtures::DemoBountyPayEvent) return false;
  Send(kContestMessage, Byte(kReward) + Le(fixtures::DemoBountyPayMoney, 4) + Le(fixtures::DemoBountyPayBank, 4) +
                            Le(kSharkFood, 2) + Byte(fixtures::DemoBountyPayFood));
  Send(kContestMessage, Byte(kTimeLeft) + Le(fixtures::DemoBountyPayUnits, 4));
  // The first gift value, gift flag 3 and the use's success.
  Send(kContestMessage, Byte(kValues) + Byte(45) + Byte(1) + Le(5, 2));
  // The value here comes before the flag byte, while value 45 above has its byte first.
  Send(kContestMessage, Byte(kValues) + Byte(47) + Le(3, 2) + Byte(1));
  Send(kContestMessage, Byte(kValues) + Byte(59) + Byte(0));
  Log("   the hunter is paid");
  return true;
}

void TDevContests::OnBountyRequest(const std::string& m) {
  using namespace dev_bounty;
  // The first byte selects the request, so an empty message must stop here.
  if (m.empty()) return;
  if (static_cast<uint8_t>(m[0]) == kPostBounty) {
    // The second byte is the name's length. A 6-byte name needs 2 + 6 + 4 = 12 bytes, the last
    // four being the amount.
    const size_t length = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
    if (m.size() < 2 + length + 4) return Log("   a short bounty posting is ignored");
    Log("   a bounty of " + std::to_string(devbytes::U32At(m, 2 + length)) + " on \"" + GbkToUtf8(m.substr(2, length)) + "\"");
    return;
  }
  // Every request other than a posting is answered as a permit request: 1 the first time, 2
  // afterwards.
  Send(kPermitAnswer, devbytes::Byte(FBountyPermitGiven ? 2 : 1));
  Log(FBountyPermitGiven ? "   the hunter's permit is refused: one is carried" : "   the hunter's permit is given");
  // Set last, because both the answer and the log line above read the old value. Set earlier, it
  // would make the first request come back as refused.
  FBountyPermitGiven = true;
}
