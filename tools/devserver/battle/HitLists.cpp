// The hit lists the client reports (216 from the battle scene, 223 from its unit
// update) on the local game server: the keys are taken off with the shared offsets
// (K is the own character's id: the demo battle gives no random index), the check
// byte is checked, and each listed unit is answered with its new life (216); a unit
// struck twice falls.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/requests/BattleCommandCodes.h"

namespace {

constexpr int32_t kLifeAtStart = 300;
constexpr int32_t kHitDamage = 150;

}  // namespace

bool TDevBattle::OnHitList(const std::string& m) {
  const auto code = static_cast<uint8_t>(m[0]);
  if (code != 216 && code != 223) return false;
  const std::string name = "battle command " + std::to_string(code);
  // Striker, count, serial and check: 10 body bytes, then 4 a listed id.
  if (m.size() < 11 || (m.size() - 11) % 4 != 0) {
    Log("   " + name + " of " + std::to_string(m.size() - 1) + " body bytes: not a whole hit list");
    return true;
  }
  const int64_t key = OwnId();
  const int32_t idKey = devbytes::Mod(key + battle_codes::kKeyHitIds, 1'000'000);
  const int32_t striker = devbytes::I32At(m, 1) ^ idKey;
  const int32_t count = static_cast<uint8_t>(m[5]) ^ devbytes::Mod(key + battle_codes::kKeyHitCount, 80);
  // The support item's list counts 1 even when it lists nobody: the bytes decide.
  const size_t listed = (m.size() - 11) / 4;
  std::string answer(1, '\0');
  std::string ids;
  for (size_t i = 0; i < listed; ++i) {
    const int32_t id = devbytes::I32At(m, 6 + 4 * i) ^ idKey;
    int32_t& life = FHitLives.try_emplace(id, kLifeAtStart).first->second;
    life = std::max(life - kHitDamage, 0);
    answer += IntToBytes(id) + IntToBytes(life);
    ids += " " + std::to_string(id) + (life == 0 ? " (falls)" : "");
  }
  const int32_t serial = devbytes::I32At(m, 6 + 4 * listed);
  TEnterWorldSpec spec;
  Session().SetSheetRole(spec);
  const Twb_KeySchedule::TBirth birth{0, 0, 0, 0, spec.BirthMonth, spec.BirthDay, 0, 0};
  const battle_codes::TBattleCommand* c = battle_codes::Find(code);
  const int64_t sum = int64_t{striker} + serial + (c ? c->CheckOffset : 0);
  // Only the support item's list carries the extra 1 in its sum: either sum may hold.
  const uint8_t got = static_cast<uint8_t>(m.back());
  const bool agrees = got == Session().Keys().SelectCheckByte(static_cast<uint32_t>(sum), birth) ||
                      got == Session().Keys().SelectCheckByte(static_cast<uint32_t>(sum + 1), birth);
  Log("   " + name + " of " + std::to_string(striker) + ", count " + std::to_string(count) + ":" +
      (ids.empty() ? std::string(" nobody") : ids) + (agrees ? "; check byte agrees" : "; check byte disagrees"));
  if (listed > 0) Send(216, answer);
  return true;
}
