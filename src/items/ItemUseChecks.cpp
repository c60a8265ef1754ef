/*
 * Decides whether an item may be used at this moment, from its table record, the own role and the
 * current battle. The checks read the shared globals wb_Role1 and wb_FightState afresh on every
 * call, and nearly all of them test for null first, since either may be absent. Answers are mostly
 * a bool, with the reason shown as a notice along the way; the ammunition, point-transfer and
 * manual checks hand the refusal text back to the caller instead. Not every check is a pure
 * question: CanUseType30Item also records the start of some effects, so it belongs at the moment
 * of use and not in a display path.
 */
#include "items/ItemUseChecks.h"
#include "items/ItemFamilyKit.h"
#include "items/Ozm_Form.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

#include "world/FightState.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/ItemForm.h"
#include "world/CommandState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "scene/SceneLinks.h"
#include "world/WorldState.h"
#include "world/session/GameEvents.h"

namespace {

// Yields 0 when the own figure is absent; the map lists compared below hold no 0, so that case
// matches none of them.
uint16_t OwnMapNo() {
  const Twb_Man* own = OwnMan();
  return own ? own->GetMapNo() : 0;
}

// The martial-art rule: an art the role has learned below the required level refuses;
// an art not learned passes. The inner art 3607 may be stood in for by 3616.
bool MeetsArtRule(const Twb_Role& role, const ItemRecord& r) {
  uint16_t art = r.NeedSkill;
  uint16_t level = r.NeedSkillLevel;
  if (art == 3607 && !role.CheckSkillLevel(3607, 60, 2) && role.CheckSkillLevel(3616, 60, 2)) {
    art = 3616;
    level = 60;
  }
  if (art == 0) return true;
  // The count is capped at the array size so that a larger FArtCount cannot lead the loop past the
  // end of FArts.
  const int32_t count = std::min<int32_t>(role.FArtCount, Twb_Role::kArtCount);
  for (int32_t i = 0; i < count; ++i) {
    const TRoleArtRecord& a = role.FArts[static_cast<size_t>(i)];
    if (a.ArtNo == art && a.Level < level) return false;
  }
  return true;
}

// The requirement code: 170 and 172 name two attributes; otherwise the last digit is
// the kind (1 level, 2 experience) and the two before it the basic skill.
bool MeetsRequirementCode(const Twb_Role& role, const ItemRecord& r) {
  const uint32_t code = r.NeedAttribute;
  const int64_t need = r.NeedAmount;
  if (code == 0) return true;
  // A negative code is broken data: nothing may be used under it.
  if (code > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
  // These two must be taken before the digit split. By its last digit 170 would be kind 0 and pass
  // unchecked, while 172 would be read as kind 2 of skill 17 and be refused.
  if (code == 170 || code == 172) return role.CompareAttribute(static_cast<uint16_t>(code), 0, need);
  const uint32_t kind = code % 10;
  if (kind != 1 && kind != 2) return true;
  // Code 31 gives kind 1 and skill 3, so the level of basic skill 3 is compared; code 142 gives
  // kind 2 and skill 14, so its experience is compared.
  const uint32_t skill = (code / 10) % 100;
  // Only fifteen basic skills exist; a record naming another one is refused.
  if (skill >= role.FBasicSkills.size()) return false;
  const TRoleBasicSkill& s = role.FBasicSkills[skill];
  return kind == 1 ? s.Level >= need : s.Exp >= need;
}

// Returns false so that a check can show its reason and refuse in a single return statement.
bool RefuseWith(const char* Text) {
  AddNotice(Text, 0);
  return false;
}

// The two item packs: refused above the combat-experience cap (and below the floor
// of the second), else when the contents do not fit the load or the 300 places.
bool CanOpenPack(const Twb_Role& role, uint64_t Floor, std::span<const std::pair<uint16_t, int32_t>> Contents) {
  const uint64_t exp = role.GetCombatExperience();
  // The cap itself still passes: exactly 20,000,000 opens the pack, one more refuses. The floor is
  // inclusive in the same way.
  if (exp > 20'000'000) return RefuseWith("已超过使用之实战上限");
  if (exp < Floor) return RefuseWith("未达使用之实战上限");
  const TPackSums sums = SumPackContents(Contents);
  // The load is added in 64 bits so that a heavy pack cannot overflow the sum and appear to fit.
  // Reaching the maximum load or 300 places exactly is allowed.
  if (int64_t{role.GetMaxLoad()} >= int64_t{role.GetLoad()} + sums.Weight &&
      role.CountHeldItems(true) + sums.Pieces <= 300)
    return true;
  return RefuseWith("空间或负重不足");
}

// The sect-less figure items: a sect refuses, and so does the other sex.
bool SectlessOfSex(const Twb_Role& role, uint8_t Sex) {
  if (role.GetSectId() != 0 || role.FSex != Sex) return RefuseWith("使用条件不符");
  return true;
}

// Indexed by the effect group that CanUseType30Item derives from the item number; the order must
// match FEffectCounters.
constexpr std::array<int32_t, 7> kEffectCounterLimits = {800, 800, 650, 650, 450, 500, 250};

// The headquarters-war maps and the column beyond which their safe zone starts.
struct TSafeZone {
  uint16_t Map;
  uint8_t Above;
};
constexpr std::array<TSafeZone, 8> kSafeZones = {{
    {9606, 148}, {9607, 152}, {9608, 150}, {9609, 151}, {9610, 146}, {9611, 146}, {9612, 150}, {9613, 151},
}};

constexpr std::array<uint16_t, 13> kUniformItems = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                                    22094, 23051, 24044, 25083, 26097, 27174};

}  // namespace

// The single shared instance, created on the first call. It is returned by mutable reference, so
// whatever fills the tables and the checks that read them work on the same records.
TAttrWeaponTables& AttrWeaponTables() {
  static TAttrWeaponTables tables;
  return tables;
}

namespace {
// The weapon worn in the right hand (slot 6), or nullptr.
const TRoleEquipSlot* WornWeapon() {
  // Equipment slots are counted from 1, the array from 0, so slot 6 is index 5.
  if (!wb_Role1 || wb_Role1->FEquip[5].Item == 0) return nullptr;
  return &wb_Role1->FEquip[5];
}
}  // namespace

bool WeaponInFirstTable(int Records) {
  const TRoleEquipSlot* w = WornWeapon();
  const auto& t = AttrWeaponTables().Weapons;
  // Records is clamped to the table size, so a count of 0 or less searches nothing and answers
  // false, and one above 40 searches the whole table.
  const auto end = t.begin() + std::clamp(Records, 0, static_cast<int>(t.size()));
  return w && std::any_of(t.begin(), end, [w](const TAttrWeaponRecord& r) { return r.Item == w->Item && r.Value == w->Value; });
}

bool WeaponInSecondTable(int Records) {
  const TRoleEquipSlot* w = WornWeapon();
  const auto& t = AttrWeaponTables().Values;
  const auto end = t.begin() + std::clamp(Records, 0, static_cast<int>(t.size()));
  return w && std::find(t.begin(), end, w->Value) != end;
}

// With no role the answer is false, which means not locked; a caller cannot take it as proof that
// a role is present.
bool PrivilegeItemLocked(uint16_t Item) {
  const Twb_Role* r = wb_Role1;
  if (!r) return false;
  return (Item >= 31701 && Item <= 31705 && r->FThirdRebirth == 0) || (Item >= 31706 && Item <= 31708 && r->FMeridiansOpen == 0);
}

bool CanUseItem(uint16_t Item) {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  const ItemRecord& r = GetItemRecord(Item);
  // Satiety may reach 100 but not pass it: food worth 30 is accepted at satiety 70 and refused at
  // 71. This rule stands first, so its notice appears even when a later rule would refuse
  // silently.
  if (r.Effects[0].Code == 40 && r.Effects[1].Code == 52 &&
      int64_t{r.Effects[1].Value} + role.FSatiety > 100)
    return RefuseWith("饱食度太高，无法食用");
  if (!MeetsArtRule(role, r)) return false;
  if (!MeetsRequirementCode(role, r)) return false;
  if (r.NeedSex != 0 && r.NeedSex != role.FSex) return false;
  return true;
}

// Sums in 64 bits and clamps at the end, so the -1 entry for the pack itself can offset the other
// entries before a negative total becomes 0.
TPackSums SumPackContents(std::span<const std::pair<uint16_t, int32_t>> Contents) {
  int64_t weight = 0, pieces = 0;
  for (const auto& [item, count] : Contents) {
    weight += int64_t{GetItemRecord(item).Weight} * count;
    pieces += count;
  }
  return {static_cast<int32_t>(std::max<int64_t>(weight, 0)), static_cast<int32_t>(std::max<int64_t>(pieces, 0))};
}

// True lets the use go ahead. For the hammers and the boost scrolls a true answer has already
// changed the role or skill record, so asking a second time gives a refusal. A few items return
// false although they did their work, because an event or a dialog takes over.
bool CanUseType30Item(uint16_t Item, uint16_t Value, int32_t Tag) {
  if (!wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  // Inclusive number ranges that pass with no further condition; they are tested before the
  // switch, so a case added below for one of these numbers would never be reached.
  if (itemkit::In(Item, {{28314, 28314}, {28317, 28317}, {28319, 28321}, {33558, 33607}, {37206, 37209},
                      {37216, 37216}, {37218, 37224}, {37227, 37253}, {37258, 37267}, {37278, 37278},
                      {37282, 37282}, {37285, 37286}, {37288, 37288}, {37290, 37292}, {37294, 37295},
                      {37420, 37420}, {37762, 37762}, {40937, 40941}, {40953, 40953}, {40975, 40978},
                      {48011, 48011}, {58133, 58135}, {58213, 58213}, {58424, 58424}, {58496, 58501},
                      {58504, 58506}, {58583, 58584}, {58996, 58997}, {63560, 63560}}))
    return true;
  if (Item >= 48044 && Item <= 48103) {
    if (scene_links::OnlineUnits() < 480'000) return false;
    // Five consecutive numbers share one counter: 48060 gives 16 / 5 = 3, whose limit is 650.
    // Numbers from 48079 up give 7 or more and are refused, which also keeps the index inside the
    // limits array.
    const int k = (Item - 48044) / 5;
    if (k > 6) return false;
    if (role.FEffectCounters[static_cast<size_t>(k)] < kEffectCounterLimits[static_cast<size_t>(k)]) return true;
    return RefuseWith("该效果已达上限");
  }
  switch (Item) {
    case 28315: {
      // The contents come to 10 + 3 + 5 + 1 - 1 = 18 pieces, so the pack opens with at most 282
      // places taken.
      static constexpr std::pair<uint16_t, int32_t> kPack[] = {{58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}};
      return CanOpenPack(role, 0, kPack);
    }
    case 28316: {
      // Here the sum is 10 + 3 + 2 + 1 - 1 = 15 pieces, which leaves room for at most 285 held,
      // and experience below 5,000,000 refuses as well.
      static constexpr std::pair<uint16_t, int32_t> kPack[] = {{58182, 10}, {40270, 3}, {63555, 2}, {28199, 1}, {28316, -1}};
      return CanOpenPack(role, 5'000'000, kPack);
    }
    case 37217: case 37296: case 37301: case 37302:
      // One free place is enough: 299 held items pass, 300 refuse.
      if (role.GetMaxLoad() >= role.GetLoad() && role.CountHeldItems(true) < 300) return true;
      return RefuseWith("空间或负重不足");
    case 37299: case 37306: {
      // Taken by reference because a passing check sets the mark at once, and that mark is what
      // refuses the next hammer of the same kind.
      uint8_t& mark = role.FHammerMarks[Item == 37299 ? 0 : 1];
      if (mark != 0) return RefuseWith(Item == 37299 ? "天命锤效果仍在" : "黄金锤效果仍在");
      mark = 1;
      return true;
    }
    case 37307:
      if (wb_FightState) return RefuseWith("战斗中不能使用此物品");
      return true;
    case 37321:
      if (role.FMoney < 5'800'001) return true;
      return RefuseWith("身上金钱空间不足。不可使用");
    case 37339: case 37340: {
      // The scrolls' boosts run on the client's clock from now: slots 13 and 14 of the
      // advanced-skill record, which the record's timer empties.
      Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill);
      if (!skills) return false;
      const int slot = Item == 37339 ? 13 : 14;
      // Tested before the record is written, so a second scroll cannot overwrite a boost that is
      // still running.
      if (skills->EffectRunning(slot)) return RefuseWith(Twix_HighLevelSkill::EffectNotice(slot));
      Twix_HighLevelSkill::TEffectRecord& r = skills->FEffects[static_cast<size_t>(slot)];
      r.Item = Item;
      r.Value = static_cast<int16_t>(Value);
      r.Tag = static_cast<uint8_t>(Tag);
      // The mark is the start: a start at 0 would read as no boost.
      r.Active = static_cast<int32_t>(std::max<uint32_t>(wb_NowTime, 1));
      return true;
    }
    case 33777: case 37731: return SectlessOfSex(role, 1);
    case 37729: case 37730: return SectlessOfSex(role, 2);
    case 37466:
      // The event carries the command onward; false is returned either way, so the item does not
      // go on to the plain use.
      if (!RaiseGameEvent(TItemCommandAsked{8019})) NotBuilt("hud", "the command the item stands for");
      return false;
    case 37589: {
      const Twb_Man* own = OwnMan();
      if (own && own->FPlayer && role.GetOrgId() != 0) return true;
      return RefuseWith("你未加入组织");
    }
    case 37750:
      // The name dialog carries on from here, hence the false.
      TOzm_Form::AskNewName(37750);
      return false;
    case 64819:
      if (role.GetOrgId() != 0) return true;
      return RefuseWith("没有组织不能使用");
    default: return false;
  }
}

// The sense is the reverse of the other checks: true means refused. An unknown Kind refuses
// nothing, and Kind 3 returns straight from the switch so that no notice is shown.
bool CheckBattleUseRefusal(int Kind) {
  const TFightState* fight = wb_FightState;
  const char* text = nullptr;
  switch (Kind) {
    case 0:
      if (!fight) text = "非战斗中,无法使用";
      break;
    case 1:
      if (!fight) break;
      if (fight->FBattleKind == 6) text = "武林大会,无法使用";
      else if (fight->FBattleKind == 10) text = "门派比武,无法使用";
      else if (fight->FBattleKind == 32) text = "模拟比武,无法使用";
      break;
    case 2:
      // Being outside battle passes here; only a running battle of a kind other than 5 refuses.
      if (fight && fight->FBattleKind != 5) text = "非总坛战,无法使用";
      break;
    case 3:
      return fight == nullptr;
    case 4:
      if (fight && fight->FBattleKind == 6) text = "武林大会,无法使用";
      break;
    default: break;
  }
  if (!text) return false;
  AddNotice(text, 0);
  return true;
}

bool IsSpecialBattle() {
  const TFightState* fight = wb_FightState;
  if (!fight) return false;
  const uint16_t map = OwnMapNo();
  // Kind 14 is judged twice, first by the own figure's map and then by the battle's FMapId, and
  // either match is enough. Kind 10 counts only for sect numbers above 100.
  if (fight->FBattleKind == 14 && (map == 4802 || map == 4302 || map == 4600)) return true;
  if (fight->FBattleKind == 10 && wb_Role1 && wb_Role1->GetSectId() > 100) return true;
  if (fight->FBattleKind != 14) return false;
  const int32_t b = fight->FMapId;
  return (b >= 127500 && b <= 127510) || b == 380200 || b == 380300 || b == 380900 || b == 645500 ||
         b == 645600 || b == 819100;
}

bool IsInHeadquartersSafeZone() {
  const TFightState* fight = wb_FightState;
  if (!fight) return false;
  const uint16_t map = OwnMapNo();
  // The limit column is still outside the zone: on map 9606 column 148 answers false and 149 true.
  for (const TSafeZone& z : kSafeZones)
    if (z.Map == map) return fight->OwnColumn() > z.Above;
  return false;
}

// The needs are tested in a fixed order and the first that fails supplies the text: sect contest,
// inner power, aura, then the weapon in hand. Outside battle nothing is tested and Text stays
// empty.
void CheckAmmunitionUse(uint16_t Item, std::string& Text) {
  Text.clear();
  // Only the firearm rounds have needs; anything else is no ammunition to refuse.
  if (Item < 58603 || Item > 58635) return;
  static constexpr int32_t kPower[3] = {250, 300, 350};
  static constexpr int32_t kAura[3] = {10000, 15000, 20000};
  // The numbers run in threes: 58603 is step 0 and needs power 250 and aura 10000, 58605 is step 2
  // and needs 350 and 20000, and 58606 starts again at step 0.
  const int step = (Item - 58603) % 3;
  const TFightState* fight = wb_FightState;
  if (!fight) return;
  if (fight->FBattleKind == 10) {
    Text = "门派比武,无法使用";
    return;
  }
  if (fight->OwnInnerPower() < kPower[step]) {
    Text = "内力不足";
    return;
  }
  if (!wb_Role1 || wb_Role1->FEvilAura < kAura[step]) {
    Text = "煞气不足";
    return;
  }
  if (!fight->FirearmFits(Item)) Text = "手上武器不符";
}

bool IsUniformItem(uint16_t Item) {
  const auto uniform = [](uint16_t i) {
    return std::find(kUniformItems.begin(), kUniformItems.end(), i) != kUniformItems.end();
  };
  if (Item != 0) return uniform(Item);
  if (!wb_Role1) return false;
  return std::any_of(wb_Role1->FEquip.begin(), wb_Role1->FEquip.end(),
                     [&](const TRoleEquipSlot& s) { return s.Item != 0 && uniform(s.Item); });
}

bool PetCarriesBackpack() {
  constexpr uint16_t kBackpack = 58205;
  return std::any_of(SessionValue(&TWorldState::wb_PetItems).FGridA.begin(), SessionValue(&TWorldState::wb_PetItems).FGridA.end(),
                     [](const TPetItem& e) { return e.Item == kBackpack; });
}

// Unlike MeetsArtRule, an art the role has not learned fails here, because a matching record must
// be found.
bool MeetsArtRequirementForBattleItem() {
  if (!wb_Role1 || wb_Role1->GetSectId() != 36) return false;
  return std::any_of(wb_Role1->FArts.begin(), wb_Role1->FArts.end(), [](const TRoleArtRecord& a) {
    return (a.ArtNo == 3607 || a.ArtNo == 3616) && a.Level >= 50;
  });
}

namespace {

constexpr const char* kStorePoints = "确定现在要记忆学点吗？";
constexpr const char* kTakePoints = "确定现在要把学点取出？";

}  // namespace

// True means the item is one of these, not that it may be used now; the caller must look at
// Out.Refusal first. On false Out is left untouched.
bool PointTransferOf(uint16_t Item, TPointTransfer& Out) {
  if (!wb_Role1) return false;
  const uint16_t points = wb_Role1->FLearnPoints;
  const int32_t aura = wb_Role1->FEvilAura;
  auto pick = [&Out](bool Refused, const char* Refusal, const char* Question, void (*OnAnswer)(bool, int32_t)) {
    Out = TPointTransfer{Refused ? Refusal : nullptr, Question, OnAnswer};
    return true;
  };
  switch (Item) {
    case 48026:
    case 58181:
      // Both bounds are inclusive of the passing side: exactly 65200 points may be stored, and
      // taking them back requires exactly 0.
      return pick(points < 65200, "学点为65200才能记忆", kStorePoints, &Twb_ItemForm::OnSwapLearnPoints);
    case 48027:
    case 58182:
      return pick(points != 0, "学点为零才能使用", kTakePoints, &Twb_ItemForm::OnSwapLearnPoints);
    case 58264:
      return pick(points < 10000, "学点为10000以上才能记忆", kStorePoints, &Twb_ItemForm::OnStoreLearnPoints10000);
    case 58265:
      // The limit leaves room for what is taken out: 55200 + 10000 = 65200. The 25000 pair follows
      // the same sum with 40200.
      return pick(points > 55200, "学点为55200以下才能记忆", kTakePoints, &Twb_ItemForm::OnTakeLearnPoints10000);
    case 63523:
      return pick(points < 25000, "学点为25000以上才能记忆", kStorePoints, &Twb_ItemForm::OnStoreLearnPoints25000);
    case 63524:
      return pick(points > 40200, "学点为40200以下才能记忆", kTakePoints, &Twb_ItemForm::OnTakeLearnPoints25000);
    case 58399:
      return pick(aura < 500000, "煞气需大于500000才能储存", "确定现在要储存煞气吗？", &Twb_ItemForm::OnStoreKillingAura);
    case 58400:
      return pick(aura > 500000, "煞气需小于500000才能使用", "确定现在要把煞气取出？", &Twb_ItemForm::OnTakeKillingAura);
    default:
      return false;
  }
}

bool IsAncientWeaponItem(uint16_t Item) {
  return itemkit::In(Item, {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123},
                         {18120, 18124}});
}

// The first failing condition decides the text, so the order of the tests is part of what the
// player sees.
const char* CastrationManualRefusal() {
  const Twb_Role& role = *wb_Role1;
  constexpr size_t kInnerForce = 5;
  if (role.HasArt(3004)) return "已有葵花宝典武功";
  if (role.FCourage < 30) return "胆识不足";
  if (role.FInsight < 40) return "悟性不足";
  if (role.FAgility < 50) return "机敏不足";
  if (role.FJianghuExp < 46'000) return "江湖历练不足";
  if (role.FBasicSkills[kInnerForce].Level < 100) return "基本内功不足";
  return nullptr;
}
