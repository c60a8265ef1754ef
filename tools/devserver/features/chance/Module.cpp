// The chance module of the local server: the festival's zodiac guess and the
// three-number ticket.
#include "devserver/features/chance/Festival.h"

void RegisterDevChance(TDevModules& m) {
  m.State<TDevFestival>();
  m.Request(0x31, &TDevFestival::OnZodiacRequest);
  m.Request(0x84, &TDevFestival::OnTicketRequest);
}
