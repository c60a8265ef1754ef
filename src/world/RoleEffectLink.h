#pragma once
// What the own figure's equipment looks tell the stage: an effect put on (Ended false,
// before the slot is written) or taken off (Ended true, with the number the slot
// held). Only the own figure's looks are told; another character's looks never reach
// the stage. The stage fills the link at start-up; without it nothing is told.
#include <cstdint>
#include <functional>

using TRoleEffectSink = std::function<void(int32_t Effect, bool Ended)>;

// Installs the sink; returns the previous one.
TRoleEffectSink SetRoleEffectSink(TRoleEffectSink Sink);
void NoteRoleEffectChange(int32_t Effect, bool Ended);
