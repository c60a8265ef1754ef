// The timed events' module: the state the contest message's event families keep for
// the stay (the horse race, the feeding, the traps, the markers and the bosses).
#include "features/contests/ContestEventState.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

TContestEventState* ContestEvents() { return SessionState<TContestEventState>(); }

void RegisterContestEvents(TGameModule& m) { m.State<TContestEventState>(); }
