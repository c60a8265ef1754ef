// The own character across a map change: everything of the old map leaves the table,
// and the own character comes back on the new one with what it carries along.
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/cs_Pet.h"

// Carries the own character's state over a map change in FCarriedOwn, in three steps that depend
// on their order. KeepOwnHorse copies the horse while FOwnMan still points at the old character.
// SaveOwnAndClear adds the other values, empties the table and sets FOwnMan to null, so a horse
// not kept before that is not carried. PlaceOwnMan adds a new character for wb_Role1, fills it
// from the role and then lays the carried values over it.
void Twb_ManManager::KeepOwnHorse() {
  const Twb_Man* own = FOwnMan;
  if (!own || !own->FHorse) return;
  TCarriedOwn& c = FCarriedOwn;
  c.HorseKept = 1;
  c.HorseKind = own->FHorse->FKind;
  c.HorseName = own->FHorse->GetName().substr(0, 10);
  c.HorseStamina = own->FHorse->FStamina;
  c.HorseStaminaMax = own->FHorse->FStaminaMax;
  c.HorseRoleKind = wb_Role1 ? wb_Role1->FHorseKind : 0;
  c.Riding = own->FRiding;
}

void Twb_ManManager::SaveOwnAndClear() {
  // The horse fields are put aside and written back around the reset because KeepOwnHorse may
  // already have filled them. The other fields fall back to their defaults, so a call without an
  // own character leaves no speed, cart or pet of an earlier save.
  const TCarriedOwn horse = FCarriedOwn;
  FCarriedOwn = TCarriedOwn{};
  FCarriedOwn.HorseKept = horse.HorseKept;
  FCarriedOwn.HorseKind = horse.HorseKind;
  FCarriedOwn.HorseName = horse.HorseName;
  FCarriedOwn.HorseStamina = horse.HorseStamina;
  FCarriedOwn.HorseStaminaMax = horse.HorseStaminaMax;
  FCarriedOwn.HorseRoleKind = horse.HorseRoleKind;
  FCarriedOwn.Riding = horse.Riding;
  if (const Twb_Man* own = FOwnMan) {
    TCarriedOwn& c = FCarriedOwn;
    c.Speed = own->FSpeed;
    c.TrainLevel = own->FTrainLevel;
    c.CartKind = own->FCart ? own->FCart->FCode : 0;
    c.NamedCartKind = own->FNamedCart ? own->FNamedCart->FCode : 0;
    c.PetKind = own->FPet ? own->FPet->FKind : 0;
    c.KongFuShown = own->FKongFuShown;
    c.KongFuDX = own->FKongFuDX;
    c.KongFuDY = own->FKongFuDY;
    c.KongFuExtra = own->FKongFuExtra;
    c.KongFuVariant = own->FKongFuVariant;
    c.KongFuNo = own->FKongFuNo;
    c.KongFuStart = own->FKongFuStart;
    c.KongFuDuration = own->FKongFuDuration;
  }
  for (int32_t i = 0; i < FCount; ++i) {
    auto& slot = FSlots[static_cast<size_t>(i)];
    if (!slot) continue;
    slot->RemoveChildOfMan();
    slot.reset();
  }
  // FOwnMan pointed at a character owned by one of the slots just emptied, so it has to go to null
  // together with the ids and counts.
  FIdIndex.fill(0);
  FSlotIds.fill(0);
  FCount = 0;
  FLiveCount = 0;
  FOwnMan = nullptr;
}

void Twb_ManManager::PlaceOwnMan(uint16_t X, uint16_t Y) {
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  const int32_t slot = AddMan(static_cast<int32_t>(role->FId));
  Twb_Man* own = GetByIndex(slot);
  if (!own) return;
  FOwnMan = own;
  own->SetBaseFigure(role->FBaseFigure);
  own->SetFigure(role->FFigure);
  own->FMorality = role->FGoodEvil;
  own->FCrimeMarks = role->FPKValue;
  own->FSectWeaponFlag = role->GetSectToken();
  own->FLifeSkill = role->GetLifeSkillTitle();
  own->SetX(X);
  own->SetY(Y);
  wb_Role1->SyncStatusDisplay();

  const TCarriedOwn& c = FCarriedOwn;
  if (c.Speed != 0) own->FSpeed = c.Speed;
  if (c.TrainLevel != 0) own->FTrainLevel = c.TrainLevel;
  if (c.CartKind != 0) own->SetCart(static_cast<uint16_t>(c.CartKind));
  // The carried kind only tells that there was a named cart. Kind and name come from the role as
  // it is now, so nothing is set once the role has no mercenary kind.
  if (c.NamedCartKind != 0 && role->GetMercenaryKind() != 0)
    own->SetNamedCart(static_cast<uint16_t>(role->GetMercenaryKind()), role->GetMercenaryName());
  if (c.PetKind > 0) own->SetPet(static_cast<uint16_t>(c.PetKind), std::string());
  for (size_t i = 0; i < role->FEquip.size(); ++i) {
    const TRoleEquipSlot& e = role->FEquip[i];
    // Look slots count from 1 and FEquip from 0: entry 0 goes to look slot 1.
    if (e.Item != 0) own->SetEquipLook(static_cast<uint8_t>(i + 1), e.Item, e.Value, e.Wear);
  }
  FLegIndex = -1;
  own->FKongFuShown = c.KongFuShown;
  own->FKongFuDX = c.KongFuDX;
  own->FKongFuDY = c.KongFuDY;
  own->FKongFuExtra = c.KongFuExtra;
  own->FKongFuVariant = c.KongFuVariant;
  own->FKongFuNo = c.KongFuNo;
  own->FKongFuStart = c.KongFuStart;
  own->FKongFuDuration = c.KongFuDuration;
  if (FCarriedOwn.HorseKept) {
    own->SetHorse(static_cast<uint16_t>(c.HorseKind));
    if (Twb_Horse* horse = own->FHorse.get()) {
      horse->SetName(c.HorseName);
      horse->FStamina = c.HorseStamina;
      horse->FStaminaMax = c.HorseStaminaMax;
      own->FRiding = c.Riding;
    }
    if (wb_Role1) wb_Role1->FHorseKind = c.HorseRoleKind;
    // Clearing the flag makes the horse come back once; the early returns above leave it set for a
    // later call.
    FCarriedOwn.HorseKept = 0;
  }
}
