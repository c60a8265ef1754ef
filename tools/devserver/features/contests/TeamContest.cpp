// The team contest of a "team_contest = yes" account: the team query window's own
// team request (9B 0D 05) is answered with the team's schedule (169/14, no match left)
// and then the role choice screen of an individual contest opens (169/21 with the own
// id alone); another team's request (9B 0D 06 + name) with that team's schedule
// (169/15). Each role chosen (9B 0F) comes back as the team's table (169/22); the end
// of the choice (9B 13) and the staged duel's choices (9B 1A) are logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Contests.h"
#include "platform/CodePage.h"

namespace dev_team_contest {

constexpr uint8_t kContestMessage = 169;
constexpr uint8_t kTeamQueryRequest = 0x0D, kRoleChoiceRequest = 0x0F, kRoleChoiceEnd = 0x13, kStagedDuel = 0x1A;
constexpr uint8_t kOwnTeamAsk = 5, kOtherTeamAsk = 6;
constexpr uint8_t kOwnScheduleSub = 14, kOtherScheduleSub = 15, kChooseRolesSub = 21, kRolesChosenSub = 22;

std::string TeamName(const char* Utf8) { return devbytes::Counted(Utf8ToGbk(Utf8)); }
// A schedule without a match left: the time is 0.
std::string NoMatchLeft() { return std::string(8, '\0'); }

}  // namespace dev_team_contest

bool TDevContests::OnTeamContestRequest(const std::string& m) {
  using namespace dev_team_contest;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->TeamContest || m.size() < 2 || static_cast<uint8_t>(m[0]) != 0x9B) return false;
  const auto kind = static_cast<uint8_t>(m[1]);
  const std::string own = devbytes::Le(a->Id, 4);
  if (kind == kTeamQueryRequest && m.size() >= 3 && static_cast<uint8_t>(m[2]) == kOwnTeamAsk) {
    Send(kContestMessage, devbytes::Byte(kOwnScheduleSub) + TeamName("飞龙队") + NoMatchLeft() + TeamName("慕容雪") +
                              TeamName("花无缺"));
    Send(kContestMessage, devbytes::Byte(kChooseRolesSub) + own + devbytes::Byte(0));
    Log("   the own team's schedule is shown and the role choice opens");
    return true;
  }
  if (kind == kTeamQueryRequest && m.size() >= 3 && static_cast<uint8_t>(m[2]) == kOtherTeamAsk) {
    Send(kContestMessage, devbytes::Byte(kOtherScheduleSub) + TeamName("猛虎队") + NoMatchLeft() + devbytes::Counted(m.substr(3)));
    Log("   the team of " + m.substr(3) + " is shown");
    return true;
  }
  if (kind == kRoleChoiceRequest && m.size() >= 3) {
    Send(kContestMessage, devbytes::Byte(kRolesChosenSub) + own + m.substr(2, 1));
    Log("   role " + std::to_string(static_cast<uint8_t>(m[2])) + " is chosen");
    return true;
  }
  if (kind == kRoleChoiceEnd) {
    Log("   the role choice ends");
    return true;
  }
  if (kind == kStagedDuel && m.size() >= 5) {
    Log("   the staged duel's choice " + std::to_string(static_cast<uint8_t>(m[2])) + ", " +
        std::to_string(static_cast<uint8_t>(m[3])) + ", " + std::to_string(static_cast<uint8_t>(m[4])));
    return true;
  }
  return false;
}
