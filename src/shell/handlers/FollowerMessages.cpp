// What the server says about the figures that follow characters: mercenaries and
// hired masters (183/9, 188/62), the pets characters have out (183/23) and the own
// pet's record (183/14, 183/24), errands, outings and training starting (183/33),
// pets going out and coming back (183/40-42)
// and horses (172 with a first byte other than 1). Characters not on the map are
// skipped; a payload that ends early stops the handler at the missing field.
#include <array>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/pets/PetValues.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/PlayerSheet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Horse.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"

namespace {

using handlers::ManOnMap;
using note_form::Notice;

// A name in a fixed field: up to the first zero byte.
std::string FixedName(const std::string& Field) { return Field.substr(0, Field.find('\0')); }

void OnMercenaryInfo(TStageContext&, TPayloadReader& r) {
  // All three fields are read before the character is looked up, so skipping an absent one leaves
  // the reader at the start of the next record.
  while (!r.AtEnd()) {
    const int32_t id = r.I32("the character");
    const uint16_t code = r.U16("the mercenary kind");
    const std::string name = FixedName(r.Bytes(10, "the mercenary name"));
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    // Kind 0 means the character no longer has a mercenary.
    if (code == 0) man->RemoveNamedCart();
    else man->SetNamedCart(code, name);
  }
}

void OnPetRecord(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint16_t species = r.U16("the species");
  // The name has no length of its own: it is what remains of the payload, cut to 10 bytes.
  const std::string name = r.Rest().substr(0, 10);
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  if (species == 0) man->RemovePet();
  else man->SetPet(species, name);
}

// The own figure shows the pet the role has out, with its values.
void ShowOwnPet() {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const Twb_Role* role = wb_Role1;
  if (!own || !role) return;
  const int32_t species = role->GetPetKind();
  // Only kinds 52001 to 52019, both included, are shown. For any other kind the figure is left as
  // it is, so a pet already on it is not removed here.
  if (species < 52001 || species > 52019) return;
  // SetPet is called only when the figure has no pet or one of another kind; a pet of the same
  // kind keeps its object and its outing marks, and just gets new values.
  if (!own->FPet || own->FPet->FKind != static_cast<uint32_t>(species))
    own->SetPet(static_cast<uint16_t>(species), role->GetPetName());
  Tcs_Pet& pet = *own->FPet;
  pet.FPetName = role->GetPetName();
  pet.FTameness = role->GetPetTameness();
  pet.FSatiety = role->GetPetSatiety();
  pet.FFatigue = role->GetPetFatigue();
  pet.FMood = role->GetPetMood();
  pet.FEmotion = role->GetPetEmotion();
  pet.FSick = role->GetPetSick();
  // The work step's length follows the speed and the skill levels.
  pet.FSpeed = role->GetPetSpeed();
  // The role numbers the skills from 1 and the pet from 0: k = 0 copies skill 1 into entry 0, k =
  // 5 copies skill 6 into entry 5.
  for (int k = 0; k < 6; ++k) pet.FSkillExp[static_cast<size_t>(k)] = role->GetPetSkillExp(k + 1);
}

void OnPetStats(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) return;
  const uint8_t out = r.U8("the pet out");
  if (!wb_Role1) return;
  // This is a position in FPets counted from 1, not a flag; OnPetRecords uses it to find the
  // record to replace.
  wb_Role1->FPetOut = out;
  ShowOwnPet();
}

void OnPetRecords(TStageContext&, TPayloadReader& r) {
  if (r.AtEnd()) return;
  // The message is gathered in a local record and copied over only at the end, so a payload that
  // stops early leaves the stored pet unchanged.
  TRolePetRecord v;
  handlers::ReadPetValues(r, v);
  v.Sick = r.U8("the sick flag");
  v.GrowthPoints = r.U8("the growth points");
  v.Species = r.U16("the species");
  v.Exp = r.I32("the experience");
  std::array<uint32_t, 6> skillExp{};
  for (uint32_t& e : skillExp) e = r.U32("a skill experience");
  v.Name = r.Rest().substr(0, 10);
  Twb_Role* role = wb_Role1;
  // With no pet out, or a number beyond the list, the record has no place to go and is dropped.
  // With FPetOut 1 the first entry is used.
  if (!role || role->FPetOut < 1 || role->FPetOut > role->FPets.size()) return;
  TRolePetRecord& rec = role->FPets[role->FPetOut - 1u];
  v.InUse = 1;
  // Money and foster time are carried over from the stored record, since the assignment below
  // replaces it whole.
  v.Money = rec.Money;
  v.FosterTime = rec.FosterTime;
  // The emotion follows the mood, as the pet's own frames keep it.
  v.Emotion = v.Mood < 25 ? 3 : v.Mood < 50 ? 4 : v.Mood <= 75 ? 0 : v.Mood <= 100 ? 2 : rec.Emotion;
  rec = v;
  // The skill experience is set after the assignment, so that copying the whole record cannot
  // overwrite it.
  for (int i = 0; i < 6; ++i) role->SetPetSkillExp(i + 1, static_cast<int32_t>(skillExp[i]));
  ShowOwnPet();
}

void OnPetErrandStart(TStageContext&, TPayloadReader& r) {
  const int32_t value = r.I32("the errand value");
  const uint8_t kind = r.U8("the errand kind");
  // The start time is stamped for every kind, even when there is no own pet to mark.
  SessionValue(&TWorldState::wb_PetErrandStart) = wb_NowTime;
  Tcs_Pet* pet = OwnPet();
  if (pet) pet->FErrandValue = value;
  static constexpr std::array<const char*, 6> kErrands = {"你的宠物正在贩卖物品", "你的宠物正在购买物品",
                                                          "你的宠物正在寄放物品", "你的宠物正拿物品去修复",
                                                          "你的宠物正在送物品",   "你的宠物正在寻人"};
  // Kinds 1 to 6 are errands and index both tables less one: kind 4 marks entry 3 and tells of the
  // repair. 99 is play and 100 upwards is training; 0 and 7 to 98 give no mark and no notice.
  if (kind >= 1 && kind <= 6) {
    if (pet) pet->FErrandMarks[kind - 1u] = 1;
    Notice(kErrands[kind - 1u]);
  } else if (kind == 99) {
    if (pet) {
      // The away mark starts the pet's walk off the screen.
      pet->FOuting = 1;
      pet->FPlayOuting = 1;
      pet->FPlayOutingStarted = 1;
    }
    Notice("你的宠物正在游玩");
  } else if (kind >= 100) {
    if (pet) pet->FTraining = 1;
    Notice("你的宠物正在修行");
  }
}

// 40: a character's pet went away; 41: it came back.
void OnPetOuting(TStageContext&, TPayloadReader& r) {
  const int Sub = r.CurrentSubCode();
  if (Sub == 40) {
    Tcs_Pet* own = OwnPet();
    // The notice is for a pet out to play; one on an errand leaves without it.
    if (own && !own->OnErrand() && own->FPlayOuting) {
      Notice("Q宝出去游玩了.......");
      own->FPlayOutingStarted = 1;
    }
  }
  const int32_t id = r.I32("the character");
  const uint16_t value = r.U16("the pet value");
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  // A value of 0 takes the pet off the figure, whichever of the two sub-codes brought it.
  if (value == 0) {
    man->RemovePet();
    return;
  }
  Tcs_Pet* pet = man->FPet.get();
  if (!pet) return;
  if (Sub == 40) {
    pet->FOuting = 1;
  } else {
    pet->FOuting = 0;
    // A pet coming back gets a mark of its own besides losing the outing one.
    pet->FReturning = 1;
  }
}

void OnPetOutingResult(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint8_t phase = r.U8("the phase");
  // The kind byte is read only in phase 1; in any other phase 0 stands in for it and nothing more
  // is read.
  const uint8_t kind = phase == 1 ? r.U8("the errand kind") : 0;
  Twb_Man* man = ManOnMap(id);
  if (!man || !man->FPet) return;
  Tcs_Pet& pet = *man->FPet;
  // The kinds are those of OnPetErrandStart, applied to any character's pet and without notices.
  // Phase 1 also marks the pet as gone, and phase 2 clears both that and the outing mark.
  if (phase == 1) {
    pet.FOuting = 1;
    pet.FGone = 1;
    if (kind >= 1 && kind <= 6) {
      pet.FErrandMarks[kind - 1u] = 1;
    } else if (kind == 99) {
      pet.FPlayOuting = 1;
      pet.FPlayOutingStarted = 1;
    } else if (kind >= 100) {
      pet.FTraining = 1;
    }
  } else if (phase == 2) {
    pet.FOuting = 0;
    pet.FGone = 0;
  }
}

void OnMasterLeft(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const int32_t id = r.I32("the character");
    const uint32_t code = r.U32("the follower kind");
    // The code arrives in 32 bits but the cart setters take 16. A larger one is logged and ends
    // the list, because a plain cast would turn 65537 into kind 1; records before it stay applied.
    if (code > 65535) {
      WriteErrorLog("OnMasterLeft: follower kind " + std::to_string(code) + " out of range");
      return;
    }
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    // Code 0 names no slot, so both are emptied. Otherwise the number picks the slot: 59000 to
    // 59999 go to the fourth cart, and the rest, such as 60000, to the third.
    if (code == 0) {
      // Only the player's own loss is announced; other characters lose their followers silently.
      if (IsPlacedOwnMan(man)) Notice("高手已离开, 从此要自食其力练功了");
      man->RemoveThirdCart();
      man->RemoveFourthCart();
    } else if (code >= 59000 && code <= 59999) {
      man->SetFourthCart(static_cast<uint16_t>(code));
    } else {
      man->SetThirdCart(static_cast<uint16_t>(code));
    }
  }
}

// 172/3: a character mounts or leaves its horse.
void OnHorseRiding(TStageContext&, TPayloadReader& r) {
  Twb_Man* man = ManOnMap(r.NonNegative32("the character"));
  const uint8_t state = r.U8("the riding state");
  if (!man) return;
  // A state other than 1 or 2 changes nothing.
  if (state == 1) man->MountHorse();
  else if (state == 2) man->DismountHorse();
}

// 172/6: a character's horse, or none.
void OnHorseShown(TStageContext&, TPayloadReader& r) {
  Twb_Man* man = ManOnMap(r.NonNegative32("the character"));
  const uint8_t kind = r.U8("the horse kind");
  const std::string name = r.Rest();
  if (!man) return;
  if (kind == 0) return man->RemoveHorse();
  // The kind is sent one higher than SetHorse takes it, which leaves 0 free for no horse: kind 1
  // becomes 0.
  man->SetHorse(static_cast<uint16_t>(kind - 1));
  if (man->FHorse) man->FHorse->SetName(name.substr(0, 10));
}

// 172/9: the own horse's record.
void OnOwnHorseRecord(TStageContext&, TPayloadReader& r) {
  TPayloadReader rec = r.Sub(22, "the horse record");
  // This byte is read only to pass over it.
  rec.U8("the first byte");
  const uint8_t kind = rec.U8("the horse kind");
  const std::string name = rec.ShortText(10, "the horse name");
  const uint32_t value = rec.U32("the horse value");
  const uint16_t stamina = rec.U16("the stamina");
  const uint16_t maximum = rec.U16("the stamina maximum");
  // Every field has been read by now, so a record cut short changes none of the role's values.
  if (!wb_Role1) return;
  wb_Role1->FHorseKind = kind;
  wb_Role1->FHorseName = name;
  wb_Role1->FHorseValue = value;
  // FHorseValue2 is the current stamina, which OnOwnHorseStamina also writes, and FHorseValue3 its
  // maximum.
  wb_Role1->FHorseValue2 = stamina;
  wb_Role1->FHorseValue3 = maximum;
  // This comes last so that it finds all five new values in place.
  wb_Role1->SyncHorseDisplay();
}

// 172/2: a character's horse takes a name. Without a horse there is nothing to name.
void OnHorseNamed(TStageContext&, TPayloadReader& r) {
  Twb_Man* man = ManOnMap(r.NonNegative32("the character"));
  const std::string name = r.Rest();
  if (man && man->FHorse) man->FHorse->SetName(name);
}

// 172/4: the own horse's stamina. The role keeps it even while the figure has no
// horse to show it.
void OnOwnHorseStamina(TStageContext&, TPayloadReader& r) {
  const uint16_t stamina = r.U16("the stamina");
  if (wb_Role1) wb_Role1->FHorseValue2 = stamina;
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // Stamina 0 means the horse is gone from the figure. Kind 5 is said to return to the stable;
  // other kinds, or a missing role, give the death notice.
  if (stamina == 0) {
    if (own) own->RemoveHorse();
    Notice(wb_Role1 && wb_Role1->FHorseKind == 5 ? "马儿回马厩" : "马儿死亡");
    return;
  }
  if (!own || !own->FHorse) return;
  own->FHorse->FStamina = stamina;
  // The warning comes below a tenth of the maximum: of 500, 49 warns and 50 does not. Multiplying
  // in 64 bits avoids the rounding of a division.
  if (int64_t{stamina} * 10 < own->FHorse->FStaminaMax) Notice("马儿快饿死了");
}

// 172/5: a character's horse goes; a rider gets off first.
void OnHorseRemoved(TStageContext&, TPayloadReader& r) {
  if (Twb_Man* man = ManOnMap(r.NonNegative32("the character"))) man->RemoveHorse();
}

// 172/7: the horses of several characters, each with its riding state.
void OnHorsesShown(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    // Each record is cut out as a reader of 17 bytes, so the next one starts in the right place
    // whatever is read inside or skipped for an absent character.
    TPayloadReader rec = r.Sub(17, "a horse record");
    const int32_t id = rec.NonNegative32("the character");
    const uint8_t riding = rec.U8("the riding state");
    const uint8_t kind = rec.U8("the horse kind");
    const std::string name = rec.ShortText(10, "the horse name");
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    if (kind == 0) {
      man->RemoveHorse();
    } else {
      man->SetHorse(static_cast<uint16_t>(kind - 1));
      if (man->FHorse) man->FHorse->SetName(name);
    }
    // The riding state is applied after the horse is set, so that mounting finds the new horse.
    if (riding == 1)
      man->MountHorse();
    else if (riding == 2)
      man->DismountHorse();
  }
}

void OnStabledHorseDied(TStageContext&, TPayloadReader& r) { Notice("马厩中的马儿 " + r.Rest() + " 老死"); }

void OnHorseResting(TStageContext&, TPayloadReader& r) {
  Notice("马儿正在休息，需" + std::to_string(r.U8("the seconds")) + "秒才能领");
}

void OnHorseRestValue(TStageContext&, TPayloadReader& r) {
  const uint8_t rest = r.U8("the rest value");
  if (wb_Role1) wb_Role1->FHorseRest = rest;
}

void OnMountBagItem(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
}

}  // namespace

void RegisterSharkHandlers(TDispatch& d);

void RegisterFollowerHandlers(TDispatch& d) {
  d.Name(183, "DispatchPetMessage");
  d.AddSub(183, 9, "OnMercenaryInfo", OnMercenaryInfo);
  d.AddSub(183, 14, "OnPetStats", OnPetStats);
  d.AddSub(183, 23, "OnPetRecord", OnPetRecord);
  d.AddSub(183, 24, "OnPetRecords", OnPetRecords);
  d.AddSub(183, 33, "OnPetErrandStart", OnPetErrandStart);
  // Both directions share one payload and one handler, which tells them apart by sub-code; 42 has
  // its own layout and so its own handler.
  d.AddSubs(183, 40, 41, "OnPetOuting", OnPetOuting);
  d.AddSub(183, 42, "OnPetOutingResult", OnPetOutingResult);
  // Sub-codes 0, 45-49 and 56-255 carry nothing the client uses.
  d.Name(172, "OnGmPlayerInfo");
  RegisterPlayerSheetHandler(d);
  d.AddSub(172, 3, "OnHorseRiding", OnHorseRiding);
  d.AddSub(172, 6, "OnHorseShown", OnHorseShown);
  d.AddSub(172, 9, "OnOwnHorseRecord", OnOwnHorseRecord);
  d.AddSub(172, 2, "OnHorseNamed", OnHorseNamed);
  d.AddSub(172, 4, "OnOwnHorseStamina", OnOwnHorseStamina);
  d.AddSub(172, 5, "OnHorseRemoved", OnHorseRemoved);
  d.AddSub(172, 7, "OnHorsesShown", OnHorsesShown);
  d.AddSub(172, 10, "OnStabledHorseDied", OnStabledHorseDied);
  d.AddSub(172, 12, "OnHorseResting", OnHorseResting);
  d.AddSub(172, 13, "OnHorseRestValue", OnHorseRestValue);
  d.AddSub(172, 53, "OnMountBagItem", OnMountBagItem);
  RegisterSharkHandlers(d);
  d.AddSub(188, 62, "OnMasterLeft", OnMasterLeft);
}
