#include "world/PanelLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TPanelLink& LinkRef() {
  static TPanelLink link;
  return link;
}
}  // namespace

TPanelLink SetPanelLink(TPanelLink link) { return std::exchange(LinkRef(), std::move(link)); }
const TPanelLink& PanelLink() { return LinkRef(); }

bool PanelHighlight() {
  if (LinkRef().Highlight) return LinkRef().Highlight();
  NotBuilt("hud", "the control panel's highlight key");
  return false;
}

bool PanelContestFlag(int32_t Stage) {
  if (Stage < 1 || Stage > 22) return false;
  if (LinkRef().ContestFlag) return LinkRef().ContestFlag(Stage);
  NotBuilt("hud", "the control panel's contest flags");
  return false;
}

void ClearPanelContestFlags() {
  if (LinkRef().ClearContestFlags) return LinkRef().ClearContestFlags();
  NotBuilt("hud", "clearing the control panel's contest flags");
}

void ShowPanelMapName(const std::string& Name) {
  if (LinkRef().ShowMapName) return LinkRef().ShowMapName(Name);
  NotBuilt("hud", "the control panel's map name");
}

void PanelAttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y) {
  if (LinkRef().AttackCampNpc) return LinkRef().AttackCampNpc(Npc, X, Mark, Y);
  NotBuilt("hud", "the control panel's event stations");
}

void PanelShuffleNpcs(int32_t Group) {
  if (LinkRef().ShuffleNpcs) return LinkRef().ShuffleNpcs(Group);
  NotBuilt("hud", "the control panel's NPC shuffle");
}
