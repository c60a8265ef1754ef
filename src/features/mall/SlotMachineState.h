#pragma once
// What the slot machines keep for one stay in the world: the 22 prizes of the ring
// machine's cells, laid out by the prize chooser and kept until the next choice.
#include <array>
#include <cstdint>

#include "world/session/GameSession.h"

class TPayloadReader;
class TSessionContext;

struct TSlotMachineState : TFeatureState {
  std::array<uint16_t, 22> FSlotPrizes{};

  // The ring machine's answers (50/96-98), registered by the module.
  void OnSlotOpenResult(TSessionContext& c, TPayloadReader& r);
  void OnSlotSpinResult(TSessionContext& c, TPayloadReader& r);
  void OnSlotDoubleResult(TSessionContext& c, TPayloadReader& r);
};

// The slot machines' state of the current session; null outside the world.
inline TSlotMachineState* SlotMachineState() { return SessionState<TSlotMachineState>(); }
