// The strong box and the advanced repair of the local game server. The strong-box
// keeper's two replies ask (by their event checks) for the code window to rent a box
// (185/34) and for the storage window (185/40); the rent takes 3,000,000 and marks the
// box (188/44); a fee question is answered at 10 a unit (185/37); stored units leave
// the bag with the fee paid (185/35) and come back out when the code matches
// (185/38). The repair tool's invitation opens the repair window (189/11), whose
// changes are logged and whose confirm is agreed to (189/17).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/DemoRole.h"
#include "devserver/features/trade/Trade.h"
#include "fixtures/demo/trade/TradeDemo.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

constexpr uint8_t kStrongBoxMsg = 185, kStrongBoxHouseMsg = 188, kStrongBoxRepairMsg = 189;
constexpr uint8_t kStrongBoxApplyWindow = 34, kStrongBoxStored = 35, kStrongBoxFeeAnswer = 37, kStrongBoxTaken = 38, kStrongBoxStorageWindow = 40;
constexpr uint8_t kStrongBoxOwned = 44;
constexpr uint32_t kStrongBoxRentPrice = 3'000'000;

uint16_t StrongBoxWord(const std::string& m, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
}

std::string StrongBoxEntry(uint16_t item, uint16_t value, uint8_t tag, uint16_t count) {
  return WordToBytes(item) + WordToBytes(value) + static_cast<char>(tag) + WordToBytes(count);
}

}  // namespace

void TDevTrade::AddStrongBoxItems(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.StrongBox) return;
  // The sword worn down to 60 of 100, three crystals and the repair tool.
  spec.Bag.push_back({fixtures::DemoDamagedSword, 5, 60});
  for (int i = 0; i < 3; ++i) spec.Bag.push_back({fixtures::DemoRepairCrystal, 0, 1});
  spec.Bag.push_back({fixtures::DemoRepairTool, 30, 0});
}

void TDevTrade::SendStrongBoxMoney(const TScenarioAccount& a) {
  if (!a.StrongBox) return;
  RoleMoney() = kStrongBoxAccountMoney;
  Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxStored)) + IntToBytes(RoleMoney()));
  // The third-tier sword-casting skill (record 7 of eleven) that the repair tool asks for.
  std::string records;
  for (int i = 0; i < 11; ++i) records += std::string(1, static_cast<char>(i == 7 ? 1 : 0)) + IntToBytes(0);
  Send(kStrongBoxRepairMsg, std::string(1, '\x25') + records);
}

bool TDevTrade::OnStrongBoxKeeper(int event) {
  if (event == fixtures::DemoStrongBoxEvent + 1) {
    Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxApplyWindow)));
    Log("   the strong-box keeper offers a box");
    return true;
  }
  if (event == fixtures::DemoStrongBoxEvent + 2) {
    Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxStorageWindow)));
    Log("   the strong-box keeper opens the storage window");
    return true;
  }
  return false;
}

bool TDevTrade::OnStrongBoxRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  // Code-carrying requests: 0x99 sub, length, code, then the fields.
  const size_t codeLength = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
  const bool codeFits = m.size() >= 3 + codeLength;
  const std::string code = codeFits ? m.substr(3, codeLength) : std::string();
  switch (sub) {
    case 0x24:
      if (!codeFits) return true;
      if (RoleMoney() < kStrongBoxRentPrice) {
        Log("   strong box refused: too little money");
        return true;
      }
      RoleMoney() -= kStrongBoxRentPrice;
      FStrongBoxCode = code;
      Send(kStrongBoxHouseMsg, std::string(1, static_cast<char>(kStrongBoxOwned)));
      Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxStored)) + IntToBytes(RoleMoney()));
      Log("   strong box rented with a code of " + std::to_string(code.size()) + " bytes");
      return true;
    case 0x25: {
      if (m.size() < 8) return true;
      const uint16_t item = StrongBoxWord(m, 2), value = StrongBoxWord(m, 4);
      const auto tag = static_cast<uint8_t>(m[6]);
      const uint16_t count = m.size() >= 9 ? StrongBoxWord(m, 7) : static_cast<uint8_t>(m[7]);
      const uint32_t fee = kStrongBoxFee * count;
      RoleMoney() = RoleMoney() > fee ? RoleMoney() - fee : 0;
      FStrongBoxUnits.push_back({item, value, tag, count});
      Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxStored)) + IntToBytes(RoleMoney()) +
                               StrongBoxEntry(item, value, tag, count));
      Log("   " + std::to_string(count) + " units of item " + std::to_string(item) + " stored in the strong box");
      return true;
    }
    case 0x26: {
      if (!codeFits || m.size() < 3 + codeLength + 6) return true;
      const size_t at = 3 + codeLength;
      if (!FStrongBoxCode.empty() && code != FStrongBoxCode) {
        Log("   strong box take refused: wrong code");
        return true;
      }
      const uint16_t item = StrongBoxWord(m, at), value = StrongBoxWord(m, at + 2);
      const auto tag = static_cast<uint8_t>(m[at + 4]);
      const auto count = static_cast<uint8_t>(m[at + 5]);
      Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxTaken)) + StrongBoxEntry(item, value, tag, count));
      Log("   " + std::to_string(count) + " units of item " + std::to_string(item) + " taken from the strong box");
      return true;
    }
    case 0x27:
      if (m.size() < 7) return true;
      Send(kStrongBoxMsg, std::string(1, static_cast<char>(kStrongBoxFeeAnswer)) + m.substr(2, 2) + IntToBytes(kStrongBoxFee));
      Log("   the strong box's fee for item " + std::to_string(StrongBoxWord(m, 2)) + " asked");
      return true;
    case 0x2C:
      Log(std::string("   the strong box's rent ended") + (code == FStrongBoxCode ? "" : " (wrong code)"));
      return true;
    default: return false;
  }
}

bool TDevTrade::OnRepairDeal(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x0B) {
    Send(kStrongBoxRepairMsg, std::string(1, '\x0B') + IntToBytes(OwnId()) + IntToBytes(0));
    Log("   the repair window opens");
    return true;
  }
  if (sub < 0x0C || sub > 0x11) return false;
  static const char* const kSteps[] = {"the item", "a crystal added", "a crystal taken back", "a given item",
                                       "the money", "the answer"};
  Log(std::string("   repair: ") + kSteps[sub - 0x0C]);
  if (sub == 0x11 && m.size() >= 3 && m[2] == 1) Send(kStrongBoxRepairMsg, std::string(1, '\x11') + IntToBytes(OwnId()) + std::string(1, '\x01'));
  return true;
}
