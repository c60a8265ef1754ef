// The lottery words at the local game server. Every account may ask for its balls
// (A2 01, or the colour-ball keeper's first reply): the answer (151/11) lists all 22
// words. His second reply tops up a colour-ball card (151/12): a ball of the next word
// of the verse, every third top-up a king card (word 18). Exchanges (A2 02) are
// granted (151/14 result 1) and the balls they name leave the account's counts; a
// king-card word (A2 03) turns one ball of word 18 into the chosen word. His third
// reply has the account's word trader ask for a trade (151/15). Accepting (A2 05, 01)
// and asking for the balls again brings the trader's offer (17), money (22) and
// confirmation (20); the own confirmation (A2 07) is echoed (20, own id), and the own
// trade (A2 08) brings the trader's (18) and the trade's success (19/1), moving the
// offered balls both ways; the close (A2 09) ends it (19/2).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/Lotteries.h"
#include "devserver/Scenario.h"
#include "fixtures/demo/minigames/MinigamesDemo.h"

namespace {

using devbytes::Byte;

constexpr uint8_t kWords = 22, kKingCard = 18;
// The balls every account starts with: enough for most prizes of the window.
constexpr uint16_t kStartBalls[kWords] = {3, 1, 5, 6, 1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1};
// What the partner offers: two balls of word 16 and one of word 9, and 1200 in money.
constexpr uint8_t kPartnerWords[][2] = {{16, 2}, {9, 1}};
constexpr uint32_t kPartnerMoney = 1200;

std::string WordEntry(int word, uint16_t count) { return Byte(word) + WordToBytes(count); }

}  // namespace

void TDevLotteries::SendWordBalls() {
  const std::array<uint16_t, 22>& balls = WordBalls();
  std::string list;
  for (int w = 1; w <= kWords; ++w) list += WordEntry(w, balls[w - 1u]);
  Send(151, Byte(11) + list);
  Log("   the lottery words are told");
}

bool TDevLotteries::OnLotteryWordsEvent(int event) {
  if (event == fixtures::DemoWordListEvent) {
    SendWordBalls();
  } else if (event == fixtures::DemoWordTopUpEvent) {
    // Two balls of the verse, then a king card.
    const int n = FWordTopUps++;
    const int word = n % 3 == 2 ? kKingCard : 1 + (n / 3 * 2 + n % 3) % 14;
    ++WordBalls()[word - 1u];
    Send(151, Byte(12) + Byte(1) + Byte(word));
    Log("   a colour-ball card gives word " + std::to_string(word));
  } else if (event == fixtures::DemoWordTradeEvent) {
    const TScenarioAccount* a = FScenario.FindAccount(Account());
    if (!a || a->WordPartner == 0 || FWordTrade == TWordTradeStep::Asked || FWordTrade == TWordTradeStep::Open) {
      Log("   nobody asks for a lottery-word trade");
      return true;
    }
    FWordTrade = TWordTradeStep::Asked;
    Send(151, Byte(15) + IntToBytes(a->WordPartner));
  } else {
    return false;
  }
  return true;
}

std::array<uint16_t, 22>& TDevLotteries::WordBalls() {
  if (!FWordBallsSet) {
    for (size_t i = 0; i < kWords; ++i) FWordBalls[i] = kStartBalls[i];
    FWordBallsSet = true;
  }
  return FWordBalls;
}

bool TDevLotteries::OnLotteryWordsRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0xA2) return false;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  const uint32_t partner = a ? a->WordPartner : 0;
  std::array<uint16_t, 22>& balls = WordBalls();
  switch (static_cast<uint8_t>(m[1])) {
    case 0x01: {
      SendWordBalls();
      if (FWordTrade == TWordTradeStep::Accepted) {
        std::string offer;
        for (const auto& e : kPartnerWords) offer += WordEntry(e[0], e[1]);
        Send(151, Byte(17) + offer);
        Send(151, Byte(22) + IntToBytes(kPartnerMoney));
        Send(151, Byte(20) + IntToBytes(partner));
        FWordTrade = TWordTradeStep::Open;
      }
      return true;
    }
    case 0x02: {
      for (size_t at = 3; at + 3 <= m.size(); at += 3) {
        const auto w = static_cast<uint8_t>(m[at]);
        const uint16_t n = devbytes::Le16At(m, at + 1);
        if (w >= 1 && w <= kWords) balls[w - 1u] = static_cast<uint16_t>(balls[w - 1u] >= n ? balls[w - 1u] - n : 0);
      }
      Send(151, Byte(14) + Byte(1));
      Log("   a lottery-word prize " + std::to_string(m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0) + " is granted");
      return true;
    }
    case 0x03: {
      if (m.size() < 3) return true;
      const auto w = static_cast<uint8_t>(m[2]);
      if (w >= 1 && w <= kWords && balls[kKingCard - 1] > 0) {
        --balls[kKingCard - 1];
        ++balls[w - 1u];
      }
      Log("   the king card is spent on word " + std::to_string(w));
      return true;
    }
    case 0x05: {
      const bool accepted = m.size() >= 7 && m[6] == 0x01;
      Log(std::string("   the lottery-word trade is ") + (accepted ? "accepted" : "declined"));
      if (FWordTrade == TWordTradeStep::Asked) FWordTrade = accepted ? TWordTradeStep::Accepted : TWordTradeStep::None;
      return true;
    }
    case 0x06: {
      FWordOffer.fill(0);
      for (size_t at = 2; at + 3 <= m.size(); at += 3) {
        const auto w = static_cast<uint8_t>(m[at]);
        if (w >= 1 && w <= kWords) FWordOffer[w - 1u] = devbytes::Le16At(m, at + 1);
      }
      Log("   the lottery-word offer is " + std::to_string((m.size() - 2) / 3) + " words");
      return true;
    }
    case 0x0B:
      if (m.size() >= 6) Log("   the lottery-word offer's money is " + std::to_string(devbytes::U32At(m, 2)));
      return true;
    case 0x07:
      if (a && FWordTrade == TWordTradeStep::Open) Send(151, Byte(20) + IntToBytes(a->Id));
      return true;
    case 0x08: {
      if (FWordTrade != TWordTradeStep::Open) return true;
      for (size_t i = 0; i < kWords; ++i)
        balls[i] = static_cast<uint16_t>(balls[i] >= FWordOffer[i] ? balls[i] - FWordOffer[i] : 0);
      for (const auto& e : kPartnerWords) balls[e[0] - 1u] = static_cast<uint16_t>(balls[e[0] - 1u] + e[1]);
      Send(151, Byte(18));
      Send(151, Byte(19) + Byte(1));
      FWordTrade = TWordTradeStep::None;
      Log("   the lottery-word trade is done");
      return true;
    }
    case 0x09:
      if (FWordTrade == TWordTradeStep::Open) Send(151, Byte(19) + Byte(2));
      FWordTrade = TWordTradeStep::None;
      return true;
    default: return false;
  }
}
