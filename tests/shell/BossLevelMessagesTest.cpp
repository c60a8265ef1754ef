// The contest message's boss levels (169/131): the level byte of bosses 60720..60723,
// on the game stage of the scenario's character.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/DZ_Fight.h"
#include "WorldStageFixture.h"

namespace {

struct BossLevels : WorldStage {
  static std::string Level(uint32_t Boss, uint8_t Value) {
    std::string m(1, static_cast<char>(131));
    for (int i = 0; i < 4; ++i) m.push_back(static_cast<char>((Boss >> (8 * i)) & 0xFF));
    m.push_back(static_cast<char>(Value));
    return m;
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    WorldStage::TearDown();
  }
};

TEST_F(BossLevels, EachBossKeepsItsByteAndOtherNumbersOrCutMessagesChangeNothing) {
  Handle(169, Level(60721, 3));  // no battle yet: nothing to keep it
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ_Fight = fight.get();
  Handle(169, Level(60721, 3));
  Handle(169, Level(60723, 4));
  Handle(169, Level(60724, 2));
  Handle(169, Level(60719, 2));
  Handle(169, Level(60720, 2).substr(0, 5));
  EXPECT_EQ(fight->FAuraLevels, (std::array<uint8_t, 4>{0, 3, 0, 4}));
}

}  // namespace
