#pragma once
// One effect of a map object's event, queued by the scene controller and carried out
// from the head of the queue: a line of dialogue, a fight, a small game, a map
// change, a choice. The event pack fills it.
#include <cstdint>

class TFep_Effect {
 public:
  uint8_t FKind = 0;
};
