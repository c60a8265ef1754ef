// The own character's organisation once in the world: it takes a first-rank seat in
// the scenario's first organisation, hears its money and a bid result. A request to another organisation (88) is accepted, and that one answers
// with a war question of its own; the player's answer (89) is logged and followed by
// that organisation's merge question (shown when the player's settings let it
// through), whose answer (4F 05 with the password, 4F 06) is logged. A request for
// aid is answered with the war news instead: the rival declared war on the player's
// organisation, which asked for aid (173/10). The member list (4F 07) is answered with
// 173/16, an expel ('P') is logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/DemoRole.h"
#include "devserver/features/houses/Houses.h"
#include "devserver/features/orgs/Orgs.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kRankChanged = 81, kOrgFunds = 82, kDiplomacy = 173, kBidding = 180;
// The first rank: the one who changes ranks, titles and rules.
constexpr uint8_t kFirstRank = 1;
constexpr uint8_t kMergeQuestion = 11, kMergeWithPassword = 5, kMergeRefused = 6;
constexpr uint8_t kMemberList = 7, kAid = 2, kWarNews = 10, kMemberListAnswer = 16;

// The other organisation, in the client's GBK.
std::string Rival() { return Utf8ToGbk("飞鹰帮"); }

}  // namespace

void TDevOrgs::SendOrgState(const TScenarioAccount&) {
  if (FScenario.Orgs.empty()) return;
  const TScenarioOrg& org = FScenario.Orgs.front();
  Send(kRankChanged, devbytes::Le(OwnId(), 4) + devbytes::Byte(kFirstRank) + devbytes::Le(org.Id, 2));
  // A house owner keeps the money his house needs, a shipyard customer hers for a ship,
  // the shark warden's customer his for a shark, the festival host's guest his for the
  // zodiac guess.
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  // So does every character whose scenario gave it money of its own.
  const bool keepsMoney = Session().Feature<TDevHouses>().OwnsVillageHouse() ||
                          (a && (a->Shipyard || a->Shark || a->Festival)) || RoleMoney() != kDevEntryMoney;
  // The money the message gives is the money the server keeps from here on: every later
  // answer (a shop's result, the bank) reports it.
  if (!keepsMoney) RoleMoney() = kDevOrgOwnMoney;
  Send(kOrgFunds, devbytes::Le(RoleMoney(), 4) + devbytes::Le(1200000, 8));
  // The own bid outdone on zone 2. (The bidding list, a modal window, is shown on the
  // headquarters ground, HqTalks.cpp, not at the entry.)
  Send(kBidding, devbytes::Byte(3) + devbytes::Byte(2) + devbytes::Le(300000, 8));
  Log("   the first rank of organisation " + std::to_string(org.Id) + " and a zone bid outdone");
}

void TDevOrgs::SendWarNews(const std::string& AidTarget) {
  if (FScenario.Orgs.empty()) return;
  const std::string own = FScenario.Orgs.front().Name;
  // The organisations of the world, then the rival and the one asked for aid.
  std::string names;
  size_t count = 0;
  for (const TScenarioOrg& o : FScenario.Orgs) names += devbytes::CountedField(o.Name, 21), ++count;
  for (const std::string& n : {Rival(), AidTarget}) names += devbytes::CountedField(n, 21), ++count;
  names.resize(30 * 21, '\0');
  // The war ends at the first quarter of the next day.
  const uint32_t end = EntryClock() + 96;
  Send(kDiplomacy, devbytes::Byte(kWarNews) + names + devbytes::CountedField(Rival(), 23) + devbytes::CountedField(own, 23) +
                       devbytes::CountedField(AidTarget, 23) + devbytes::Le(end, 4));
  Log("   the war news of " + std::to_string(count) + " organisations");
}

void TDevOrgs::SendOrgMemberList() {
  if (FScenario.Orgs.empty()) return;
  const TScenarioOrg& org = FScenario.Orgs.front();
  // The seated walkers by their rank, then members without a seat.
  std::string list;
  uint8_t rank = 2;
  for (const uint32_t id : org.Seats)
    for (const TScenarioWalker& w : FScenario.Walkers)
      if (w.Id == id) list += devbytes::Byte(rank++) + devbytes::Counted(w.Name);
  for (const char* name : {"小二", "阿牛", "铁柱"}) {
    const std::string n = Utf8ToGbk(name);
    list += devbytes::Byte(5) + devbytes::Counted(n);
  }
  Send(kDiplomacy, devbytes::Byte(kMemberListAnswer) + list);
  Log("   the member list of organisation " + std::to_string(org.Id));
}

void TDevOrgs::OnOrgExpel(const std::string& m) {
  if (!InWorld() || m.size() < 5) return;
  const uint32_t id = devbytes::U32At(m, 1);
  Log(id != 0 ? "   the expel of member " + std::to_string(id)
              : "   the expel of a member by name (" + std::to_string(m.size() - 5) + " bytes)");
}

void TDevOrgs::OnOrgDiplomacy(const std::string& m) {
  if (!InWorld() || m.size() < 2) return;
  const uint8_t code = static_cast<uint8_t>(m[0]);
  const uint8_t kind = static_cast<uint8_t>(m[1]);
  if (code == 0x4F) {
    if (kind == kMemberList) return SendOrgMemberList();
    if (kind == kMergeWithPassword && m.size() >= 6)
      Log("   the merge accepted with a password of " + std::to_string(m.size() - 6) + " bytes");
    else if (kind == kMergeRefused)
      Log("   the merge refused");
    return;
  }
  if (code == 0x89) {
    if (m.size() < 3) return;
    Log("   the organisation question " + std::to_string(kind) + (m[2] == 1 ? " accepted" : " refused"));
    // 24 members, a leader the player does not know.
    Send(kDiplomacy, devbytes::Byte(kMergeQuestion) + devbytes::Le(24, 2) + devbytes::Le(0, 4) + Rival());
    return;
  }
  // War, aid, peace and alliance (1-4) are answered by sub-codes 4-7.
  if (kind < 1 || kind > 4) return;
  const std::string name = m.substr(2);
  Send(kDiplomacy, devbytes::Byte(static_cast<uint8_t>(kind + 3)) + devbytes::Byte(1) + name);
  if (kind == kAid) {
    // The aid was asked for against a declaration of war: the news tells of both.
    SendWarNews(name);
    Log("   the request 2 accepted, then the war news");
    return;
  }
  Send(kDiplomacy, devbytes::Byte(1) + Rival());
  Log("   the request " + std::to_string(kind) + " accepted, then a war question");
}
