// The arena steward of an "event_contests = yes" account: his replies bring the
// smith's duel invitation (169/33), a ring offer (169/90), a summons (169/92), the
// horse race (the resting notice 169/80, the field 169/81, a sprint 169/84 and the
// leaders 169/85) and a feeding report (169/54). The answers to the boxes (9B 15, 9B
// 34, 9B 36) are logged; an accepted duel is answered with its start (169/34, 6). His
// contest battle is the demo battle with the event battle's values two seconds in;
// his tale is the story prologue of kind 17 (169/46), whose answers (9B 1C) are
// logged; his check-in gives the contest's code and pass (184/13).
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "devserver/battle/Battle.h"
#include "devserver/features/contests/Contests.h"
#include "fixtures/demo/contests/ContestsDemo.h"

namespace dev_event_contests {

constexpr uint8_t kContestMessage = 169;
constexpr uint32_t kSmith = 20002;
constexpr uint16_t kRing = 23045;
constexpr uint8_t kDuelAnswer = 0x15, kRingAnswer = 0x34, kSummonAnswer = 0x36;
// The next opening of the race: 7 March 2026, 09:05, as the server's day count.
constexpr double kRaceOpens = 46088.0 + (9.0 * 60 + 5) / (24.0 * 60);
// The prologue of kind 17: the base and the choice of 169/46 (2 + 15).
constexpr uint8_t kPrologueBase = 2, kPrologueChoice = 1;
constexpr uint64_t kEventValuesAfterMs = 2000;
// The mixed game message's check-in page of the bonus form.
constexpr uint8_t kGameMessage = 184, kCheckInSub = 13;

std::string Days(double Value) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &Value, 8);
  return s;
}

}  // namespace dev_event_contests

bool TDevContests::OnEventContestsEvent(int event) {
  using namespace dev_event_contests;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->EventContests) return false;
  const std::string smith = devbytes::Le(kSmith, 4);
  if (event == fixtures::DemoStewardDuelEvent) {
    Send(kContestMessage, devbytes::Byte(33) + smith);
    Log("   the smith invites the player to a duel");
  } else if (event == fixtures::DemoStewardRingEvent) {
    Send(kContestMessage, devbytes::Byte(90) + smith + devbytes::Le(kRing, 2));
    Log("   the smith offers a pair of rings");
  } else if (event == fixtures::DemoStewardSummonEvent) {
    Send(kContestMessage, devbytes::Byte(92) + smith);
    Log("   the smith summons the player");
  } else if (event == fixtures::DemoStewardRaceEvent) {
    Send(kContestMessage, devbytes::Byte(80) + Days(kRaceOpens));
    std::string field = devbytes::Le(a->Id, 4) + devbytes::Byte(3) + devbytes::Byte(1);
    for (uint8_t lane = 2; lane <= 7; ++lane) field += devbytes::Le(100'000'000, 4) + devbytes::Byte(3) + devbytes::Byte(lane);
    Send(kContestMessage, devbytes::Byte(81) + field);
    Send(kContestMessage, devbytes::Byte(84) + devbytes::Le(a->Id, 4) + devbytes::Byte(5));
    Send(kContestMessage, devbytes::Byte(85) + devbytes::Le(a->Id, 4) + devbytes::Le(100'000'000, 4) + smith +
                              devbytes::Byte(1));
    Log("   the horse race runs with the player in the lead");
  } else if (event == fixtures::DemoStewardFeedEvent) {
    Send(kContestMessage, devbytes::Byte(54) + devbytes::Le(120, 4) + devbytes::Le(56'000, 4));
    Log("   the holy beast is fed");
  } else if (event == fixtures::DemoStewardBattleEvent) {
    if (Session().Feature<TDevBattle>().DemoBattleStartedAt() != 0) return true;
    Session().Feature<TDevBattle>().RequestDemoBattle();
    FEventBattleAsked = true;
    Log("   the steward's contest battle begins");
  } else if (event == fixtures::DemoStewardCheckInEvent) {
    Send(kGameMessage, devbytes::Byte(kCheckInSub) + fixtures::DemoCheckInCode + fixtures::DemoCheckInPass);
    Log("   the contest's check-in code and pass are handed over");
  } else if (event == fixtures::DemoStewardPrologueEvent) {
    Send(kContestMessage, devbytes::Byte(46) + devbytes::Byte(kPrologueBase) + devbytes::Byte(kPrologueChoice));
    Log("   the story prologue of kind 17 is told");
  } else {
    return false;
  }
  return true;
}

bool TDevContests::OnInvitationAnswer(const std::string& m) {
  using namespace dev_event_contests;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->EventContests || m.size() < 7 || static_cast<uint8_t>(m[0]) != 0x9B) return false;
  const auto kind = static_cast<uint8_t>(m[1]);
  const auto answer = static_cast<uint8_t>(m[6]);
  const std::string said = answer == 1 ? "accepted" : answer == 2 ? "refused" : "busy";
  if (kind == kDuelAnswer) {
    Log("   the duel invitation is " + said);
    if (answer == 1) Send(kContestMessage, devbytes::Byte(34) + m.substr(2, 4) + devbytes::Byte(6));
    return true;
  }
  if (kind == kRingAnswer) {
    Log("   the ring offer is " + said);
    return true;
  }
  if (kind == kSummonAnswer) {
    Log("   the summons is " + said);
    return true;
  }
  return false;
}

void TDevContests::TickEventBattle(uint64_t elapsedMs) {
  using namespace dev_event_contests;
  const uint64_t started = Session().Feature<TDevBattle>().DemoBattleStartedAt();
  if (!FEventBattleAsked || started == 0 || elapsedMs < started + kEventValuesAfterMs) return;
  FEventBattleAsked = false;
  const std::string own = devbytes::Le(OwnId(), 4);
  const std::string walker = FScenario.Walkers.empty() ? own : devbytes::Le(FScenario.Walkers[0].Id, 4);
  Send(kContestMessage, devbytes::Byte(28) + own + devbytes::Byte(1));
  Send(kContestMessage, devbytes::Byte(40) + own + devbytes::Byte(2));
  Send(kContestMessage, devbytes::Byte(45) + own + devbytes::Byte(1));
  Send(kContestMessage, devbytes::Byte(118) + walker + devbytes::Byte(1));
  Send(kContestMessage, devbytes::Byte(191) + walker + devbytes::Byte(5));
  Send(kContestMessage, devbytes::Byte(196));
  Send(kContestMessage, devbytes::Byte(197));
  Log("   the contest battle's values: two item timers, the own burst, the walker's marker and title, the statuses cleared");
}

bool TDevContests::OnPrologueAnswer(const std::string& m) {
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->EventContests || m.size() < 4 || static_cast<uint8_t>(m[0]) != 0x9B || static_cast<uint8_t>(m[1]) != 0x1C)
    return false;
  const auto answer = static_cast<uint8_t>(m[2]), code = static_cast<uint8_t>(m[3]);
  Log("   the challenge of code " + std::to_string(code) + (answer == 1 ? " is taken up" : " is let go"));
  return true;
}
