/*
 * Reads the effect records in one block and turns their four parameter texts into number pairs, so
 * that later users need not parse text. Load moves the records in and then runs ParseParams, which
 * takes them one by one through ParseParamText; that splits a text into items and has ParamIndex
 * translate the names into positions. FindEffect scans the records in file order.
 */
#include "engine/tables/EffectTBManager.h"

#include <cstring>

#include "engine/tables/CountedFile.h"
#include "engine/util/TextUtils.h"

TEffectTBManager* wb_EffectTB = nullptr;

// The order carries meaning: the groups in wb_RecoverConditions refer to parameters by these
// positions, 5 being AddMaxLife, so an entry inserted in the middle would shift them.
const std::array<const char*, 31> EffectParamNames = {
    "nil",
    "NewKuangBaoDan",
    "SuperKuangBaoDan",
    "NewTieJiaDan",
    "SuperTieJiaDan",
    "AddMaxLife",
    "AddNowLife",
    "ChangeBody",
    "AddFightExpRate",
    "AddPotentRate",
    "JinGeTieMa",
    "LiuYangZhengQi",
    "ChangeTrainWuGongState",
    "AddTrainWuGongExp",
    "ResistCondition",
    "OddsResistLv",
    "OddsResistValue",
    "ReliefDamageValue",
    "ReliefDamageRate",
    "ReliefDamageMaxValue",
    "KaiTypeAddDefendValue",
    "KaiTypeAddAttackValue",
    "Wugon_HuaXueValue",
    "Wugon_HuaXueRate",
    "Wugon_HuaneiValue",
    "Wugon_HuaneiRate",
    "CheckMaxLife",
    "CheckPlayTime",
    "CheckPlayTimeLowTo",
    "ResistConditionWuchangdan",
    "ResistConditionYulingsan",
};

bool TEffectTBManager::Load(const std::string& path) {
  std::vector<EffectRecord> records;
  if (!ReadCountedFile(path, records)) return false;
  Records = std::move(records);
  Count = static_cast<int32_t>(Records.size());
  ParseParams();
  return true;
}

const EffectRecord* TEffectTBManager::FindEffect(int32_t effectId) const {
  for (const EffectRecord& r : Records)
    if (r.EffectId == effectId) return &r;
  return nullptr;
}

int32_t TEffectTBManager::ParamIndex(const std::string& name) {
  int32_t found = 0;
  for (size_t i = 0; i < EffectParamNames.size(); ++i)
    if (name == EffectParamNames[i]) found = static_cast<int32_t>(i);
  return found;
}

// "AddMaxLife:50;ChangeBody:1;" gives the items {5, 50} and {7, 1} and returns 2. An unknown name
// still takes a slot, with NameIndex 0.
int32_t TEffectTBManager::ParseParamText(const std::string& text, EffectParam (&list)[8]) {
  // Nothing of the file's own list survives the parse.
  std::memset(list, 0, sizeof list);
  int32_t count = 0;
  if (text.empty()) return 0;
  for (int i = 1; i <= 8; ++i) {
    const std::string field = GetDelimitedField(text, i, ';');
    // The first empty field ends the list, so items behind a doubled semicolon are not read.
    if (field.empty()) break;
    // Positions run from 0 to 30, so the mask leaves them unchanged.
    list[i - 1].NameIndex = ParamIndex(GetDelimitedField(field, 1, ':')) & 0x7F;
    list[i - 1].Value = StrToIntOrZero(GetDelimitedField(field, 2, ':'));
    count = i;
  }
  return count;
}

// The texts themselves stay as they are, so a second run gives the same lists.
void TEffectTBManager::ParseParams() {
  for (EffectRecord& r : Records) {
    r.Count1 = ParseParamText(ShortStr(r.Text1), r.List1);
    r.Count2 = ParseParamText(ShortStr(r.Text2), r.List2);
    r.Count3 = ParseParamText(ShortStr(r.Text3), r.List3);
    r.Count4 = ParseParamText(ShortStr(r.Text4), r.List4);
  }
}
