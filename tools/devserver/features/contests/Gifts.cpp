// The gift windows' side of the local game server: the demo character carries the
// collection cards and a prize coupon; a daily gift claim is granted (93/4/2) and the
// day marked as claimed (93/4/1); a card put into a set is marked collected (169/151
// kind 53), a set's reward claimed is marked (kind 55) with its success (kind 56).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/Notices.h"
#include "devserver/features/contests/Gifts.h"
#include "fixtures/RoleBlockWriter.h"
#include "fixtures/ServerNoticeWriter.h"

using devbytes::Le16At;

namespace {
constexpr uint8_t kGiftValues = 151;
constexpr uint8_t kCardCollected = 53, kSetClaimed = 55, kClaimResult = 56;

std::string GiftU16(uint16_t v) { return devbytes::Le(v, 2); }
}  // namespace

void TDevGifts::AddGiftItems(const TScenarioAccount&, TEnterWorldSpec& spec) {
  spec.Bag.insert(spec.Bag.end(), {{16101, 0, 1}, {16102, 0, 1}, {16104, 0, 1}, {16104, 0, 1}, {58006, 0, 1}});
}

void TDevGifts::SendLoginGift(const TScenarioAccount& a) {
  if (a.LoginGift == 0) return;
  // The contest message's gift values: one keyed entry, 5, with the gift's value.
  Send(169, std::string{static_cast<char>(kGiftValues), 49, 1, 5} + GiftU16(a.LoginGift));
  // The login values of the system notice: the server value and an item time of 0.
  Send(20, std::string(1, '\x04') + std::string(8, '\0'));
  Log("   the daily gift's value " + std::to_string(a.LoginGift) + " and the login values");
}

void TDevGifts::OnDailyGiftClaim(const std::string& m) {
  if (m.size() < 3 || m[2] != 0x02) return;
  const TScenarioNotices& t = FScenario.Notices;
  Send(kNoticeCode, WriteDailyRewardResult(0));
  Send(kNoticeCode, WriteDailyLogin(static_cast<uint16_t>((t.DailyLoginWord & 0xFF) | 0x100), t.DailyLoginValue));
  Log("   the daily gift is claimed");
}

bool TDevGifts::OnCardRequest(const std::string& m) {
  // The probes' replies share the code: a claim is 4 bytes, a put-in 5, a reply 2 or 7.
  if (!(m.size() == 4 && m[1] == 0x04) && !(m.size() == 5 && m[1] == 0x05)) return false;
  if (m.size() >= 5 && m[1] == 0x05) {
    const uint16_t set = static_cast<uint16_t>(Le16At(m, 2));
    const auto position = static_cast<uint8_t>(m[4]);
    if (set < 1 || set > 400 || position < 1 || position > 14) return true;
    const auto bit = static_cast<uint16_t>(16 * (set - 1) + position);
    Send(169, std::string{static_cast<char>(kGiftValues), static_cast<char>(kCardCollected)} + GiftU16(bit));
    Log("   card " + std::to_string(position) + " of set " + std::to_string(set) + " is collected");
  } else if (m.size() >= 4 && m[1] == 0x04) {
    const uint16_t set = static_cast<uint16_t>(Le16At(m, 2));
    Send(169, std::string{static_cast<char>(kGiftValues), static_cast<char>(kSetClaimed)} + GiftU16(set));
    Send(169, std::string{static_cast<char>(kGiftValues), static_cast<char>(kClaimResult), '\0'});
    Log("   the reward of set " + std::to_string(set) + " is claimed");
  }
  return true;
}
