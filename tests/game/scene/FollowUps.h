#pragma once
// The follow-ups of a game's effect 7 in the event pack of the scene's world: event 0
// once the game is won, event 1 once it is lost, each queuing one effect of its own.
// What the scene went on with reads back from its effect queue as (outcome, 7).
#include <cstdint>
#include <utility>
#include <vector>

#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"

namespace follow_ups {

inline constexpr int32_t kEffect = 7;

// Fills the event pack that the scene's CreateWorld made.
inline void Install() {
  TFep_EventPack& pack = *wb_EventPack;
  pack.FEffectTable.assign(10, TFep_Effect{});
  pack.FEffectTable[kEffect].FWar.Win = 0;
  pack.FEffectTable[kEffect].FWar.Lose = 1;
  pack.FEvents = {TFep_Event{true, {}, {8}}, TFep_Event{true, {}, {9}}};
}

// The follow-ups queued, in queue order, as (outcome, effect).
inline std::vector<std::pair<int32_t, int32_t>> Queued(const Twb_SceneCtrl& Scene) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t i = 0; i < Scene.FEffectCount && static_cast<size_t>(i) < Scene.FEffects.size(); ++i)
    if (const TFep_Effect* e = Scene.FEffects[static_cast<size_t>(i)].get(); e && (e->FEvent == 0 || e->FEvent == 1))
      out.emplace_back(e->FEvent == 0 ? 1 : 0, kEffect);
  return out;
}

}  // namespace follow_ups
