// Testing one event condition: by its kind, the own role, figure, pets, sect and the
// game calendar.
#include "scene/Fep_Check.h"

#include <algorithm>

#include "engine/util/Ranges.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PanelLink.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// Two spans of eight figures count, 11 to 18 and 138 to 145, ends included. Without an own figure
// the answer is false.
bool MerchantFigure() {
  const Twb_Man* own = OwnMan();
  if (!own) return false;
  const uint8_t f = own->GetFigure();
  return Within64(f, 11, 18) || Within64(f, 138, 145);
}

// Kinds 1-4 (every entry, comparison kind - 1) and 11-14 (any entry, kind - 11).
bool TestEntries(const Twb_Role& role, const TFep_Condition& c, bool Every) {
  // Both families land on the same comparison codes 0 to 3: kind 3 and kind 13 both give 2.
  const int cmp = Every ? c.Kind - 1 : c.Kind - 11;
  // The first entry that settles the answer ends the search: with Every set, one that fails
  // returns false; otherwise one that passes returns true.
  for (const TFep_Condition::TEntry& a : c.Attributes)
    if (role.CompareAttribute(a.Code, cmp, int64_t{a.Value}) != Every) return !Every;
  for (const TFep_Condition::TSkill& k : c.Skills)
    if (role.CompareSkillLevel(k.Code, cmp, int64_t{k.Level}) != Every) return !Every;
  for (const TFep_Condition::TEntry& i : c.Items)
    if (role.CheckItemCount(i.Code, cmp, i.Value) != Every) return !Every;
  // Reached as well when all three lists are empty: kinds 1-4 then hold and kinds 11-14 fail.
  return Every;
}

// The nine equipment values stand for slots 1, 6, 5, 3, 4, 9, 2, 8, 7.
constexpr int kEquipSlots[9] = {1, 6, 5, 3, 4, 9, 2, 8, 7};

bool TestEquipment(const Twb_Role& role, const TFep_Condition& c) {
  for (size_t i = 0; i < 9; ++i) {
    // 0 asks nothing of the slot, 1 asks for an empty slot, and another value is the item that
    // must be worn. A 1 in Equipment[1] needs slot 6, which is FEquip[5], to be empty.
    const int32_t want = static_cast<uint16_t>(c.Equipment[i]);
    const uint16_t worn = role.FEquip[static_cast<size_t>(kEquipSlots[i] - 1)].Item;
    if (want == 0) continue;
    if (want == 1 ? worn != 0 : worn != want) return false;
  }
  return true;
}

// The clock counts year, month and day from 0, the bounds from 1; hour and quarter
// alike. A bound of 255 is no bound.
bool TestCalendar(const TFep_Condition& c) {
  if (!wb_SceneState) return false;
  const TSceneState& s = *wb_SceneState;
  const int64_t now[5] = {s.FYear, s.FMonth, s.FDay, s.FHour, s.FQuarter};
  for (size_t i = 0; i < 5; ++i) {
    // Month bounds 3 and 5 admit FMonth 2 to 4. Each field is tested on its own, so the ten bounds
    // are five separate ranges, not a span between two dates.
    const int64_t shift = i < 3 ? 1 : 0;
    const uint8_t lo = c.Calendar[i], hi = c.Calendar[i + 5];
    if (lo != 255 && now[i] < lo - shift) return false;
    if (hi != 255 && now[i] > hi - shift) return false;
  }
  return true;
}

int32_t OutPetSpecies(const Twb_Role& role) {
  // FPetOut is a place counted from 1. Outside 1 to 5 there is no record to index, and species 0
  // stands for no pet.
  if (role.FPetOut < 1 || role.FPetOut > 5) return 0;
  return role.FPets[static_cast<size_t>(role.FPetOut - 1)].Species;
}

bool TestSpecial(const Twb_Role& role, const TFep_Condition& c) {
  switch (c.P2) {
    case 2: return role.FSpecialArtCount >= 50;
    case 13:
      return std::any_of(role.FArts.begin(), role.FArts.end(), [](const TRoleArtRecord& a) {
        return (Within64(a.ArtNo, 5500, 5505) || Within64(a.ArtNo, 5507, 5510) || Within64(a.ArtNo, 5521, 5529)) && a.Level > 299;
      });
    case 14: return SessionSlot(&TWorldState::wb_FactionManager) && SessionSlot(&TWorldState::wb_FactionManager)->IsLeader(role.GetSectId(), static_cast<int32_t>(role.FId));
    case 15:
      for (int32_t stage = 1; stage <= 18; ++stage)
        if (!PanelContestFlag(stage)) return false;
      return true;
    case 16: return MerchantFigure();
    default: return true;
  }
}

// Sect ranks are the officer posts the sect table knows.
bool HoldsSectRank(const Twb_Role& role, int32_t Rank) {
  return SessionSlot(&TWorldState::wb_FactionManager) && SessionSlot(&TWorldState::wb_FactionManager)->IsOfficer(role.GetSectId(), static_cast<int32_t>(role.FId), Rank);
}

bool TestSect(const Twb_Role& role, const TFep_Condition& c) {
  if (c.P2 == 1) {
    const int64_t sect = role.GetSectId();
    // Other is true here, so a P3 outside 1 to 4 sets no demand on the sect number.
    if (!TFep_Check::CompareBy(c.P3, sect, c.P4, true)) return false;
    // A role without a sect fails even where the comparison passed, as sect 0 does for "not equal
    // to 5".
    if (sect == 0 || !Within64(c.P6, 1, 7)) return false;
    const auto any = [&](int32_t lo, int32_t hi) {
      for (int32_t r = lo; r <= hi; ++r)
        if (HoldsSectRank(role, r)) return true;
      return false;
    };
    // With P6 = 3, code 1 accepts a holder of one of the ranks 3 to 7 and code 2 one of the ranks
    // 1 to 3.
    switch (c.P5) {
      case 1: return any(c.P6, 7);
      case 2: return any(1, c.P6);
      case 3: return HoldsSectRank(role, c.P6);
      case 4: return !HoldsSectRank(role, c.P6);
      default: return true;
    }
  }
  if (c.P2 == 4) {
    if (c.P4 < 20000) return false;
    // P4 packs two numbers: 21003 splits into group 210 and rest 3, giving slot 1 and kind 4.
    // Groups other than 210, 220 and 230 use slot 0.
    const int32_t group = c.P4 / 100, rest = c.P4 % 100;
    const uint8_t slot = group == 210 ? 1 : group == 220 ? 2 : group == 230 ? 3 : 0;
    if (!Within64(rest, 0, 10)) return false;
    const uint8_t kind = static_cast<uint8_t>(rest + 1);
    return TFep_Check::CompareBy(c.P5, role.GetPracticeSetting(slot, kind), c.P6, false);
  }
  return true;
}

}  // namespace

bool TFep_Check::CompareBy(int32_t Code, int64_t Value, int64_t Bound, bool Other) {
  switch (Code) {
    case 1: return Value >= Bound;
    case 2: return Value < Bound;
    case 3: return Value == Bound;
    case 4: return Value != Bound;
    default: return Other;
  }
}

bool TFep_Check::Evaluate(const TFep_Condition& c) {
  const Twb_Role* role = wb_Role1;
  const uint8_t k = c.Kind;
  const bool tested = Within64(k, 1, 6) || Within64(k, 11, 14) || Within64(k, 20, 26) || Within64(k, 29, 32);
  if (!tested) return true;
  const Twb_Man* own = OwnMan();
  // Kinds 6, 29 and 30 do not read the role, so they must be answered before the missing-role test
  // below.
  if (k == 6) return TestCalendar(c);
  if ((k == 29 || k == 30)) return own && (own->FSpecialState != 0) == (k == 29);
  if (!role) return false;
  if (Within64(k, 1, 4)) return TestEntries(*role, c, true);
  if (Within64(k, 11, 14)) return TestEntries(*role, c, false);
  switch (k) {
    case 5: return TestEquipment(*role, c);
    case 20: return c.P2 == 1 ? role->FPetOut != 0 : OutPetSpecies(*role) == c.P2;
    case 21:
      // The state number indexes FStateWords directly, without a shift by one. P6 of 0 asks for
      // the state to be clear, another value for it to be set.
      return Within64(c.P4, 1, 20) && (role->FStateWords[static_cast<size_t>(c.P4)] != 0) == (c.P6 != 0);
    case 22: {
      const int32_t n = c.P2 == 1 ? role->CountPets() : role->CountPetsOfKind(c.P2);
      return CompareBy(c.P1, n, c.P4, false);
    }
    case 23:
    case 24:
    case 25:
    case 26:
      // Kinds 23 to 26 become comparison codes 1 to 4 here, not 0 to 3 as in TestEntries. An empty
      // list holds.
      for (const TFep_Condition::TEntry& a : c.Attributes)
        if (!role->TestPetAttribute(a.Code, k - 22, int64_t{a.Value})) return false;
      return true;
    case 31: return TestSpecial(*role, c);
    case 32: return TestSect(*role, c);
    default: return true;
  }
}
