#include "features/crafting/CraftingGame.h"

#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "items/ItemMapHelpers.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

class TCraftingGame final : public IRecipeListGame {
 public:
  bool HasSkillLevel(uint8_t Kind, uint8_t Skill, uint16_t Level) const override {
    return Twix_HighLevelSkill::HasSkillLevel(Kind, Skill, Level);
  }
  uint32_t Tool() const override { return wb_Role1 ? wb_Role1->FWorkTool : 0; }
  uint16_t PracticeSetting(uint8_t Grade, uint8_t Skill) const override {
    return wb_Role1 ? wb_Role1->GetPracticeSetting(Grade, Skill) : 0;
  }
  uint8_t PanelMode() const override {
    NotBuilt("hud", "the control panel's crafting mode for the crafting masters' sets");
    return 0;
  }
  uint16_t MapNo() const override { return CurrentMapNo(); }
  std::pair<uint8_t, uint8_t> HqFacility(int) const override {
    NotBuilt("shell", "the stage's headquarters facility table");
    return {0, 0};
  }
  std::string ItemName(uint16_t Item) const override { return KnownItemName(Item); }
  uint8_t ItemType(uint16_t Item) const override { return GetItemRecord(Item).Kind; }
  bool MarkedResult(uint16_t Item) const override {
    const ItemRecord& r = GetItemRecord(Item);
    return r.UseEffectKind == 2 && r.UseEffectId == 1;
  }
  bool Undroppable(uint16_t Item) const override { return IsUndroppableItem(Item); }
};

}  // namespace

const IRecipeListGame& CraftingGame() {
  static const TCraftingGame game;
  return game;
}
