// The own role's mercenary and Q-pet that are out: what the followers read of them.
#include "world/Man.h"
#include "world/Role.h"
#include "world/cs_Pet.h"

namespace {

const TRoleMercenaryRecord* MercenaryOut(const Twb_Role& R) {
  return R.FMercenaryOut >= 1 && R.FMercenaryOut <= R.FMercenaries.size() ? &R.FMercenaries[R.FMercenaryOut - 1u]
                                                                           : nullptr;
}

const TRolePetRecord* PetOut(const Twb_Role& R) {
  return R.FPetOut >= 1 && R.FPetOut <= R.FPets.size() ? &R.FPets[R.FPetOut - 1u] : nullptr;
}

}  // namespace

int32_t Twb_Role::GetMercenaryKind() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Kind : 0; }
std::string Twb_Role::GetMercenaryName() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Name : ""; }
uint16_t Twb_Role::GetMercenaryLevel() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Level : 0; }
int32_t Twb_Role::GetMercenaryExp() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Exp : 0; }
int32_t Twb_Role::GetMercenaryQi() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Qi : 0; }
int32_t Twb_Role::GetMercenaryMaxQi() const { return MercenaryOut(*this) ? MercenaryOut(*this)->MaxQi : 0; }
uint8_t Twb_Role::GetMercenaryMode() const { return MercenaryOut(*this) ? MercenaryOut(*this)->Mode : 0; }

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
  if (R.FPetOut < 1 || R.FPetOut > R.FPets.size()) return;
  SetRecord(R.FPets[R.FPetOut - 1u]);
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
