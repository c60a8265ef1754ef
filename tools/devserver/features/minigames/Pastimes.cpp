// The pastimes on the local game server, with the scenario's pastimes on: a timed
// programme after the entry into the world: a party dice table that the server calls
// off again, a word-lottery ticket and its draw, a number-lottery draw, the own horse
// starving, a stitched quiz and, for a game master, a player record sheet.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/Lotteries.h"
#include "fixtures/RecordSheetWriter.h"

namespace {

constexpr uint16_t kWordTicket = 40322;
constexpr uint32_t kTicketPrice = 100, kWordPrize = 1300;
constexpr uint64_t kDrawShowMs = 20000;
// The pastimes begin this long after the entry, the player free.
constexpr uint64_t kPastimesDueMs = 45000;

}  // namespace

uint64_t TDevLotteries::PastimesPending() const {
  return FScenario.Effects.Pastimes && FPastimeSteps == 0 ? kPastimesDueMs : 0;
}

void TDevLotteries::TickPastimes(uint64_t elapsedMs) {
  if (!FScenario.Effects.Pastimes) return;
  // The pastimes in their order, each keeping its distance to the one before and
  // waiting while the player is busy; the dice table's end comes in its time while the
  // table stands open.
  static constexpr uint64_t kAtMs[] = {kPastimesDueMs, 52000, 55000, 58000, 60000, 62000, 64000, 66000};
  const auto due = [&](int step, uint64_t) {
    if (FPastimeSteps != step) return false;
    const auto i = static_cast<size_t>(step);
    const uint64_t at = i == 0 ? kAtMs[0] : std::max(kAtMs[i], FPastimeAt + kAtMs[i] - kAtMs[i - 1]);
    if (elapsedMs < at || (step != 1 && TakeoverWaits(elapsedMs)) || (step == 0 && EarlierTakeoverWaits(at)))
      return false;
    FPastimeSteps = step + 1;
    FPastimeAt = elapsedMs;
    return true;
  };
  if (due(0, kPastimesDueMs)) {
    // The party table opens with the player as its leader: a bet of 100, then the
    // player's dice.
    Send(154, devbytes::Byte(3));
    Send(171, devbytes::Byte(4) + IntToBytes(100));
    Send(171, devbytes::Byte(3) + IntToBytes(OwnId()) + devbytes::Byte(3) + devbytes::Byte(4));
    Log("   a party dice table opens");
  }
  if (due(1, 52000)) {
    Send(171, devbytes::Byte(7));
    Log("   the dice table is called off");
  }
  if (due(2, 55000)) {
    MoneyLeft() = MoneyLeft() >= kTicketPrice ? MoneyLeft() - kTicketPrice : 0;
    Send(164, WordToBytes(kWordTicket) + WordToBytes(1) + devbytes::Byte(0) + IntToBytes(MoneyLeft()) + IntToBytes(5));
    Log("   a word-lottery ticket is sold");
  }
  if (due(3, 58000)) {
    MoneyLeft() += kWordPrize;
    Send(165, IntToBytes(MoneyLeft()));
    Log("   the word lottery is drawn");
  }
  if (due(4, 60000)) {
    DrawLotteryIssue(FLotteryIssue, std::string{3, 8, 15, 22, 30, 41, 9});
    // The draw's show holds the screen while its balls roll (a click ends it sooner).
    FShowUntil = elapsedMs + kDrawShowMs;
  }
  if (due(5, 62000)) {
    Send(172, devbytes::Byte(4) + WordToBytes(100));
    Log("   the player's horse is starving");
  }
  if (due(6, 64000)) {
    Send(181, devbytes::Byte(15) + "1+1=?|2|3|4");
    Log("   a stitched quiz");
  }
  if (due(7, 66000)) {
    // The sheet opens the game master's attribute view: a player who is none is not
    // shown someone's record out of the blue.
    const TScenarioAccount* a = FScenario.FindAccount(Account());
    if (a && a->GM) {
      Send(172, devbytes::Byte(1) + DemoRecordSheet(OwnId(), "\xC0\xEE\xE5\xD0\xD2\xA3"));
      Log("   a player record sheet");
    }
  }
}

bool TDevLotteries::PastimeBusy(uint64_t elapsedMs) const {
  return elapsedMs < FShowUntil || (FScenario.Effects.Pastimes && FPastimeSteps == 1);
}
