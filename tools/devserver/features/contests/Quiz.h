#pragma once
// The quiz host and the activity messages on the local server: the activity token
// asked for after the world (50/28) and its reply (26 + token) checked; the quiz
// challenge's sign-up and purchase (event checks), its score and exchange (31 0A, 0B;
// Activities.cpp); the ten-question quiz and the pumpkin riddle (event checks) with
// their answers (94 0E, 98 5D), and the lantern riddles of the garden (94 0F, 10;
// Quiz.cpp).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevQuiz final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void TickActivityToken(uint64_t elapsedMs);
  bool OnActivityTokenReply(const std::string& message);
  bool OnQuizHostEvent(int event);
  bool OnQuizPointsRequest(const std::string& m);
  bool OnQuizEvent(int event);
  void OnStitchQuizResult(const std::string& m);
  // True when the message was the pumpkin riddle's answer (98 5D).
  bool OnPumpkinAnswer(const std::string& m);
  // The riddle lanterns lit instead of the wishes once asked for (the lanterns' garden).
  bool SendRiddleLanterns();
  // A click on a lit lantern (94 0F) gets its riddle, an answer (94 10) the prize or a
  // new riddle.
  void OnRiddleLanternClick(const std::string& m);
  void OnRiddleAnswer(const std::string& m);

 private:
  bool FActivityTokenAsked = false;
  // The quiz challenge's points spent in the exchange.
  uint32_t FQuizSpent = 0;
  bool FLanternRiddles = false;
  uint8_t FRiddleLantern = 0;
};
