// The war field HUD's squad operations and the hero table file: a squad selected and
// set only within its numbers, the weapon of the selected slot, and the hero rows read
// byte for byte, a short or missing file keeping the table.
#include <gtest/gtest.h>

#include <string>

#include "battle/Qor_Warkind_19_Form.h"
#include "support/TempFolder.h"

namespace {

// Hero h (0-based) has type h + 1 and choice values h * 0x100 + c + 1 + Salt.
std::string HeroFile(int Rows, int Salt = 0) {
  std::string out;
  for (int h = 0; h < Rows; ++h) {
    out += static_cast<char>(h + 1);
    for (int c = 0; c < 6; ++c) {
      const int v = h * 0x100 + c + 1 + Salt;
      out += static_cast<char>(v & 0xFF);
      out += static_cast<char>(v >> 8);
    }
  }
  return out;
}

TEST(WarFieldForm, SquadsAreSelectedAndSetOnlyWithinTheirNumbers) {
  Tqor_Warkind_19_Form hud;
  hud.FSquads[13].LeaderId = 77;
  hud.FSquads[13].Weapons[4] = {3, 4089, 6, 2};
  EXPECT_EQ(hud.SquadLedBy(77), 14);
  EXPECT_EQ(hud.SquadLedBy(0), 0) << "an empty squad has no leader";
  EXPECT_EQ(hud.SelectedSquad(), nullptr);
  hud.SetSquadSetting(1, 9);  // nothing selected: nothing set
  for (const auto& s : hud.FSquads) EXPECT_EQ(s.Settings[0], 0);
  for (int bad : {0, 15, -1}) {
    hud.SelectSquad(bad);
    EXPECT_EQ(hud.FSelectedSquad, 0) << bad;
  }
  hud.SelectSquad(14);
  ASSERT_EQ(hud.SelectedSquad(), &hud.FSquads[13]);
  hud.SetSquadSetting(4, 9);
  hud.SetSquadSetting(5, 8);
  hud.SetSquadSetting(0, 8);
  EXPECT_EQ(hud.FSquads[13].Settings, (std::array<uint8_t, 4>{0, 0, 0, 9}));
  EXPECT_EQ(hud.SelectedWeapon(), nullptr) << "no slot selected";
  hud.FSelectedSlot = 5;
  ASSERT_NE(hud.SelectedWeapon(), nullptr);
  EXPECT_EQ(hud.SelectedWeapon()->Art, 4089);
  hud.FSelectedSlot = 6;
  EXPECT_EQ(hud.SelectedSlot(), nullptr);
  EXPECT_EQ(hud.SelectedWeapon(), nullptr);
}

TEST(WarFieldForm, TheHeroFileIsReadRowByRowAndAShortOrMissingFileKeepsTheTable) {
  TTempFolder tmp;
  wb_WarFieldHeroes = {};
  tmp.Put("dat/War19Hero.dat", HeroFile(14));
  ASSERT_TRUE(LoadWarFieldHeroes(tmp.Client("dat\\War19Hero.dat")));
  EXPECT_EQ(WarFieldHero(1)->Type, 1);
  EXPECT_EQ(WarFieldHero(1)->Choices[0], 1);
  EXPECT_EQ(WarFieldHero(14)->Type, 14);
  EXPECT_EQ(WarFieldHero(14)->Choices[5], 0x0D06);
  EXPECT_EQ(WarFieldHero(0), nullptr);
  EXPECT_EQ(WarFieldHero(15), nullptr);

  const struct {
    const char* name;
    std::string bytes;
    bool present, loads;
  } rows[] = {
      {"a row short", HeroFile(13, 0x40), true, false},
      {"a byte short", HeroFile(14, 0x40).substr(0, 181), true, false},
      {"empty", "", true, false},
      {"missing", "", false, false},
      {"longer: the first fourteen rows", HeroFile(15, 0x40), true, true},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(ParseWarFieldHeroes(HeroFile(14), wb_WarFieldHeroes));
    TTempFolder folder;
    if (r.present) folder.Put("dat/War19Hero.dat", r.bytes);
    EXPECT_EQ(LoadWarFieldHeroes(folder.Client("dat\\War19Hero.dat")), r.loads) << r.name;
    EXPECT_EQ(WarFieldHero(2)->Choices[0], r.loads ? 0x141 : 0x101) << r.name;
  }
  wb_WarFieldHeroes = {};
}

}  // namespace
