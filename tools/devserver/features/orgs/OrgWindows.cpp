// The organisation windows at the local game server. The ranks panel request (51 02)
// is answered with the rank list (88): the own character in the leader's label and the
// organisation's seated walkers below; the rules request (51 03) with two rules (89),
// rule 2 long enough to take two lines; the members-on-line request (51 04) with ten
// members (92): the player, the seated walkers and members who are not about. The saved rules ('F'), an appointment ('H'),
// a title ('M') and the answer to an invitation ('O' 00 / 01) are logged. An
// organisation with invite_after invites the player that long after the world entry
// (84: its leader's id and its 1,807-byte record).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/orgs/Orgs.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kInvitation = 84, kRankList = 88, kRules = 89;
constexpr uint8_t kPanelRanks = 2, kPanelRules = 3, kPanelOnline = 4, kOnlineList = 92;


using devbytes::Counted;
std::string Field(const std::string& Text, size_t Width) { return devbytes::CountedField(Text, Width); }
std::string Gbk(const char* Utf8) { return Utf8ToGbk(Utf8); }

// The two rules: rule 2 of 60 bytes, rule 7 short.
std::string RuleTwo() { return Gbk("帮众须互相扶持，同舟共济，不可私斗。遇外敌来犯，全帮上下一致"); }
std::string RuleSeven() { return Gbk("每月初一到总坛议事"); }

}  // namespace

void TDevOrgs::OnOrgPanelRequest(const std::string& m) {
  if (!InWorld() || m.size() < 2 || FScenario.Orgs.empty()) return;
  const TScenarioOrg& org = FScenario.Orgs.front();
  const uint8_t kind = static_cast<uint8_t>(m[1]);
  if (kind == kPanelRanks) {
    // Members, the organisation's money and its fame; then the positions.
    std::string p = devbytes::Le(static_cast<uint64_t>(org.Seats.size() + 1), 2) + devbytes::Le(1200000, 8) +
                    devbytes::Le(350, 2);
    const TScenarioAccount* a = FScenario.FindAccount(Account());
    p += Counted(a ? a->Character : std::string()) + devbytes::Byte(1) + Counted(Gbk("帮主"));
    uint8_t rank = 2;
    for (const uint32_t id : org.Seats)
      for (const TScenarioWalker& w : FScenario.Walkers)
        if (w.Id == id && rank <= 4) {
          p += Counted(w.Name) + devbytes::Byte(rank) + Counted(Gbk(rank == 2 ? "长老" : "堂主"));
          ++rank;
        }
    Send(kRankList, p);
    Log("   the rank list of organisation " + std::to_string(org.Id));
  } else if (kind == kPanelOnline) {
    // Ten members: the player, the seated walkers, and members who are not about.
    const TScenarioAccount* a = FScenario.FindAccount(Account());
    std::vector<std::pair<std::string, uint8_t>> members{{a ? a->Character : std::string(), 1}};
    uint8_t rank = 2;
    for (const uint32_t id : org.Seats)
      for (const TScenarioWalker& w : FScenario.Walkers)
        if (w.Id == id) members.emplace_back(w.Name, rank++);
    for (const char* name : {"小二", "阿牛", "铁柱", "翠花", "大壮", "二虎", "石头", "春桃", "秋菊", "冬青"}) {
      if (members.size() >= 10) break;
      members.emplace_back(Gbk(name), 5);
    }
    std::string p;
    for (const auto& [name, r] : members)
      p += devbytes::Byte(static_cast<uint8_t>(name.size())) + name + devbytes::Byte(r) +
           Counted(Gbk(r == 1 ? "帮主" : r < 5 ? "长老" : "帮众"));
    Send(kOnlineList, p);
    Log("   the members on line of organisation " + std::to_string(org.Id) + ": " + std::to_string(members.size()));
  } else if (kind == kPanelRules) {
    const std::string two = RuleTwo(), seven = RuleSeven();
    Send(kRules, devbytes::Byte(2) + Counted(two) + devbytes::Byte(7) + Counted(seven));
    Log("   the rules of organisation " + std::to_string(org.Id) + " (rule 2 of " + std::to_string(two.size()) +
        " bytes)");
  }
}

void TDevOrgs::OnOrgWindowRequest(const std::string& m) {
  if (!InWorld() || m.empty()) return;
  switch (static_cast<uint8_t>(m[0])) {
    case 0x46: {
      // Fifteen records of a number, a length and the text.
      size_t at = 1, records = 0, withText = 0;
      while (at + 2 <= m.size()) {
        const size_t n = static_cast<uint8_t>(m[at + 1]);
        if (at + 2 + n > m.size()) break;
        ++records;
        withText += n > 0 ? 1 : 0;
        at += 2 + n;
      }
      Log("   the rules saved: " + std::to_string(records) + " records, " + std::to_string(withText) + " with text");
      return;
    }
    case 0x48:
      if (m.size() >= 6)
        Log("   member " + std::to_string(devbytes::U32At(m, 1)) + " appointed to rank " +
            std::to_string(static_cast<uint8_t>(m[5])));
      return;
    case 0x4D:
      if (m.size() >= 5)
        Log("   member " + std::to_string(devbytes::U32At(m, 1)) + " granted the title \"" + GbkToUtf8(m.substr(5)) +
            "\"");
      return;
    case 0x4F:
      if (m.size() >= 6)
        Log(std::string("   the invitation of ") + std::to_string(devbytes::U32At(m, 2)) +
            (m[1] == 1 ? " accepted" : " declined"));
      return;
    default: return;
  }
}

void TDevOrgs::TickOrgInvitation(uint64_t elapsedMs) {
  if (FOrgInvited) return;
  for (const TScenarioOrg& org : FScenario.Orgs) {
    if (org.InviteAfter < 0 || org.Seats.empty() || elapsedMs < static_cast<uint64_t>(org.InviteAfter) * 1000) continue;
    FOrgInvited = true;
    std::string record = Field(org.Name, 21);
    const char* positions[] = {"帮主", "长老", "长老", "堂主", "堂主", "堂主", "堂主"};
    for (size_t i = 0; i < 15; ++i) record += Field(i < std::size(positions) ? Gbk(positions[i]) : Gbk("香主"), 17);
    record += devbytes::Le(static_cast<uint64_t>(org.Seats.size()), 4) + devbytes::Le(3, 4) + devbytes::Le(1200000, 8);
    for (size_t i = 1; i <= 15; ++i)
      record += Field(i == 2 ? RuleTwo() : i == 7 ? RuleSeven() : std::string(), 101);
    Send(kInvitation, devbytes::Le(org.Seats.front(), 4) + record);
    Log("   organisation " + std::to_string(org.Id) + " invites the player");
    return;
  }
}
