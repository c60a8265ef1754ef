#pragma once
// A slot of the current session's feature state to hand to a helper that sets or clears
// it (a window's own closing, a maker of a window on first use). Outside the world, as
// when a window goes while its session is being freed, the helper gets an empty slot of
// its own instead: there is no state to keep what it writes.
#include "world/session/GameSession.h"

template <class S, class P>
P*& SessionSlotRef(P* S::*Slot) {
  if (S* s = SessionState<S>()) return s->*Slot;
  static thread_local P* none = nullptr;
  none = nullptr;
  return none;
}

// A plain value kept on the current session's feature state S (a record the server's
// messages fill, a period): outside the world a blank value of its own, which keeps
// nothing of what is written to it.
template <class S, class V>
V& SessionValue(V S::*Value) {
  if (S* s = SessionState<S>()) return s->*Value;
  static thread_local V none;
  none = V{};
  return none;
}
