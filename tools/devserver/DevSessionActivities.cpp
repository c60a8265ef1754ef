// The local server's activity messages (50 from sub-code 12): a moment after the world
// the fixed token is asked for (50/28); the quiz host's sign-up runs a quiz challenge
// and his purchase answers with its result and the game points left.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "fixtures/ActivityWriter.h"
#include "fixtures/DemoGame.h"
#include "net/ServerProbes.h"
#include "platform/CodePage.h"

namespace {
constexpr uint8_t kActivityCode = 50;
constexpr uint8_t kTokenAsk = 28;
constexpr uint64_t kTokenAskAfterMs = 2000;
}  // namespace

// Can be called on every tick: the flag lets the ask out once, and it is set only when all three
// conditions hold, so a call made before the world is entered merely postpones it. The delay is
// inclusive: 1999 ms sends nothing, 2000 ms does.
void TDevSession::TickActivityToken(uint64_t elapsedMs) {
  if (FActivityTokenAsked || !FInWorld || elapsedMs < kTokenAskAfterMs) return;
  FActivityTokenAsked = true;
  Send(kActivityCode, devbytes::Byte(kTokenAsk));
  Log("   the client is asked for its activity token");
}

// The whole message must match byte for byte. On false nothing is logged or sent here, so the
// caller still has to deal with the message.
bool TDevSession::OnActivityTokenReply(const std::string& m) {
  if (m != wb_probe::ActivityTokenReply()) return false;
  Log("   the client's activity token is right");
  return true;
}

// True means the event was one of the quiz host's two and has been answered. The sign-up sends its
// whole sequence in one call, waiting for no reply from the player between question and verdicts.
bool TDevSession::OnQuizHostEvent(int event) {
  if (event == fixtures::DemoQuizSignUpEvent) {
    Send(kActivityCode, fixtures::QuizSignUpMessage(1, fixtures::DemoQuizMoney));
    Send(kActivityCode, fixtures::QuizQuestionMessage(Utf8ToGbk("天下第一大帮是哪一个？"),
                                                      {Utf8ToGbk("丐帮"), Utf8ToGbk("少林"), Utf8ToGbk("武当"),
                                                       Utf8ToGbk("峨嵋")}));
    // The verdicts share sub-code 13: 1 for the right answer, then 2 for the wrong one.
    Send(kActivityCode, fixtures::ActivityByteMessage(13, 1));
    Send(kActivityCode, fixtures::ActivityByteMessage(13, 2));
    Send(kActivityCode, fixtures::QuizSummaryMessage(1, 1, 7));
    // The first prize stands in two entries, with 2 and with 3, so entries are not unique by item.
    Send(kActivityCode, fixtures::QuizExchangeMessage({{fixtures::DemoQuizPrizeA, 2},
                                                       {fixtures::DemoQuizPrizeB, 1},
                                                       {fixtures::DemoQuizPrizeA, 3}}));
    Log("   the quiz challenge: sign-up, a question, a right and a wrong answer, the summary, the prizes");
    return true;
  }
  if (event == fixtures::DemoQuizPurchaseEvent) {
    Send(kActivityCode, fixtures::ActivityByteMessage(95, 1));
    // A fixed figure: no balance is kept, so a repeated purchase reports the same points left.
    Send(kActivityCode, fixtures::GamePointsMessage(fixtures::DemoQuizPointsLeft));
    Log("   the purchase with game points is made; the points left follow");
    return true;
  }
  return false;
}
