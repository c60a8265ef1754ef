/*
 * Keeps groups of effect parameter indexes in a vector and fills the one global table during
 * static initialisation. Add creates groups and keeps their members unique, Fill feeds it the
 * fixed lists, and Find tells whether a group holds a member.
 */
#include "engine/tables/EffectSpecial_RecoverConditionManager.h"

#include <algorithm>

namespace {
TEffectSpecial_RecoverConditionManager MakeFilled() {
  TEffectSpecial_RecoverConditionManager m;
  m.Fill();
  return m;
}
}  // namespace

TEffectSpecial_RecoverConditionManager wb_RecoverConditions = MakeFilled();

void TEffectSpecial_RecoverConditionManager::Add(int32_t group, int32_t member) {
  // Checked before the cast below, which would turn group 65537 into 1.
  if (group <= 0 || group > 0xFFFF) return;  // group numbers are 16-bit
  auto it = std::find_if(Records.begin(), Records.end(),
                         [&](const TEffectSpecial_RecoverCondition& r) { return r.Group == group; });
  if (it == Records.end()) {
    Records.push_back({static_cast<uint16_t>(group), {}});
    // push_back may have moved the records, so the iterator is taken afresh.
    it = Records.end() - 1;
  }
  if (std::find(it->Members.begin(), it->Members.end(), member) == it->Members.end()) it->Members.push_back(member);
}

const TEffectSpecial_RecoverCondition* TEffectSpecial_RecoverConditionManager::Find(int32_t group,
                                                                                    int32_t member) const {
  if (group <= 0) return nullptr;
  for (const auto& r : Records) {
    if (r.Group != group) continue;
    if (member == 0) return &r;
    // Add keeps one record per group number, so the first match settles the answer: in the filled
    // table group 2 with member 21 gives the record, group 2 with member 5 gives nullptr.
    return std::find(r.Members.begin(), r.Members.end(), member) != r.Members.end() ? &r : nullptr;
  }
  return nullptr;
}

void TEffectSpecial_RecoverConditionManager::Fill() {
  for (int32_t m : {5, 15, 8, 2, 6, 3, 10, 26}) Add(1, m);
  for (int32_t m : {7, 21, 22, 15}) Add(2, m);
  for (int32_t m : {11, 12, 16, 14, 19, 13}) Add(3, m);
}
