// The fight's answers to the scene's frame: the battle scene's frame, its drawing and
// its end, whether a battle is on, the names and categories of the arts, the effect shows
// over the players, the martial-art effects over the characters on the map, and what the
// own record's effects change in battle.
#include <algorithm>
#include <iterator>

#include "battle/BattleState.h"
#include "battle/CooperateLight.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

void RegisterBattle(TGameModule& m) {
  m.State<TBattleState>();
  // The martial-art effect over a character on the map: the figure asks, the effect
  // cache draws; outside a battle the effects play at their own pace.
  m.On<TKongFuEffectDrawn>([](TKongFuEffectDrawn& e) {
    TSC_KFManager* kf = wb_KFManager;
    if (!kf) return;
    int32_t actionKind = 0;
    const int32_t index = kf->LoadMoveEffect(e.EffectNo, actionKind, 0, 0);
    kf->EffectDelay = 10;
    if (e.Variant != 0) kf->DrawMoveEffect(e.X, e.Y, e.X, e.Y, index);
    else kf->DrawMoveEffectEx(e.X, e.Y, e.X, e.Y, index);
  });
  // The effect shows over the players, while the show object exists (the first move
  // effect makes it).
  m.On<TBattleEffectShown>([](TBattleEffectShown& e) {
    if (TQOR_PureShow* show = SessionSlot(&TBattleState::wb_PureShow)) show->Draw(e.Show, e.X, e.Y, e.Unit);
  });
  m.On<TBattleExistsAsked>([](TBattleExistsAsked& e) { e.Exists = wb_DZ_Fight != nullptr; });
  // The own figure's looks tell of the own record's effects.
  m.On<TRoleEffectChanged>([](TRoleEffectChanged& e) { ApplyOwnEffectChange(e.Effect, e.Ended); });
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
  m.On<TArtCategoriesAsked>([](TArtCategoriesAsked& e) {
    const TSC_KFManager* kf = wb_KFManager;
    const int32_t index = kf ? kf->FindArtAttrIndex(e.Art) : -1;
    if (index < 0 || static_cast<size_t>(index) >= kf->Atrs.size()) return;
    const TKFAtrRec& r = kf->Atrs[static_cast<size_t>(index)];
    std::copy(std::begin(r.Group), std::end(r.Group), e.Codes.begin());
    e.Found = true;
  });
}
