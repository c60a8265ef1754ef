// Creating a martial art of one's own: the grade requirements in their order, the
// self-challenge answer's class code and bytes, the recording answer.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "hud/CommandFixture.h"
#include "hud/CommandForm.h"
#include "ui/DialogDriver.h"
#include "world/Role.h"

namespace {

class CommandSelfMade : public TCommandTest {
 protected:
  // Everything grade 2 asks for.
  void MeetGradeTwo() {
    // Sets each of the six fields on every call, so it also undoes whatever a previous case
    // changed in the shared Role.
    Role.FCombatExp = 10'000'000;
    Role.FBasicSkills[5].Level = 80;
    Role.FFame = 5'000;
    Role.FJianghuExp = 5'000;
    Role.FInsight = 50;
    Role.FLearnPoints = 65'200;
  }
};

TEST_F(CommandSelfMade, EachGradeNamesItsFirstMissingRequirement) {
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    // 0 means the grade is open; otherwise the code numbers a requirement: 1 combat experience, 2
    // basic internal power, 3 fame, 4 worldly experience, 5 insight, 6 learning points. With both
    // combat experience and fame at 0 the answer is 1, so the lower code wins.
    std::array<uint8_t, 3> Codes;  // grades 1, 2, 3
  };
  const std::vector<TCase> cases = {
      {"grade two met", [] {}, {0, 0, 1}},
      {"fame 4,999", [&] { Role.FFame = 4'999; }, {0, 3, 1}},
      {"learning points 65,199", [&] { Role.FLearnPoints = 65'199; }, {6, 6, 1}},
      {"combat experience first", [&] { Role.FCombatExp = 0, Role.FFame = 0; }, {1, 1, 1}},
      {"basic internal power 79", [&] { Role.FBasicSkills[5].Level = 79; }, {0, 2, 1}},
      {"worldly experience 4,999", [&] { Role.FJianghuExp = 4'999; }, {0, 4, 1}},
      {"insight 49", [&] { Role.FInsight = 49; }, {0, 5, 1}},
      {"grade three met", [&] {
         // Learning points stay at 65,200 from MeetGradeTwo, which is enough for grade three as
         // well.
         Role.FCombatExp = 20'000'000, Role.FBasicSkills[5].Level = 100, Role.FFame = 10'000;
         Role.FJianghuExp = 10'000, Role.FInsight = 55;
       }, {0, 0, 0}},
  };
  for (const TCase& c : cases) {
    // Without this reset one row's shortage would leak into the next row.
    MeetGradeTwo();
    c.Set();
    for (int32_t g = 1; g <= 3; ++g)
      EXPECT_EQ(Twb_CommandForm::CheckArtCreationGrade(g), c.Codes[static_cast<size_t>(g - 1)]) << c.Name << " " << g;
  }
}

TEST_F(CommandSelfMade, TheSelfChallengeSetsTheClassAndStartsTheFight) {
  struct TCase {
    int32_t Kind;
    uint8_t Class;
  };
  // Kind 5 has no class and yields code 0, yet both messages still go out.
  for (const TCase c : {TCase{0, 11}, {1, 14}, {2, 12}, {3, 15}, {4, 13}, {11, 18}, {5, 0}}) {
    Twb_CommandForm::SelfChallengeAnswered(true, c.Kind);
    EXPECT_EQ(Commands->FArtCreationCode, c.Class) << c.Kind;
    const std::vector<std::string> sent = SentHex();
    ASSERT_EQ(sent.size(), 2u) << c.Kind;
    char kind[3];
    std::snprintf(kind, sizeof kind, "%02X", c.Kind);
    // The kind travels as one hex byte, so kind 11 reads "96 0D 0B". The fight message below is
    // compared over 44 characters, which is 15 bytes with their spaces; its last four, FA 2A 00
    // 00, are 11002 with the low byte first.
    EXPECT_EQ(sent[0], std::string("96 0D ") + kind);
    // The fight: no target, count 1, flag 1, not a player, ground kind 9, flag 1,
    // fight kind 3, ground 11002.
    EXPECT_EQ(sent[1].substr(0, 44), "30 00 00 00 00 01 01 00 09 01 03 FA 2A 00 00");
  }
  // Refusing sends a single message that does not carry the kind, and no fight follows.
  Twb_CommandForm::SelfChallengeAnswered(false, 1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"96 0A"});
}

TEST_F(CommandSelfMade, RecordingIsSentOnlyOnOk) {
  Twb_CommandForm::RecordArtConfirmed(false);
  EXPECT_TRUE(SentHex().empty());
  Twb_CommandForm::RecordArtConfirmed(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 05"});
}

}  // namespace
