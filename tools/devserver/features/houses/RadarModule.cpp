// The resource radar's module of the local server, with the important messages.
#include "devserver/features/houses/Radar.h"

void RegisterDevRadar(TDevModules& m) {
  m.State<TDevRadar>();
  // The important message comes before the lottery draw's step.
  m.TickBefore("ticks", &TDevRadar::TickAnnouncements);
  m.Request(0xA0, &TDevRadar::OnRadarRequest);
}
