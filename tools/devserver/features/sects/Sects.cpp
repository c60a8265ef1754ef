// The sect, pregnancy and prison scene of an account with "sects = yes": after the
// entry the character is pregnant (191/95), the first walker asks for support of his
// sect's founding (191/38) and invites the player's sect to merge (188/67). Answering
// the founding question brings the own founding vote (191/39, ten votes), and the
// name the client then sends founds the player's sect on the seventh preset line of
// its features with its member list (191/1, 191/10, 191/7). The midwife's birth
// (A4 01) is a son (191/61) and the next conception's date (191/62); the due-date
// query (A4 03) shows both dates (191/63); ending the pregnancy (A4 02) the date
// alone. A prison list request (8B 01) lists the two walkers as inmates (175/1); the
// merge requests (9E 3A, 9E 3D) are agreed (188/68, 188/73). The own sect's state
// bytes come at the entry (191/36: a formal member who has founded nothing, with the
// apprentices' support at 150). The sect menu's rules request (A1 08) gets the rule
// book (191/6: two rules, the "不准吃荤" punishment ticked); its status request (A1 09)
// the status block with a merge under way, five of ten votes agreeing, the player
// holding the first duty, and the player and the first walker (a trainee) as members
// (191/7); its points request (A1 16) five points over the seventh preset line
// (191/20); its notes request (A1 18) one note, "集合" in slot 1 (191/27); the founding
// request (A1 1F) the apprentices' vote (191/41, then ten votes in 191/39), after
// which the name the client sends founds the sect as above (191/1). The windows'
// saves (A1 02, 03, 04, 07, 14, 19) are logged with what they carry; the rest is
// logged too.
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/sects/Sects.h"
#include "platform/CodePage.h"

namespace {

constexpr uint16_t kNewSect = 121;
constexpr double kPregnancyStart = 39500.25, kDueDate = 39600.5, kNextConception = 39700.5;
constexpr size_t kSectBlock = 104, kSecondBlock = 136, kMemberRecord = 27;
constexpr uint8_t kSupport = 150;
constexpr uint16_t kMembers = 10, kMergeVotes = 5, kMergeUnderWay = 1;
constexpr size_t kRuleBook = 1570;
constexpr uint8_t kFoundingPreset = 7;
constexpr uint8_t kSectPoints = 5;
constexpr int16_t kPresetSeven[10] = {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30};
constexpr size_t kNoteRecord = 117;

// The status block: master and sect names, ten members, a merge under way with five
// agreeing votes.
std::string StatusBlock(const std::string& master) {
  std::string b(kSectBlock, '\0');
  const std::string m = master.substr(0, 16), sect = Utf8ToGbk("青云");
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
// A length byte and the text in a field of Width bytes.
std::string Counted(const std::string& text, size_t width) {
  std::string t = text.substr(0, width);
  std::string field = devbytes::Byte(static_cast<int>(t.size())) + t;
  field.resize(width + 1, '\0');
  return field;
}
// A member record of the list: the name and rank title in their counted fields, the
// formal member byte.
std::string MemberRecord(const std::string& name, const std::string& title, bool formal) {
  std::string r = Counted(name, 16) + Counted(title, 8) + devbytes::Byte(formal ? 1 : 0);
  r.resize(kMemberRecord, '\0');
  return r;
}
// The rule book: two rules and the third punishment ticked (no meat: 30 minutes of no
// learning).
std::string RuleBook() {
  std::string b(kRuleBook, '\0');
  const std::string rules[] = {Utf8ToGbk("同门之间不得相残，违者重罚。"), Utf8ToGbk("每月初一门人须回门派集合。")};
  for (size_t n = 0; n < 2; ++n) b.replace(101 * n, 101, Counted(rules[n], 100));
  const size_t row3 = 1515 + 11 * 2;
  b[row3] = 1;
  b[row3 + 9] = 2;
  b[row3 + 10] = 30;
  return b;
}
// The bytes of a request as hex pairs, for the log.
std::string SectsHex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}
// The notes: "集合" in slot 1, the other slots empty.
std::string Notes() {
  std::string title = Utf8ToGbk("集合");
  title.resize(16, ' ');
  std::string b = Counted(title + Utf8ToGbk("每月初一在门派大厅集合。"), kNoteRecord - 1);
  b.resize(15 * kNoteRecord, '\0');
  return b;
}

}  // namespace

void TDevSects::SendSects(const TScenarioAccount& a) {
  if (!a.Sects || FScenario.Walkers.empty()) return;
  Send(191, devbytes::Byte(95) + F64(0) + F64(kDueDate));
  Send(191, devbytes::Byte(38) + devbytes::Le(FScenario.Walkers.front().Id, 4));
  Send(188, devbytes::Byte(67) + devbytes::Le(FScenario.Walkers.front().Id, 4));
  Send(191, devbytes::Byte(36) + devbytes::Byte(0) + devbytes::Byte(0) + devbytes::Byte(0) + devbytes::Byte(kSupport));
  FSectScene = true;
  Log("   pregnant, asked to support a founding and invited to a sect merge");
}

bool TDevSects::OnSectRequest(const std::string& m) {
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
    Send(191, devbytes::Byte(1) + devbytes::Le(OwnId(), 4) + devbytes::Le(kNewSect, 2) + devbytes::Byte(kFoundingPreset) + data);
    Send(191, devbytes::Byte(10) + devbytes::Le(OwnId(), 4) + devbytes::Le(kNewSect, 2));
    const TScenarioAccount* own = FScenario.FindAccount(Account());
    std::string list = std::string(kSectBlock + kSecondBlock, '\0') + devbytes::Le(2, 2) +
                       MemberRecord(own ? own->Character : std::string(), Utf8ToGbk("掌门"), true);
    if (!FScenario.Walkers.empty()) list += MemberRecord(FScenario.Walkers.front().Name, "", false);
    Send(191, devbytes::Byte(7) + list);
    Log("   the sect " + std::to_string(kNewSect) + " founded");
    return true;
  }
  if (code == 0xA1 && sub == 8) {
    Send(191, devbytes::Byte(6) + RuleBook());
    Log("   the sect rules sent");
    return true;
  }
  if (code == 0xA1 && sub == 9) {
    const TScenarioAccount* own = FScenario.FindAccount(Account());
    const std::string me = own ? own->Character : std::string();
    std::string holders = Counted(me, 16);
    holders.resize(kSecondBlock, '\0');
    std::string members = MemberRecord(me, Utf8ToGbk("掌门"), true);
    if (!FScenario.Walkers.empty()) members += MemberRecord(FScenario.Walkers.front().Name, "", false);
    Send(191, devbytes::Byte(7) + StatusBlock(me) + holders + devbytes::Le(members.size() / kMemberRecord, 2) + members);
    Log("   the sect status sent");
    return true;
  }
  if (code == 0xA1 && sub == 0x16) {
    std::string values = devbytes::Byte(kSectPoints);
    for (int16_t v : kPresetSeven) values += devbytes::Le(static_cast<uint16_t>(v), 2);
    Send(191, devbytes::Byte(20) + values);
    Log("   the sect features sent");
    return true;
  }
  if (code == 0xA1 && sub == 0x18) {
    Send(191, devbytes::Byte(27) + Notes());
    Log("   the sect notes sent");
    return true;
  }
  if (code == 0xA1 && (sub == 2 || sub == 3 || sub == 4 || sub == 7 || sub == 0x14 || sub == 0x19)) {
    static const char* const kSaves[] = {"", "", "the sect rules saved", "the sect punishments set", "a sect punishment cleared",
                                         "", "", "the sect duties assigned"};
    const char* what = sub == 0x14 ? "the sect features set" : sub == 0x19 ? "the sect notes saved" : kSaves[sub];
    Log(std::string("   ") + what + ": " + SectsHex(data));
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
