// The local server's activity messages (50 from sub-code 12): a moment after the world
// the fixed token is asked for (50/28); the quiz host's sign-up runs a quiz challenge
// and his purchase answers with its result and the game points left. The score window
// asks for the challenge's figures (31 0A) and the exchange spends its points (31 0B).
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Quiz.h"
#include "fixtures/ActivityWriter.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "net/QuizCodes.h"
#include "net/ServerProbes.h"
#include "platform/CodePage.h"

namespace {
constexpr uint8_t kActivityCode = 50;
constexpr uint8_t kTokenAsk = 28;
constexpr uint64_t kTokenAskAfterMs = 2000;
}  // namespace

void TDevQuiz::TickActivityToken(uint64_t elapsedMs) {
  // The flag is set only once the player is in the world and the delay has passed, so ticks that
  // come too early leave the request pending and a later tick still sends it. After that, further
  // ticks do nothing.
  if (FActivityTokenAsked || !InWorld() || elapsedMs < kTokenAskAfterMs) return;
  FActivityTokenAsked = true;
  Send(kActivityCode, devbytes::Byte(kTokenAsk));
  Log("   the client is asked for its activity token");
}

bool TDevQuiz::OnActivityTokenReply(const std::string& m) {
  // The reply must equal the expected message in full. Anything else returns false and is not
  // logged.
  if (m != wb_probe::ActivityTokenReply()) return false;
  Log("   the client's activity token is right");
  return true;
}

bool TDevQuiz::OnQuizHostEvent(int event) {
  if (event == fixtures::DemoQuizSignUpEvent) {
    Send(kActivityCode, fixtures::QuizSignUpMessage(1, fixtures::DemoQuizMoney));
    Send(kActivityCode, fixtures::QuizQuestionMessage(Utf8ToGbk("天下第一大帮是哪一个？"),
                                                      {Utf8ToGbk("丐帮"), Utf8ToGbk("少林"), Utf8ToGbk("武当"),
                                                       Utf8ToGbk("峨嵋")}));
    // Sub-code 13 carries the verdict on an answer: 1 for right, then 2 for wrong.
    Send(kActivityCode, fixtures::ActivityByteMessage(13, 1));
    Send(kActivityCode, fixtures::ActivityByteMessage(13, 2));
    Send(kActivityCode, fixtures::QuizSummaryMessage(1, 1, 7));
    Send(kActivityCode, fixtures::QuizExchangeMessage({{fixtures::DemoQuizPrizeA, 2},
                                                       {fixtures::DemoQuizPrizeB, 1},
                                                       {fixtures::DemoQuizPrizeA, 3}}));
    Log("   the quiz challenge: sign-up, a question, a right and a wrong answer, the summary, the prizes");
    return true;
  }
  if (event == fixtures::DemoQuizPurchaseEvent) {
    Send(kActivityCode, fixtures::ActivityByteMessage(95, 1));
    Send(kActivityCode, fixtures::GamePointsMessage(fixtures::DemoQuizPointsLeft));
    Log("   the purchase with game points is made; the points left follow");
    return true;
  }
  return false;
}

bool TDevQuiz::OnQuizPointsRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0x31) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  // The unsigned subtraction relies on the spent points not exceeding the demo score. The purchase
  // below keeps to that by adding only costs that fit the remaining score.
  const uint32_t score = fixtures::DemoQuizScore - FQuizSpent;
  if (sub == 0x0A) {
    Send(kActivityCode, fixtures::QuizScoreMessage(fixtures::DemoQuizRightTotal, score));
    Log("   the quiz figures: " + std::to_string(score) + " points");
    return true;
  }
  // A purchase is six bytes: code, sub-code, then price and quantity as 16-bit numbers.
  if (sub != 0x0B || m.size() < 6) return false;
  // The low byte comes first: 2C 01 gives 0x2C + 0x01 * 256 = 300.
  const auto price = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
  const auto quantity = static_cast<uint16_t>(static_cast<uint8_t>(m[4]) | static_cast<uint8_t>(m[5]) << 8);
  for (const quiz::TPriceGroup& g : quiz::kPriceGroups) {
    if (g.Price != price) continue;
    // The product is taken in 32 unsigned bits, where even 65535 * 65535 = 4294836225 fits. Plain
    // 16-bit operands would be promoted to int and could overflow.
    const uint32_t cost = static_cast<uint32_t>(price) * quantity;
    // Leaving the loop skips the charge and the reply. The request still counts as handled, as it
    // does for a price no group has.
    if (quantity == 0 || cost > score) break;
    FQuizSpent += cost;
    std::vector<std::pair<uint16_t, uint8_t>> items;
    // A zero in the group's prize list stands for no item and is skipped. The cost was charged
    // once for the whole group, not per item.
    for (const uint16_t item : g.Prizes)
      if (item != 0) items.emplace_back(item, static_cast<uint8_t>(quantity));
    Send(kActivityCode, fixtures::QuizExchangeMessage(items));
    Log("   the quiz points buy " + std::to_string(quantity) + " of the group priced " + std::to_string(price));
    return true;
  }
  Log("   a quiz exchange the points do not cover");
  return true;
}
