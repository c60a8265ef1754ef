/*
 * Applies item results to the running battle's unit records and to the role's worn equipment. The
 * mark, flag and effect functions start from the current battle object, do nothing without one,
 * and find their units by id. The two replacement functions end in ReplaceWorn, which changes the
 * role's slot and bag together with the copy the own figure wears.
 */
#include "battle/BattleUnitItems.h"

#include <algorithm>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

TDZ_Fight* Fight() { return wb_DZ_Fight; }

// The contest battles refuse the item marks with a notice: true when refused.
bool ContestRefuses(const TDZ_Fight& f) {
  const char* text = nullptr;
  if (f.FBattleKind == 6 || f.FBattleKind == 18) text = "武林大会,无法使用";
  else if (f.FBattleKind == 10) text = "门派比武,无法使用";
  else if (f.FBattleKind == 32) text = "模拟比武,无法使用";
  if (text) AddNotice(text, 0);
  return text != nullptr;
}

int32_t PlayerUnitsInUse(const TDZ_Fight& f) {
  // The cap keeps every loop over FPlayers inside the array, whatever the stored count says.
  return std::min<int32_t>(f.FPlayerCount, TDZ_Fight::kUnits);
}

Human* FindPlayerUnit(TDZ_Fight& f, int32_t Id) {
  for (int32_t i = 0; i < PlayerUnitsInUse(f); ++i) {
    Human& u = f.FPlayers[static_cast<size_t>(i)];
    if (u.Used != 0 && u.Id == Id) return &u;
  }
  return nullptr;
}

// Which effect entry and picture a player unit's effect kind fills; -1 for the kinds
// that show nothing.
int EntryOfKind(uint8_t Kind, uint8_t& Picture) {
  switch (Kind) {
    case 1: Picture = 33; return 0;
    case 2: Picture = 34; return 1;
    case 3: Picture = 35; return 2;
    case 24: Picture = 59; return 3;
    default: return -1;
  }
}

constexpr int32_t kNpcIdFloor = 99'999'999;

void ApplyRecord(TDZ_Fight& f, const TUnitEffectRecord& r) {
  if (r.UnitId > kNpcIdFloor) {
    // The digits below the hundred millions hold the list index: id 112,300,045 leaves 12,300,045,
    // and dividing by 100,000 gives index 123.
    const int32_t index = (r.UnitId % 100'000'000) / 100'000;
    // The index runs to 999; the NPC list holds 250 units.
    if (index >= TDZ_Fight::kUnits) return;
    Human& u = f.FNpcs[static_cast<size_t>(index)];
    // The index alone is not enough: the full id must match too, so a record for another NPC with
    // the same index changes nothing.
    if (u.Used == 0 || u.Id != r.UnitId) return;
    Human::TEffectNumber& e = u.FEffectNumbers[0];
    e.Picture = 33;
    e.Kind = r.Kind;
    e.Counter = 0;
    e.Value = r.Value;
    return;
  }
  Human* u = FindPlayerUnit(f, r.UnitId);
  uint8_t picture = 0;
  const int entry = EntryOfKind(r.Kind, picture);
  // This test must come before the cast below, which would turn -1 into a huge index.
  if (!u || entry < 0) return;
  Human::TEffectNumber& e = u->FEffectNumbers[static_cast<size_t>(entry)];
  e.Picture = picture;
  e.Kind = r.Kind;
  e.Counter = 1;
  e.Value = r.Value;
  e.StartValue = r.Value;
}

// Slot (1-based) gives up its used-up piece Old and takes New (item 0: none, and the
// notice is shown); Copy is what the own figure draws of it.
void ReplaceWorn(int Slot, const TWornPiece& Old, const TWornPiece& New, Twb_Man::TWornCopy Twb_Man::*Copy,
                 const char* Spent) {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  TRoleEquipSlot& slot = role->FEquip[static_cast<size_t>(Slot - 1)];
  slot.State = 18;
  role->TakeOffMarkedEquipment(Old.Item, Old.Value, Old.Tag);
  role->RemoveBagItem(Old.Item, Old.Value, 0, Old.Tag);
  Twb_Man* own = OwnMan();
  // Cleared before the test for a new piece, so the figure also loses the old one when nothing
  // replaces it.
  if (own) own->*Copy = {};
  if (New.Item == 0) {
    AddNotice(Spent, 0);
    return;
  }
  slot.State = 0;
  slot.Item = New.Item;
  slot.Value = New.Value;
  slot.Wear = New.Tag;
  if (own) own->*Copy = {New.Item, New.Value, New.Tag};
}

}  // namespace

void SyncBattleUnitMark(int32_t Id, uint8_t Value) {
  TDZ_Fight* f = Fight();
  if (!f || ContestRefuses(*f)) return;
  // A 2 passed in is stored as 0; in these functions mark 2 arises only when AgeBattleUnitMarks
  // ages a 1.
  if (Human* u = FindPlayerUnit(*f, Id)) u->FItemMark = Value == 2 ? 0 : Value;
}

void SyncBattleUnitFlag(int32_t Id, uint8_t Value, uint8_t Index) {
  TDZ_Fight* f = Fight();
  if (!f) return;
  Human* u = FindPlayerUnit(*f, Id);
  if (u && Index < std::size(u->Status)) u->Status[Index] = Value == 1 ? 1 : 0;
}

void AgeBattleUnitMarks() {
  TDZ_Fight* f = Fight();
  if (!f || ContestRefuses(*f)) return;
  for (int32_t i = 0; i < PlayerUnitsInUse(*f); ++i) {
    Human& u = f->FPlayers[static_cast<size_t>(i)];
    // Marks already at 2 stay there, so repeated calls change nothing more.
    if (u.Used != 0 && u.FItemMark == 1) u.FItemMark = 2;
  }
}

void HandleItemMessage189(std::span<const TUnitEffectRecord> Records) {
  TDZ_Fight* f = Fight();
  if (!f) return;
  for (const TUnitEffectRecord& r : Records) ApplyRecord(*f, r);
}

void OnFirearmReplaced(const TWornPiece& Old, const TWornPiece& New) {
  if (!Fight()) return;
  ReplaceWorn(6, Old, New, &Twb_Man::FFirearmCopy, "火枪已损坏");
}

void OnKiteReplaced(const TWornPiece& New) {
  if (!wb_Role1) return;
  const TRoleEquipSlot& worn = wb_Role1->FEquip[2];
  // The braces copy the slot's values, so ReplaceWorn still has the old piece for the bag removal
  // after it starts changing this same slot.
  ReplaceWorn(3, {worn.Item, worn.Value, worn.Wear}, New, &Twb_Man::FKiteCopy, "风筝已损坏");
}
