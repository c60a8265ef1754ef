// The sect, pregnancy and prison scene of an account with "sects = yes": after the
// entry the character is pregnant (191/95), the first walker asks for support of his
// sect's founding (191/38) and invites the player's sect to merge (188/67). Answering
// the founding question brings the own founding vote (191/39, ten votes), and the
// name the client then sends founds the player's sect with its member list (191/1,
// 191/10, 191/7). The midwife's birth (A4 01) is a son (191/61) and the next
// conception's date (191/62); the due-date query (A4 03) shows both dates (191/63);
// ending the pregnancy (A4 02) the date alone. A prison list request (8B 01) lists the
// two walkers as inmates (175/1); the merge requests (9E 3A, 9E 3D) are agreed
// (188/68, 188/73). The own sect's state bytes come at the entry (191/36: a formal
// member who has founded nothing, with the apprentices' support at 150). The sect
// menu's rules request (A1 08) gets the rules (191/6); its status request (A1 09) the
// status block with a merge under way, five of ten votes agreeing, and an empty
// member list (191/7); the founding request (A1 1F) the apprentices' vote (191/41,
// then ten votes in 191/39), after which the name the client sends founds the sect
// as above (191/1). The rest is logged.
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"

namespace {

constexpr uint16_t kNewSect = 121;
constexpr double kPregnancyStart = 39500.25, kDueDate = 39600.5, kNextConception = 39700.5;
constexpr size_t kSectBlock = 104, kSecondBlock = 136, kMemberRecord = 27;
constexpr uint8_t kSupport = 150;
constexpr uint16_t kMembers = 10, kMergeVotes = 5, kMergeUnderWay = 1;
constexpr size_t kRuleRecord = 360;

// The status block: master and sect names, ten members, a merge under way with five
// agreeing votes.
std::string StatusBlock(const std::string& master) {
  std::string b(kSectBlock, '\0');
  const std::string m = master.substr(0, 16), sect = "青云";
  b[4] = static_cast<char>(m.size());
  b.replace(5, m.size(), m);
  b[40] = static_cast<char>(sect.size());
  b.replace(41, sect.size(), sect);
  b.replace(65, 2, devbytes::Le(kMembers, 2));
  b.replace(96, 2, devbytes::Le(kMergeVotes, 2));
  b.replace(100, 2, devbytes::Le(kMergeUnderWay, 2));
  return b;
}

std::string F64(double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return devbytes::Le(bits, 8);
}
// A member record of the list: the name and rank title in their fields, the formal
// member byte.
std::string MemberRecord(const std::string& name, const std::string& title, bool formal) {
  std::string n = name.substr(0, 16), t = title.substr(0, 8);
  n.resize(16, '\0');
  t.resize(8, '\0');
  return n + t + devbytes::Byte(formal ? 1 : 0) + std::string(kMemberRecord - 25, '\0');
}

}  // namespace

void TDevSession::SendSects(const TScenarioAccount& a) {
  if (!a.Sects || FScenario.Walkers.empty()) return;
  Send(191, devbytes::Byte(95) + F64(0) + F64(kDueDate));
  Send(191, devbytes::Byte(38) + devbytes::Le(FScenario.Walkers.front().Id, 4));
  Send(188, devbytes::Byte(67) + devbytes::Le(FScenario.Walkers.front().Id, 4));
  Send(191, devbytes::Byte(36) + devbytes::Byte(0) + devbytes::Byte(0) + devbytes::Byte(0) + devbytes::Byte(kSupport));
  FSectScene = true;
  Log("   pregnant, asked to support a founding and invited to a sect merge");
}

bool TDevSession::OnSectRequest(const std::string& m) {
  if (!FSectScene || m.size() < 2) return false;
  const auto code = static_cast<uint8_t>(m[0]);
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string data = m.substr(2);
  if (code == 0xA1 && sub == 32) {
    Log(std::string("   the founding support ") + (data.size() >= 5 && data[4] == 1 ? "given" : "refused"));
    Send(191, devbytes::Byte(39) + devbytes::Le(10, 2));
    return true;
  }
  if (code == 0xA1 && sub == 1) {
    Send(191, devbytes::Byte(1) + devbytes::Le(FOwnId, 4) + devbytes::Le(kNewSect, 2) + devbytes::Byte(0) + data);
    Send(191, devbytes::Byte(10) + devbytes::Le(FOwnId, 4) + devbytes::Le(kNewSect, 2));
    const TScenarioAccount* own = FScenario.FindAccount(FAccount);
    std::string list = std::string(kSectBlock + kSecondBlock, '\0') + devbytes::Le(2, 2) +
                       MemberRecord(own ? own->Character : std::string(), "掌门", true);
    if (!FScenario.Walkers.empty()) list += MemberRecord(FScenario.Walkers.front().Name, "", false);
    Send(191, devbytes::Byte(7) + list);
    Log("   the sect " + std::to_string(kNewSect) + " founded");
    return true;
  }
  if (code == 0xA1 && sub == 8) {
    Send(191, devbytes::Byte(6) + std::string(kRuleRecord, '\0'));
    Log("   the sect rules sent");
    return true;
  }
  if (code == 0xA1 && sub == 9) {
    const TScenarioAccount* own = FScenario.FindAccount(FAccount);
    Send(191, devbytes::Byte(7) + StatusBlock(own ? own->Character : std::string()) + std::string(kSecondBlock, '\0') +
                  devbytes::Le(0, 2));
    Log("   the sect status sent");
    return true;
  }
  if (code == 0xA1 && sub == 31) {
    if (!FScenario.Walkers.empty())
      Send(191, devbytes::Byte(41) + devbytes::Le(FScenario.Walkers.front().Id, 4) + devbytes::Byte(0) + devbytes::Le(1, 2));
    Send(191, devbytes::Byte(39) + devbytes::Le(10, 2));
    Log("   the apprentices voted for the founding");
    return true;
  }
  if (code == 0xA4 && (sub == 1 || sub == 2 || sub == 3)) {
    if (sub == 1) Send(191, devbytes::Byte(61) + devbytes::Byte(1));
    if (sub == 3) Send(191, devbytes::Byte(63) + F64(kPregnancyStart) + F64(kDueDate));
    else Send(191, devbytes::Byte(62) + F64(kNextConception));
    Log(sub == 1 ? "   a son is born" : sub == 2 ? "   the pregnancy ended" : "   the due date shown");
    return true;
  }
  if (code == 0x8B && sub == 1) {
    std::string inmates = devbytes::Byte(1) + std::string(2, '\0');
    for (const TScenarioWalker& w : FScenario.Walkers) inmates += devbytes::Le(w.Id, 4) + devbytes::Le(2000, 4);
    Send(175, inmates);
    Log("   the prison list sent");
    return true;
  }
  if (code == 0x9E && (sub == 0x3A || sub == 0x3D)) {
    if (sub == 0x3A) Send(188, devbytes::Byte(68) + devbytes::Le(120, 2));
    else Send(188, devbytes::Byte(73) + devbytes::Le(120, 2));
    Log(sub == 0x3A ? "   the merge agreed" : "   the merge vote approved");
    return true;
  }
  if (code == 0xA1 || (code == 0x9E && sub == 0x3B)) {
    Log("   sect request " + std::to_string(code) + "/" + std::to_string(sub) + " with " + std::to_string(data.size()) +
        " bytes");
    return true;
  }
  return false;
}
