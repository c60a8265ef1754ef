// The top-up's requests: a stored-value card (C1 08) and a prepaid card (78) are
// answered with the card top-up result 146 (result, points, card). The first prepaid
// card of a session is answered "too fast" (8), so that a batch sends it again; every
// other card succeeds with 100 points, which go to the account's points. The balance
// the top-up window shows is the role's, so a card that succeeded and a refresh
// (C1 05) send the role's data block again (159) with it, and the game points
// (50/111) the point mall spends.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/mall/Mall.h"
#include "fixtures/RoleBlockWriter.h"

using devbytes::Byte;
using devbytes::Le;
using devbytes::Le16At;

namespace {
constexpr uint8_t kCardTopUpResult = 146;
constexpr uint32_t kCardPoints = 100;
constexpr uint8_t kTooFast = 8;
constexpr uint8_t kActivityCode = 50, kGamePoints = 111;
constexpr uint8_t kRoleData = 159;
// The account's points stay within what the role block's signed balance holds.
constexpr uint32_t kMostPoints = 0x7FFFFFFF;

// The two strings (u16 length, bytes) from At on and the kind byte; false when cut.
bool ReadCardRequest(const std::string& m, size_t at, std::string& card, std::string& password, int& kind) {
  for (std::string* field : {&card, &password}) {
    if (m.size() < at + 2) return false;
    const size_t n = Le16At(m, at);
    if (m.size() < at + 2 + n) return false;
    *field = m.substr(at + 2, n);
    at += 2 + n;
  }
  if (m.size() < at + 1) return false;
  kind = static_cast<uint8_t>(m[at]);
  return true;
}
}  // namespace

bool TDevMall::OnTopUpRequest(const std::string& m) {
  const bool stored = m.size() >= 2 && m[0] == '\xC1' && m[1] == '\x08';
  if (m.size() == 2 && m[0] == '\xC1' && m[1] == '\x05') {
    Log("   top-up refresh: " + std::to_string(FPoints) + " points");
    SendRoleData();
    SendGamePoints();
    return true;
  }
  if (!stored && (m.empty() || m[0] != '\x78')) return false;
  std::string card, password;
  int kind = 0;
  if (!ReadCardRequest(m, stored ? 2 : 1, card, password, kind)) return true;
  Log(std::string("   ") + (stored ? "stored-value" : "prepaid") + " card " + card + " of kind " + std::to_string(kind));
  uint8_t result = 0;
  if (!stored && !FTopUpSlowedOnce) {
    FTopUpSlowedOnce = true;
    result = kTooFast;
  }
  Send(kCardTopUpResult, Byte(result) + Le(result == 0 ? kCardPoints : 0, 4) + Le(card.size(), 2) + card);
  if (result != 0) return true;
  FPoints = std::min(kMostPoints, FPoints + kCardPoints);
  Log("   the account holds " + std::to_string(FPoints) + " points");
  SendRoleData();
  SendGamePoints();
  return true;
}

void TDevMall::SendGamePoints() { Send(kActivityCode, Byte(kGamePoints) + Le(FPoints, 4)); }

void TDevMall::SendRoleData() {
  if (!Session().EntryRole()) return;
  TEnterWorldSpec role = *Session().EntryRole();
  role.Map = static_cast<uint16_t>(MapNow());
  role.X = static_cast<uint16_t>(StandX() != 0 ? StandX() : role.X);
  role.Y = static_cast<uint16_t>(StandY() != 0 ? StandY() : role.Y);
  role.Money = RoleMoney();
  role.Credit = static_cast<int32_t>(FPoints);
  Send(kRoleData, WriteRoleLook(role) + WriteRoleBlock(role));
}

void TDevMall::SetPointsRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  FPoints = static_cast<uint32_t>(a.Points);
  spec.Credit = static_cast<int32_t>(FPoints);
}
