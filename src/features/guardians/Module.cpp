// The guardians module: the guardian god's window and its point window, session
// windows the god item opens.
#include <cstdint>
#include <cstring>

#include "features/guardians/Qor_God_Angel.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/guardians/GuardiansState.h"

namespace {

// The record of a slot in the current stay; null outside the world or for another slot.
const uint8_t* GuardianRecord(int Slot) {
  const TGuardiansState* state = GuardiansState();
  return state ? state->Record(Slot) : nullptr;
}

// A guardian-god record as the item rules and the guardian lists read it.
void ReadGuardianSlot(TGuardianSlotAsked& e) {
  const uint8_t* record = GuardianRecord(e.Slot);
  if (!record) return;
  TUiGuardianSlot& g = e.Record;
  g.Deity = record[0];
  g.Flowers = record[11];
  std::memcpy(&g.Date, record + 12, sizeof g.Date);
  g.Level = record[1];
  std::memcpy(g.Points.data(), record + 2, g.Points.size());
  g.Experience = record[8];
  g.Piety = record[9];
  g.FreePoints = record[10];
  g.Possession = uint32_t{record[20]} | uint32_t{record[21]} << 8 | uint32_t{record[22]} << 16 |
                 uint32_t{record[23]} << 24;
  e.Found = true;
}

}  // namespace

void RegisterGuardians(TGameModule& m) {
  m.Window(&TGuardiansState::wb_God_Angel);
  m.Window(&TGuardiansState::wb_God_Angel_Point);
  m.On<TGuardianGodAsked>([](TGuardianGodAsked&) { TQor_God_Angel::Open(); });
  m.On<TGuardianSlotAsked>(ReadGuardianSlot);
  m.On<TGuardianDeityAsked>([](TGuardianDeityAsked& e) {
    const uint8_t* record = GuardianRecord(e.Slot);
    if (!record) return;
    e.Deity.Kind = record[0];
    e.Deity.Level = record[1];
    e.Deity.Devotion = record[9];
    e.Found = true;
  });
  m.On<TSelectedGuardianSlotAsked>([](TSelectedGuardianSlotAsked& e) {
    e.Slot = SessionValue(&TGuardiansState::FGuardianSlot);
  });
  m.On<TGuardianSlotSelected>([](TGuardianSlotSelected& e) {
    SessionValue(&TGuardiansState::FGuardianSlot) = static_cast<uint8_t>(e.Slot);
  });
}
