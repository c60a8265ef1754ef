// The sun, moon, star and ice attack and defence of the own character as the bag
// window shows them: the worn pieces' effects and gem words, the sets, the carried
// charms, two martial arts, the pills and the sea headquarters. Display only; the
// server keeps the values that count in a fight.
#include <algorithm>
#include <initializer_list>

#include "engine/tables/ItemTable.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

constexpr uint8_t kGemKind = 11;
constexpr size_t kWeaponSlot = 5;  // slot 6

bool OneOf(uint16_t Item, std::initializer_list<uint16_t> Items) {
  return std::find(Items.begin(), Items.end(), Item) != Items.end();
}

// Counts slots, not different items: the same piece worn twice counts twice.
int WornOf(const Twb_Role& Role, std::initializer_list<uint16_t> Set) {
  return static_cast<int>(std::count_if(Role.FEquip.begin(), Role.FEquip.end(),
                                        [&](const TRoleEquipSlot& s) { return s.Item != 0 && OneOf(s.Item, Set); }));
}

// The first learned record of the art, with a level above Above.
int32_t LearnedLevel(const Twb_Role& Role, uint16_t Art, int32_t Above) {
  // A record at or below the limit does not end the search; a later record of the same art can
  // still match.
  for (const TRoleArtRecord& a : Role.FArts)
    if (a.ArtNo == Art && a.Level > Above) return a.Level;
  return -1;
}

}  // namespace

bool Twix_HighLevelSkill::HasSkillLevel(uint8_t SeriesCode, uint8_t Kind, uint16_t MinLevel) {
  if (!wb_Role1) return false;
  const bool any = SeriesCode == 20 || SeriesCode == 24;
  // Codes 21 to 23 become kinds 1 to 3, while 20 and 24 accept any kind. Other codes give -1.
  const int series = SeriesCode >= 21 && SeriesCode <= 23 ? SeriesCode - 20 : -1;
  for (const TRolePracticeRecord& s : wb_Role1->FPracticeRecords)
    if (s.Skill == Kind && (any || s.Kind == series) && s.Value16 >= MinLevel) return true;
  return false;
}

// Reads the word as hex digits, from the top n3, n2 and n1, with the mode in bits 2 and 3. Types
// below 10 raise attacks, 10 to 17 defences, others nothing. For a weapon, 0x412C has digits 4, 1,
// 2 and mode 3: sun attack gets 15 and 5, moon attack 5.
void Twix_HighLevelSkill::ApplyGemWord(uint8_t ItemType, uint16_t Word, int Sign) {
  int32_t* values[3] = {};
  int32_t* attacks[3] = {&FSunAttack, &FMoonAttack, &FStarAttack};
  int32_t* defences[3] = {&FSunDefence, &FMoonDefence, &FStarDefence};
  const bool weapon = ItemType < 10;
  if (weapon)
    std::copy(std::begin(attacks), std::end(attacks), values);
  else if (ItemType <= 17)
    std::copy(std::begin(defences), std::end(defences), values);
  else
    return;
  const int n3 = Word >> 12 & 15, n2 = Word >> 8 & 15, n1 = Word >> 4 & 15, mode = Word >> 2 & 3;
  // Elements count from 1 (sun, moon, star), so a digit must be checked to be in range before it
  // gets here.
  auto add = [&](int32_t* const* target, int element, int32_t amount) { *target[element - 1] += Sign * amount; };
  // The mode says how many digits count: 1 only the top one, 2 also the second, 3 all three. Mode
  // 0 adds nothing.
  if (mode >= 1 && Word < 0x7000) {
    if (n3 >= 1 && n3 <= 3) add(values, n3, 5);
    if (n3 >= 4 && n3 <= 6) add(values, n3 - 3, 15);
  }
  if (mode >= 2 && n2 >= 1 && n2 <= 3) add(values, n2, 5);
  if (mode == 3) {
    if (n1 >= 1 && n1 <= 3) add(values, n1, 5);
    // Digits 6 to 8 name the element again, for weapons only, and raise both sides: 7 gives 20
    // moon attack and 100 moon defence.
    if (weapon && n1 >= 6 && n1 <= 8) {
      add(attacks, n1 - 5, 20);
      add(defences, n1 - 5, 100);
    }
  }
}

// Totals are built anew from zero, so repeated calls do not pile up, and without a role they stay
// zero.
void Twix_HighLevelSkill::SumEquipElementAttrs(uint8_t Remove) {
  FSunAttack = FSunDefence = FMoonAttack = FMoonDefence = FStarAttack = FStarDefence = 0;
  FEffect47Sum = FEffect48Sum = 0;
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  int32_t* all[6] = {&FSunAttack, &FSunDefence, &FMoonAttack, &FMoonDefence, &FStarAttack, &FStarDefence};
  for (const TRoleEquipSlot& slot : role->FEquip) {
    // Pieces of special kind 1 count neither with their effects nor with their gem word.
    if (slot.Item == 0 || GetSpecialItemKind(slot.Item) == 1) continue;
    const ItemRecord& rec = GetItemRecord(slot.Item);
    for (const ItemEffect& e : rec.Effects) {
      switch (e.Code) {
        case 47: FEffect47Sum += e.Value; break;
        case 48: FEffect48Sum += e.Value; break;
        case 2101: FSunAttack += e.Value; break;
        case 2102: FSunDefence += e.Value; break;
        case 2201: FMoonAttack += e.Value; break;
        case 2202: FMoonDefence += e.Value; break;
        case 2301: FStarAttack += e.Value; break;
        case 2302: FStarDefence += e.Value; break;
        case 2401:
        // Raises all three attacks at once. Code 2601 is also read by SumEquipSpecialAttrs, where
        // it adds to the ice attack.
        case 2601: FSunAttack += e.Value, FMoonAttack += e.Value, FStarAttack += e.Value; break;
        case 2402:
        case 2602: FSunDefence += e.Value, FMoonDefence += e.Value, FStarDefence += e.Value; break;
        default: break;
      }
    }
    if (GetItemRecordIndex(slot.Item) != 0 && rec.Kind == kGemKind) {
      ApplyGemWord(rec.SubKind, slot.Value, Remove ? -1 : 1);
      // Subtracting can take a total below zero, so all six are floored after each gem piece;
      // pieces later in the loop add to the floored value.
      if (Remove)
        for (int32_t* v : all) *v = std::max(*v, 0);
    }
  }
  auto defences = [this](int32_t n) { FSunDefence += n, FMoonDefence += n, FStarDefence += n; };
  // More than 6 means at least seven slots filled from this list.
  if (WornOf(*role, {20056, 22065, 23042, 24039, 25054, 26069, 27133}) > 6) defences(400);
  if (WornOf(*role, {20083, 22092, 23044, 24041, 25081, 26096, 27170}) > 6) defences(30);
  if (role->CheckItemCount(58396, 0, 1)) FSunDefence += 100;
  if (role->CheckItemCount(58397, 0, 1)) FMoonDefence += 100;
  if (role->CheckItemCount(58398, 0, 1)) FStarDefence += 100;
  // These three charms are tested separately and add up: carrying all of them gives 750.
  if (role->CheckItemCount(58404, 0, 1)) defences(200);
  if (role->CheckItemCount(58405, 0, 1)) defences(250);
  if (role->CheckItemCount(58406, 0, 1)) defences(300);
  AddDefenceBonuses();
}

// Adds to the present totals without resetting them, so it belongs after the reset and sum in
// SumEquipElementAttrs. A second call by itself would count the bonuses twice.
void Twix_HighLevelSkill::AddDefenceBonuses() {
  auto defences = [this](int32_t n) { FSunDefence += n, FMoonDefence += n, FStarDefence += n; };
  if (const Twb_Role* role = wb_Role1) {
    // The second art slot and the inner-force slot (kind 6).
    const uint16_t second = role->FArtSlots[1], inner = role->FArtSlots[5];
    // Only levels above 100 count, one point for every two levels begun: 101 and 102 give 1, 103
    // gives 2, 200 gives 50.
    if (OneOf(second, {3827, 4010, 4018, 4019, 4020, 4021, 4247}))
      if (const int32_t level = LearnedLevel(*role, second, 100); level > 100) defences((level - 101) / 2 + 1);
    // Here the level itself is the bonus. The limit -1 lets a learned art of level 0 be found,
    // which adds nothing.
    if (inner == 2202 || inner == 3843 || (inner >= 4023 && inner <= 4032))
      if (const int32_t level = LearnedLevel(*role, inner, -1); level >= 0) defences(level);
  }
  int32_t* pills[3] = {&FSunDefence, &FMoonDefence, &FStarDefence};
  for (size_t i = 0; i < 3; ++i) {
    // A pill counts as present or not, a flat 200, while the headquarters value is multiplied.
    if (FElementPills[i] != 0) *pills[i] += 200;
    *pills[i] += 100 * FHeadquartersBonus[i];
  }
}

// Works in two passes: first the effects of the worn pieces, then their gem words. The second pass
// can return early, so the effects, the carried item and the pill must be added before it.
void Twix_HighLevelSkill::SumEquipSpecialAttrs() {
  FIceAttack = FIceDefence = 0;
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  for (const TRoleEquipSlot& slot : role->FEquip) {
    if (slot.Item == 0) continue;
    for (const ItemEffect& e : GetItemRecord(slot.Item).Effects) {
      if (e.Code == 2501 || e.Code == 2601) FIceAttack += e.Value;
      if (e.Code == 2502 || e.Code == 2602) FIceDefence += e.Value;
    }
  }
  if (role->CheckItemCount(37147, 0, 1)) FIceDefence += 100;
  if (FElementPills[kIcePill] != 0) FIceDefence += 200;
  for (size_t i = 0; i < role->FEquip.size(); ++i) {
    const TRoleEquipSlot& slot = role->FEquip[i];
    if (slot.Item == 0) continue;
    const int special = GetSpecialItemKind(slot.Item);
    // Special kinds 1 to 3 lose only their gem word here; their effects are already in the sum.
    if (special >= 1 && special <= 3) continue;
    // These pieces close the sum: nothing after them counts, not even the headquarters.
    if (OneOf(slot.Item, {11179, 12180, 13104, 14094, 15118, 18119})) return;
    // The slot decides between attack and defence here, not the item's type as in ApplyGemWord.
    const bool weapon = i == kWeaponSlot;
    int32_t& target = weapon ? FIceAttack : FIceDefence;
    // Same digits as in ApplyGemWord, but the mode bits are not looked at. In the weapon slot
    // 0xCCC0 gives ice attack 15, 5 and 20, together 40, and ice defence 100.
    const int n3 = slot.Value >> 12 & 15, n2 = slot.Value >> 8 & 15, n1 = slot.Value >> 4 & 15;
    if (n3 == 11) target += 5;
    if (n3 == 12) target += 15;
    if (n2 == 12) target += 5;
    if (n1 == 11) target += 5;
    if (n1 == 12 && weapon) FIceAttack += 20, FIceDefence += 100;
  }
  // Index 3 is the ice entry; the first three belong to sun, moon and star in AddDefenceBonuses.
  FIceDefence += 50 * FHeadquartersBonus[3];
}

// Maps the level to one of five steps: level 165 is step 3, which gives 270 for arts 4127 and 4130
// and 90 for others. Levels below 70 or above 200 give 0, as does a missing role.
uint16_t Twix_HighLevelSkill::ArtLevelBonus(int16_t Art) {
  const int level = wb_Role1 ? wb_Role1->GetSkillLevel(static_cast<uint16_t>(Art)) : 0;
  const bool strong = Art == 4127 || Art == 4130;
  static constexpr uint16_t kStrong[5] = {150, 210, 240, 270, 300};
  static constexpr uint16_t kOther[5] = {50, 70, 80, 90, 100};
  int tier = -1;
  if (level >= 70 && level <= 100) tier = 0;
  else if (level >= 101 && level <= 130) tier = 1;
  else if (level >= 131 && level <= 160) tier = 2;
  else if (level >= 161 && level <= 199) tier = 3;
  else if (level == 200) tier = 4;
  if (tier < 0) return 0;
  return strong ? kStrong[tier] : kOther[tier];
}
