// The crafting module of the local server.
#include "devserver/features/crafting/Crafting.h"

// Ties crafting's handlers to role setup, walk ends, world entry and request codes; self-made arts
// and the swords-sent flag persist in TDevCrafting between calls.
void RegisterDevCrafting(TDevModules& m) {
  m.State<TDevCrafting>();
  m.Role(&TDevCrafting::SetInlayRole);
  m.WalkEnd(&TDevCrafting::OnWorkshopWalkEnd);
  // The bag piece added here and the record SendBurstWeapon sends must carry the same item and
  // value.
  m.RoleBefore("send", &TDevCrafting::AddBurstWeapon);
  m.EntryBefore("clock", &TDevCrafting::SendBurstWeapon);
  m.Request(0x1B, &TDevCrafting::OnCraftRequest);
  m.Request(0x93, 0x03, &TDevCrafting::OnHeadquartersCraft);
  for (uint8_t sub : {0x1F, 0x20, 0x21, 0x22}) m.Request(0x9B, sub, &TDevCrafting::OnWorkshopRequest);
  m.Request(0x96, 0xC8, &TDevCrafting::OnWorkshopRequest);
  m.Request(0x31, 0x72, &TDevCrafting::OnWorkshopRequest);
  // This handler returns void, so it can't decline a message; sub-code C8 has its own entry above.
  m.Request(0x96, &TDevCrafting::OnSelfMadeArtRequest);
  for (uint8_t sub : {0x34, 0x35, 0x37, 0x38}) m.Request(0x9F, sub, &TDevCrafting::OnInlayRequest);
  m.Request(0x31, 0xA8, &TDevCrafting::OnSelfStudyRequest);
}
