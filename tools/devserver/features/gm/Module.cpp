// The game master module of the local server.
#include "devserver/features/gm/GameMaster.h"

void RegisterDevGameMaster(TDevModules& m) {
  m.State<TDevGameMaster>();
  m.Entry(&TDevGameMaster::SendEntryApprentices);
  m.Request(0x73, &TDevGameMaster::OnGMRequest);
  // OnMasterRequest takes any sub other than 0x0F for the 0x10 answer, so a further sub added here
  // would be parsed as one.
  for (uint8_t sub : {0x0F, 0x10}) m.Request(0x99, sub, &TDevGameMaster::OnMasterRequest);
  for (uint8_t sub : {0x07, 0x0C, 0x0D, 0x0E, 0x11, 0x14}) m.Request(0x99, sub, &TDevGameMaster::OnTeachingRequest);
}
