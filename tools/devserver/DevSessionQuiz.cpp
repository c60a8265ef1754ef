// The local server's quiz host: the ten-question quiz (181/15 with ten answer codes)
// and a pumpkin riddle (184/96 with the question number and its code), and the
// answers the client reports (94 0E, 98 5D).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "fixtures/DemoGame.h"

namespace {
constexpr uint8_t kQuizFeatureCode = 181, kStitchQuizSub = 15;
constexpr uint8_t kQuizHallCode = 184, kPumpkinQuizSub = 96;
constexpr size_t kStitchQuestions = 10;
}  // namespace

bool TDevSession::OnQuizEvent(int event) {
  if (event == fixtures::DemoStitchQuizEvent) {
    std::string codes;
    for (size_t i = 1; i <= kStitchQuestions; ++i) codes += devbytes::Byte(static_cast<uint8_t>(i));
    Send(kQuizFeatureCode, devbytes::Byte(kStitchQuizSub) + codes);
    Log("   the quiz host asks ten questions");
    return true;
  }
  if (event == fixtures::DemoPumpkinQuizEvent) {
    Send(kQuizHallCode, devbytes::Byte(kPumpkinQuizSub) + devbytes::Le(fixtures::DemoPumpkinQuestion, 2) +
                            devbytes::Byte(fixtures::DemoPumpkinCode));
    Log("   the quiz host asks pumpkin riddle " + std::to_string(fixtures::DemoPumpkinQuestion));
    return true;
  }
  return false;
}

void TDevSession::OnStitchQuizResult(const std::string& m) {
  size_t right = 0;
  for (size_t i = 2; i < m.size(); ++i) right += m[i] != 0 ? 1 : 0;
  Log("   the ten-question quiz ends with " + std::to_string(right) + " right");
}

void TDevSession::OnPumpkinAnswer(const std::string& m) {
  Log("   the pumpkin riddle is answered with " + (m.size() > 2 ? std::to_string(static_cast<uint8_t>(m[2])) : "nothing"));
}
