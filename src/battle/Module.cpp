// The fight's answers to the scene's frame: the battle scene's frame, its drawing and
// its end, whether a battle is on, and the names of the fighters' arts.
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

void RegisterBattle(TGameModule& m) {
  m.On<TBattleExistsAsked>([](TBattleExistsAsked& e) { e.Exists = wb_DZ_Fight != nullptr; });
  m.On<TBattleFrameStep>([](TBattleFrameStep&) {
    if (TDZ* scene = wb_DZ; scene && wb_DZ_Fight) scene->Tick();
  });
  m.On<TBattlePaintStep>([](TBattlePaintStep&) {
    if (TDZ* scene = wb_DZ; scene && wb_DZ_Fight) scene->Paint();
  });
  m.On<TBattleLeaveAsked>([](TBattleLeaveAsked&) {
    if (TDZ* scene = wb_DZ) scene->LeaveBattle();
  });
  m.On<TFighterArtNameAsked>([](TFighterArtNameAsked& e) {
    if (wb_KFManager) e.Name = wb_KFManager->GetArtName(e.Art, 0);
  });
}
