#include "world/PanelLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TPanelLink& PanelLinkRef() {
  static TPanelLink link;
  return link;
}
}  // namespace

TPanelLink SetPanelLink(TPanelLink link) { return std::exchange(PanelLinkRef(), std::move(link)); }
const TPanelLink& PanelLink() { return PanelLinkRef(); }

bool PanelHighlight() {
  if (PanelLinkRef().Highlight) return PanelLinkRef().Highlight();
  NotBuilt("hud", "the control panel's highlight key");
  return false;
}

bool PanelContestFlag(int32_t Stage) {
  if (Stage < 1 || Stage > 22) return false;
  if (PanelLinkRef().ContestFlag) return PanelLinkRef().ContestFlag(Stage);
  NotBuilt("hud", "the control panel's contest flags");
  return false;
}

void ClearPanelContestFlags() {
  if (PanelLinkRef().ClearContestFlags) return PanelLinkRef().ClearContestFlags();
  NotBuilt("hud", "clearing the control panel's contest flags");
}

void ShowPanelMapName(const std::string& Name) {
  if (PanelLinkRef().ShowMapName) return PanelLinkRef().ShowMapName(Name);
  NotBuilt("hud", "the control panel's map name");
}

void PanelAttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y) {
  if (PanelLinkRef().AttackCampNpc) return PanelLinkRef().AttackCampNpc(Npc, X, Mark, Y);
  NotBuilt("hud", "the control panel's event stations");
}

bool PanelInArenaEventMap() {
  if (PanelLinkRef().InArenaEventMap) return PanelLinkRef().InArenaEventMap();
  NotBuilt("hud", "the control panel's arena event maps");
  return false;
}

void PanelShuffleNpcs(int32_t Group) {
  if (PanelLinkRef().ShuffleNpcs) return PanelLinkRef().ShuffleNpcs(Group);
  NotBuilt("hud", "the control panel's NPC shuffle");
}
