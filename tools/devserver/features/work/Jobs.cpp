// Jobs and rest at the local game server: the holders of the headquarters zones come
// with the world (157/6); each work step wears the tool by one use (105), the last
// use breaking it; a zone that runs dry pays the job (72) and offers a bed for the
// night (139), whose rest request (57 01) starts the rest (95 phase 1) and whose end
// (57 02) ends it with the fee paid (95 phase 2).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/work/Work.h"

namespace {

// The organisations holding zones 1..3.
constexpr uint16_t kHolders[] = {1, 2, 3};
// What a finished job pays, and the bed's fee.
constexpr uint32_t kJobPay = 300, kJobExperience = 40, kJobFame = 2, kJobsBedFee = 50;
// The money of the role block the world starts with.
constexpr uint32_t kStartMoney = 1000;

}  // namespace

void TDevWork::SendZoneHolders(const TScenarioAccount&) {
  FJobMoney = kStartMoney;
  FJobsDone = 0;
  // A member of the sea headquarters' organisation hears of all nine zones: the
  // ninth, the sea headquarters, is his organisation's (he is not at the siege).
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  const bool sea = a && a->SeaBase && !FScenario.Orgs.empty();
  // The siege's ground 9606 is fort 1, which the demo character's organisation does
  // not hold: with the holders known the client's fort rule would end its game there.
  // The siege's scenario keeps them unknown.
  if (FScenario.Siege.Headquarters > 0 && !sea) {
    Log("   zone holders held back for the siege of a fort");
    return;
  }
  // The player's organisation holds zones 1 and 2: its ranks window shows the holy
  // beast's feeding amount, and its leader books the attack time of headquarters 1,
  // the demo's ground.
  const size_t count = sea ? 9 : std::size(kHolders);
  std::string p{6, static_cast<char>(count)};
  for (size_t zone = 0; zone < count; ++zone) {
    const bool own = !FScenario.Orgs.empty() && (zone <= 1 || zone == 8);
    p += WordToBytes(own ? FScenario.Orgs.front().Id : zone < std::size(kHolders) ? kHolders[zone] : 0);
  }
  Send(157, p);
  Log("   zone holders " + std::to_string(count));
}

void TDevWork::SendToolWear(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (Item == 0 || Tag == 0) return;
  Send(105, WordToBytes(Item) + WordToBytes(Value) + std::string{static_cast<char>(Tag), static_cast<char>(Tag - 1)});
  FWork.ToolTag = static_cast<uint8_t>(Tag - 1);
  Log("   tool " + std::to_string(Item) + ": " + std::to_string(Tag - 1) + " uses left");
}

void TDevWork::SendWorkDone() {
  FJobMoney += kJobPay;
  ++FJobsDone;
  Send(72, IntToBytes(FJobMoney) + IntToBytes(kJobExperience * FJobsDone) + IntToBytes(kJobFame * FJobsDone));
  Send(139, IntToBytes(kJobsBedFee));
  Log("   the job pays " + std::to_string(kJobPay) + "; a bed for " + std::to_string(kJobsBedFee));
}

void TDevWork::OnRestRequest(const std::string& m) {
  const uint8_t Phase = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
  if (!InWorld() || (Phase != 1 && Phase != 2)) return;
  if (Phase == 1) {
    Send(95, std::string{1, 1});
    Log("   rest begins");
    return;
  }
  FJobMoney = FJobMoney >= kJobsBedFee ? FJobMoney - kJobsBedFee : 0;
  Send(95, std::string{2, 1} + IntToBytes(FJobMoney));
  Log("   rest ends");
}
