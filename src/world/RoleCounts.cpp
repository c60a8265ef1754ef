// Read-only questions about what the own character carries: item counts, the load
// and the carrying capacity, wear ratings and the requirements of an item.
#include <algorithm>
#include <limits>

#include "engine/tables/ItemTable.h"
#include "world/Role.h"

namespace {

// Of the states from 16 up only 20 and 21 count as carried. An entry in state 19, which
// ResolveDropRequest settles, is therefore already left out of the load.
bool Held(const TRoleBagEntry& e) {
  const uint8_t state = e.State & 0x7F;
  return e.Item != 0 && (state < 16 || state == 20 || state == 21);
}

// The weight byte of an item; an item without record weighs nothing.
int32_t WeightOf(uint16_t item) {
  if (item == 0 || GetItemRecordIndex(item) == 0) return 0;
  return GetItemRecord(item).Weight;
}

// Passes every entry of the used length to the test, holes included, so a test that must not count
// holes has to look at Item.
template <typename Pred>
int32_t CountIn(const TRoleBagSection& bag, Pred pred) {
  int32_t n = 0;
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i)
    if (pred(bag.Entries[static_cast<size_t>(i)])) ++n;
  return n;
}

}  // namespace

// Kind picks the comparison: 0 at least, 1 below, 2 equal, 3 not equal. An unknown Kind fails
// whatever the values are.
bool Twb_Role::CompareSigned(int64_t Field, int Kind, int64_t Value) {
  switch (Kind) {
    case 0: return Field >= Value;
    case 1: return Field < Value;
    case 2: return Field == Value;
    case 3: return Field != Value;
    default: return false;
  }
}

bool Twb_Role::CompareUnsigned(uint32_t Field, int Kind, int64_t Value) {
  // Widening to 64 bits before the comparison keeps large unsigned fields positive: 3000000000
  // would turn negative in a signed 32-bit value.
  return CompareSigned(static_cast<int64_t>(Field), Kind, Value);
}

uint16_t Twb_Role::GetMaxLoad() const {
  // The sum is kept in 64 bits and cut only at the end. Strength 100 and constitution 50 give 500
  // + 150 = 650.
  int64_t capacity = int64_t{FArmStrength} * 5 + int64_t{FConstitution} * 3;
  bool seen[3] = {false, false, false};
  static constexpr uint16_t kLoadItems[3] = {40331, 40515, 37387};
  const TRoleBagSection& bag = Bag(3);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used && !(seen[0] && seen[1] && seen[2]); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    const uint8_t state = e.State & 0x7F;
    // States 1 to 15 do not count here; state 0 and those from 16 up do. The price mark is masked
    // off beforehand.
    if (state != 0 && state < 16) continue;
    for (int k = 0; k < 3; ++k)
      if (e.Item == kLoadItems[k] && !seen[k]) {
        // Each of the three numbers adds its 100 once: two pieces of 40331 give 100, one piece of
        // each number gives 300.
        seen[k] = true;
        capacity += 100;
      }
  }
  // The integer division makes steps of twelve levels: skill 13 to 24 adds 2, 25 to 36 adds 4, 37
  // adds 6.
  if (GetSectId() == 15 && FSectSkill >= 13) capacity += (FSectSkill - 13) / 12 * 2 + 2;
  // FPetOut counts from 1, and 0 adds nothing. The range is checked before the index is formed, so
  // a number beyond the list adds nothing either.
  if (FPetOut >= 1 && FPetOut <= FPets.size()) capacity += FPets[FPetOut - 1u].Species == 52008 ? 20 : 10;
  capacity += FMaxLoadBonus;
  // Without the upper cut a large sum would wrap in 16 bits: 65546 would come out as 10.
  return static_cast<uint16_t>(std::min<int64_t>(capacity, std::numeric_limits<uint16_t>::max()));
}

// Adds one weight per held entry and per worn piece. Worn pieces count in any state, so a piece
// just put on weighs in before the server has confirmed it.
int32_t Twb_Role::GetLoad() const {
  int32_t load = 0;
  for (int s = 1; s <= 5; ++s) {
    const TRoleBagSection& bag = Bag(s);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (Held(e)) load += WeightOf(e.Item);
    }
  }
  for (const TRoleEquipSlot& slot : FEquip) load += WeightOf(slot.Item);
  return load;
}

// Uses the stored section counters instead of a scan, so entries in all states count, and the
// result is right only as long as each change of Item from or to 0 also adjusts Count.
int32_t Twb_Role::CountItemsWithoutSection5() const {
  int32_t n = static_cast<int32_t>(
      std::count_if(FEquip.begin(), FEquip.end(), [](const TRoleEquipSlot& s) { return s.Item != 0; }));
  for (int s = 1; s <= 4; ++s) n += Bag(s).Count;
  return n;
}

int32_t Twb_Role::CountItems() const { return CountItemsWithoutSection5() + Bag(5).Count; }

// Scans the entries and leaves out those that Held rejects. With two worn pieces and five in the
// bag, one of them in state 19, this gives 6 where CountItems gives 7.
int32_t Twb_Role::CountHeldItems(bool Exclude5) const {
  int32_t n = static_cast<int32_t>(
      std::count_if(FEquip.begin(), FEquip.end(), [](const TRoleEquipSlot& s) { return s.Item != 0; }));
  for (int s = 1; s <= (Exclude5 ? 4 : 5); ++s) n += CountIn(Bag(s), Held);
  return n;
}

// Counts entries in any state, unlike the CountFree family below, and does not include worn
// pieces.
int32_t Twb_Role::CountBagItem(uint16_t Item) const {
  const int section = SectionOfItem(Item);
  if (section == 0) return 0;
  return CountIn(Bag(section), [Item](const TRoleBagEntry& e) { return e.Item == Item; });
}

namespace {

// Shared count behind the three public variants; the extra test runs only on entries whose item
// and state already fit. An item of section 5 gives 0.
template <typename Pred>
int32_t CountFree(const Twb_Role& role, uint16_t item, Pred also) {
  const int section = Twb_Role::SectionOfItem(item);
  if (section < 1 || section > 4) return 0;
  return CountIn(role.Bag(section), [&](const TRoleBagEntry& e) {
    // State 4 counts as free in section 3 only. A priced entry in state 0 counts too, because the
    // mark is masked off.
    const uint8_t state = e.State & 0x7F;
    return e.Item == item && (state == 0 || (section == 3 && state == 4)) && also(e);
  });
}

}  // namespace

int32_t Twb_Role::CountFreeBagItem(uint16_t Item) const {
  return CountFree(*this, Item, [](const TRoleBagEntry&) { return true; });
}

int32_t Twb_Role::CountMatchingFreeBagItem(uint16_t Item, uint16_t Value, uint8_t Wear) const {
  return CountFree(*this, Item, [&](const TRoleBagEntry& e) { return e.Value == Value && e.Wear == Wear; });
}

int32_t Twb_Role::CountFreeBagItemWithWear(uint16_t Item, uint8_t Wear) const {
  return CountFree(*this, Item, [&](const TRoleBagEntry& e) { return e.Wear == Wear; });
}

// Gives the Wear of the first match. A result of 0 can mean an entry with Wear 0 as well as no
// entry at all.
uint8_t Twb_Role::GetBagSection5Tag(uint16_t Item) const {
  const TRoleBagSection& bag = Bag(5);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == Item) return bag.Entries[static_cast<size_t>(i)].Wear;
  return 0;
}

bool Twb_Role::CheckItemCount(uint16_t Item, int Kind, int32_t Amount) const {
  return CheckItemCountMatching(Item, Kind, false, Amount);
}

bool Twb_Role::CheckItemCountMatching(uint16_t Item, int Kind, bool FullWearOnly, int32_t Amount) const {
  int32_t n = 0;
  if (const int section = SectionOfItem(Item); section != 0) {
    const uint8_t full = GetItemRecord(Item).FullValue;
    n = CountIn(Bag(section), [&](const TRoleBagEntry& e) {
      const uint8_t state = e.State & 0x7F;
      // Which states count depends on the section: 0 and 20 everywhere, 2 in sections 1 and 2, 4
      // in section 3. A piece just taken off, in state 2, thus still counts before the server
      // answers.
      const bool counted = state == 0 || state == 20 || (section <= 2 && state == 2) || (section == 3 && state == 4);
      return e.Item == Item && counted && (!FullWearOnly || e.Wear == full);
    });
  }
  // Worn pieces are added whatever their Wear or state; FullWearOnly limits the bag entries only.
  n += static_cast<int32_t>(
      std::count_if(FEquip.begin(), FEquip.end(), [Item](const TRoleEquipSlot& s) { return s.Item == Item; }));
  return CompareSigned(n, Kind, Amount);
}

uint16_t Twb_Role::GetSkillLevel(uint16_t Art) const {
  // The count is cut to the array size, so a larger FArtCount cannot lead the loop past the end.
  const int32_t count = std::min<int32_t>(FArtCount, kArtCount);
  for (int32_t i = 0; i < count; ++i)
    if (FArts[static_cast<size_t>(i)].ArtNo == Art) return FArts[static_cast<size_t>(i)].Level;
  return 0;
}

bool Twb_Role::CompareSkillLevel(uint16_t Art, int Kind, int64_t Value) const {
  const int32_t count = std::min<int32_t>(FArtCount, kArtCount);
  for (int32_t i = 0; i < count; ++i)
    if (FArts[static_cast<size_t>(i)].ArtNo == Art) return CompareSigned(FArts[static_cast<size_t>(i)].Level, Kind, Value);
  // A missing art does not act as level 0: "below" and "not equal" hold for any Value, while "at
  // least" fails even for 0.
  return Kind == 1 || Kind == 3;
}

bool Twb_Role::MeetsItemRequirements(uint16_t Item) const {
  if (GetItemRecordIndex(Item) == 0) return false;
  const ItemRecord& r = GetItemRecord(Item);
  if (r.NeedSex != 0 && r.NeedSex != FSex) return false;
  if (r.NeedSkill != 0) {
    const int32_t count = std::min<int32_t>(FArtCount, kArtCount);
    for (int32_t i = 0; i < count; ++i) {
      const TRoleArtRecord& art = FArts[static_cast<size_t>(i)];
      if (art.ArtNo == r.NeedSkill && art.Level < r.NeedSkillLevel) return false;
    }
  }
  const int32_t need = static_cast<int32_t>(r.NeedAttribute);
  if (need == 0) return true;
  // The number packs two choices: the last digit picks the field and the two digits before it the
  // basic skill. 132 means skill 13 and its Exp; 131 means the Level of the same skill.
  const int32_t skill = (need / 10) % 100;
  // A negative requirement or a skill the record cannot name refuses the item.
  if (need < 0 || skill >= static_cast<int32_t>(FBasicSkills.size())) return false;
  const TRoleBasicSkill& s = FBasicSkills[static_cast<size_t>(skill)];
  switch (need % 10) {
    case 1: return s.Level >= r.NeedAmount;
    case 2: return s.Exp >= r.NeedAmount;
    // Any other last digit names no field to compare, so the item is accepted.
    default: return true;
  }
}

// Rates the first piece found, with section 3 searched before section 5. The result is -1 when
// there is none, 0 for the best third, 1 for the middle and 2 for the worst or for an item without
// a full value.
int Twb_Role::GetItemWearRating(uint16_t Item) const {
  const TRoleBagEntry* found = nullptr;
  for (int s : {3, 5}) {
    const TRoleBagSection& bag = Bag(s);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used && !found; ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == Item) found = &bag.Entries[static_cast<size_t>(i)];
    if (found) break;
  }
  if (!found) return -1;
  const uint8_t full = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).FullValue : 0;
  // Leaves before the division, which would otherwise divide by 0.
  if (full == 0) return 2;
  // The ratio is a single-precision float on purpose: 66/100 rounds just above 0.66.
  const float ratio = static_cast<float>(found->Wear) / static_cast<float>(full);
  // With a full value of 100, Wear 66 gives 0 and 65 gives 1. The lower limit behaves alike: 33
  // still gives 1 and 32 gives 2.
  if (ratio > 0.66) return 0;
  if (ratio > 0.33) return 1;
  return 2;
}

int32_t Twb_Role::GetPetFigure(uint16_t Species) {
  static constexpr int32_t kFigures[19] = {20504, 20502, 20500, 20501, 20503, 20505, 20506, 20511, 20507, 20508,
                                           20509, 20510, 20512, 20513, 20514, 20515, 20516, 20517, 20518};
  if (Species < 52001 || Species > 52019) return -1;
  // The figures do not run in step with the species, hence the table: 52001 gives 20504 and 52008
  // gives 20511. The range check above must match the 19 table entries.
  return kFigures[Species - 52001];
}

bool Twb_Role::HasActiveItem40333() const {
  return CountIn(Bag(3), [](const TRoleBagEntry& e) {
           const uint8_t state = e.State & 0x7F;
           // State 0 counts as active here, while states 1 to 15 do not.
           return e.Item == 40333 && (state == 0 || state >= 16);
         }) > 0;
}

uint16_t Twb_Role::GetActiveEncounterItem() const {
  const auto encounterItem = [](uint16_t n) {
    return (n >= 47037 && n <= 47072) || (n >= 47085 && n <= 47090) || (n >= 47115 && n <= 47138) ||
           (n >= 47147 && n <= 47161);
  };
  for (int s = 1; s <= 5; ++s) {
    const TRoleBagSection& bag = Bag(s);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // Here state 0 is the inactive one. The lowest section, then the lowest position, decides
      // when several items qualify.
      if (encounterItem(e.Item) && (e.State & 0x7F) != 0) return e.Item;
    }
  }
  return 0;
}
