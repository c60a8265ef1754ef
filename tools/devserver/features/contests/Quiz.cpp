// The local server's quiz host: the ten-question quiz (181/15 with ten answer codes)
// and a pumpkin riddle (184/96 with the question number and its code), and the
// answers the client reports (94 0E, 98 5D); and the lantern riddles of the garden
// (181/17-23), whose riddles are the kind-2 bank's.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/contests/Quiz.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "fixtures/DemoLanternGarden.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/QuizCodes.h"

namespace {
constexpr uint8_t kQuizFeatureCode = 181, kStitchQuizSub = 15;
constexpr uint8_t kQuizHallCode = 184, kPumpkinQuizSub = 96;
constexpr size_t kStitchQuestions = 10;
constexpr uint8_t kLanternsUp = 17, kLanternRiddles = 19, kLanternRiddle = 21, kLanternAsked = 22, kLanternWon = 23;
constexpr uint8_t kLanterns = 20, kRiddleCode = 3, kLanternKind = 2;
// Lantern 2's riddle has been guessed before the player comes.
constexpr uint8_t kGuessedLantern = 2;

// The riddle (from 1) a lantern carries: the bank's five in turn.
uint16_t RiddleOf(uint8_t Lantern) { return static_cast<uint16_t>((Lantern - 1) % 5 + 1); }

// The slot the answer code names for the demo character, as its client works it out
// from the maxima the world's entry gave it (essence, spirit, vitality).
uint8_t ExpectedSlot() {
  const TEnterWorldSpec role;
  constexpr uint16_t kSpiritMax = 100;
  return quiz::SlotOfCode(quiz::CharacterNumber(role.EssenceMax, kSpiritMax, static_cast<int32_t>(role.VitalityMax), 0,
                                                kLanternKind),
                          kRiddleCode);
}
}  // namespace

bool TDevQuiz::OnQuizEvent(int event) {
  if (event == fixtures::DemoStitchQuizEvent) {
    std::string codes;
    for (size_t i = 1; i <= kStitchQuestions; ++i) codes += devbytes::Byte(static_cast<uint8_t>(i));
    Send(kQuizFeatureCode, devbytes::Byte(kStitchQuizSub) + codes);
    Log("   the quiz host asks ten questions");
    return true;
  }
  if (event == fixtures::DemoLanternRiddleEvent) {
    FLanternRiddles = true;
    Log("   the lantern riddles wait in the garden");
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

void TDevQuiz::OnStitchQuizResult(const std::string& m) {
  if (!InWorld()) return;
  size_t right = 0;
  for (size_t i = 2; i < m.size(); ++i) right += m[i] != 0 ? 1 : 0;
  Log("   the ten-question quiz ends with " + std::to_string(right) + " right");
}

bool TDevQuiz::OnPumpkinAnswer(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x5D) return false;
  Log("   the pumpkin riddle is answered with " + (m.size() > 2 ? std::to_string(static_cast<uint8_t>(m[2])) : "nothing"));
  return true;
}

bool TDevQuiz::SendRiddleLanterns() {
  if (!FLanternRiddles) return false;
  std::string riddles;
  for (uint8_t l = 1; l <= kLanterns; ++l) riddles += devbytes::Le(l == kGuessedLantern ? 0 : RiddleOf(l), 2);
  Send(kQuizFeatureCode, devbytes::Byte(kLanternsUp));
  Send(kQuizFeatureCode, devbytes::Byte(kLanternRiddles) + riddles);
  Log("   the riddle lanterns lit, lantern " + std::to_string(kGuessedLantern) + " already guessed");
  return true;
}

void TDevQuiz::OnRiddleLanternClick(const std::string& m) {
  if (!InWorld() || !FLanternRiddles || MapNow() != fixtures::kDemoLanternMap || m.size() < 3) return;
  FRiddleLantern = static_cast<uint8_t>(m[2]);
  Send(kQuizFeatureCode, devbytes::Byte(kLanternAsked) + devbytes::Byte(FRiddleLantern) + devbytes::Byte(kRiddleCode));
  Log("   the riddle of lantern " + std::to_string(FRiddleLantern));
}

void TDevQuiz::OnRiddleAnswer(const std::string& m) {
  if (!InWorld() || m.size() < 4 || static_cast<uint8_t>(m[2]) != FRiddleLantern) return;
  const auto slot = static_cast<uint8_t>(m[3]);
  if (slot == 0) {
    Log("   the riddle of lantern " + std::to_string(FRiddleLantern) + " is given up");
  } else if (slot == ExpectedSlot()) {
    Send(kQuizFeatureCode, devbytes::Byte(kLanternWon) + devbytes::Byte(FRiddleLantern) + devbytes::Le(OwnId(), 4) +
                               devbytes::Le(fixtures::DemoQuizPrizeA, 2));
    Log("   lantern " + std::to_string(FRiddleLantern) + "'s riddle is guessed");
  } else {
    // A wrong guess: the lantern takes the next riddle.
    const uint8_t lantern = FRiddleLantern;
    Send(kQuizFeatureCode, devbytes::Byte(kLanternRiddle) + devbytes::Byte(lantern) +
                               devbytes::Le(RiddleOf(static_cast<uint8_t>(lantern + 1)), 2));
    Log("   a wrong guess at lantern " + std::to_string(lantern));
  }
  FRiddleLantern = 0;
}
