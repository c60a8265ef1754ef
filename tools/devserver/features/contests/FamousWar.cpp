// The local server's famous-sect war: the organiser's war (an event check) gives the
// war gold and an empty match list; opening a war answers with match 1 and its
// countdown, joining a match with its members, a camp join with the own join, a
// battlefield change with the new field, the opener's dissolving with the match
// closed; the war-gold request gives 300.
#include <string>

#include "devserver/features/contests/Contests.h"
#include "fixtures/ActivityWriter.h"
#include "fixtures/demo/contests/ContestsDemo.h"

namespace {
constexpr uint8_t kFamousActivity = 50;
}  // namespace

bool TDevContests::OnFamousWarEvent(int event) {
  if (event != fixtures::DemoFamousWarEvent) return false;
  Send(kFamousActivity, fixtures::WarGoldMessage(fixtures::DemoFamousWarGold));
  Send(kFamousActivity, fixtures::FamousMatchesMessage({}));
  Log("   the famous-sect war: the war gold and an empty match list");
  return true;
}

bool TDevContests::OnFamousWarRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0x31) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const auto at = [&m](size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : uint8_t{0}; };
  switch (sub) {
    case 0x16:
      Send(kFamousActivity,
           fixtures::FamousOpenedMessage(1, fixtures::DemoFamousMatch, fixtures::DemoFamousCountdown));
      Log("   the famous-sect war is opened: match 1");
      return true;
    case 0x17:
      Send(kFamousActivity, fixtures::FamousJoiningMessage(at(2), fixtures::DemoFamousCountdown, {}));
      Log("   the famous-sect match is joined");
      return true;
    case 0x18:
      if (at(3) == 0) Send(kFamousActivity, fixtures::FamousJoinedMessage(2));
      else Send(kFamousActivity, fixtures::FamousJoinedMessage(1, OwnId(), at(3)));
      Log("   the famous-sect camp join is answered");
      return true;
    case 0x1A:
      Send(kFamousActivity, fixtures::FamousFieldMessage(static_cast<uint16_t>(at(3) | at(4) << 8)));
      Log("   the famous-sect battlefield is changed");
      return true;
    case 0x1B:
      if (at(3) != 1) return false;
      Send(kFamousActivity, fixtures::FamousClosedMessage());
      Log("   the famous-sect match is dissolved and closed");
      return true;
    case 0x1C:
      if (at(2) != 1) return false;
      Send(kFamousActivity, fixtures::WarGoldMessage(fixtures::DemoFamousWarGold));
      Log("   the war gold is given");
      return true;
    default: return false;
  }
}
