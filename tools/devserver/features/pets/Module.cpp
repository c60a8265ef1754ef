// The pets module of the local server.
#include "devserver/features/pets/Pets.h"

// Registers the pet handlers by request code; OnHirelingRequest serves both 9E 02 and 8B,
// returning false for 8B unless SendHirelings saw hirelings enabled.
void RegisterDevPets(TDevModules& m) {
  m.State<TDevPets>();
  m.Entry(&TDevPets::SendFollowers);
  m.Entry(&TDevPets::SendCompanions);
  m.Request(0x97, &TDevPets::OnPetRequest);
  for (uint8_t sub : {0x01, 0x03, 0x05, 0x06}) m.Request(0x9F, sub, &TDevPets::OnHorseRequest);
  m.Request(0x9E, 0x02, &TDevPets::OnHirelingRequest);
  m.Request(0x8B, &TDevPets::OnHirelingRequest);
}
