// The houses module: the service rooms (alchemy furnace, porter's chest, jewel box,
// crystal furnace, gun loading) with their state, the house service windows, the
// housing windows and the house stalls. Each part registers in its own file; this is
// the family's one entry.
#include <memory>

#include "features/houses/GoldStoveForm.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/PortableMenus.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/StoneMaker.h"
#include "features/houses/WishMessages.h"
#include "features/houses/Wix_homeHandle.h"
#include "world/session/GameEvents.h"
#include "features/houses/HomePlots.h"
#include "features/houses/HousingWindows.h"
#include "world/session/GameModule.h"
#include "features/houses/HouseFurnishing.h"
#include "features/houses/HousesState.h"

void RegisterServiceRooms(TGameModule& m);
void RegisterHouseServiceWindows(TGameModule& m);
void RegisterHousing(TGameModule& m);
void RegisterHouseStalls(TGameModule& m);

namespace {

// The land plots and houses, lent to wb_HomeHandle for as long as the world holds them.
class THomeHandlePart final : public TWorldPart {
 public:
  THomeHandlePart() { wb_HomeHandle = &FHandle; }
  ~THomeHandlePart() override {
    if (wb_HomeHandle == &FHandle) wb_HomeHandle = nullptr;
  }

 private:
  Twix_homeHandle FHandle;
};

}  // namespace

void RegisterHomeHandle(TGameModule& m) {
  m.On<THomeHandleAsked>([](THomeHandleAsked& e) {
    if (!e.Part) e.Part = std::make_unique<THomeHandlePart>();
  });
}

void RegisterHouses(TGameModule& m) {
  RegisterHomeHandle(m);
  // The furnishing editor's window on show lists the changed stock again.
  m.On<THouseStockChanged>([](THouseStockChanged&) {
    if (TQOR_HomeWorkForm* w = SessionSlot(&THousesState::wb_HomeWorkForm)) w->RefreshList();
  });
  // The land plots on their maps and the houses of a plot.
  m.On<THouseOfMapAsked>([](THouseOfMapAsked& e) {
    // The plot's house kind, and its upper door for the grade the house view opens
    // its stairs by.
    Twix_homeHandle* home = wb_HomeHandle;
    if (!home) return;
    home->SelectPlotOfMap(e.Map);
    if (const Rwix_EmptySpace* plot = home->CurrentPlot();
        plot && (plot->HouseMaps[0] == e.Map || plot->HouseMaps[1] == e.Map))
      e.Kind = plot->HouseKind;
    e.Grade = home->UpperDoorOf(e.Map);
  });
  m.On<THouseMapAsked>([](THouseMapAsked& e) { e.House = wb_HomeHandle && wb_HomeHandle->IsHouseMap(e.Map); });
  m.On<TPlotMapEntered>([](TPlotMapEntered& e) { HomeMapEntered(e.Map); });
  m.On<TSceneStatesAsked>([](TSceneStatesAsked& e) { e.States = SessionValue(&THousesState::FSceneStates); });
  m.On<TPlotFrameStarted>([](TPlotFrameStarted&) {
    if (wb_HomeHandle) wb_HomeHandle->FHoverHouse = false;
  });
  m.On<TPlotDoorUsableAsked>([](TPlotDoorUsableAsked& e) { e.Usable = HomeDoorUsable(e.Target); });
  m.On<TPlotDoorHovered>([](TPlotDoorHovered& e) { HomeDoorHovered(e.Target); });
  m.On<TPlotLabelsDrawn>([](TPlotLabelsDrawn& e) { HomeDrawPlotLabels(e.ViewX, e.ViewY); });
  m.On<THouseExitAsked>([](THouseExitAsked& e) { e.Known = HomeExitOf(e.HouseMap, e.Map, e.X, e.Y, e.Facing); });
  m.On<THouseAttributesAsked>([](THouseAttributesAsked&) { OpenHomeAttributes(); });
  m.On<THouseTaxAsked>([](THouseTaxAsked&) { HouseTaxAsked(); });
  m.On<THouseTaxItemUsed>([](THouseTaxItemUsed&) { HouseTaxItemUsed(); });
  RegisterServiceRooms(m);
  RegisterHouseServiceWindows(m);
  RegisterHousing(m);
  RegisterHouseStalls(m);
  m.Window(&THousesState::wb_HomeWorkForm);
  m.Window(&THousesState::wb_HomeStoreForm);
  m.On<THouseHoldersAsked>([](THouseHoldersAsked& e) {
    if (!wb_HomeHandle) return;
    e.Known = true;
    e.Owner = wb_HomeHandle->FOwnerId;
    e.Tenant = wb_HomeHandle->FTenantId;
  });
  m.On<TFurnaceExplanationAsked>([](TFurnaceExplanationAsked&) { OpenFurnaceExplanation(); });
  m.On<TCrystalFurnaceAsked>([](TCrystalFurnaceAsked&) { OpenStoneMaker(); });
  m.On<TPorterChestAsked>([](TPorterChestAsked& e) { OpenPorterChest(e.Context); });
  m.On<TAlchemyFurnaceHideAsked>([](TAlchemyFurnaceHideAsked& e) { e.Hidden = HideGoldStoveForGameHall(); });
  m.On<TPortableServiceAsked>([](TPortableServiceAsked& e) { OpenPortableServiceMenu(e.Item); });
  m.On<TBoardGameAsked>([](TBoardGameAsked&) { OpenGameBoard(); });
  m.On<TWishReadAsked>([](TWishReadAsked& e) { OpenReadWishMsg(e.Lantern); });
}
