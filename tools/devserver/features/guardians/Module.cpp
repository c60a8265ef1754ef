// The guardians module of the local server.
#include "devserver/features/guardians/Guardians.h"

void RegisterDevGuardians(TDevModules& m) {
  m.State<TDevGuardians>();
  m.Entry(&TDevGuardians::SendGuardians);
  for (uint8_t sub = 0x8D; sub <= 0x93; ++sub) m.Request(0x31, sub, &TDevGuardians::OnGuardianRequest);
  m.Request(0x6A, &TDevGuardians::OnForgetSkills);
}
