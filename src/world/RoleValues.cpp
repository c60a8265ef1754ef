// Single values of the own character the server changes: the attribute list (123),
// the skill and martial-art list (118) and the status and slot list (114).
#include <limits>
#include <string>

#include "net/Commute.h"
#include "scene/SceneNotBuilt.h"
#include "world/Man.h"
#include "world/Role.h"

namespace {

bool Fits(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kU32Max = std::numeric_limits<uint32_t>::max();

template <typename T>
bool StoreIn(T& field, int64_t v, int64_t low, int64_t high) {
  if (!Fits(v, low, high)) return false;
  field = static_cast<T>(v);
  return true;
}
bool U8(uint8_t& f, int64_t v) { return StoreIn(f, v, 0, 255); }
bool U16(uint16_t& f, int64_t v) { return StoreIn(f, v, 0, 65535); }
bool I16(int16_t& f, int64_t v) { return StoreIn(f, v, -32768, 32767); }
bool I32(int32_t& f, int64_t v) { return StoreIn(f, v, kI32Min, kI32Max); }
bool U32(uint32_t& f, int64_t v) { return StoreIn(f, v, 0, kU32Max); }

// The answer to a probe of the skill list: the list's code, the kind and, for the
// life skills, the index.
void AnswerProbe(uint8_t kind, uint8_t index) {
  if (!wb_Commute) return;
  std::string reply{static_cast<char>(118), static_cast<char>(kind)};
  if (kind == 190) reply.push_back(static_cast<char>(index));
  wb_Commute->SendMsg(reply);
}

}  // namespace

bool Twb_Role::SetAttribute(uint16_t Code, int64_t V) {
  bool ok = true;
  switch (Code) {
    case 21: ok = U16(FEssenceMax, V); break;
    case 22:
      ok = U16(FEssence, V);
      if (!ok) break;
      if (FEssenceSkip > 0) {
        --FEssenceSkip;
      } else if (FAutoWorkMode == 1 || FAutoWorkMode == 2) {
        const int32_t low = FEssenceMax >= 1 && FEssenceMax <= 600 ? 80 : FEssenceMax <= 1200 ? 300 : 600;
        if (FEssence < low) SceneNotBuilt("the automatic essence refill");
      }
      break;
    case 23: ok = I32(FVitalityMax, V); break;
    case 24: ok = I32(FVitality, V); break;
    case 25: ok = U16(FSpiritMax, V); break;
    case 26: ok = U16(FSpirit, V); break;
    case 27: ok = I32(FInnerForce, V); break;
    case 28: ok = I32(FInnerForceMax, V); break;
    case 30: ok = U8(FArmStrength, V); break;
    case 31: ok = U8(FCourage, V); break;
    case 32: ok = U8(FInsight, V); break;
    case 33: ok = U8(FFortune, V); break;
    case 34: ok = U8(FComposure, V); break;
    case 35: ok = U8(FAgility, V); break;
    case 36: ok = U8(FConstitution, V); break;
    case 37: ok = U8(FCastrated, V); break;
    case 40:
      ok = U16(FLearnPoints, V);
      // The automatic use of learning-point items comes with the per-character switch
      // and the work-item search.
      break;
    case 41: ok = I32(FValue41, V); break;
    case 42: ok = I32(FValue42, V); break;
    case 43: ok = U32(FCombatExp, V); break;
    case 44: ok = I32(FValue44, V); break;
    case 45: ok = I32(FValue45, V); break;
    case 46: ok = I32(FValue46, V); break;
    case 47: ok = I32(FWeaponStrength, V); break;
    case 48: ok = I32(FArmourStrength, V); break;
    case 50: ok = U16(FLoad, V); break;
    case 51: ok = U16(FValue51, V); break;
    case 52: ok = U8(FSatiety, V); break;
    case 53: ok = U16(FMaxLoadBonus, V); break;
    case 54: ok = U8(FHydration, V); break;
    case 55: ok = I32(FEvilAura, V); break;
    case 56:
      ok = U8(FPKValue, V);
      if (ok)
        if (Twb_Man* own = OwnMan()) own->FCrimeMarks = FPKValue;
      break;
    case 57: ok = I32(FValue57, V); break;
    case 58: ok = I32(FValue58, V); break;
    case 60: ok = U32(FMoney, V); break;
    case 61: ok = U32(FFame, V); break;
    case 64: ok = U8(FSex, V); break;
    case 65: {
      uint16_t id = 0;
      ok = U16(id, V);
      if (ok) SetSectId(id);
      break;
    }
    case 66: ok = I32(FMasterNpc, V); break;
    case 67: ok = I32(FSpouseId, V); break;
    case 68: ok = U32(FJianghuExp, V); break;
    case 69: ok = I16(FGoodEvil, V); break;
    case 70: {
      uint16_t id = 0;
      ok = U16(id, V);
      if (ok) SetOrgId(id);
      break;
    }
    case 73: ok = U8(FSectSkill, V); break;
    case 74: ok = I32(FLevel, V); break;
    case 75: {
      uint16_t id = 0;
      ok = U16(id, V);
      if (ok) SetPartyId(id);
      break;
    }
    case 80: ok = I16(FValue80, V); break;
    case 81: ok = I32(FPartnerId, V); break;
    case 82: ok = U8(FCooperation, V); break;
    case 83: ok = I32(FValue83, V); break;
    case 84: ok = U8(FTacit, V); break;
    case 170: ok = U16(FReadingLevel, V); break;
    case 171: ok = I32(FReadingExp, V); break;
    case 172: ok = U16(FTradingLevel, V); break;
    case 173: ok = I32(FTradingExp, V); break;
    case 175: ok = U8(FInnerForceRatio, V); break;
    case 230: ok = U8(FBaseFigure, V); break;
    case 231: ok = U8(FFigure, V); break;
    case 238: ok = U8(FValue238, V); break;
    case 239: ok = U8(FValue239, V); break;
    case 245: ok = U8(FValue245, V); break;
    case 246: ok = I32(FMentorPoints, V); break;
    case 247: ok = U32(FValue247, V); break;
    case 248: ok = U32(FValue248, V); break;
    case 249: ok = U32(FValue249, V); break;
    case 250: ok = U8(FOrgRecommends, V); break;
    case 251: ok = U8(FValue251, V); break;
    case 252: ok = U32(FValue252, V); break;
    case 253: ok = U32(FValue253, V); break;
    case 254: ok = U32(FValue254, V); break;
    case 255: ok = U32(FValue255, V); break;
    default:
      if (Code >= 85 && Code <= 99) {
        ok = U16(FArtSlots[Code - 85], V);
      } else if (Code >= 100 && Code <= 129) {
        TRoleBasicSkill& skill = FBasicSkills[(Code - 100) / 2];
        ok = (Code - 100) % 2 == 0 ? U16(skill.Level, V) : U32(skill.Exp, V);
      } else if (Code >= 190 && Code <= 211) {
        TRoleLifeSkill& skill = FLifeSkills[(Code - 190) / 2];
        ok = (Code - 190) % 2 == 0 ? U8(skill.Level, V) : U32(skill.Exp, V);
      }
      break;
  }
  return ok;
}

bool Twb_Role::SetSkillValue(uint8_t Kind, uint8_t Index, uint8_t Field, int64_t V) {
  switch (Kind) {
    case 100:
      if (Field == 3) {
        AnswerProbe(Kind, Index);
        return true;
      }
      if (Field != 1 && Field != 2) return true;
      if (Index >= FBasicSkills.size()) return false;
      if (Field == 1) return U16(FBasicSkills[Index].Level, V);
      {
        int32_t exp = 0;
        if (!I32(exp, V)) return false;
        FBasicSkills[Index].Exp = static_cast<uint32_t>(exp);
      }
      return true;
    case 181: {
      if (Field == 5) {
        AnswerProbe(Kind, Index);
        return true;
      }
      if (Field < 1 || Field > 4) return true;
      if (Index >= FArts.size()) return false;
      TRoleArtRecord& art = FArts[Index];
      if (Field == 1) return U8(art.First, V);
      if (Field == 2) return U16(art.Level, V);
      if (Field == 4) return U16(art.ArtNo, V);
      int32_t third = 0;
      if (!I32(third, V)) return false;
      art.Value3 = static_cast<uint32_t>(third);
      return true;
    }
    case 190:
      if (Field == 3) {
        AnswerProbe(Kind, Index);
        return true;
      }
      if (Field != 1 && Field != 2) return true;
      if (Index >= FLifeSkills.size()) return false;
      if (Field == 1) return U8(FLifeSkills[Index].Level, V);
      {
        int32_t exp = 0;
        if (!I32(exp, V)) return false;
        FLifeSkills[Index].Exp = static_cast<uint32_t>(exp);
      }
      return true;
    default:
      return true;
  }
}

bool Twb_Role::SetStatusOrArtSlot(uint8_t Kind, uint8_t Index, int64_t V) {
  if (Kind == 62) {
    if (Index >= FStatus.size() || !I16(FStatus[Index], V)) return false;
    SyncStatusDisplay();
  } else if (Kind == 85) {
    if (Index >= FArtSlots.size()) return false;
    return U16(FArtSlots[Index], V);
  }
  return true;
}
