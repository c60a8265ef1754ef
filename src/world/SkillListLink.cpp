#include "world/SkillListLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TSkillListLink& LinkRef() {
  static TSkillListLink link;
  return link;
}
}  // namespace

TSkillListLink SetSkillListLink(TSkillListLink link) { return std::exchange(LinkRef(), std::move(link)); }

void OpenProspectChoice(const std::vector<std::string>& Names) {
  if (LinkRef().OpenProspectList) return LinkRef().OpenProspectList(Names);
  NotBuilt("items", "the prospecting list");
}

void OpenRestoreChoice(const std::vector<std::string>& Names) {
  if (LinkRef().OpenRestoreList) return LinkRef().OpenRestoreList(Names);
  NotBuilt("items", "the restore list");
}
