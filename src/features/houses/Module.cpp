// The houses module: the service rooms (alchemy furnace, porter's chest, jewel box,
// crystal furnace, gun loading) with their state, the house service windows, the
// housing windows and the house stalls. Each part registers in its own file; this is
// the family's one entry.
#include "features/houses/GoldStoveForm.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/PortableMenus.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/StoneMaker.h"
#include "features/houses/WishMessages.h"
#include "features/houses/Wix_homeHandle.h"
#include "world/session/GameEvents.h"
#include "features/houses/HousingWindows.h"
#include "world/session/GameModule.h"
#include "features/houses/HouseFurnishing.h"

void RegisterServiceRooms(TGameModule& m);
void RegisterHouseServiceWindows(TGameModule& m);
void RegisterHousing(TGameModule& m);
void RegisterHouseStalls(TGameModule& m);

void RegisterHouses(TGameModule& m) {
  m.On<THouseAttributesAsked>([](THouseAttributesAsked&) { OpenHomeAttributes(); });
  m.On<THouseTaxAsked>([](THouseTaxAsked&) { HouseTaxAsked(); });
  m.On<THouseTaxItemUsed>([](THouseTaxItemUsed&) { HouseTaxItemUsed(); });
  RegisterServiceRooms(m);
  RegisterHouseServiceWindows(m);
  RegisterHousing(m);
  RegisterHouseStalls(m);
  m.Window(wb_HomeWorkForm);
  m.Window(wb_HomeStoreForm);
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
