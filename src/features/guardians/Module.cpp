// The guardians module: the guardian god's window and its point window, session
// windows the god item opens.
#include "features/guardians/Qor_God_Angel.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/guardians/GuardiansState.h"

void RegisterGuardians(TGameModule& m) {
  m.Window(&TGuardiansState::wb_God_Angel);
  m.Window(&TGuardiansState::wb_God_Angel_Point);
  m.On<TGuardianGodAsked>([](TGuardianGodAsked&) { TQor_God_Angel::Open(); });
}
