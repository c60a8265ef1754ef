#pragma once
// What the message log's spar and the item rules' spar tool set tell the stage, raised
// as a named event on the game session (world/session/ItemEvents.h); unanswered, it
// names itself in the register of what is not built.
#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

namespace note_asks {

// A spar invitation went out: the stage waits for the duel.
inline void MarkDuelPending() {
  if (!RaiseGameEvent(TDuelPendingMarked{})) NotBuilt("shell", "duel pending flag");
}

}  // namespace note_asks
