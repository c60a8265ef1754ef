#pragma once
// What the festival zodiac guess keeps for one stay in the world: the server marked
// the player a winner of the coming draw, and the draw band congratulates him once.
#include <memory>

#include "scene/B_WeatherManager.h"
#include "world/session/GameSession.h"

class TSC_LotteryHandle;
class TTol_BallForm;
class TTol_SelBallForm;

struct TChanceState : TFeatureState {
  bool ZodiacWinner = false;

  // The chance windows, lent by the session while they live.
  TTol_SelBallForm* wb_TolSelBallForm = nullptr;
  TSC_LotteryHandle* wb_LotteryHandle = nullptr;
  TTol_BallForm* wb_TolBallForm = nullptr;
  // The band's paper pieces over the map, while it shows them.
  std::unique_ptr<TB_WeatherManager> wb_PieceWeather;
};

// The paper pieces of the current stay; null without them and outside the world.
inline TB_WeatherManager* PieceWeather() {
  const TChanceState* state = SessionState<TChanceState>();
  return state ? state->wb_PieceWeather.get() : nullptr;
}
