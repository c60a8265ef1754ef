/*
 * Carries clicks, door hovers and map changes on the land plots into menus, requests and drawn
 * labels. The functions share the controller behind wb_HomeHandle: it decides what was hit, and
 * the code here acts on the answer. A hovered door is stored in FHoverHouse and FHoverMap, so
 * HomeDoorHovered has to run before HomeDrawPlotLabels for its label to appear. Building on a plot
 * likewise starts from the clicked plot the controller holds.
 */
#include "features/houses/HomePlots.h"

#include <string>

#include "engine/util/BackBuffer.h"
#include "engine/util/GameNotice.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/pets/cs_MercenaryForm.h"
#include "net/requests/ServiceRequests.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "world/PlayerManager.h"
#include "world/PlotTable.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kHomeWhite = 0xFFFF, kHomeYellow = 0xFFE0;

}  // namespace

void HomeMapEntered(int32_t Map) {
  if (Twix_homeHandle* home = wb_HomeHandle) home->EnterMap(Map);
  // The house attributes window belongs inside the house.
  if (Twix_homeHandle::IsPlotMap(Map)) CloseHomeAttributes();
}

bool HomeClickPlot(int32_t X, int32_t Y) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return false;
  // The own role's id goes in so that the controller can tell the player's plot from another's.
  switch (home->ClickPlot(X, Y, CurrentMapNo(), OwnRoleFId())) {
    case Twix_homeHandle::TPlotClick::Miss: return false;
    case Twix_homeHandle::TPlotClick::Free:
      // The buy check needs the own plots: the server answers with their list.
      GameContext().Send(SendServiceCode18);
      OpenHomeConfirm(0);
      break;
    case Twix_homeHandle::TPlotClick::OwnPlot:
      // Menu 5 offers selling the plot, building on it and paying its land tax.
      OpenHomeMenu(5);
      break;
    case Twix_homeHandle::TPlotClick::OthersPlot: AddNotice("此空地不属于你的"); break;
    case Twix_homeHandle::TPlotClick::House: break;  // a house is entered by its door
  }
  // The click is taken: the character stays where it stands.
  home->FPlotClicked = false;
  // This holds for a house and another's plot as well, though neither opens a window.
  return true;
}

void HomeDoorHovered(int32_t Target) {
  Twix_homeHandle* home = wb_HomeHandle;
  // Target 0 leaves an earlier hover as it was.
  if (!home || Target == 0) return;
  home->FHoverHouse = true;
  home->FHoverMap = Target;
}

bool HomeDoorUsable(int32_t Target) {
  // Targets outside 23000 to 24999 and multiples of 100 are not house maps, so they pass unasked:
  // 23100 is open, while 23101 needs a plot that carries it.
  if (Target % 100 == 0 || Target < 23000 || Target > 24999) return true;
  return wb_HomeHandle && wb_HomeHandle->IsHouseMap(Target);
}

void HomeDrawPlotLabels(int32_t ViewX, int32_t ViewY) {
  Twix_homeHandle* home = wb_HomeHandle;
  TDirectDrawSurface* back = GameBackBuffer();
  if (!home || !back || !wb_Chinese) return;
  Twb_Chinese& text = *wb_Chinese;
  if (home->FOnPlotMap) {
    // Map points become screen points by taking off the view's origin: a label at 1000 with the
    // view at 800 is drawn at 1000 - 800 + 30 = 230. Plots with a house get no sold text.
    for (const Rwix_EmptySpace& e : home->FPlots)
      if (e.HouseKind == 0)
        text.DrawText(e.LabelX - ViewX + 30, e.LabelY - ViewY + 20, 1, *back, "此空地已售出", 18, 168, 0, kHomeWhite, 0);
    // A signboard's characters stand one below the other.
    for (const Rwix_EmptySpace& e : home->FPlots)
      text.DrawText(e.SignX - ViewX, e.SignY - ViewY, 1, *back, e.SignText, 20, 16, 0, kHomeYellow, 0);
  }
  if (!home->FHoverHouse) return;
  for (Rwix_EmptySpace& e : home->FPlots) {
    // A door is matched by the first of the plot's house maps; the first match is drawn and ends
    // the search.
    if (e.HouseMaps[0] != home->FHoverMap) continue;
    const bool house = e.HouseKind != 0;
    const int32_t known = wb_PlayerManager ? wb_PlayerManager->IndexOfId(static_cast<int32_t>(e.OwnerId)) : -1;
    const Twb_Player* owner = known >= 0 ? wb_PlayerManager->GetByIndex(known) : nullptr;
    std::string line;
    if (owner) {
      e.OwnerName = owner->GetName();
      line = e.OwnerName + (house ? "的家" : "的空地");
    } else {
      e.OwnerName = house ? "主人不在家" : "";
      line = e.OwnerName;
    }
    const int32_t x = e.LabelX - ViewX + 30, y = e.LabelY - ViewY;
    // The GM flag adds the owner's id one row above the name.
    if (SessionValue(&TWorldState::wb_GMFlag)) text.DrawLargeText(x, y - 60, 1, *back, std::to_string(e.OwnerId), 18, 220, 0, kHomeYellow, 0);
    text.DrawLargeText(x, y - 30, 1, *back, line, 18, 220, 0, kHomeYellow, 0);
    const TPlotRecord* plot = plot_table::Find(e.Map, e.PlotNo);
    text.DrawLargeText(x, y, 1, *back, plot ? plot->PlaceName : std::string(), 18, 220, 0, kHomeYellow, 0);
    return;
  }
}

bool HomeExitOf(int32_t HouseMap, int32_t& Map, int32_t& X, int32_t& Y, int32_t& Facing) {
  Twix_homeHandle* home = wb_HomeHandle;
  uint16_t plotMap = 0;
  uint8_t plotNo = 0;
  if (!home || !Twix_homeHandle::PlotOfHouseMap(HouseMap, plotMap, plotNo)) return false;
  // Both floors leave by the ground floor's door.
  const int32_t ground = HouseMap % 2 == 0 ? HouseMap - 1 : HouseMap;
  // These calls change the controller's selected plot and exit, and the results are read from
  // there afterwards, so they must come first. On a false return the caller's variables are
  // untouched.
  home->SelectPlotOfMap(HouseMap);
  home->SetPlotOfHouseMap(ground);
  home->SetExitOfHouseMap(ground);
  Map = home->FPlotMap;
  X = static_cast<int32_t>(home->FExitX);
  Y = static_cast<int32_t>(home->FExitY);
  Facing = home->FExitFacing;
  return true;
}

void HomeOpenHouseBuild() {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  Tcs_MercenaryForm& form = Tcs_MercenaryForm::Ensure();
  // The plot comes from the controller's click fields, so a plot must have been clicked before.
  form.OpenHousePurchase(static_cast<int32_t>(home->FClickIndex), home->FClickPlotNo, home->FirstStyleOfClickedPlot());
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

void HomeClickFurniture(int32_t Module) {
  Twix_homeHandle* home = wb_HomeHandle;
  const TQOR_KBuildingNPC* layouts = wb_HouseDraw ? &wb_HouseDraw->Layouts() : nullptr;
  if (!home || !layouts) return;
  // The controller judges by the module and the model stored for it; its answer leads to the
  // authorisation menu, the price input or nothing.
  switch (home->ClickFurniture(Module, layouts->StoredModel(Module))) {
    case Twix_homeHandle::TFurnitureClick::Authorisation: OpenHomeMenu(3); break;
    case Twix_homeHandle::TFurnitureClick::UsagePrice: OpenHomeInput(6); break;
    case Twix_homeHandle::TFurnitureClick::Nothing: break;
  }
}
