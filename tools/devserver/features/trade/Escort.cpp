// The escort agency and the post office at the local game server. For an account with
// "escort = yes" the agency's boss and the postmaster stand west of the start
// (185/41), each asking what the player wants. Asked for what waits (3E), the agency
// lists two consigned goods (73); a consignment (3D) is answered with its success
// (26/14), which takes the goods out of the bag; received rows (3F) are logged. A job
// list asked for (40 with the kind, 3B for the post office) comes back as offers (77);
// a job taken (43) brings its work item (76 at the agency, 71 at the post office),
// and its delivery (41, 3C) takes the item back (11) and pays the reward (72).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/orgs/Orgs.h"
#include "devserver/features/trade/Escort.h"
#include "devserver/features/trade/EscortScenario.h"
#include "devserver/ScenarioText.h"
#include "fixtures/demo/trade/TradeDemo.h"

namespace {

using devbytes::Byte;
using devbytes::Le;

constexpr uint8_t kEscortListCode = 73, kEscortOffersCode = 77, kEscortResultCode = 26, kEscortConsigned = 14;
constexpr uint8_t kEscortJobItemCode = 76, kPostJobItemCode = 71, kEscortItemGoneCode = 11, kEscortPaidCode = 72;
constexpr uint32_t kEscortPayExperience = 40, kEscortPayFame = 2;
// What each office offers: the agency's pays grow with the kind asked for.
constexpr uint32_t kPostOffers[] = {300, 1000, 1500};
constexpr uint32_t kEscortOffers[] = {500, 1000, 2000};

std::string EscortItemBytes(uint16_t item, uint16_t value, uint8_t tag) {
  return WordToBytes(item) + WordToBytes(value) + Byte(tag);
}

}  // namespace

void TDevEscort::SendEscortOffices(const TScenarioAccount& a) {
  if (!a.Escort) return;
  FEscortMoney = FScenario.Orgs.empty() ? RoleMoney() : kDevOrgOwnMoney;
  FEscortJobsDone = 0;
  Send(185, devbytes::PlacedNpc(1, fixtures::DemoEscortBossCellX, fixtures::DemoEscortBossCellY,
                                "\xEF\xDA\xBE\xD6\xC0\xCF\xB0\xE5", {fixtures::DemoEscortBossEvent}));  // 镖局老板
  Send(185, devbytes::PlacedNpc(1, fixtures::DemoPostmasterCellX, fixtures::DemoPostmasterCellY,
                                "\xD3\xCA\xBE\xD6\xD5\xC6\xB9\xF1", {fixtures::DemoPostmasterEvent}));  // 邮局掌柜
  Log("   the escort agency and the post office open");
}

bool TDevEscortScenario::Read(const std::string&, const std::string& Key, const std::string& Value) {
  long long n = 0;
  if (Key == "account") {
    Account = NormalizeLoginText(Value);
    return !Account.empty();
  }
  if (Key != "follower" || !scenario_text::ParseNumber(Value, 1, 65535, n)) return false;
  Follower = static_cast<uint16_t>(n);
  return true;
}

void TDevEscort::SendEscortedPerson(const TScenarioAccount& a) {
  const TDevEscortScenario& e = FScenario.Section<TDevEscortScenario>();
  if (e.Account.empty() || e.Account != a.Name || e.Follower == 0) return;
  Send(134, Le(a.Id, 4) + Le(e.Follower, 2));
  Log("   the escorted person " + std::to_string(e.Follower) + " follows the character");
}

void TDevEscort::OnEscortRequest(const std::string& m) {
  if (!InWorld() || m.empty()) return;
  const auto code = static_cast<uint8_t>(m[0]);
  switch (code) {
    case 0x3E: {
      // Two goods wait: a bun from 阿福 and a tiger hat from one whose name is long.
      const std::string first = "\xB0\xA2\xB8\xA3";                        // 阿福
      const std::string second = "\xC4\xBD\xC8\xDD\xCE\xF7\xC3\xC5\xB4\xB5\xD1\xA9";  // 慕容西门吹雪
      Send(kEscortListCode, Byte(static_cast<int>(first.size())) + first + EscortItemBytes(10004, 0, 1) +
                                Byte(static_cast<int>(second.size())) + second + EscortItemBytes(10005, 0, 10));
      Log("   two goods wait at the agency");
      return;
    }
    case 0x3F:
      Log("   " + std::to_string(m.size() > 2 ? m.size() - 2 : 0) + " goods received from the agency");
      return;
    case 0x3D: {
      const size_t name = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
      if (m.size() != 2 + name + 6) return Log("   a consignment of " + std::to_string(m.size()) + " bytes ignored");
      const size_t at = 2 + name;
      const uint16_t item = devbytes::Le16At(m, at), value = devbytes::Le16At(m, at + 2);
      const auto tag = static_cast<uint8_t>(m[at + 4]), count = static_cast<uint8_t>(m[at + 5]);
      Send(kEscortResultCode, Byte(kEscortConsigned) + Byte(tag) + WordToBytes(item) + WordToBytes(value) + Byte(count));
      Log("   " + std::to_string(count) + " of item " + std::to_string(item) + " consigned");
      return;
    }
    case 0x40:
    case 0x3B: {
      const int kind = code == 0x3B ? 1 : (m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0);
      if (kind < 1 || kind > 6) return;
      std::string offers = Byte(kind);
      for (const uint32_t pay : kind == 1 ? kPostOffers : kEscortOffers) offers += Le(pay * (kind == 1 ? 1 : kind - 1), 4);
      Send(kEscortOffersCode, offers);
      Log("   jobs of kind " + std::to_string(kind) + " offered");
      return;
    }
    case 0x43: {
      if (m.size() < 6) return;
      const int kind = static_cast<uint8_t>(m[1]);
      // The agency's answer (76) carries the money left after its deposit; none is asked.
      if (kind == 1) Send(kPostJobItemCode, EscortItemBytes(fixtures::DemoPostLetter, 0, 1));
      else Send(kEscortJobItemCode, EscortItemBytes(fixtures::DemoEscortParcel, 0, 1) + Le(FEscortMoney, 4));
      FEscortReward = devbytes::U32At(m, 2);
      Log("   a job of kind " + std::to_string(kind) + " taken for " + std::to_string(FEscortReward));
      return;
    }
    case 0x41:
    case 0x3C: {
      if (m.size() < 6) return;
      const uint16_t item = devbytes::Le16At(m, 1), value = devbytes::Le16At(m, 3);
      const auto tag = static_cast<uint8_t>(m[5]);
      Send(kEscortItemGoneCode, EscortItemBytes(item, value, tag) + Byte(1));
      FEscortMoney += FEscortReward;
      ++FEscortJobsDone;
      Send(kEscortPaidCode, Le(FEscortMoney, 4) + Le(kEscortPayExperience * FEscortJobsDone, 4) +
                                Le(kEscortPayFame * FEscortJobsDone, 4));
      Log("   item " + std::to_string(item) + " delivered for " + std::to_string(FEscortReward));
      FEscortReward = 0;
      return;
    }
    default: return;
  }
}
