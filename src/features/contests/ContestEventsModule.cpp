// The timed events' module: the state the contest message's event families keep for
// the stay (the horse race, the feeding, the traps, the markers and the bosses).
#include "features/contests/ContestEventState.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

TContestEventState* ContestEvents() { return SessionState<TContestEventState>(); }

void TContestEventState::StartBattle() {
  Markers = {};
  Bosses = {};
  PaceByte = 0;
  PaceValue = 0;
  TrapPhase = {};
  Triggers.clear();
  EventValues = {};
  TopThree = {};
  OwnTrapEntry = {};
  EffectShownAt = {};
}

void RegisterContestEvents(TGameModule& m) {
  m.State<TContestEventState>();
  m.On<TBattleEntering>([](TBattleEntering&) {
    if (TContestEventState* s = ContestEvents()) s->StartBattle();
  });
}
