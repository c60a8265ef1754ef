// The refuse-to-receive list the server keeps for the player: sent when the world is
// entered (190/4: each name a length byte and its bytes); the client's add (A3 04)
// and remove (A3 05) requests change it, and 190/5 answers each (1 add or 2 remove,
// then 1 done or 0 refused).
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"

namespace {

constexpr size_t kLimit = 30;

}  // namespace

void TDevSession::SendRefuseReceiveList(const TScenarioAccount& a) {
  if (a.RefuseReceive.empty()) return;
  FRefuseReceive = a.RefuseReceive;
  std::string list;
  for (const std::string& name : FRefuseReceive) list += static_cast<char>(name.size()) + name;
  Send(190, ByteString({4}) + list);
  Log("   the refuse-to-receive list with " + std::to_string(FRefuseReceive.size()) + " names");
}

void TDevSession::OnExtraRequest(const std::string& m) {
  if (m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub != 4 && sub != 5) return;
  const std::string name = m.substr(2);
  const auto at = std::find(FRefuseReceive.begin(), FRefuseReceive.end(), name);
  bool done = false;
  if (sub == 4 && at == FRefuseReceive.end() && !name.empty() && FRefuseReceive.size() < kLimit) {
    FRefuseReceive.push_back(name);
    done = true;
  }
  if (sub == 5 && at != FRefuseReceive.end()) {
    FRefuseReceive.erase(at);
    done = true;
  }
  Log(std::string("   refuse-to-receive ") + (sub == 4 ? "add" : "removal") + (done ? " done" : " refused") + ", " +
      std::to_string(FRefuseReceive.size()) + " names");
  Send(190, ByteString({5, sub == 4 ? 1 : 2, done ? 1 : 0}));
}
