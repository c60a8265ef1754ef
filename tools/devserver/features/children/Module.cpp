// The children module of the local server.
#include "devserver/features/children/Children.h"

void RegisterDevChildren(TDevModules& m) {
  m.State<TDevChildren>();
  m.Entry(&TDevChildren::SendChildren);
  m.Clock(&TDevChildren::SendDueTrip);
  // A4 01 .. 03 of the sect scene come first.
  m.Request(0xA4, &TDevChildren::OnChildRequest);
}
