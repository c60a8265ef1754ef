#pragma once
// A slot of the current session's feature state to hand to a helper that sets or clears
// it (a window's own closing, a maker of a window on first use). Outside the world, as
// when a window goes while its session is being freed, the helper gets an empty slot of
// its own instead: there is no state to keep what it writes.
#include <memory>

#include "world/session/GameSession.h"

template <class S, class P>
P*& SessionSlotRef(P* S::*Slot) {
  if (S* s = SessionState<S>()) return s->*Slot;
  static thread_local P* none = nullptr;
  none = nullptr;
  return none;
}

// The object a slot of the current session's state owns (one that frees itself, as a
// light whose pass has ended); null outside the world.
template <class S, class P>
P* SessionSlot(std::unique_ptr<P> S::*Slot) {
  S* s = SessionState<S>();
  return s ? (s->*Slot).get() : nullptr;
}
