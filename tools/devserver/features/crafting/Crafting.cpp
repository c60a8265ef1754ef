// Crafting at the local game server: every craft of a recipe of the demo's recipe file
// succeeds. The materials leave the bag one message per material (11: item, value 0,
// the demo bag's tag 1, the count), the result enters it (36) and the server's
// numbered notice 87 says "合成成功". A headquarters craft (93 03) takes the
// organisation's resources, not the bag's, so only its result comes.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/Notices.h"
#include "devserver/features/crafting/Crafting.h"
#include "fixtures/RecipeFileWriter.h"

namespace {

// The demo's materials are bag pieces of tag 1; a crafted piece comes at full wear.
constexpr uint8_t kDevCraftMaterialTag = 1;
constexpr uint8_t kDevCraftResultWear = 100;
constexpr uint16_t kDevCraftDoneNotice = 87;
// The headquarters recipes name resources (money, stone, steel, wood, fire).
bool DevCraftResource(uint16_t item) {
  return item == 36001 || item == 44007 || item == 44014 || item == 44156 || item == 44157;
}

}  // namespace

void TDevCrafting::OnCraftRequest(const std::string& m) {
  // Code, recipe, serial, check byte, the chosen piece (item, value, byte).
  if (!InWorld()) return;
  if (m.size() != 13) {
    Log("   a craft request of " + std::to_string(m.size()) + " bytes, not 13: not answered");
    return;
  }
  const uint16_t piece = devbytes::Le16At(m, 8);
  if (piece != 0) Log("   the craft upgrades piece " + std::to_string(piece));
  GrantCraft(devbytes::Le16At(m, 1), true);
}

bool TDevCrafting::OnHeadquartersCraft(const std::string& m) {
  // 93 03, recipe, serial, check byte.
  if (!InWorld() || m.size() != 8 || static_cast<uint8_t>(m[1]) != 0x03) return false;
  GrantCraft(devbytes::Le16At(m, 2), false);
  return true;
}

void TDevCrafting::GrantCraft(uint16_t recipe, bool takeMaterials) {
  const std::vector<fixtures::TRecipeSpec> recipes = fixtures::DemoRecipes();
  if (recipe == 0 || recipe > recipes.size()) {
    Log("   craft of recipe " + std::to_string(recipe) + ": no such recipe, not answered");
    return;
  }
  const fixtures::TRecipeSpec& r = recipes[recipe - 1u];
  if (takeMaterials)
    for (const auto& [item, count] : r.Materials)
      if (count > 0 && !DevCraftResource(item))
        Send(11, devbytes::Le(item, 2) + devbytes::Le(0, 2) + devbytes::Byte(kDevCraftMaterialTag) +
                     devbytes::Byte(static_cast<uint8_t>(count)));
  Send(36, std::string(9, '\0') + devbytes::Le(r.Result, 2) + devbytes::Le(0, 2) + devbytes::Byte(kDevCraftResultWear));
  Send(kNoticeCode, devbytes::Byte(5) + devbytes::Le(kDevCraftDoneNotice, 2) + devbytes::Byte(0));
  Log("   recipe " + std::to_string(recipe) + " crafted: item " + std::to_string(r.Result));
}
