#pragma once
// A fixed table of recover-condition groups: each group lists effect parameter
// indexes (positions in EffectParamNames).
#include <cstdint>
#include <vector>

struct TEffectSpecial_RecoverCondition {
  uint16_t Group = 0;
  std::vector<int32_t> Members;
};

class TEffectSpecial_RecoverConditionManager {
 public:
  // group <= 0: nothing; creates the group when missing; appends the member unless
  // the group has it.
  void Add(int32_t group, int32_t member);
  // Member 0: the group's record; otherwise the record when the group holds member;
  // nullptr for group <= 0 or no match.
  const TEffectSpecial_RecoverCondition* Find(int32_t group, int32_t member) const;
  // Adds the groups of the fixed table.
  void Fill();

  std::vector<TEffectSpecial_RecoverCondition> Records;
};

// Built at program start, kept to the end.
extern TEffectSpecial_RecoverConditionManager wb_RecoverConditions;
