// Single values of the own character the server changes: the attribute list (123),
// the skill and martial-art list (118) and the status and slot list (114).
#include <limits>
#include <string>

#include "engine/util/Ranges.h"
#include "net/Commute.h"
#include "world/Man.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"

namespace {

constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();

template <typename T>
bool StoreIn(T& field, int64_t v, int64_t low, int64_t high) {
  if (!Within64(v, low, high)) return false;
  field = static_cast<T>(v);
  return true;
}
bool U8(uint8_t& f, int64_t v) { return StoreIn(f, v, 0, 255); }
bool U16(uint16_t& f, int64_t v) { return StoreIn(f, v, 0, 65535); }
bool I16(int16_t& f, int64_t v) { return StoreIn(f, v, -32768, 32767); }
bool I32(int32_t& f, int64_t v) { return StoreIn(f, v, kI32Min, kI32Max); }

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
  // The carrying-capacity bonus, the art slots and the basic and life skills have
  // their own lists and setters; the attribute list never writes them, and their
  // values are not even checked.
  if (Code == 53 || (Code >= 85 && Code <= 129) || (Code >= 190 && Code <= 211)) return true;
  const TRoleAttrField field = AttributeField(Code);
  if (field.Width == TRoleAttrField::None) return true;  // codes without a field do nothing
  if (!StoreInField(field, V)) return false;
  if (Code == 22) {
    if (FEssenceSkip > 0) {
      --FEssenceSkip;
    } else if ((FAutoWorkMode == 1 || FAutoWorkMode == 2) && ShouldAutoUseEssence(FEssence)) {
      AutoUseEssenceItems();
    }
  } else if (Code == 27) {
    if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->OnParentAttribute27(FInnerForce);
  } else if (Code == 56) {
    if (Twb_Man* own = OwnMan()) own->FCrimeMarks = FPKValue;
  }
  // Code 40: the automatic use of learning-point items comes with the per-character
  // switch and the work-item search.
  return true;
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
