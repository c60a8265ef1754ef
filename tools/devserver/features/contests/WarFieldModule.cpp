// The war field's module of the local server: the team battle.
#include "devserver/features/contests/WarField.h"

void RegisterDevWarField(TDevModules& m) {
  m.State<TDevWarField>();
  // Its steps come before the lottery draw's.
  m.TickBefore("ticks", &TDevWarField::TickWarField);
  m.Event(&TDevWarField::OnWarFieldEvent);
}
