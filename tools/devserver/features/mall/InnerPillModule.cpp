// The inner pill's module of the local server.
#include "devserver/features/mall/InnerPill.h"

void RegisterDevInnerPill(TDevModules& m) {
  m.State<TDevInnerPill>();
  // The keeper's items follow the sea headquarters member's; the quiz question comes
  // after the lottery draw, before the modules' own timed steps.
  m.RoleBefore("carried", &TDevInnerPill::AddInnerPillItems);
  m.TickBefore("ticks", &TDevInnerPill::TickInnerPill);
  m.Request(0x31, &TDevInnerPill::OnInnerPillRequest);
}
