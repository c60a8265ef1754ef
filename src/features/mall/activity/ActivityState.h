#pragma once
// What the activity messages keep for one stay in the world: the quiz window's texts
// and whether a question has opened it, the account's game points and the command
// panel's deletion date. Made at world entry by the game session.
#include <cstdint>

#include "features/mall/activity/ActivityRules.h"
#include "world/session/GameSession.h"

struct TActivityState : TFeatureState {
  activity::TQuizSheet FQuiz;
  bool FQuizOpen = false;
  // Days since 30 December 1899; 0 when no deletion is planned.
  double FDeletionDate = 0;
};

// The activities' state of the current session; null outside the world.
inline TActivityState* ActivityState() { return SessionState<TActivityState>(); }
