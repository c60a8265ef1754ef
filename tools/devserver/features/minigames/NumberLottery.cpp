// The number lottery on the local game server: the issue on sale is announced at the
// entry (with the pastimes, and to a lottery player), its draw puts the next issue on
// sale, and the purchase requests (A2 15-19) are answered as a
// server does: the picks are priced at 2000 each, the money is taken when it suffices,
// own and computer picks come back with the groups held, packs with success or
// failure; every answer carries the money left. The results queries get the same
// demo results for every issue: its draw (made from the issue's number), the player's
// two own picks, a computer pick and one pack of each kind with their winnings, two
// first-prize winners, and prize pools without a total. An account's own draw comes
// once, its seconds after the entry.
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/Lotteries.h"
#include "devserver/Scenario.h"
#include "platform/CodePage.h"

namespace {

constexpr uint32_t kPickPrice = 2000;
// More computer picks than this in one request are the server's limit of an issue.
constexpr uint16_t kMostComputerPicks = 1000;

uint64_t Choose(uint64_t n, uint64_t k) {
  if (k > n) return 0;
  uint64_t c = 1;
  for (uint64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// The numbers of a zero-filled field.
uint64_t Filled(const std::string& m, size_t at, size_t width) {
  uint64_t n = 0;
  for (size_t i = at; i < at + width && i < m.size(); ++i) n += m[i] != 0;
  return n;
}

// The draw of an issue: seven distinct numbers that follow from its number.
std::string DrawOf(uint16_t issue) {
  std::string d;
  for (int n = 0; n < 7; ++n) d += devbytes::Byte((issue % 49 + 8 * n) % 49 + 1);
  return d;
}

// A winning-count record: three counts the client does not show, then the groups of
// 普奖, 四奖, 三奖, 头奖 and 二奖.
std::string WinCounts(uint32_t lowest, uint32_t fourth, uint32_t third, uint32_t first, uint32_t second) {
  std::string r;
  for (uint32_t v : {0u, 0u, 0u, lowest, fourth, third, first, second}) r += IntToBytes(v);
  return r;
}

// Numbers in a zero-filled field of width bytes.
std::string Field(const std::vector<int>& numbers, size_t width) {
  std::string f;
  for (int n : numbers) f += devbytes::Byte(n);
  f.resize(width, '\0');
  return f;
}

std::string Winner(const char* nameUtf8, uint16_t groups) {
  const std::string name = Utf8ToGbk(nameUtf8).substr(0, 16);
  return devbytes::Byte(static_cast<int>(name.size())) + name + std::string(16 - name.size(), '\0') +
         WordToBytes(groups);
}

// The issues one results query may ask for at most.
constexpr uint16_t kMostIssues = 50;

}  // namespace

void TDevLotteries::SendLotteryIssue(const TScenarioAccount& a) {
  // The pastimes draw the issue on sale; a lottery player buys into it without them.
  if (!FScenario.Effects.Pastimes && !a.Lottery) return;
  Send(151, devbytes::Byte(37) + devbytes::Byte(1) + WordToBytes(FLotteryIssue));
}

void TDevLotteries::DrawLotteryIssue(uint16_t issue, const std::string& numbers) {
  Send(151, devbytes::Byte(37) + devbytes::Byte(4) + WordToBytes(issue) + numbers);
  Log("   issue " + std::to_string(issue) + " of the number lottery is drawn");
  if (issue != FLotteryIssue) return;
  // The sale of the drawn issue is over; the next issue goes on sale at once, so that
  // the seller's window takes purchases again.
  ++FLotteryIssue;
  FOwnPickGroups = FComputerPickGroups = 0;
  Send(151, devbytes::Byte(37) + devbytes::Byte(1) + WordToBytes(FLotteryIssue));
  Send(151, devbytes::Byte(37) + devbytes::Byte(5) + devbytes::Byte(0));
  Log("   issue " + std::to_string(FLotteryIssue) + " of the number lottery is on sale");
}

bool TDevLotteries::PayForPicks(uint64_t Picks) {
  const uint64_t cost = Picks * kPickPrice;
  if (Picks == 0 || cost > RoleMoney()) return false;
  RoleMoney() -= static_cast<uint32_t>(cost);
  return true;
}

bool TDevLotteries::OnNumberLotteryRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0xA2) return false;
  const uint8_t sub = static_cast<uint8_t>(m[1]);
  switch (sub) {
    case 0x15: {
      if (m.size() < 8 || !PayForPicks(1)) break;
      ++FOwnPickGroups;
      Send(151, devbytes::Byte(31) + WordToBytes(FOwnPickGroups) + IntToBytes(RoleMoney()) + m.substr(2, 6));
      Log("   an own lottery pick is bought");
      return true;
    }
    case 0x16: {
      if (m.size() < 4) break;
      const uint16_t count = devbytes::Le16At(m, 2);
      if (count > kMostComputerPicks || !PayForPicks(count)) break;
      FComputerPickGroups = static_cast<uint16_t>(FComputerPickGroups + count);
      std::string picks;
      for (uint16_t i = 0; i < count; ++i)
        for (int n = 0; n < 6; ++n) picks += devbytes::Byte(1 + (i * 7 + n * 8) % 49);
      Send(151, devbytes::Byte(32) + WordToBytes(FComputerPickGroups) + IntToBytes(RoleMoney()) + WordToBytes(0) + picks);
      Log("   " + std::to_string(count) + " computer lottery picks are bought");
      return true;
    }
    case 0x17: case 0x18: case 0x19: {
      uint64_t picks = 0;
      if (sub == 0x17 && m.size() >= 51) {
        picks = Choose(Filled(m, 2, 49), 6);
      } else if (sub == 0x18 && m.size() >= 55) {
        const uint64_t preferred = Filled(m, 2, 5);
        if (preferred >= 1 && preferred <= 5) picks = Choose(Filled(m, 7, 48), 6 - preferred);
      } else if (sub == 0x19 && m.size() >= 100) {
        const uint8_t k = static_cast<uint8_t>(m[2]);
        if (k >= 1 && k <= 5) picks = Choose(Filled(m, 3, 48), k) * Choose(Filled(m, 52, 48), 6u - k);
      }
      const bool bought = PayForPicks(picks);
      Send(151, devbytes::Byte(33 + (sub - 0x17)) + devbytes::Byte(bought ? 1 : 2) + IntToBytes(RoleMoney()));
      Log(std::string("   a lottery pack of ") + std::to_string(picks) + " picks is " + (bought ? "bought" : "refused"));
      return true;
    }
    case 0x1A: case 0x1B: case 0x1D: return OnLotteryResultsRequest(sub, m);
    default: return false;
  }
  Log("   a lottery purchase is refused");
  return true;
}

bool TDevLotteries::OnLotteryResultsRequest(uint8_t sub, const std::string& m) {
  if (m.size() < 4 || (sub == 0x1A && m.size() < 6)) return false;
  const uint16_t issue = devbytes::Le16At(m, 2);
  if (sub == 0x1A) {
    const uint16_t last = devbytes::Le16At(m, 4);
    const uint16_t count = last < issue ? 0 : static_cast<uint16_t>(std::min<int>(last - issue + 1, kMostIssues));
    std::string draws, counts;
    for (uint16_t i = 0; i < count; ++i) {
      const uint16_t at = static_cast<uint16_t>(issue + i);
      draws += DrawOf(at);
      counts += WinCounts(120 + at, 40, 12, 1 + at % 2, 5);
    }
    Send(151, devbytes::Byte(36) + WordToBytes(0) + WordToBytes(count) + draws + counts);
    Log("   the draws of " + std::to_string(count) + " lottery issues are told");
    return true;
  }
  if (sub == 0x1D) {
    std::string pools = std::string(8, '\0');
    const uint64_t pool[4] = {1'000'001, 600'000, 90'000, 12'000};
    const uint32_t groups[4] = {3, 5, 12, 40};
    for (int t = 0; t < 4; ++t)
      pools += IntToBytes(static_cast<uint32_t>(pool[t])) + IntToBytes(static_cast<uint32_t>(pool[t] >> 32)) +
               IntToBytes(groups[t]);
    Send(151, devbytes::Byte(41) + WordToBytes(issue) + pools);
    Log("   the prize pools of lottery issue " + std::to_string(issue) + " are told");
    return true;
  }
  // The player's picks of the issue, kind by kind, each with its winnings.
  const auto kind = [&](int k, uint16_t count, const std::string& records, const std::string& won) {
    Send(151, devbytes::Byte(38) + WordToBytes(issue) + devbytes::Byte(k) + WordToBytes(count) + records + won);
  };
  kind(1, 2, Field({3, 15, 22, 31, 40, 45}, 6) + Field({1, 8, 15, 23, 30, 49}, 6), WinCounts(1, 0, 0, 1, 0));
  kind(2, 1, Field({2, 9, 16, 24, 33, 41}, 6), WinCounts(0, 0, 0, 0, 0));
  kind(3, 1, Field({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, 49), WinCounts(3, 1, 0, 0, 0));
  kind(4, 1, Field({4, 30}, 5) + Field({1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14}, 48), WinCounts(2, 0, 1, 0, 0));
  kind(5, 1, devbytes::Byte(2) + devbytes::Byte(0) + Field({12, 3, 40}, 48) + Field({7, 1, 22, 9, 15}, 48),
       WinCounts(0, 0, 0, 0, 1));
  kind(6, 0, Winner("钱多多", 1) + Winner("金不换", 1) + std::string(8 * 19, '\0'), "");
  Log("   the player's picks of lottery issue " + std::to_string(issue) + " are told");
  return true;
}

void TDevLotteries::TickLotteryDraw(uint64_t elapsedMs) {
  if (FLotteryDrawn) return;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || a->LotteryDrawIssue == 0 || elapsedMs < uint64_t{a->LotteryDrawSeconds} * 1000) return;
  FLotteryDrawn = true;
  DrawLotteryIssue(a->LotteryDrawIssue, DrawOf(a->LotteryDrawIssue));
}
