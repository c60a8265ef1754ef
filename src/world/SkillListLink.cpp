/*
 * Raises the same session event for both lists; its flag is false for prospecting, true for
 * restoring.
 */
#include "world/SkillListLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void OpenProspectChoice(const std::vector<std::string>& Names) {
  if (!RaiseGameEvent(TSkillChoiceListAsked{false, Names})) NotBuilt("items", "the prospecting list");
}

void OpenRestoreChoice(const std::vector<std::string>& Names) {
  if (!RaiseGameEvent(TSkillChoiceListAsked{true, Names})) NotBuilt("items", "the restore list");
}
