// The attribute codes of the own record: where each code is kept, the conditions that
// compare an attribute by its code and the plain store by code.
#include <limits>

#include "engine/util/FileLog.h"
#include "engine/util/Ranges.h"
#include "platform/SysUtils.h"
#include "world/Role.h"

namespace {

using W = TRoleAttrField;

// T must be the real type of the member behind the untyped pointer, since the cast cannot check
// it.
template <typename T>
bool StoreIn(void* field, int64_t v) {
  // The range is tested before the write, so a refused value leaves the field as it was: 300 for a
  // uint8_t returns false instead of storing 44.
  if (!Within64(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())) return false;
  *static_cast<T*>(field) = static_cast<T>(v);
  return true;
}

// The figure bytes are stored by code but never compared.
bool NeverCompared(uint16_t code) { return code == 230 || code == 231; }

}  // namespace

// Folds alternative codes onto 110 to 129, the later basic skills, so that 120 and 110 both name
// the level of entry 5. Apply it exactly once: 144 becomes 120, and a second pass would turn that
// into 110, another skill.
uint16_t Twb_Role::MapAttributeCode(uint16_t Code) {
  if (Code >= 120 && Code <= 125) return static_cast<uint16_t>(Code - 10);
  if (Code >= 130 && Code <= 133) return static_cast<uint16_t>(Code - 14);
  if (Code == 144 || Code == 145) return static_cast<uint16_t>(Code - 24);
  if (Code >= 155 && Code <= 162) return static_cast<uint16_t>(Code - 33);
  return Code;
}

// Expects a code that has already gone through MapAttributeCode; a raw 120 would land on entry 10
// of the basic skills instead of entry 5. The width must match the member's type, because
// StoreInField and CompareAttribute cast the pointer by it alone. The pointer leads into this
// object, so writing through it changes the role.
TRoleAttrField Twb_Role::AttributeField(uint16_t Code) {
  switch (Code) {
    case 21: return {W::U16, &FEssenceMax};
    case 22: return {W::U16, &FEssence};
    case 23: return {W::I32, &FVitalityMax};
    case 24: return {W::I32, &FVitality};
    case 25: return {W::U16, &FSpiritMax};
    case 26: return {W::U16, &FSpirit};
    // Here the current value has the lower code and the maximum the higher; in the pairs from 21
    // to 26 it is the other way round.
    case 27: return {W::I32, &FInnerForce};
    case 28: return {W::I32, &FInnerForceMax};
    case 30: return {W::U8, &FArmStrength};
    case 31: return {W::U8, &FCourage};
    case 32: return {W::U8, &FInsight};
    case 33: return {W::U8, &FFortune};
    case 34: return {W::U8, &FComposure};
    case 35: return {W::U8, &FAgility};
    case 36: return {W::U8, &FConstitution};
    case 37: return {W::U8, &FCastrated};
    case 40: return {W::U16, &FLearnPoints};
    case 41: return {W::I32, &FValue41};
    case 42: return {W::I32, &FValue42};
    case 43: return {W::U32, &FCombatExp};
    case 44: return {W::I32, &FValue44};
    case 45: return {W::I32, &FValue45};
    case 46: return {W::I32, &FValue46};
    case 47: return {W::I32, &FWeaponStrength};
    case 48: return {W::I32, &FArmourStrength};
    case 50: return {W::U16, &FLoad};
    case 51: return {W::U16, &FValue51};
    case 52: return {W::U8, &FSatiety};
    // A store to 53 changes just this bonus, while CompareAttribute answers the same code with the
    // whole maximum load.
    case 53: return {W::U16, &FMaxLoadBonus};
    case 54: return {W::U8, &FHydration};
    case 55: return {W::I32, &FEvilAura};
    case 56: return {W::U8, &FPKValue};
    case 57: return {W::I32, &FValue57};
    case 58: return {W::I32, &FValue58};
    case 60: return {W::U32, &FMoney};
    case 61: return {W::U32, &FFame};
    case 64: return {W::U8, &FSex};
    // The three id widths carry no pointer, as their values go through getters and setters.
    // Whoever handles a width must branch on these before dereferencing Field.
    case 65: return {W::SectId, nullptr};
    case 66: return {W::I32, &FMasterNpc};
    case 67: return {W::I32, &FSpouseId};
    case 68: return {W::U32, &FJianghuExp};
    case 69: return {W::I16, &FGoodEvil};
    case 70: return {W::OrgId, nullptr};
    case 73: return {W::U8, &FSectSkill};
    case 74: return {W::I32, &FLevel};
    case 75: return {W::PartyId, nullptr};
    case 80: return {W::I16, &FValue80};
    case 81: return {W::I32, &FPartnerId};
    case 82: return {W::U8, &FCooperation};
    case 83: return {W::I32, &FValue83};
    case 84: return {W::U8, &FTacit};
    case 170: return {W::U16, &FReadingLevel};
    case 171: return {W::I32, &FReadingExp};
    case 172: return {W::U16, &FTradingLevel};
    case 173: return {W::I32, &FTradingExp};
    case 175: return {W::U8, &FInnerForceRatio};
    case 180: return {W::U8, &FArtCount};
    case 230: return {W::U8, &FBaseFigure};
    case 231: return {W::U8, &FFigure};
    case 238: return {W::U8, &FValue238};
    case 239: return {W::U8, &FValue239};
    case 245: return {W::U8, &FValue245};
    case 246: return {W::I32, &FMentorPoints};
    case 247: return {W::U32, &FValue247};
    case 248: return {W::U32, &FValue248};
    case 249: return {W::U32, &FValue249};
    case 250: return {W::U8, &FOrgRecommends};
    case 251: return {W::U8, &FValue251};
    case 252: return {W::U32, &FValue252};
    case 253: return {W::U32, &FValue253};
    case 254: return {W::U32, &FValue254};
    case 255: return {W::U32, &FValue255};
    default: break;
  }
  if (Code >= 85 && Code <= 99) return {W::U16, &FArtSlots[Code - 85]};
  if (Code >= 100 && Code <= 129) {
    // Two codes share one entry, the even offset for the level and the odd one for the experience:
    // 117 has offset 17, so it is the experience of entry 8.
    TRoleBasicSkill& skill = FBasicSkills[(Code - 100) / 2];
    return (Code - 100) % 2 == 0 ? TRoleAttrField{W::U16, &skill.Level} : TRoleAttrField{W::U32, &skill.Exp};
  }
  if (Code >= 190 && Code <= 211) {
    // Same pairing as above, but the level is a single byte here: 211 has offset 21 and gives the
    // experience of entry 10.
    TRoleLifeSkill& skill = FLifeSkills[(Code - 190) / 2];
    return (Code - 190) % 2 == 0 ? TRoleAttrField{W::U8, &skill.Level} : TRoleAttrField{W::U32, &skill.Exp};
  }
  // An unknown code yields the default field, which the callers recognise by its width None.
  return {};
}

// Returns false, with nothing changed, when the value does not fit the width or there is no field.
bool Twb_Role::StoreInField(const TRoleAttrField& F, int64_t V) {
  switch (F.Width) {
    case W::U8: return StoreIn<uint8_t>(F.Field, V);
    case W::U16: return StoreIn<uint16_t>(F.Field, V);
    case W::I16: return StoreIn<int16_t>(F.Field, V);
    case W::I32: return StoreIn<int32_t>(F.Field, V);
    case W::U32: return StoreIn<uint32_t>(F.Field, V);
    case W::SectId:
    case W::OrgId:
    case W::PartyId: {
      uint16_t id = 0;
      // The id is range-checked in a local first, so a value such as 65536 is refused before a
      // setter runs.
      if (!StoreIn<uint16_t>(&id, V)) return false;
      if (F.Width == W::SectId) SetSectId(id);
      if (F.Width == W::OrgId) SetOrgId(id);
      if (F.Width == W::PartyId) SetPartyId(id);
      return true;
    }
    case W::None: break;
  }
  return false;
}

// A code that is unknown or barred from comparison gives false whatever Kind asks for, so a false
// result does not prove that the opposite condition holds.
bool Twb_Role::CompareAttribute(uint16_t Code, int Kind, int64_t Value) const {
  const uint16_t code = MapAttributeCode(Code);
  if (NeverCompared(code)) return false;
  // Must come before the lookup, which would supply the bonus alone.
  if (code == 53) return CompareSigned(GetMaxLoad(), Kind, Value);
  // The lookup hands out writable places; the comparison only reads them.
  const TRoleAttrField f = const_cast<Twb_Role*>(this)->AttributeField(code);
  switch (f.Width) {
    case W::U8: return CompareSigned(*static_cast<const uint8_t*>(f.Field), Kind, Value);
    case W::U16: return CompareSigned(*static_cast<const uint16_t*>(f.Field), Kind, Value);
    case W::I16: return CompareSigned(*static_cast<const int16_t*>(f.Field), Kind, Value);
    case W::I32: return CompareSigned(*static_cast<const int32_t*>(f.Field), Kind, Value);
    // These fields can exceed 2147483647, which a signed 32-bit reading would turn negative, hence
    // the separate comparison.
    case W::U32: return CompareUnsigned(*static_cast<const uint32_t*>(f.Field), Kind, Value);
    case W::SectId: return CompareSigned(GetSectId(), Kind, Value);
    case W::OrgId: return CompareSigned(GetOrgId(), Kind, Value);
    case W::PartyId: return CompareSigned(GetPartyId(), Kind, Value);
    case W::None: break;
  }
  return false;
}

// Writes the one field and checks nothing but its type's range: a current value may end up above
// its maximum, and no related field is adjusted. Both failures are logged and return false.
bool Twb_Role::StoreAttribute(uint16_t Code, int64_t Value) {
  const uint16_t code = MapAttributeCode(Code);
  const TRoleAttrField f = AttributeField(code);
  // Tested separately because StoreInField returns the same false for a missing field and for a
  // value out of range, and the log should tell them apart.
  if (f.Width == W::None) {
    WriteErrorLog(Format("attribute store: code %d addresses nothing", Code));
    return false;
  }
  if (StoreInField(f, Value)) return true;
  // The message names the code as the caller passed it, not the mapped one: a failed store to 130
  // is logged as 130, though the field belongs to 116.
  WriteErrorLog(Format("attribute store: %lld does not fit code %d", static_cast<long long>(Value), Code));
  return false;
}
