// The carriage line's module of the local server.
#include "devserver/features/carts/Carts.h"

void RegisterDevCarts(TDevModules& m) {
  m.State<TDevCarts>();
  m.ClockBefore("carts", &TDevCarts::TickCarts);
  // Where the other modules' 99 requests leave them.
  for (uint8_t sub : {0x01, 0x02, 0x03, 0x04, 0x05}) m.Fallback(0x99, sub, &TDevCarts::OnCartRequest);
}
