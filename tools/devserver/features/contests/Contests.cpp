// The contests of a "contests = yes" account (school 12): the contest host's sign-up
// reply brings the contest account and password (169/1) and puts the character in the
// contest (153/3: from then on the bag keeps its items and the contest-barred commands
// are refused), his prize reply the prize
// choice of the second place (169/7, kind 2, nothing chosen yet). The martial-arts
// query window's requests (9B 03) are answered with the schedule, the next match, the
// top eight and the results (169/5 kinds 1-4), the history (9B 04) with three editions
// held (169/6); the sect contest window's requests (9B 07) with its answers (169/8),
// the hall of fame (9B 08) with its winner (169/9). The prize ranks (9B 06) are logged.
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Contests.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "platform/CodePage.h"

namespace dev_contests {

constexpr uint8_t kContestMessage = 169;
constexpr uint8_t kTimedEffectMessage = 153, kInContestSub = 3;
constexpr uint8_t kQueryRequest = 3, kHistoryRequest = 4, kPrizeExchangeRequest = 5, kPrizeRanksRequest = 6,
                  kSectQueryRequest = 7, kSectHallRequest = 8;
constexpr uint8_t kSignUpSub = 1, kWugonAnswerSub = 5, kWugonHistorySub = 6, kPrizeSub = 7, kSectAnswerSub = 8,
                  kSectHallSub = 9;
constexpr uint16_t kEditionsHeld = 3;
// 20 December 2026, 20:00, as the server's day count.
constexpr double kNextMatch = 46376.833333333336;

std::string Name(const char* Utf8) { return devbytes::Counted(Utf8ToGbk(Utf8)); }

std::string Time(double Days) {
  uint64_t bits = 0;
  std::memcpy(&bits, &Days, sizeof bits);
  return devbytes::Le(bits, 8);
}

// The answer of a martial-arts or sect query by its sub-request.
std::string QueryAnswer(uint8_t Ask, const std::string& Asked, bool Sect) {
  const std::string player = Asked.empty() ? Name("慕容云") : devbytes::Counted(Asked);
  switch (Sect ? (Ask == 3 ? 4 : Ask) : Ask) {
    case 1: return Name("燕南天") + Time(kNextMatch) + Time(0);
    case 2: return player + Time(kNextMatch) + Utf8ToGbk("燕南天");
    case 3: {
      std::string names;
      for (const char* n : {"燕南天", "慕容云", "花无缺", "小鱼儿", "江别鹤", "铁心兰", "李大嘴", "杜杀"}) names += Name(n);
      return names;
    }
    case 4: return player + devbytes::Byte(3) + devbytes::Byte(1) + devbytes::Byte(2) + devbytes::Byte(0);
    default: return {};
  }
}

}  // namespace dev_contests

bool TDevContests::OnContestEvent(int event) {
  using namespace dev_contests;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Contests) return false;
  if (event == fixtures::DemoContestSignUpEvent) {
    Send(kContestMessage, devbytes::Byte(kSignUpSub) + "WL00012345" + "pass88    ");
    Send(kTimedEffectMessage, devbytes::Byte(kInContestSub));
    Log("   the contest sign-up is accepted with its account and password; the contest runs");
    return true;
  }
  if (event == fixtures::DemoContestPrizeEvent) {
    Send(kContestMessage, devbytes::Byte(kPrizeSub) + devbytes::Byte(2) + devbytes::Byte(0));
    Log("   the second place chooses its prizes");
    return true;
  }
  return false;
}

bool TDevContests::OnContestRequest(const std::string& m) {
  using namespace dev_contests;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Contests || m.size() < 2 || static_cast<uint8_t>(m[0]) != 0x9B) return false;
  const auto kind = static_cast<uint8_t>(m[1]);
  if (kind == kQueryRequest && m.size() >= 4) {
    const auto group = static_cast<uint8_t>(m[2]), ask = static_cast<uint8_t>(m[3]);
    Send(kContestMessage, devbytes::Byte(kWugonAnswerSub) + devbytes::Byte(group) + devbytes::Byte(ask) +
                              QueryAnswer(ask, m.substr(4), false));
    Log("   the martial-arts contest answers query " + std::to_string(ask) + " of group " + std::to_string(group));
    return true;
  }
  if (kind == kHistoryRequest && m.size() >= 4) {
    const uint16_t edition = devbytes::Le16At(m, 2);
    std::string names;
    if (edition <= kEditionsHeld)
      for (const char* n : {"燕南天", "花无缺", "小鱼儿"}) names += Name(n);
    Send(kContestMessage, devbytes::Byte(kWugonHistorySub) + devbytes::Le(kEditionsHeld, 2) + devbytes::Le(edition, 2) +
                              names);
    Log("   the martial-arts contest's edition " + std::to_string(edition) + " is shown");
    return true;
  }
  if (kind == kSectQueryRequest && m.size() >= 5) {
    const uint16_t school = devbytes::Le16At(m, 2);
    const auto ask = static_cast<uint8_t>(m[4]);
    Send(kContestMessage, devbytes::Byte(kSectAnswerSub) + devbytes::Le(school, 2) + devbytes::Byte(ask) +
                              QueryAnswer(ask, m.substr(5), true));
    Log("   the sect contest of school " + std::to_string(school) + " answers query " + std::to_string(ask));
    return true;
  }
  if (kind == kSectHallRequest && m.size() >= 6) {
    const uint16_t school = devbytes::Le16At(m, 2), edition = devbytes::Le16At(m, 4);
    Send(kContestMessage, devbytes::Byte(kSectHallSub) + devbytes::Le(school, 2) + devbytes::Le(kEditionsHeld, 2) +
                              devbytes::Le(edition, 2) + Name("慕容云") + Name("花无缺"));
    Log("   the hall of fame of school " + std::to_string(school) + " is shown");
    return true;
  }
  if (kind == kPrizeExchangeRequest && m.size() >= 3) {
    Log("   the prizes of hero board " + std::to_string(static_cast<uint8_t>(m[2])) + " are asked for");
    return true;
  }
  if (kind == kPrizeRanksRequest && m.size() >= 8) {
    Log("   the prize ranks " + std::to_string(devbytes::Le16At(m, 2)) + ", " + std::to_string(devbytes::Le16At(m, 4)) +
        ", " + std::to_string(devbytes::Le16At(m, 6)) + " are taken");
    return true;
  }
  return false;
}
