#include "world/SkillListLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TSkillListLink& SkillListLinkRef() {
  static TSkillListLink link;
  return link;
}
}  // namespace

TSkillListLink SetSkillListLink(TSkillListLink link) { return std::exchange(SkillListLinkRef(), std::move(link)); }

void OpenProspectChoice(const std::vector<std::string>& Names) {
  if (SkillListLinkRef().OpenProspectList) return SkillListLinkRef().OpenProspectList(Names);
  NotBuilt("items", "the prospecting list");
}

void OpenRestoreChoice(const std::vector<std::string>& Names) {
  if (SkillListLinkRef().OpenRestoreList) return SkillListLinkRef().OpenRestoreList(Names);
  NotBuilt("items", "the restore list");
}
