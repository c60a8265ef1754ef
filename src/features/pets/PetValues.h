#pragma once
// The run of pet values the pet records of 183 share: tameness (u8), growth (u32),
// satiety, fatigue, learning, strength, stamina, speed and mood (u8 each).
#include "net/PayloadReader.h"
#include "world/Role.h"

namespace handlers {

inline void ReadPetValues(TPayloadReader& r, TRolePetRecord& v) {
  v.Tameness = r.U8("the tameness");
  v.Growth = r.I32("the growth");
  v.Satiety = r.U8("the satiety");
  v.Fatigue = r.U8("the fatigue");
  v.Learning = r.U8("the learning");
  v.Strength = r.U8("the strength");
  v.Stamina = r.U8("the stamina");
  v.Speed = r.U8("the speed");
  v.Mood = r.U8("the mood");
}

}  // namespace handlers
