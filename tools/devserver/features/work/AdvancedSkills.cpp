// The advanced life skills at the local game server: the character enters with three
// advanced skills (mining and smelting of the sun series, fishing); each work step on
// a resource area (A0 04) is answered with its result (189/6), a gain every second
// step and a little experience each time; book practice (A0 06) is answered with the
// practice's result (189/19): an iron ingot and the skill one level up, to 70. A
// forged item picked from the restore list (A0 08) is restored: the result (189/10)
// gives back its recipe's materials, a piece each.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/work/Work.h"
#include "fixtures/RecipeFileWriter.h"

namespace {

struct TAdvancedSkill {
  uint8_t Series, Kind;
  uint16_t Level;
  uint32_t Exp;
};

// Mining (sun) at 20, fishing at 40, smelting (sun) at 65: the sun book of step 7
// (58682) trains 61..70.
constexpr TAdvancedSkill kEntrySkills[] = {{1, 6, 20, 400}, {0, 10, 40, 900}, {1, 7, 65, 3000}};
constexpr uint8_t kMining = 6, kFishingSkill = 10;
constexpr uint8_t kOreArea = 3, kFishArea = 2;
constexpr uint16_t kAreaOre = 20301, kAreaFish = 20101, kIngot = 20302;
constexpr uint8_t kTopOfBook = 70;

}  // namespace

void TDevWork::SendAdvancedSkills(const TScenarioAccount& a) {
  std::string slots;
  for (const TAdvancedSkill& s : kEntrySkills) slots += devbytes::Byte(s.Series) + devbytes::Byte(s.Kind) + WordToBytes(s.Level) + IntToBytes(s.Exp);
  // The strong-box account casts swords (sun, level 10): its own damaged sword is its
  // to repair with the tool.
  if (a.StrongBox) slots += devbytes::Byte(1) + devbytes::Byte(8) + WordToBytes(10) + IntToBytes(100);
  Send(189, devbytes::Byte(4) + slots);
  FAdvancedSteps = 0;
  FSmeltingLevel = kEntrySkills[2].Level;
  Log("   the advanced skills: mining and smelting (sun), fishing");
}

bool TDevWork::OnAdvancedSkillRequest(const std::string& m) {
  const auto sub = static_cast<uint8_t>(m.size() > 1 ? m[1] : 0);
  if (sub == 0x04 && m.size() >= 12) {
    // Serial, then step, area kind, area, tool.
    const auto step = static_cast<uint8_t>(m[6]);
    const auto area = static_cast<uint8_t>(m[7]);
    if (step == 3) {
      Log("   advanced work ended");
      return true;
    }
    if (area != kOreArea && area != kFishArea) return true;
    ++FAdvancedSteps;
    const bool ore = area == kOreArea;
    const uint8_t count = FAdvancedSteps % 2 == 0 ? 1 : 0;
    const TAdvancedSkill& s = kEntrySkills[ore ? 0 : 1];
    const uint16_t level = static_cast<uint16_t>(s.Level + FAdvancedSteps / 4);
    Send(189, devbytes::Byte(6) + WordToBytes(ore ? kAreaOre : kAreaFish) + devbytes::Byte(count) + devbytes::Byte(s.Series) + devbytes::Byte(ore ? kMining : kFishingSkill) +
                  devbytes::Byte(level) + IntToBytes(s.Exp + 25u * FAdvancedSteps));
    Log("   advanced work step " + std::to_string(step) + ": " + (count ? "a gain" : "nothing"));
    return true;
  }
  if (sub == 0x08 && m.size() >= 9) {
    // Item, value, tag, recipe number (its 1-based place in the demo's recipe file).
    const uint16_t item = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
    const uint16_t recipe = static_cast<uint16_t>(static_cast<uint8_t>(m[7]) | static_cast<uint8_t>(m[8]) << 8);
    const std::vector<fixtures::TRecipeSpec> recipes = fixtures::DemoRecipes();
    if (recipe == 0 || recipe > recipes.size() || recipes[recipe - 1u].Result != item) {
      Send(189, devbytes::Byte(10) + devbytes::Byte(0));
      Log("   a restore of " + std::to_string(item) + " with recipe " + std::to_string(recipe) + ": refused");
      return true;
    }
    std::string back;
    for (const auto& [material, count] : recipes[recipe - 1u].Materials)
      if (count > 0) back += WordToBytes(material) + WordToBytes(0) + devbytes::Byte(1);
    Send(189, devbytes::Byte(10) + devbytes::Byte(1) + back);
    Log("   a restore of " + std::to_string(item) + ": its materials back");
    return true;
  }
  if (sub == 0x06 && m.size() >= 4) {
    const auto series = static_cast<uint8_t>(m[2]);
    const auto kind = static_cast<uint8_t>(m[3]);
    if (FSmeltingLevel < kTopOfBook) ++FSmeltingLevel;
    Send(189, devbytes::Byte(19) + WordToBytes(kIngot) + WordToBytes(0) + devbytes::Byte(1) + devbytes::Byte(series) + devbytes::Byte(kind) + devbytes::Byte(FSmeltingLevel) +
                  IntToBytes(3000u + 100u * FSmeltingLevel));
    Log("   book practice of skill " + std::to_string(kind) + ", level " + std::to_string(FSmeltingLevel));
    return true;
  }
  return false;
}
