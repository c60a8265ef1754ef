// The own role's mercenaries, Q-pets, apprentices and skill tables: the out records'
// fields (the followers read them), the pet rules and the role's small counters.
#include <array>
#include <cmath>

#include "engine/util/FrameClock.h"
#include "engine/pictures/MemSur.h"
#include "world/Man.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/cs_Pet.h"

namespace {

// FMercenaryOut counts from 1, so 1 means FMercenaries[0]. With 0 or a number past the list the
// result is null, which the getters below turn into 0 or an empty name.
const TRoleMercenaryRecord* MercenaryOut(const Twb_Role& R) {
  return R.FMercenaryOut >= 1 && R.FMercenaryOut <= R.FMercenaries.size() ? &R.FMercenaries[R.FMercenaryOut - 1u]
                                                                           : nullptr;
}

// The same rule for pets: FPetOut counts from 1, and null means that no pet is out. The pointer
// leads into FPets, so it shows later changes to that record.
const TRolePetRecord* PetOut(const Twb_Role& R) {
  return R.FPetOut >= 1 && R.FPetOut <= R.FPets.size() ? &R.FPets[R.FPetOut - 1u] : nullptr;
}

}  // namespace

// A kind of 0 stands for no mercenary out; SyncOwnFigure relies on this before it attaches one.
int32_t Twb_Role::GetMercenaryKind() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Kind : 0; }
std::string Twb_Role::GetMercenaryName() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Name : ""; }
uint16_t Twb_Role::GetMercenaryLevel() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Level : 0; }
int32_t Twb_Role::GetMercenaryExp() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Exp : 0; }
int32_t Twb_Role::GetMercenaryQi() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Qi : 0; }
int32_t Twb_Role::GetMercenaryMaxQi() const { return MercenaryOut(*this) ? MercenaryOut(*this)->MaxQi : 0; }
uint8_t Twb_Role::GetMercenaryMode() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Mode : 0; }

// The species uses the same numbers as the pet items, which lets SyncOwnFigure compare it with
// GetCarriedPet.
int32_t Twb_Role::GetPetKind() const { return PetOut(*this) ? PetOut(*this)->Species : 0; }
std::string Twb_Role::GetPetName() const { return PetOut(*this) ? PetOut(*this)->Name : ""; }
uint8_t Twb_Role::GetPetTameness() const { return PetOut(*this) ? PetOut(*this)->Tameness : 0; }
uint8_t Twb_Role::GetPetSatiety() const { return PetOut(*this) ? PetOut(*this)->Satiety : 0; }
uint8_t Twb_Role::GetPetFatigue() const { return PetOut(*this) ? PetOut(*this)->Fatigue : 0; }
uint8_t Twb_Role::GetPetMood() const { return PetOut(*this) ? PetOut(*this)->Mood : 0; }
uint8_t Twb_Role::GetPetEmotion() const { return PetOut(*this) ? PetOut(*this)->Emotion : 0; }
uint8_t Twb_Role::GetPetSick() const { return PetOut(*this) ? PetOut(*this)->Sick : 0; }

namespace {

// Writes one field of the pet that is out and of the own figure's pet.
template <typename TSetRecord, typename TSetPet>
void SetPetField(Twb_Role& R, Twb_Man* Own, TSetRecord SetRecord, TSetPet SetPet) {
  // Without a pet out nothing is written, not even to the figure's pet, so the setters built on
  // this are silent no-ops then.
  if (R.FPetOut < 1 || R.FPetOut > R.FPets.size()) return;
  SetRecord(R.FPets[R.FPetOut - 1u]);
  // The record is already updated here. A missing figure or a figure without a pet only skips the
  // second copy.
  if (Own && Own->FPet) SetPet(*Own->FPet);
}

}  // namespace

void Twb_Role::SetPetTameness(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Tameness = V; }, [V](Tcs_Pet& p) { p.FTameness = V; });
}
void Twb_Role::SetPetSatiety(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Satiety = V; }, [V](Tcs_Pet& p) { p.FSatiety = V; });
}
void Twb_Role::SetPetFatigue(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Fatigue = V; }, [V](Tcs_Pet& p) { p.FFatigue = V; });
}
void Twb_Role::SetPetMood(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Mood = V; }, [V](Tcs_Pet& p) { p.FMood = V; });
}
void Twb_Role::SetPetEmotion(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Emotion = V; }, [V](Tcs_Pet& p) { p.FEmotion = V; });
}

int32_t Twb_Role::GetPetMoney() const { return PetOut(*this) ? PetOut(*this)->Money : 0; }
int32_t Twb_Role::GetPetGrowth() const { return PetOut(*this) ? PetOut(*this)->Growth : 0; }
uint8_t Twb_Role::GetPetLearning() const { return PetOut(*this) ? PetOut(*this)->Learning : 0; }
uint8_t Twb_Role::GetPetStrength() const { return PetOut(*this) ? PetOut(*this)->Strength : 0; }
uint8_t Twb_Role::GetPetStamina() const { return PetOut(*this) ? PetOut(*this)->Stamina : 0; }
uint8_t Twb_Role::GetPetSpeed() const { return PetOut(*this) ? PetOut(*this)->Speed : 0; }
uint8_t Twb_Role::GetPetGrowthPoints() const { return PetOut(*this) ? PetOut(*this)->GrowthPoints : 0; }
int32_t Twb_Role::GetPetExp() const { return PetOut(*this) ? PetOut(*this)->Exp : 0; }
int32_t Twb_Role::GetPetSkillExp(int Skill) const {
  // Skills are numbered 1 to 6 and stored at 0 to 5. Another number gives 0, the same as a skill
  // without experience.
  if (!PetOut(*this) || Skill < 1 || Skill > 6) return 0;
  return PetOut(*this)->SkillExp[static_cast<size_t>(Skill - 1)];
}
int32_t Twb_Role::GetPetWorkSkill() const { return PetOut(*this) ? WorkSkillOfSpecies(PetOut(*this)->Species) : 0; }

// Doesn't go through SetPetField, because a figure without a pet has to be given one here instead
// of being skipped. With no pet out the call is ignored.
void Twb_Role::SetPetKind(int32_t V) {
  if (FPetOut < 1 || FPetOut > FPets.size()) return;
  FPets[FPetOut - 1u].Species = V;
  // The figure follows the species; a pet that was not shown yet is attached first.
  if (Twb_Man* own = OwnMan()) {
    if (!own->FPet) own->SetPet(static_cast<uint16_t>(V), FPets[FPetOut - 1u].Name);
    else own->FPet->SetKind(V);
  }
}
// The amount is kept in the record only. A figure that shows no pet yet gets one from the record's
// species and name; one that has a pet is left as it is.
void Twb_Role::SetPetMoney(int32_t V) {
  if (FPetOut < 1 || FPetOut > FPets.size()) return;
  TRolePetRecord& pet = FPets[FPetOut - 1u];
  pet.Money = V;
  if (Twb_Man* own = OwnMan(); own && !own->FPet) own->SetPet(static_cast<uint16_t>(pet.Species), pet.Name);
}
void Twb_Role::SetPetName(const std::string& V) {
  // Cut once, before both writes, so that the record and the figure's pet hold the same name. The
  // limit counts bytes, and shorter or empty names pass whole.
  const std::string name = V.substr(0, 10);
  // Capturing by reference is fine because SetPetField runs both functions before it returns.
  SetPetField(*this, OwnMan(), [&](TRolePetRecord& r) { r.Name = name; }, [&](Tcs_Pet& p) { p.FPetName = name; });
}
void Twb_Role::SetPetGrowth(int32_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Growth = V; }, [V](Tcs_Pet& p) { p.FGrowth = V; });
}
void Twb_Role::SetPetLearning(uint8_t V) {
  // The empty second function means that the figure's pet gets no copy of this value. Strength,
  // stamina, growth points and experience are handled the same way, so the record is the place to
  // read them.
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Learning = V; }, [](Tcs_Pet&) {});
}
void Twb_Role::SetPetStrength(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Strength = V; }, [](Tcs_Pet&) {});
}
void Twb_Role::SetPetStamina(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Stamina = V; }, [](Tcs_Pet&) {});
}
void Twb_Role::SetPetSpeed(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Speed = V; }, [V](Tcs_Pet& p) { p.FSpeed = V; });
}
void Twb_Role::SetPetGrowthPoints(uint8_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.GrowthPoints = V; }, [](Tcs_Pet&) {});
}
void Twb_Role::SetPetExp(int32_t V) {
  SetPetField(*this, OwnMan(), [V](TRolePetRecord& r) { r.Exp = V; }, [](Tcs_Pet&) {});
}
void Twb_Role::SetPetSkillExp(int Skill, int32_t V) {
  // Checked before the call because both functions below index with Skill - 1, where 0 or 7 would
  // fall outside the six skills.
  if (Skill < 1 || Skill > 6) return;
  SetPetField(*this, OwnMan(), [=](TRolePetRecord& r) { r.SkillExp[static_cast<size_t>(Skill - 1)] = V; },
              [=](Tcs_Pet& p) { p.FSkillExp[static_cast<size_t>(Skill - 1)] = V; });
}

// Number counts from 1, and 0 stands for the pet that is out. If none is out, 0 stays 0 and the
// range check ends the call.
void Twb_Role::RemovePet(int Number) {
  const int n = Number == 0 ? FPetOut : Number;
  const int last = static_cast<int>(FPets.size());
  if (n < 1 || n > last) return;
  for (int i = n; i < last; ++i) {
    TRolePetRecord& to = FPets[static_cast<size_t>(i - 1)];
    const TRolePetRecord& from = FPets[static_cast<size_t>(i)];
    to.Species = from.Species;
    to.Name = from.Name;
    to.Tameness = from.Tameness;
    to.Growth = from.Growth;
    to.Satiety = from.Satiety;
    to.Fatigue = from.Fatigue;
    to.Learning = from.Learning;
    to.Strength = from.Strength;
    to.Stamina = from.Stamina;
    to.Speed = from.Speed;
    to.Mood = from.Mood;
    to.Emotion = from.Emotion;
    to.Sick = from.Sick;
    to.InUse = from.InUse;
    to.Exp = from.Exp;
  }
  // The last record is released by its flag alone and its other fields keep their old values.
  // CountPets and CountPetsOfKind go by InUse, so readers of the list have to test it too.
  FPets[static_cast<size_t>(last - 1)].InUse = 0;
}

// Addresses a pet by its number, whether or not it is out, and writes the record only. A mood
// above 100 changes nothing.
void Twb_Role::SetPetEmotionFromMood(int Number, uint8_t Mood) {
  if (Number < 1 || Number > static_cast<int>(FPets.size()) || Mood > 100) return;
  // The bands are 0 to 24 for emotion 3, 25 to 49 for 4, 50 to 75 for 0 and 76 to 100 for 2. Note
  // that 75 still belongs to the third band, unlike the other two limits, which open the next one.
  FPets[static_cast<size_t>(Number - 1)].Emotion = Mood < 25 ? 3 : Mood < 50 ? 4 : Mood <= 75 ? 0 : 2;
}

void Twb_Role::SetPetSickFlag(int Number, uint8_t Flag) {
  // Sick holds 0 or 1; a larger flag is refused and leaves the old value.
  if (Number < 1 || Number > static_cast<int>(FPets.size()) || Flag > 1) return;
  FPets[static_cast<size_t>(Number - 1)].Sick = Flag;
}

// Level n begins at 150 * (n - 1) * (n - 1) experience, except that 0 experience is level 0 and
// level 1 begins at 1. So 149 gives level 1, 150 gives 2, and 600 gives 600 / 150 = 4, root 2,
// level 3.
int32_t Twb_Role::PetLevelFromExp(uint32_t Exp) {
  if (Exp == 0) return 0;
  // The integer square root of Exp / 150, without a floating round trip.
  const uint32_t q = Exp / 150;
  // Counting up is affordable: the largest Exp gives a quotient of 28,633,115, whose root is 5350,
  // so the loop has at most that many rounds.
  uint32_t r = 0;
  while (static_cast<uint64_t>(r + 1) * (r + 1) <= q) ++r;
  return static_cast<int32_t>(r) + 1;
}

// Twenty steps of five levels each. Within step c a level costs c experience, so step c ends at 5
// * c * (c + 1) / 2: 5, 15, 30, 50 and so on.
int32_t Twb_Role::PetSkillLevelFromExp(uint32_t Exp) {
  for (uint32_t c = 1; c <= 20; ++c) {
    const uint32_t t = 5 * c * (c + 1) / 2;
    if (Exp == t) return static_cast<int32_t>(5 * c);
    if (Exp < t) {
      // Inside a step, the level is the five per finished step plus the whole levels paid for
      // since. Exp 20 falls in step 3, after 2 finished steps that end at 15: 10 + (20 - 15) / 3 =
      // 11.
      const uint32_t p = c - 1;
      const uint32_t b = 5 * p * (p + 1) / 2;
      return static_cast<int32_t>(5 * p + (Exp - b) / c);
    }
  }
  return 100;  // 1,050 and beyond: the top level
}

int32_t Twb_Role::GetPetLoadCapacity(bool Backpack) const {
  const TRolePetRecord* pet = PetOut(*this);
  if (!pet) return 0;
  // The division drops the remainder: strength 50 and stamina 45 give 95 / 6 = 15, or 35 with the
  // backpack. The sum is formed as int, so two large byte values don't wrap.
  return (pet->Strength + pet->Stamina) / 6 + (Backpack ? 20 : 0);
}

namespace {

// Pairs a work-skill code with its display name. WorkSkillOfSpecies returns these codes, so a code
// added there needs a row in the table to have a name.
struct TWorkSkill {
  int32_t Code;
  const char* Name;
};
constexpr TWorkSkill kWorkSkills[] = {{50051, "伐木"}, {50052, "工匠"}, {50053, "织布"}, {50054, "裁缝"},
                                      {50055, "猎人"}, {50056, "采矿"}, {50057, "炼铁"}, {50058, "铸剑"},
                                      {50059, "农夫"}, {50060, "捕鱼"}, {50061, "厨师"}};

}  // namespace

// Several species may share one skill. A species without a case, such as 52008 or 52016, gives 0,
// which GetPetWorkSkill also returns when no pet is out.
int32_t Twb_Role::WorkSkillOfSpecies(int32_t Species) {
  switch (Species) {
    case 52012: return 50051;
    case 52015: return 50052;
    case 52018: case 52019: return 50053;
    case 52004: case 52011: return 50054;
    case 52005: case 52013: return 50055;
    case 52002: case 52007: return 50056;
    case 52001: return 50057;
    case 52006: return 50058;
    case 52017: return 50059;
    case 52014: return 50060;
    case 52003: return 50061;
    default: return 0;
  }
}

// An unknown code leaves Text as it was, so the caller has to set it beforehand if it needs a
// default.
void Twb_Role::GetPetSkillName(int32_t Code, std::string& Text) {
  for (const TWorkSkill& s : kWorkSkills)
    if (s.Code == Code) Text = s.Name;
}

bool Twb_Role::HasPet() const { return CountPets() > 0; }
bool Twb_Role::AllPetSlotsUsed() const { return CountPets() == static_cast<int32_t>(FPets.size()); }
// Counts the records in use, regardless of which pet is out. HasPet and AllPetSlotsUsed both rest
// on this count.
int32_t Twb_Role::CountPets() const {
  int32_t n = 0;
  for (const TRolePetRecord& p : FPets) n += p.InUse ? 1 : 0;
  return n;
}
int32_t Twb_Role::CountPetsOfKind(int32_t Species) const {
  int32_t n = 0;
  for (const TRolePetRecord& p : FPets) n += p.InUse && p.Species == Species ? 1 : 0;
  return n;
}

// Compares one value of the pet that is out: comparison 1 is at least, 2 below, 3 equal and 4 not
// equal. Without a pet, or with an unknown attribute or comparison, the answer is false, even for
// not equal.
bool Twb_Role::TestPetAttribute(int Attribute, int Comparison, int64_t Value) const {
  const TRolePetRecord* pet = PetOut(*this);
  if (!pet || Comparison < 1 || Comparison > 4) return false;
  int64_t v = 0;
  switch (Attribute) {
    case 1: v = pet->Tameness; break;
    case 2: v = pet->Growth; break;
    case 3: v = pet->Satiety; break;
    case 4: v = pet->Fatigue; break;
    case 5: v = pet->Learning; break;
    case 6: v = pet->Strength; break;
    case 7: v = pet->Stamina; break;
    case 8: v = pet->Speed; break;
    // Comparisons 1 to 3 all mean equal here, so asking for at least 0 is false for a sick pet.
    case 9: return Comparison == 4 ? pet->Sick != Value : pet->Sick == Value;  // sick is a flag: equality only
    case 10: v = pet->GrowthPoints; break;
    case 11: v = pet->Mood; break;
    default: return false;
  }
  switch (Comparison) {
    case 1: return v >= Value;
    case 2: return v < Value;
    case 3: return v == Value;
    // Only comparison 4 gets here, since the check at the top refused all values outside 1 to 4.
    default: return v != Value;
  }
}

// ---- Mercenaries ----

namespace {

// Writes one field of the mercenary that is out and of the own player record.
template <typename TSetRecord, typename TSetPlayer>
void SetMercenaryField(Twb_Role& R, Twb_Man* Own, TSetRecord SetRecord, TSetPlayer SetPlayer) {
  // Works like SetPetField, but the second copy lives in the figure's player record. With no
  // mercenary out neither copy is touched.
  if (R.FMercenaryOut < 1 || R.FMercenaryOut > R.FMercenaries.size()) return;
  SetRecord(R.FMercenaries[R.FMercenaryOut - 1u]);
  if (Own && Own->FPlayer) SetPlayer(*Own->FPlayer);
}

}  // namespace

void Twb_Role::SetMercenaryLevel(uint16_t V) {
  SetMercenaryField(*this, OwnMan(), [V](TRoleMercenaryRecord& r) { r.Level = V; },
                    [V](Twb_Player& p) { p.FMercLevel = V; });
}
void Twb_Role::SetMercenaryExp(int32_t V) {
  SetMercenaryField(*this, OwnMan(), [V](TRoleMercenaryRecord& r) { r.Exp = V; },
                    [V](Twb_Player& p) { p.FMercExp = V; });
}
void Twb_Role::SetMercenaryQi(int32_t V) {
  SetMercenaryField(*this, OwnMan(), [V](TRoleMercenaryRecord& r) { r.Qi = V; }, [V](Twb_Player& p) { p.FMercQi = V; });
}
void Twb_Role::SetMercenaryMaxQi(int32_t V) {
  SetMercenaryField(*this, OwnMan(), [V](TRoleMercenaryRecord& r) { r.MaxQi = V; },
                    [V](Twb_Player& p) { p.FMercMaxQi = V; });
}
void Twb_Role::SetMercenaryLoyalty(uint8_t V) {
  // The value is stored as Mode, so GetMercenaryMode is the getter that reads it back.
  SetMercenaryField(*this, OwnMan(), [V](TRoleMercenaryRecord& r) { r.Mode = V; },
                    [V](Twb_Player& p) { p.FMercMode = V; });
}

bool Twb_Role::AllMercenarySlotsUsed() const {
  for (const TRoleMercenaryRecord& m : FMercenaries)
    if (!m.InUse) return false;
  return true;
}

// Number counts from 1. Unlike in RemovePet, 0 doesn't stand for the one that is out and is
// refused.
void Twb_Role::RemoveMercenary(int Number) {
  const int last = static_cast<int>(FMercenaries.size());
  if (Number < 1 || Number > last) return;
  // Closes the gap so that the order is kept: removing number 2 moves record 3 to 2, then 4 to 3.
  // Going upward matters, as each record must be copied before it is overwritten.
  for (int i = Number; i < last; ++i) FMercenaries[static_cast<size_t>(i - 1)] = FMercenaries[static_cast<size_t>(i)];
  FMercenaries[static_cast<size_t>(last - 1)].InUse = 0;
}

// ---- Apprentices, practice records, arts and counters ----

uint16_t Twb_Role::CountApprentices() const {
  uint16_t n = 0;
  for (const TRoleApprenticeRecord& a : FApprentices) n += a.Id != 0 ? 1 : 0;
  return n;
}

// Returns the index of the first match, counted from 0, and 255 for none; test for 255 before
// indexing with it. Kind 0 accepts a record of any kind.
uint8_t Twb_Role::FindPracticeSetting(uint8_t Kind, uint8_t Skill) const {
  for (size_t i = 0; i < FPracticeRecords.size(); ++i) {
    const TRolePracticeRecord& r = FPracticeRecords[i];
    if (r.Skill == Skill && (Kind == 0 || r.Kind == Kind)) return static_cast<uint8_t>(i);
  }
  return 255;
}

// Returns the value itself, so 0 can mean an unset record as well as no match. With a given kind
// the first match decides even if its value is 0. With kind 0, values 0 and 7 for the same skill
// give 7.
uint16_t Twb_Role::GetPracticeSetting(uint8_t Kind, uint8_t Skill) const {
  for (const TRolePracticeRecord& r : FPracticeRecords) {
    if (r.Skill != Skill) continue;
    if (Kind != 0 && r.Kind == Kind) return r.Value16;
    if (Kind == 0 && r.Value16 != 0) return r.Value16;  // kind 0 looks past unset records
  }
  return 0;
}

bool Twb_Role::HasSpecialWugong() const {
  for (const TRoleArtRecord& a : FArts)
    if (a.ArtNo > 9999) return true;
  return false;
}

// Updates the first record with this number and adds none: an art that isn't in the list is
// ignored.
void Twb_Role::SetWugongProgress(uint16_t ArtNo, uint16_t Level, uint32_t Value) {
  for (TRoleArtRecord& a : FArts) {
    if (a.ArtNo != ArtNo) continue;
    a.Level = Level;
    a.Value3 = Value;
    return;
  }
}

int32_t Twb_Role::SumLifeSkillLevels() const {
  int32_t n = 0;
  for (const TRoleLifeSkill& s : FLifeSkills) n += s.Level;
  return n;
}

uint16_t Twb_Role::SumTechniquePoints() const {
  uint16_t n = 0;
  for (uint8_t p : FTechniquePoints) n = static_cast<uint16_t>(n + p);
  return n;
}

bool Twb_Role::WearsFullSet(int Set) const {
  static constexpr std::array<uint16_t, 7> kSet1 = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  static constexpr std::array<uint16_t, 7> kSet2 = {20083, 22092, 23044, 24041, 25081, 26096, 27170};
  if (Set != 1 && Set != 2) return false;
  const auto& set = Set == 1 ? kSet1 : kSet2;
  int n = 0;
  for (const TRoleEquipSlot& s : FEquip)
    for (uint16_t item : set) n += s.Item != 0 && s.Item == item ? 1 : 0;
  // A slot adds at most 1 because the numbers within a set differ, so all seven pieces are needed.
  // Other items worn beside them do no harm.
  return n > 6;
}

uint64_t Twb_Role::GetCombatExperience() const {
  // The factor is 64 bits wide so that the product can't overflow: an overflow byte of 2 with 500
  // experience gives 4,000,000,500, which 32 bits would not hold.
  return static_cast<uint64_t>(FCombatExpOverflow) * 2000000000ull + FCombatExp;
}

// Levels start at 10,000, 40,000, 80,000 and 100,000 growth; 9,999 and negative values give 0.
int Twb_Role::PetGrowthAuraLevel(int32_t Growth) {
  return Growth > 99'999 ? 4 : Growth > 79'999 ? 3 : Growth > 39'999 ? 2 : Growth > 9'999 ? 1 : 0;
}

// Draws nothing without a pet out, below 10,000 growth, or on a target without pixels. X and Y are
// the centre of the ring, which widens with the level: radii 14 and 7 at level 1, 26 and 13 at
// level 4.
void Twb_Role::DrawPetGrowthAura(Twb_MemSur& Target, int32_t X, int32_t Y) const {
  const int level = PetOut(*this) ? PetGrowthAuraLevel(GetPetGrowth()) : 0;
  if (level == 0 || !Target.Pixels) return;
  // Indexed by level; entry 0 is a filler, since level 0 has already returned.
  static constexpr std::array<uint16_t, 5> kColours = {0, 0x07E0, 0x07FF, 0xFFE0, 0xF81F};
  constexpr int kSparks = 16;
  // A flat ring on the ground, turning one spark every 100 ms.
  const double rx = 10 + 4 * level, ry = rx / 2;
  const int turn = static_cast<int>(wb_NowTime / 100 % kSparks);
  for (int i = 0; i < kSparks; ++i) {
    const double a = 2 * M_PI * ((i + turn) % kSparks) / kSparks;
    const int x = X + static_cast<int>(std::lround(rx * std::cos(a)));
    const int y = Y + static_cast<int>(std::lround(ry * std::sin(a)));
    // A spark covers two by two pixels, its point being the lower right one. The bounds are tested
    // per pixel, so a ring over the edge of the target is cut off and not dropped.
    for (int py = y - 1; py <= y; ++py)
      for (int px = x - 1; px <= x; ++px)
        if (px >= 0 && py >= 0 && px < Target.Width && py < Target.Height)
          Target.At(px, py) = kColours[static_cast<size_t>(level)];
  }
}
