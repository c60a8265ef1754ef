// The ships module of the local server.
#include "devserver/features/ships/Ships.h"

void RegisterDevShips(TDevModules& m) {
  m.State<TDevShips>();
  m.Role(&TDevShips::SetSharkRole);
  m.Role(&TDevShips::SetShipbuilderRole);
  m.Entry(&TDevShips::ResetSharkRace);
  m.AfterEntry(&TDevShips::StartSeaWar);
  m.Request(0x9E, 0x47, &TDevShips::OnSeaWarSide);
  m.Event(&TDevShips::OnShipyardEvent);
  m.Event(&TDevShips::OnSharkRaceEvent);
  m.Tick(&TDevShips::TickSeaInvitation);
  m.Tick(&TDevShips::TickShipyard);
  m.Tick(&TDevShips::TickSeaBattle);
  m.Tick(&TDevShips::TickNpcHunt);
  m.Tick(&TDevShips::TickSharkRace);
  m.Request(0x9C, &TDevShips::OnSeaRequest);
  for (uint8_t sub : {0x08, 0x09, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D})
    m.Request(0x9F, sub, &TDevShips::OnSharkMenuRequest);
  // The shark games' other requests, only noted (the menu notes 9F 09 itself).
  for (uint8_t sub : {0x0A, 0x0B, 0x0D, 0x0E, 0x0F}) m.Request(0x9F, sub, &TDevShips::NoteSharkRequest);
}
