// The rules of master teaching on plain values: the bounds of a teaching level (with
// and without a sect, the two arts held to 120, the rounding of 85 %), the corrections
// of a stored level, the default list, which arts an apprentice is offered, and the
// strength conditions of learning an art.
#include <gtest/gtest.h>

#include <string>

#include "features/martial/TeachRules.h"

namespace {

using namespace teach;

const std::string kAbove = "要传授的武功等级大于此武功的等级 请重新输入";
std::string Upper(int h) {
  return "设定此武功等级不能超过" + std::to_string(h) + "级  无门派只能要传授武功等级的80% 请重新输入";
}
std::string Lower(int d) {
  return "设定此武功等级至少要超过" + std::to_string(d) + "级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入";
}

TEST(TeachRules, TheLevelBoundsOfBasicAndLearnedArts) {
  struct {
    bool sect;
    uint32_t art;
    bool learned;
    int32_t L;
    int64_t N;
    std::string refusal;
  } const cases[] = {
      {true, 8001, false, 200, 140, ""},
      {true, 8001, false, 200, 141, "此基本武功传授不能超过140级"},
      {true, 8009, false, 200, 121, "此基本武功传授不能超过120级"},
      {true, 8010, false, 200, 121, "此基本武功传授不能超过120级"},
      {true, 8010, false, 200, 120, ""},
      {false, 8010, false, 200, 121, "此基本武功传授不能超过120级"},
      {true, 8001, false, 100, 101, kAbove},
      {true, 8001, false, 100, 49, Lower(50)},
      {false, 8001, false, 100, 85, ""},
      {false, 8001, false, 100, 86, Upper(85)},
      {false, 8001, false, 100, 49, Lower(50)},
      {false, 8001, false, 100, 50, ""},
      // Rows 13 and 14 carry their own ids and are basic arts all the same.
      {false, 8015, false, 100, 86, Upper(85)},
      {false, 8014, false, 100, 86, Upper(85)},
      // A learned art: with a sect up to the master's level, without one up to 85 %.
      {true, 1201, true, 90, 90, ""},
      {true, 1201, true, 90, 91, kAbove},
      {false, 1201, true, 90, 77, Upper(76)},
      {false, 12001, true, 90, 76, ""},
      // An art the master has not learned is not bounded by him.
      {false, 12001, false, 0, 500, ""},
      // A level travels in 16 bits: one above is refused, whatever the art.
      {false, 12001, false, 0, 65536, kAbove},
      {true, 1201, true, 70000, 65536, kAbove},
  };
  for (const auto& c : cases) {
    TLevelAsk a;
    a.Sect = c.sect, a.Art = c.art, a.Learned = c.learned, a.L = c.L, a.N = c.N;
    EXPECT_EQ(LevelRefusal(a), c.refusal) << c.art << " L " << c.L << " N " << c.N << " sect " << c.sect;
  }
}

TEST(TeachRules, EightyFivePercentRoundsHalvesToTheEvenNeighbour) {
  const struct {
    int32_t L, H;
  } cases[] = {{100, 85}, {50, 42}, {70, 60}, {10, 8}, {30, 26}, {1, 1}, {2, 2}, {0, 0}, {65535, 55705}};
  for (const auto& c : cases) EXPECT_EQ(UpperWithoutSect(c.L), c.H) << c.L;
}

TEST(TeachRules, AStoredLevelIsCorrectedToWhatTheMasterMayTeachNow) {
  struct {
    bool sect;
    uint32_t art;
    bool learned;
    int32_t L, T, corrected;
  } const cases[] = {
      {true, 8003, false, 80, 90, 80},    // above his level
      {true, 8003, false, 80, 30, 40},    // below half
      {true, 8003, false, 80, 60, 60},
      {false, 8003, false, 80, 70, 68},   // above 85 %
      {false, 8003, false, 80, 10, 40},
      {true, 1201, true, 50, 60, 50},
      {true, 1201, true, 50, 10, 10},     // no lower bound for a learned art
      {false, 12001, true, 50, 50, 42},
      {true, 1201, false, 0, 60, 60},     // not among his arts: left alone
  };
  for (const auto& c : cases)
    EXPECT_EQ(CorrectedLevel(c.sect, c.art, c.learned, c.L, c.T), c.corrected) << c.art << " T " << c.T;
}

TEST(TeachRules, TheDefaultListTakesTheBasicArtsAboveLevelTwoAtHalf) {
  std::array<uint16_t, 15> levels{};
  levels[1] = 2;
  levels[4] = 3;
  levels[13] = 101;
  const auto list = DefaultList(levels);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], std::make_pair(4, 1));
  EXPECT_EQ(list[1], std::make_pair(13, 50));
  EXPECT_EQ(kBasicArts[13].Id, 8015);
  EXPECT_EQ(BasicRowOfArt(8014), 14);
}

TEST(TeachRules, AnArtIsOfferedByItsStrengthAndTheApprenticesExperience) {
  const struct {
    double S;
    uint32_t E;
    bool offered;
  } cases[] = {
      {33, 8'000'001, true}, {33, 8'000'000, false}, {33, 5'000'000, false}, {31, 8'000'001, true},
      {28, 4'000'001, true}, {28, 4'000'000, false}, {25, 2'000'001, true}, {25, 2'000'000, false},
      {21, 2'000'001, true}, {21, 2'000'000, false}, {20, 0, true},         {-1, 0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(OfferedAtStrength(c.S, c.E), c.offered) << c.S << " " << c.E;
}

TEST(TeachRules, TheLearnableListKeepsBasicArtsAlwaysAndStopsAtThirtyOne) {
  std::array<uint16_t, 15> basic{};
  basic[2] = 17;
  std::vector<TMasterEntry> master = {{1201, "长拳"}, {8003, "基本剑法"}, {8001, "基本刀法"},
                                      {1301, "重剑"},  {1401, "新招"},     {0, "不算"},
                                      {1501, "后面"}};
  const auto learned = [](uint16_t art) -> std::optional<uint16_t> {
    if (art == 1201) return 44;
    return std::nullopt;
  };
  const auto strength = [](uint16_t art) -> double { return art == 1301 ? 33 : art == 8001 ? 40 : 10; };
  const auto list = LearnableList(master, learned, basic, strength, 3'000'000);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].Name, "长拳");
  EXPECT_EQ(list[0].Level, 44);
  EXPECT_EQ(list[1].Name, "基本剑法");
  EXPECT_EQ(list[1].Level, 17);
  // A basic art is listed whatever its strength, at the viewer's level even at 0.
  EXPECT_EQ(list[2].Name, "基本刀法");
  EXPECT_EQ(list[2].Level, 0);
  // 重剑 needs more experience; the unknown art comes at level 0; the list ends at art 0.
  EXPECT_EQ(list[3].Name, "新招");
  EXPECT_EQ(list[3].Level, 0);

  std::vector<TMasterEntry> many(40, TMasterEntry{1401, "新招"});
  EXPECT_EQ(LearnableList(many, learned, basic, strength, 0).size(), 31u);
}

TEST(TeachRules, TheStrengthConditionsAndTheirNotices) {
  const std::string strong = "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级";
  const struct {
    double S;
    bool special;
    int64_t E, B;
    std::string refusal;
  } cases[] = {
      {31, false, 8'000'000, 80, ""},
      {31, false, 7'999'999, 80, strong},
      {31, false, 8'000'000, 79, strong},
      {28, false, 3'999'999, 0, "依据此武功的强度系数 实战经验条件设定需大于4000000"},
      {28, false, 4'000'000, 0, ""},
      {21, false, 1'999'999, 0, "依据此武功的强度系数 实战经验条件设定需大于2000000"},
      {25, false, 2'000'000, 0, ""},
      {20, false, 0, 0, ""},
      {10, true, 8'000'000, 79, "必杀技 相对应基本武功条件设定需大于80级"},
      {10, true, 5'000'000, 80, "必杀技 实战经验条件设定需大于8000000"},
      {10, true, 8'000'000, 80, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StrengthRefusal(c.S, c.special, c.E, c.B), c.refusal) << c.S << " " << c.E;
  EXPECT_EQ(PresetExperience(31), 8'000'000u);
  EXPECT_EQ(PresetExperience(26), 4'000'000u);
  EXPECT_EQ(PresetExperience(21), 2'000'000u);
  EXPECT_EQ(PresetExperience(20.9), 0u);
  EXPECT_TRUE(IsSpecialMove(3898));
  EXPECT_FALSE(IsSpecialMove(3899));
}

TEST(TeachRules, AConditionIsANonNegativeDecimalNumberOrNothing) {
  EXPECT_EQ(ConditionValue("80"), 80);
  EXPECT_EQ(ConditionValue("0"), 0);
  EXPECT_EQ(ConditionValue("2147483647"), 2147483647);
  for (const char* bad : {"", "-1", "8a", " 8", "2147483648", "+5"}) EXPECT_EQ(ConditionValue(bad), std::nullopt) << bad;
}

TEST(TeachRules, TheRequestBodies) {
  EXPECT_EQ(TeachLevelsBody({{8015, 40}, {12001, 0x1234}}), std::string("\x4F\x1F\x28\x00\xE1\x2E\x34\x12", 8));
  EXPECT_EQ(LearnConditionsBody(1301, {{16, 30}, {25, 8'000'000}}),
            std::string("\x15\x05\x00\x00\x10\x1E\x00\x00\x00\x19\x00\x12\x7A\x00", 14));
  EXPECT_EQ(ApprenticeAnswerBody(20001, 2), std::string("\x21\x4E\x00\x00\x02", 5));
}

}  // namespace
