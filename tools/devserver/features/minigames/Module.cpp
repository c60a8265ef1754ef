// The mini-games module of the local server: the game hall and its tables, the small
// games' reports.
#include "devserver/features/minigames/GameHall.h"

void RegisterDevMinigames(TDevModules& m) {
  m.State<TDevGameHall>();
  // The card table's plays come first: they share 98 BE with the rules-screen games'
  // leave, which the small games note; the hall's own requests follow.
  m.Request(0x98, &TDevGameHall::OnCardTableRequest);
  for (uint8_t code : {0x8A, 0x24, 0x6E, 0x98, 0x31, 0x9B}) m.Request(code, &TDevGameHall::OnSmallGameRequest);
  m.Request(0x98, &TDevGameHall::OnHallRequest);
  // The hall's timed steps come before the shows', as they did in the core.
  m.TickBefore("shows", &TDevGameHall::TickGameHall);
  m.TickBefore("shows", &TDevGameHall::TickChipsTable);
  m.TickBefore("shows", &TDevGameHall::TickCardTable);
  m.Busy(&TDevGameHall::HallBusy);
}
