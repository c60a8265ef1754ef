// The meridians and the third rebirth of the [meridians] section's account: the role has
// what opening the meridians asks (basic internal power, body skill, fighting and
// dodging at 120; 20,000,000 combat experience, 500 fame and 500 jianghu experience,
// 123 after the entry), and the divine doctor (神医) stands by after the world. His
// meridian treatment's request (9E 38) is answered with the own character's meridian
// mark (188/63); his rebirth reply's event with the rebirth treasure's list (169/114:
// the third rebirth and the attribute raise, none of each used of one).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/martial/Martial.h"
#include "devserver/features/martial/MeridiansScenario.h"
#include "fixtures/RoleBlockWriter.h"
#include "fixtures/demo/martial/MartialDemo.h"

namespace {

// The basic skills opening the meridians reads, in the role's rows: internal power,
// body skill, fighting and dodging.
constexpr size_t kMeridianSkills[] = {5, 7, 11, 12};
constexpr uint16_t kMeridianSkillLevel = 120;
constexpr uint32_t kMeridianCombatExp = 20'000'000, kMeridianFame = 500, kMeridianJianghuExp = 500;
constexpr uint8_t kCombatExpCode = 43, kFameCode = 61, kJianghuExpCode = 68;
constexpr uint8_t kEstateCode = 188, kMeridianMarkSub = 63;
constexpr uint8_t kContestCode = 169, kRebirthTreasureSub = 114;

}  // namespace

bool TDevMeridiansScenario::Read(const std::string&, const std::string& Key, const std::string& Value) {
  if (Key != "account") return false;
  Account = NormalizeLoginText(Value);
  return !Account.empty();
}

bool TDevMartial::MeridiansAccount(const TScenarioAccount& a) const {
  const std::string& name = FScenario.Section<TDevMeridiansScenario>().Account;
  return !name.empty() && name == a.Name;
}

void TDevMartial::SetMeridiansRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!MeridiansAccount(a)) return;
  for (size_t skill : kMeridianSkills) spec.BasicLevels[skill] = kMeridianSkillLevel;
}

void TDevMartial::SendMeridiansValues(const TScenarioAccount& a) {
  if (!MeridiansAccount(a)) return;
  Send(123, devbytes::Attribute(kCombatExpCode, kMeridianCombatExp) + devbytes::Attribute(kFameCode, kMeridianFame) +
                devbytes::Attribute(kJianghuExpCode, kMeridianJianghuExp));
  Send(185, devbytes::PlacedNpc(1, fixtures::DemoDoctorCellX, fixtures::DemoDoctorCellY, "\xC9\xF1\xD2\xBD",  // 神医
                                {fixtures::DemoDoctorEvent}));
  Log("   the divine doctor stands by; combat experience " + std::to_string(kMeridianCombatExp));
}

void TDevMartial::OnMeridianTreatment(const std::string&) {
  if (!InWorld()) return;
  Send(kEstateCode, devbytes::Byte(kMeridianMarkSub) + devbytes::Le(OwnId(), 4));
  Log("   the meridians are opened");
}

bool TDevMartial::OnDoctorEvent(int event) {
  if (event != fixtures::DemoDoctorEvent + 2) return false;
  // Of the third rebirth and the attribute raise none is used, one of each is given.
  Send(kContestCode, std::string{static_cast<char>(kRebirthTreasureSub), 0, 1, 0, 1});
  Log("   the divine doctor offers the rebirth treasure");
  return true;
}
