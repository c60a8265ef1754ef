// Every feature module of the local server. A module registers its state, requests
// and hooks in its Register function (features/<family>/Module.cpp); adding a module
// adds its line here. The modules' hooks of a kind run in this order (the world
// entry's messages: the apprentices, the children, the stores, the sect scene, the
// followers and companions, the organisation, the guardians), and so do the handlers
// of a request code that two modules share (the secure trade before the estate
// probes' replies).
#include "devserver/DevModules.h"

void RegisterDevGameMaster(TDevModules& m);
void RegisterDevChildren(TDevModules& m);
void RegisterDevTrade(TDevModules& m);
void RegisterDevSects(TDevModules& m);
void RegisterDevPets(TDevModules& m);
void RegisterDevOrgs(TDevModules& m);
void RegisterDevGuardians(TDevModules& m);
void RegisterDevLanterns(TDevModules& m);
void RegisterDevWeddings(TDevModules& m);
void RegisterDevCrafting(TDevModules& m);
void RegisterDevShips(TDevModules& m);
void RegisterDevHouses(TDevModules& m);
void RegisterDevRadar(TDevModules& m);
void RegisterDevWarField(TDevModules& m);
void RegisterDevMinigames(TDevModules& m);
void RegisterDevMall(TDevModules& m);
void RegisterDevContests(TDevModules& m);
void RegisterDevServiceRooms(TDevModules& m);
void RegisterDevHouseStalls(TDevModules& m);
void RegisterDevInnerPill(TDevModules& m);
void RegisterDevQuiz(TDevModules& m);
void RegisterDevChance(TDevModules& m);
void RegisterDevTreasureBoxes(TDevModules& m);
void RegisterDevMartial(TDevModules& m);
void RegisterDevWork(TDevModules& m);
void RegisterDevHeadquarters(TDevModules& m);
void RegisterDevGifts(TDevModules& m);
void RegisterDevOutdoor(TDevModules& m);
void RegisterDevBattle(TDevModules& m);
void RegisterDevSeaBase(TDevModules& m);
void RegisterDevCrossBattle(TDevModules& m);
void RegisterDevArena(TDevModules& m);
void RegisterDevBoards(TDevModules& m);
void RegisterDevCarts(TDevModules& m);

void RegisterDevFeatures(TDevModules& m) {
  RegisterDevGameMaster(m);
  RegisterDevChildren(m);
  RegisterDevTrade(m);
  RegisterDevSects(m);
  RegisterDevPets(m);
  RegisterDevOrgs(m);
  RegisterDevGuardians(m);
  RegisterDevLanterns(m);
  RegisterDevWeddings(m);
  RegisterDevCrafting(m);
  RegisterDevShips(m);
  RegisterDevHouses(m);
  RegisterDevRadar(m);
  RegisterDevWarField(m);
  RegisterDevMinigames(m);
  RegisterDevMall(m);
  RegisterDevContests(m);
  RegisterDevServiceRooms(m);
  RegisterDevHouseStalls(m);
  RegisterDevInnerPill(m);
  RegisterDevQuiz(m);
  RegisterDevChance(m);
  RegisterDevTreasureBoxes(m);
  RegisterDevMartial(m);
  RegisterDevWork(m);
  RegisterDevHeadquarters(m);
  RegisterDevGifts(m);
  RegisterDevOutdoor(m);
  RegisterDevBattle(m);
  RegisterDevSeaBase(m);
  RegisterDevCrossBattle(m);
  RegisterDevArena(m);
  RegisterDevBoards(m);
  RegisterDevCarts(m);
}
