// The local server's dice tables: the single betting table and a scripted party game
// of the player and two walkers of the account (see DevSession.h).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/Lotteries.h"
#include "fixtures/demo/minigames/MinigamesDemo.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kDiceOpen = 154, kDiceThrow = 155, kPartyDice = 171;
constexpr uint8_t kRoleValues = 123, kMoneyValue = 60;
constexpr uint16_t kDiceParty = 901;
// Only stakes laid on this area pay back; a stake on any other area is lost.
constexpr int kPaidArea = 24;
// The partners' throws, and the player's, which beats them.
constexpr uint8_t kPartnerDice[2][2] = {{2, 3}, {4, 1}};
// No code here compares throws: request 4 pays the win whatever was shown. The log text of the
// player's throw spells these two numbers out, so it changes with them.
constexpr uint8_t kOwnDice[2] = {5, 6};

}  // namespace

// The tables settle against the money the server keeps: the player sits down with it.
void TDevLotteries::SendDiceMoney() {
  Send(kRoleValues, devbytes::Byte(kMoneyValue) + devbytes::Byte(1) + IntToBytes(RoleMoney()));
}

// True means the event was the dealer's, even when no party could be formed; false leaves it to
// other handlers.
bool TDevLotteries::OnDiceDealer(int event) {
  if (event != fixtures::DemoPartyDiceEvent) return false;
  FDicePartners.clear();
  // The order of the scenario's walkers decides who throws which pair of kPartnerDice.
  for (const TScenarioWalker& w : FScenario.Walkers)
    if (!Account().empty() && w.Account == Account() && FDicePartners.size() < 2) FDicePartners.push_back(w.Id);
  // A lone partner is dropped too, so the list holds either two ids or none, and a non-empty list
  // is enough to reopen the party table later.
  if (FDicePartners.size() < 2) {
    FDicePartners.clear();
    Log("   the dice dealer finds no partners for a party table");
    return true;
  }
  Send(42, IntToBytes(OwnId()) + WordToBytes(kDiceParty) + Utf8ToGbk("骰友"));
  for (uint32_t id : FDicePartners) Send(47, devbytes::Byte(1) + IntToBytes(id) + IntToBytes(OwnId()));
  FDiceOwnTurnGiven = FDicePlayed = false;
  FDiceStake = 0;
  SendDiceMoney();
  Send(kDiceOpen, devbytes::Byte(3));
  Log("   a party of the player and two partners sits down at the party dice table");
  return true;
}

bool TDevLotteries::OnDiceRequest(const std::string& m) {
  const auto code = static_cast<uint8_t>(m[0]);
  if (code != 0x7D && code != 0x7E && code != 0x87) return false;
  // Outside the world the dice requests are still claimed, but get no answer.
  if (!InWorld()) return true;
  const uint8_t sub = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
  if (code == 0x7D) {
    if (sub == 1) {
      SendDiceMoney();
      Send(kDiceOpen, devbytes::Byte(1));
      Log("   the single dice table opens");
    } else if (sub == 2 && !FDicePartners.empty()) {
      FDiceOwnTurnGiven = FDicePlayed = false;
      SendDiceMoney();
      Send(kDiceOpen, devbytes::Byte(3));
      Log("   the party dice table opens");
    } else if (sub == 0) {
      Log("   the player leaves the dice table");
    }
    return true;
  }
  if (code == 0x7E) {
    uint32_t total = 0, paid = 0;
    // Each record is an area byte and a two-byte stake, so 7 bytes hold two bets; an incomplete
    // record at the end is ignored.
    for (size_t at = 1; at + 3 <= m.size(); at += 3) {
      const uint16_t stake = devbytes::Le16At(m, at + 1);
      total += stake;
      if (static_cast<uint8_t>(m[at]) == kPaidArea) paid += 2u * stake;
    }
    // The stakes come off first, stopping at zero, then the payment is added: 1000 with 100 on
    // area 24 and 50 elsewhere gives 1000 - 150 + 200 = 1050.
    RoleMoney() = (RoleMoney() >= total ? RoleMoney() - total : 0) + paid;
    Send(kDiceThrow, std::string{3, 4, 5} + IntToBytes(RoleMoney()));
    Log("   the dice: 3, 4, 5 on stakes of " + std::to_string(total) + ", " + std::to_string(paid) + " paid back");
    return true;
  }
  switch (sub) {
    case 1:
      // One game per sitting: the flag stays set until the party table is opened again.
      if (FDicePlayed) {
        Send(kPartyDice, devbytes::Byte(7));
        Log("   the partners have had enough: the party table is called off");
        return true;
      }
      // A request too short to carry the four-byte stake counts as a stake of 0.
      FDiceStake = m.size() >= 6 ? devbytes::U32At(m, 2) : 0;
      Send(kPartyDice, devbytes::Byte(4) + IntToBytes(FDiceStake));
      for (uint32_t id : FDicePartners) Send(kPartyDice, devbytes::Byte(1) + IntToBytes(id));
      Log("   the stake is " + std::to_string(FDiceStake) + "; both partners confirm it");
      return true;
    case 2:
      Send(kPartyDice, devbytes::Byte(1) + IntToBytes(OwnId()));
      return true;
    case 3:
      // The same request comes twice in a game: the first brings the partners' throws and the
      // turn, the next the player's own throw.
      if (!FDiceOwnTurnGiven) {
        FDiceOwnTurnGiven = true;
        for (size_t i = 0; i < FDicePartners.size() && i < 2; ++i)
          Send(kPartyDice, devbytes::Byte(3) + IntToBytes(FDicePartners[i]) + devbytes::Byte(kPartnerDice[i][0]) +
                               devbytes::Byte(kPartnerDice[i][1]));
        Send(kPartyDice, devbytes::Byte(6));
        Log("   the partners throw; the player's turn");
      } else {
        Send(kPartyDice, devbytes::Byte(3) + IntToBytes(OwnId()) + devbytes::Byte(kOwnDice[0]) + devbytes::Byte(kOwnDice[1]));
        Log("   the player throws 5 and 6");
      }
      return true;
    case 4:
      // A repeated request must not pay the pot twice.
      if (FDicePlayed) return true;
      FDicePlayed = true;
      // The stake was never taken off, so this is all gain: 1000 with a stake of 100 becomes 1200.
      RoleMoney() += 2 * FDiceStake;
      Send(kPartyDice, devbytes::Byte(5) + IntToBytes(RoleMoney()));
      Send(kPartyDice, devbytes::Byte(9));
      Log("   the player wins the pot");
      return true;
    case 5:
      // The new stake replaces the one set by request 1, and the pot is paid from it.
      FDiceStake = m.size() >= 6 ? devbytes::U32At(m, 2) : 0;
      Send(kPartyDice, devbytes::Byte(10) + devbytes::Byte(1) + IntToBytes(FDiceStake));
      return true;
    default: return true;
  }
}
