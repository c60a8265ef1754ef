#include "world/FeatureWindowLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TFeatureWindowLink& LinkRef() {
  static TFeatureWindowLink link;
  return link;
}
}  // namespace

TFeatureWindowLink SetFeatureWindowLink(TFeatureWindowLink link) { return std::exchange(LinkRef(), std::move(link)); }
const TFeatureWindowLink& FeatureWindowLink() { return LinkRef(); }

void OpenOwnChildMenu() {
  if (LinkRef().OwnChildClicked) return LinkRef().OwnChildClicked();
  NotBuilt("features/children", "the own child's command menu");
}

bool BarbecueWindowOpen() {
  if (LinkRef().BarbecueOpen) return LinkRef().BarbecueOpen();
  NotBuilt("features/outdoor", "the barbecue window's state");
  return false;
}

uint8_t RememberedItemTag() {
  if (LinkRef().RememberedItemTag) return LinkRef().RememberedItemTag();
  NotBuilt("hud", "the command panel's remembered item tag");
  return 0;
}

void OpenCraftClassWindow(int32_t Tool) {
  if (LinkRef().OpenCraftClasses) return LinkRef().OpenCraftClasses(Tool);
  NotBuilt("features/trade", "the crafting class window");
}

void OpenCraftRecipeWindow(int32_t Code) {
  if (LinkRef().OpenCraftRecipes) return LinkRef().OpenCraftRecipes(Code);
  NotBuilt("features/trade", "the crafting recipe window");
}

void SetPanelPendingTarget(int32_t Id) {
  if (LinkRef().SetPendingTarget) return LinkRef().SetPendingTarget(Id);
  NotBuilt("hud", "the command panel's pending target");
}

void SetPanelPendingNpcCode(int32_t Code) {
  if (LinkRef().SetPendingNpcCode) return LinkRef().SetPendingNpcCode(Code);
  NotBuilt("hud", "the command panel's pending NPC");
}

std::string PanelPendingWish() {
  if (LinkRef().PendingWish) return LinkRef().PendingWish();
  NotBuilt("hud", "the command panel's pending wish");
  return {};
}

uint8_t PanelCreateWeaponClass() {
  if (LinkRef().CreateWeaponClass) return LinkRef().CreateWeaponClass();
  NotBuilt("hud", "the command panel's self-made art weapon class");
  return 0;
}

void OpenListPopWindow(uint8_t Group, uint8_t Kind, const std::string& Data) {
  if (LinkRef().OpenListPop) return LinkRef().OpenListPop(Group, Kind, Data);
  NotBuilt("items", "the list pop-up");
}

void OpenToolSetWindow() {
  if (LinkRef().OpenToolSets) return LinkRef().OpenToolSets();
  NotBuilt("items", "the tool-set exchange list");
}

void OpenSeaBaseMenuWindow() {
  if (LinkRef().OpenSeaBaseMenu) return LinkRef().OpenSeaBaseMenu();
  NotBuilt("items", "the sea headquarters menu");
}

void OpenUniquePointWindow() {
  if (LinkRef().OpenUniquePoints) return LinkRef().OpenUniquePoints();
  NotBuilt("features/martial", "the unique-skill window");
}
