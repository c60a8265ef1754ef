#include "features/crafting/CraftChecks.h"

#include <algorithm>
#include <limits>

#include "features/crafting/CraftingState.h"
#include "features/crafting/RecipeListBuilder.h"
#include "items/ItemUseChecks.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace crafting {
namespace {

constexpr const char* kCraftMerchant = "商人,不能使用此指令";
constexpr const char* kCraftTooMany = "「超过数量上限」";
constexpr const char* kCraftPracticeDone = "技能等级已是最高级，无需再练习";
constexpr const char* kCraftBeastLevel = "蛟龙圣兽等级不足";
constexpr const char* kCraftNoSpirit = "(神不足)脑中一片混乱...";
constexpr const char* kCraftOrgRank = "组织位阶不够";
constexpr const char* kCraftNoMaterials = "原料不够";
constexpr const char* kCraftNoSkill = "技能不足";
constexpr const char* kCraftOverload = "负重超载,无法合成";
constexpr const char* kCraftNoAuto = "此装备无法自动合成";

bool CraftIn(int32_t V, int32_t Lo, int32_t Hi) { return V >= Lo && V <= Hi; }

// ---- What the checks read of the game ----

Twb_Role* CraftRole() { return GameContext().Role(); }

// The own figure's number (merchant figures may not craft).
int32_t CraftFigure() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetFigure() : 0;
}
// The extra-attribute records in use among the first 20.
int32_t CraftAttributeItems() {
  const auto& records = AttrWeaponTables().Weapons;
  return static_cast<int32_t>(std::count_if(records.begin(), records.begin() + 20, [](const TAttrWeaponRecord& r) { return r.Item != 0; }));
}
// The organisation's dragon holy beast: slot 1..24 (0 empty) and its level.
uint16_t CraftDragonSlot(int32_t Slot) {
  const TCraftingState* s = CraftingState();
  return s && CraftIn(Slot, 1, 24) ? s->FDragonSlots[static_cast<size_t>(Slot - 1)] : 0;
}
int32_t CraftDragonLevel() {
  const TCraftingState* s = CraftingState();
  return s ? s->FDragonLevel : 0;
}
int32_t CraftSpirit() { return CraftRole() ? CraftRole()->FSpirit : 0; }
// The own position in the organisation, -1 outside one.
int32_t CraftOrgPosition() { return SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() : -1; }
// At least Count pieces carried, worn ones too.
bool CraftCarries(uint16_t Item, int32_t Count) { return CraftRole() && CraftRole()->CheckItemCount(Item, 0, Count); }
// The item's count in the material store, -1 absent.
int32_t CraftStoreCount(uint16_t Item) { return CraftRole() ? CraftRole()->GetChestItemCount(Item) : -1; }

// The equipment series whose numbered upgrades the player picks a piece for.
bool CraftUpgradeSeries(uint16_t Result) {
  const int32_t s = Result / 1000;
  return s == 11 || s == 12 || s == 13 || s == 14 || s == 15 || s == 18;
}
int32_t CraftSeriesOffset(uint16_t Result) { return Result % 1000; }

// The fixed upgrades: the piece one below the result, from the second bag section.
bool CraftFixedUpgrade(uint16_t Result) {
  static constexpr int32_t kFirst[] = {20533, 20632, 20732, 22532, 22632, 22732, 25532, 25632,
                                       25732, 26532, 26632, 26732, 27532, 27633, 27733};
  return std::any_of(std::begin(kFirst), std::end(kFirst), [Result](int32_t f) { return CraftIn(Result, f, f + 3); });
}

bool CraftSeriesUpgrade(uint16_t Result) {
  return CraftUpgradeSeries(Result) && CraftIn(CraftSeriesOffset(Result), 201, 500);
}

bool CraftMerchantFigure(int32_t Figure) { return CraftIn(Figure, 11, 18) || CraftIn(Figure, 138, 145); }

// The materials of a record in order, up to the first count of 0 (a count below 0
// ends them as well: it names nothing to count).
template <typename Fn>
bool CraftEachMaterial(const CraftRecipe& R, Fn&& Fn_) {
  for (const TCraftMaterial& m : R.Materials) {
    if (m.Count <= 0) break;
    if (!Fn_(m)) return false;
  }
  return true;
}

// Recipes whose materials the material box lets the store supply.
bool CraftBoxRecipe(uint16_t RecipeNo) { return CraftIn(RecipeNo, 1064, 1179) || CraftIn(RecipeNo, 1185, 1195); }

bool CraftStoreCovers(const TCraftOrder& O) {
  if (!O.HoldsMaterialBox || !CraftBoxRecipe(O.RecipeNo)) return false;
  return CraftEachMaterial(O.Recipe, [](const TCraftMaterial& m) { return CraftStoreCount(m.Item) >= m.Count; });
}

// A single craft: a material with no whole portion among the bag's entries (unless
// worn pieces count), or too few pieces carried, makes the materials short; the
// material box may still cover all of them from the store.
bool CraftMaterialsShort(const TCraftOrder& O) {
  const bool allCarried = CraftEachMaterial(O.Recipe, [&](const TCraftMaterial& m) {
    if (O.OpeningCode != kWornMaterialsCode && OwnBagCount(m.Item) / m.Count == 0) return false;
    return CraftCarries(m.Item, m.Count);
  });
  return !allCarried && !CraftStoreCovers(O);
}

// Skill requirements the client can weigh: martial arts (codes 1..9,999) and the basic
// life skills (190,000..190,109, attribute 190 + 2k). Other codes are the server's to
// judge; the list builder has already tested the advanced ones.
TCraftRefusal CraftSkillRefusal(const CraftRecipe& R, bool ArtStopsAuto, bool LifeStopsAuto) {
  const Twb_Role* role = CraftRole();
  for (const TCraftSkill& s : R.Skills) {
    if (s.Level == 0) break;
    if (CraftIn(s.Code, 1, 9'999)) {
      if (!role || !role->CompareSkillLevel(static_cast<uint16_t>(s.Code), 0, s.Level)) return {kCraftNoSkill, ArtStopsAuto};
    } else if (CraftIn(s.Code, 190'000, 190'109)) {
      const auto code = static_cast<uint16_t>((s.Code / 10 - 19'000) * 2 + 190);
      if (!role || !role->CompareAttribute(code, 0, s.Level)) return {kCraftNoSkill, LifeStopsAuto};
    }
  }
  return {};
}

bool CraftOrgRankRefused(const CraftRecipe& R) {
  if (R.OrgRank == 0) return false;
  const int32_t p = CraftOrgPosition();
  return p == -1 ? R.OrgRank < 5 : p > R.OrgRank;
}

bool CraftOverloaded(uint16_t Result) {
  const Twb_Role* role = CraftRole();
  return IsLoadCheckedRecipe(Result) && (role ? role->GetLoad() : 0) >= (role ? role->GetMaxLoad() : 0);
}

bool CraftPracticeDone(uint16_t Result) {
  uint8_t grade = 0, skill = 0;
  return PracticeBookOf(Result, grade, skill) && CraftRole() && CraftRole()->GetPracticeSetting(grade, skill) >= 100;
}

}  // namespace

bool IsLoadCheckedRecipe(uint16_t Result) { return CraftIn(Result, 49501, 49530); }
bool IsFirstPracticeResult(uint16_t Result) { return CraftIn(Result, 61262, 61531); }
bool IsPracticeResult(uint16_t Result) { return IsFirstPracticeResult(Result) || CraftIn(Result, 61544, 61723); }
bool IsHeadquartersResult(uint16_t Result) { return CraftIn(Result, 49000, 49499); }
bool IsGradedRecipe(const CraftRecipe& R) { return CraftIn(R.Skills[0].Code, 210'000, 240'000); }

bool IsAdvancedUpgrade(uint16_t Result) {
  const int32_t o = CraftSeriesOffset(Result);
  return CraftUpgradeSeries(Result) && (CraftIn(o, 551, 600) || CraftIn(o, 651, 700) || CraftIn(o, 751, 800));
}

bool IsNotAutoCraftable(uint16_t Result) {
  return CraftSeriesUpgrade(Result) || IsAdvancedUpgrade(Result) || CraftFixedUpgrade(Result);
}

std::optional<TUpgradeSource> UpgradeSource(uint16_t Result) {
  if (CraftFixedUpgrade(Result)) return TUpgradeSource{2, static_cast<uint16_t>(Result - 1)};
  if (!CraftSeriesUpgrade(Result)) return std::nullopt;
  const int32_t o = CraftSeriesOffset(Result);
  const bool first = CraftIn(o, 201, 210) || CraftIn(o, 301, 310) || CraftIn(o, 401, 410);
  return TUpgradeSource{1, static_cast<uint16_t>(first ? Result + 320 : Result - 10)};
}

std::optional<TUpgradeSource> AdvancedUpgradeSource(uint16_t Result) {
  if (!IsAdvancedUpgrade(Result)) return std::nullopt;
  const int32_t o = CraftSeriesOffset(Result);
  const bool first = CraftIn(o, 551, 560) || CraftIn(o, 651, 660) || CraftIn(o, 751, 760);
  return TUpgradeSource{1, static_cast<uint16_t>(first ? Result - 260 : Result - 10)};
}

bool CheckCraftSpirit() {
  Twb_Role* role = CraftRole();
  const int32_t t = role ? (role->FInsight + role->FFortune) / 8 : 0;
  if (CraftSpirit() < 100 - t && role) role->AutoUseSpiritItems();
  return CraftSpirit() >= 30 - t;
}

TCraftRefusal CheckSingleCraft(const TCraftOrder& O) {
  const uint16_t r = O.Result;
  if (CraftMerchantFigure(CraftFigure())) return {kCraftMerchant};
  if (CraftAttributeItems() >= 20) return {kCraftTooMany};
  if (IsFirstPracticeResult(r) && CraftPracticeDone(r)) return {kCraftPracticeDone};
  if (CraftIn(r, 49058, 49063)) {
    const int32_t k = r - 49057;
    int32_t filled = 0;
    for (int32_t slot = 4 * k - 3; slot <= 4 * k; ++slot)
      if (CraftDragonSlot(slot) != 0) ++filled;
    if (filled >= 4) return {kCraftTooMany};
    if (CraftDragonLevel() < r - 49058) return {kCraftBeastLevel};
  }
  if (!CheckCraftSpirit()) return {kCraftNoSpirit};
  if (CraftOrgRankRefused(O.Recipe)) return {kCraftOrgRank};
  if (!O.MaterialsWaived && CraftMaterialsShort(O)) return {kCraftNoMaterials, true};
  if (const TCraftRefusal s = CraftSkillRefusal(O.Recipe, true, false)) return s;
  if (CraftOverloaded(r)) return {kCraftOverload};
  return {};
}

TCraftRefusal CheckAutoCraft(const TCraftOrder& O, int32_t& Times) {
  Times = 0;
  if (IsNotAutoCraftable(O.Result)) return {kCraftNoAuto};
  if (!CheckCraftSpirit()) return {kCraftNoSpirit};
  if (CraftMerchantFigure(CraftFigure())) return {kCraftMerchant};
  int32_t fewest = std::numeric_limits<int32_t>::max();
  if (!O.MaterialsWaived) {
    const bool store = O.HoldsMaterialBox && CraftBoxRecipe(O.RecipeNo);
    const bool enough = CraftEachMaterial(O.Recipe, [&](const TCraftMaterial& m) {
      int64_t n = OwnBagCount(m.Item);
      if (store) n += std::max(CraftStoreCount(m.Item), 0);
      fewest = static_cast<int32_t>(std::min<int64_t>(fewest, n / m.Count));
      return n / m.Count != 0;
    });
    if (!enough) return {kCraftNoMaterials};
  }
  if (const TCraftRefusal s = CraftSkillRefusal(O.Recipe, true, false)) return s;
  if (CraftOverloaded(O.Result)) return {kCraftOverload};
  Times = O.MaterialsWaived || fewest == std::numeric_limits<int32_t>::max() ? 0 : fewest;
  return {};
}

TCraftRefusal CheckAutoStep(const TCraftOrder& O) {
  const uint16_t r = O.Result;
  if (CraftAttributeItems() >= 20) return {kCraftTooMany, true};
  if (IsPracticeResult(r) && CraftPracticeDone(r)) return {kCraftPracticeDone, true};
  if (!CheckCraftSpirit()) return {kCraftNoSpirit, true};
  if (CraftOverloaded(r)) return {kCraftOverload, true};
  if (CraftOrgRankRefused(O.Recipe)) return {kCraftOrgRank, true};
  if (!O.MaterialsWaived) {
    const bool carried = CraftEachMaterial(O.Recipe, [](const TCraftMaterial& m) { return CraftCarries(m.Item, m.Count); });
    if (!carried && !CraftStoreCovers(O)) return {kCraftNoMaterials, true};
  }
  if (const TCraftRefusal s = CraftSkillRefusal(O.Recipe, true, true)) return s;
  return {};
}

}  // namespace crafting
