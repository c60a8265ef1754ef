// The champion-king contest of a "king = yes" account, with the maze map in the bag.
// After the world: the event's vote result (215/2), the maze's rooms 1, 7 and 18 (98),
// the arena event's mode 1 (100), a boss banner (133), the event stage (174), the team
// table with two teams (170), which opens the registration window, and over it the
// recommendation ranking (169/149). A found (31 66) or join (31 67) request is answered
// with the team's new record (171); a leave (31 68) with the record or, for a leader,
// the emptied slot (172), and then the prize list (175), which opens the prize box. A
// withdrawal (31 6A) closes the box (176) and starts the contest small game (180 with
// the values 1, 3, 2: game 62).
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Contests.h"
#include "fixtures/RoleBlockWriter.h"
#include "platform/CodePage.h"

namespace dev_king {

constexpr uint8_t kContestMessage = 169;
constexpr uint8_t kFound = 0x66, kJoin = 0x67, kLeave = 0x68, kWithdraw = 0x6A;
constexpr uint16_t kMazeMap = 41004;
constexpr size_t kPasswordField = 9, kNameField = 17, kMembers = 10;

std::string Gbk(const char* Utf8) { return Utf8ToGbk(Utf8); }

// The wire record of a team: its password (not kept here) and its members.
std::string Record(const std::vector<std::string>& Members, const std::string& Password) {
  std::string r = devbytes::CountedField(Password, kPasswordField);
  for (size_t k = 0; k < kMembers; ++k) r += devbytes::CountedField(k < Members.size() ? Members[k] : "", kNameField);
  return r;
}

}  // namespace dev_king

void TDevContests::SetKingRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.King) return;
  spec.Bag.push_back({dev_king::kMazeMap, 0, 1});
}

void TDevContests::SendKingContest(const TScenarioAccount& a) {
  using namespace dev_king;
  if (!a.King) return;
  using devbytes::Byte;
  using devbytes::Le;
  Send(kContestMessage, Byte(215) + Byte(2) + Byte(1) + Byte(7));
  Send(kContestMessage, Byte(98) + Byte(1) + Byte(7) + Byte(18));
  Send(kContestMessage, Byte(100) + Byte(1) + Byte(0) + Byte(0));
  Send(kContestMessage, Byte(133));
  Send(kContestMessage, Byte(174) + Byte(3));
  FKingTeams = {};
  FKingTeams[0] = {Gbk("萧峰"), Gbk("虚竹"), Gbk("阿紫")};
  FKingTeams[2] = {Gbk("段誉"), Gbk("王语嫣")};
  std::string table;
  for (size_t t = 0; t < FKingTeams.size(); ++t) table += Record(FKingTeams[t], t == 2 ? "abc" : "");
  Send(kContestMessage, Byte(170) + table);
  Send(kContestMessage, Byte(149) + Byte(1) + Le(12, 4) + Byte(1) + Le(980, 4) + devbytes::Counted(Gbk("青龙会")) +
                            Byte(2) + Le(655, 4) + devbytes::Counted(Gbk("天地会")) + Byte(3) + Le(120, 4) + Byte(0));
  Log("   the ranking, the maze rooms 1, 7, 18, the arena mode 1 and the king teams 1 and 3");
}

bool TDevContests::OnKingRequest(const std::string& m) {
  using namespace dev_king;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->King || m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub != kFound && sub != kJoin && sub != kLeave && sub != kWithdraw) return false;
  using devbytes::Byte;
  const std::string own = a->Character;
  if (sub == kWithdraw) {
    Log("   a prize withdrawn: item " + std::to_string(devbytes::Le16At(m, 3)) + " x" + std::to_string(devbytes::Le16At(m, 5)));
    Send(kContestMessage, Byte(176));
    Send(kContestMessage, Byte(180) + devbytes::Le(1, 2) + devbytes::Le(3, 2) + devbytes::Le(2, 2));
    return true;
  }
  size_t team = 0;
  if (sub == kFound) {
    while (team < FKingTeams.size() && !FKingTeams[team].empty()) ++team;
    if (team == FKingTeams.size()) return true;
    FKingTeams[team] = {own};
  } else {
    if (m.size() < 3 || static_cast<uint8_t>(m[2]) < 1 || static_cast<uint8_t>(m[2]) > FKingTeams.size()) return true;
    team = static_cast<uint8_t>(m[2]) - 1u;
    std::vector<std::string>& members = FKingTeams[team];
    if (sub == kJoin && members.size() < kMembers) members.push_back(own);
    if (sub == kLeave) members.erase(std::remove(members.begin(), members.end(), own), members.end());
  }
  const std::string number = Byte(static_cast<int>(team + 1));
  if (FKingTeams[team].empty()) Send(kContestMessage, Byte(172) + number);
  else Send(kContestMessage, Byte(171) + number + Record(FKingTeams[team], team == 2 ? "abc" : ""));
  Log("   king team " + std::to_string(team + 1) + " now has " + std::to_string(FKingTeams[team].size()) + " members");
  if (sub == kLeave) {
    Send(kContestMessage, Byte(175) + devbytes::Le(10004, 2) + devbytes::Le(5, 2) + devbytes::Le(28062, 2) + devbytes::Le(2, 2));
    Log("   the prize list: two prizes");
  }
  return true;
}
