// The service rooms' module of the local server.
#include "devserver/features/houses/ServiceRooms.h"

void RegisterDevServiceRooms(TDevModules& m) {
  m.State<TDevServiceRooms>();
  // The rooms' items join the bag before the sea headquarters member's.
  m.RoleBefore("seabase", &TDevServiceRooms::AddServiceRoomItems);
  m.EntryBefore("movedone", &TDevServiceRooms::SendServiceRooms);
  for (uint8_t sub : {0x1D, 0x1E}) m.Request(0xA0, sub, &TDevServiceRooms::OnServiceRoomRequest);
  m.Request(0x31, 0x79, &TDevServiceRooms::OnServiceRoomRequest);
  for (uint8_t sub : {0x41, 0x42, 0x4D, 0x4E}) m.Request(0x9E, sub, &TDevServiceRooms::OnServiceRoomRequest);
  for (uint8_t sub : {0x07, 0x08}) m.Request(0xA3, sub, &TDevServiceRooms::OnServiceRoomRequest);
  m.Request(0x0B, &TDevServiceRooms::OnJewelBoxUse);
}
