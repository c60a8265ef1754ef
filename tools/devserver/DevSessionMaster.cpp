// The master-and-apprentice ties of the own character: its apprentices from the
// scenario once in the world, and whenever the master menu asks (99 0F) again with
// the request of a walker who wants to become one; the answer (99 10) is logged and a yes
// takes him in. A study is followed by the inner force and a cast's values.
#include <algorithm>
#include <string>

#include "devserver/DevSession.h"

namespace {

constexpr uint8_t kTraining = 185;
constexpr uint8_t kApprenticeRequest = 16, kApprenticeList = 26;

// The low N bytes of V, the lowest first.
std::string LowBytes(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

}  // namespace

void TDevSession::SendApprentices(bool withRequest) {
  std::string list;
  for (uint32_t id : FScenario.Apprentices)
    for (const TScenarioWalker& w : FScenario.Walkers)
      if (w.Id == id) list += LowBytes(id, 4) + LowBytes(static_cast<uint32_t>(w.Name.size()), 1) + w.Name;
  if (!list.empty() || withRequest) {
    Send(kTraining, std::string(1, static_cast<char>(kApprenticeList)) + list);
    Log("   " + std::to_string(FScenario.Apprentices.size()) + " apprentices listed");
  }
  if (withRequest && FScenario.ApprenticeRequest != 0) {
    Send(kTraining, std::string(1, static_cast<char>(kApprenticeRequest)) + LowBytes(FScenario.ApprenticeRequest, 4));
    Log("   walker " + std::to_string(FScenario.ApprenticeRequest) + " asks to become an apprentice");
  }
}

void TDevSession::OnMasterRequest(const std::string& m) {
  if (!FInWorld || m.size() < 2) return;
  if (m[1] == 0x0F) return SendApprentices(true);
  // 99 10: the requester's id and the answer (1 yes, 2 no).
  if (m.size() < 7) return;
  const uint32_t id = static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8 |
                      static_cast<uint8_t>(m[4]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[5])) << 24;
  const bool yes = m[6] == 1;
  Log("   the apprentice request of " + std::to_string(id) + (yes ? " accepted" : " declined"));
  if (!yes || id != FScenario.ApprenticeRequest) return;
  if (std::find(FScenario.Apprentices.begin(), FScenario.Apprentices.end(), id) == FScenario.Apprentices.end())
    FScenario.Apprentices.push_back(id);
  SendApprentices(false);
}

void TDevSession::SendStudyFollowUp() {
  // Qi, inner force and its maximum; then a cast's values: essence (as the study left
  // it), qi, spirit, inner force, the art's proficiency and level.
  Send(111, LowBytes(150, 4) + LowBytes(320, 4) + LowBytes(500, 4));
  Send(143, LowBytes(80, 2) + LowBytes(152, 4) + LowBytes(60, 2) + LowBytes(300, 4) + LowBytes(41, 4) + LowBytes(3, 2));
  Log("   inner force 320 and a cast's values follow the study");
}
