#pragma once
// The model groups of the siege modules the battle's rules tell apart.
#include <cstdint>

namespace siege_rules {

// Gates: the models 44003..44999 but 44008.
inline bool IsGateModel(uint16_t Model) { return Model >= 44003 && Model <= 44999 && Model != 44008; }
// The group 41391..41399, linked to the battle's first NPC slot like a gate.
inline bool IsGroupModel(uint16_t Model) { return Model >= 41391 && Model <= 41399; }
// The key modules, which are also the towers.
inline bool IsKeyModel(uint16_t Model) {
  return Model == 45006 || Model == 45007 || (Model >= 45023 && Model <= 45027);
}
inline bool IsFlagModel(uint16_t Model) { return Model >= 46001 && Model <= 46999; }
// The buildings whose visibility the own unit's view and marks probe.
inline bool IsProbedModel(uint16_t Model) {
  return Model == 45001 || Model == 45002 || Model == 45006 || Model == 45007 || Model == 45010 || Model == 45011 ||
         Model == 45019 || Model == 45020 || (Model >= 45023 && Model <= 45029);
}
}  // namespace siege_rules
