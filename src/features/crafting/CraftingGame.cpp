/*
 * Answers the craft checks' questions about the game through the ICraftGame interface, reading the
 * own figure, the role, the organisation and crafting's state at each call. Nothing is cached, so
 * an answer reflects the state of that moment. Where the object asked is missing, the answer is a
 * neutral one: 0, false, or -1 for the organisation position and the store count. CraftChecksGame
 * hands out the one shared instance.
 */
#include "features/crafting/CraftingGame.h"

#include "engine/tables/ItemTable.h"
#include "features/crafting/CraftingState.h"
#include "items/ItemMapHelpers.h"
#include "items/ItemUseChecks.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"

namespace {

class TCraftChecksGame final : public ICraftGame {
 public:
  int32_t Figure() const override {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    return own ? own->GetFigure() : 0;
  }
  int32_t AttributeItems() const override {
    const auto& records = AttrWeaponTables().Weapons;
    int32_t used = 0;
    // Only the first 20 records count, so the result runs from 0 to 20 and Weapons must hold at
    // least that many.
    for (size_t i = 0; i < 20; ++i)
      if (records[i].Item != 0) ++used;
    return used;
  }
  uint16_t PracticeSetting(uint8_t Grade, uint8_t Skill) const override {
    return GameContext().Role() ? GameContext().Role()->GetPracticeSetting(Grade, Skill) : 0;
  }
  // Slots count from 1: slot 24 reads index 23, while 0 or 25 gives 0, the same as an empty slot.
  uint16_t DragonSlot(int32_t Slot) const override {
    const TCraftingState* s = CraftingState();
    return s && Slot >= 1 && Slot <= 24 ? s->FDragonSlots[static_cast<size_t>(Slot - 1)] : 0;
  }
  int32_t DragonLevel() const override {
    const TCraftingState* s = CraftingState();
    return s ? s->FDragonLevel : 0;
  }
  int32_t Spirit() const override { return GameContext().Role() ? GameContext().Role()->FSpirit : 0; }
  int32_t Insight() const override { return GameContext().Role() ? GameContext().Role()->FInsight : 0; }
  int32_t Fortune() const override { return GameContext().Role() ? GameContext().Role()->FFortune : 0; }
  // The one call here that acts on the game instead of reading it, so Spirit() has to be asked
  // again afterwards.
  void RestoreSpirit() override {
    if (GameContext().Role()) GameContext().Role()->AutoUseSpiritItems();
  }
  int32_t OrgPosition() const override { return wb_OrgManager ? wb_OrgManager->GetOwnPosition() : -1; }
  int32_t BagCount(uint16_t Item) const override { return GameContext().Role() ? GameContext().Role()->CountBagItem(Item) : 0; }
  bool Carries(uint16_t Item, int32_t Count) const override {
    return GameContext().Role() && GameContext().Role()->CheckItemCount(Item, 0, Count);
  }
  // Without a role this is -1, not 0, so a caller adding it to a bag count must first raise it to
  // 0.
  int32_t StoreCount(uint16_t Item) const override { return GameContext().Role() ? GameContext().Role()->GetChestItemCount(Item) : -1; }
  bool ArtAtLeast(uint16_t Art, uint16_t Level) const override {
    return GameContext().Role() && GameContext().Role()->CompareSkillLevel(Art, 0, Level);
  }
  bool AttributeAtLeast(uint16_t Code, uint16_t Level) const override {
    return GameContext().Role() && GameContext().Role()->CompareAttribute(Code, 0, Level);
  }
  int32_t Load() const override { return GameContext().Role() ? GameContext().Role()->GetLoad() : 0; }
  uint16_t MaxLoad() const override { return GameContext().Role() ? GameContext().Role()->GetMaxLoad() : 0; }
};

}  // namespace

ICraftGame& CraftChecksGame() {
  static TCraftChecksGame game;
  return game;
}
