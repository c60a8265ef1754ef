#pragma once
// What the message log's spar and the item rules' spar tool set leave for the spar's
// battle: the invitation waits for its answer (the items' state of the stay keeps it).
#include "items/ItemsState.h"

namespace note_asks {

// A spar invitation went out: the duel is awaited.
inline void MarkDuelPending() { SessionValue(&TItemsState::FDuelPending) = 1; }

}  // namespace note_asks
