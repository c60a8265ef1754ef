// The own character's organisation once in the world: it takes an officer's seat in
// the scenario's first organisation, hears its money, the bidding list of a zone and a
// bid result. A request to another organisation (88) is accepted, and that one answers
// with a war question of its own; the player's answer (89) is logged.
#include <string>

#include "devserver/DevSession.h"

namespace {

constexpr uint8_t kRankChanged = 81, kOrgFunds = 82, kDiplomacy = 173, kBidding = 180;
constexpr uint8_t kOfficer = 2;

std::string Le(uint64_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
std::string Byte(uint8_t v) { return std::string(1, static_cast<char>(v)); }

}  // namespace

void TDevSession::SendOrgState() {
  if (FScenario.Orgs.empty()) return;
  const TScenarioOrg& org = FScenario.Orgs.front();
  Send(kRankChanged, Le(FOwnId, 4) + Byte(kOfficer) + Le(org.Id, 2));
  Send(kOrgFunds, Le(5000, 4) + Le(1200000, 8));
  // Zone 1's bids, highest first, then the own bid outdone on zone 2.
  const std::string rival = "飞鹰帮";
  Send(kBidding, Byte(1) + Byte(1) + Byte(static_cast<uint8_t>(org.Name.size())) + org.Name + Le(900000, 8) +
                     Byte(static_cast<uint8_t>(rival.size())) + rival + Le(750000, 8));
  Send(kBidding, Byte(3) + Byte(2) + Le(300000, 8));
  Log("   an officer of organisation " + std::to_string(org.Id) + " and zone bids");
}

void TDevSession::OnOrgDiplomacy(const std::string& m) {
  if (!FInWorld || m.size() < 2) return;
  const uint8_t code = static_cast<uint8_t>(m[0]);
  const uint8_t kind = static_cast<uint8_t>(m[1]);
  if (code == 0x89) {
    if (m.size() >= 3) Log("   the organisation question " + std::to_string(kind) + (m[2] == 1 ? " accepted" : " refused"));
    return;
  }
  // War, aid, peace and alliance (1-4) are answered by sub-codes 4-7.
  if (kind < 1 || kind > 4) return;
  const std::string name = m.substr(2);
  Send(kDiplomacy, Byte(static_cast<uint8_t>(kind + 3)) + Byte(1) + name);
  Send(kDiplomacy, Byte(1) + "飞鹰帮");
  Log("   the request " + std::to_string(kind) + " accepted, then a war question");
}
